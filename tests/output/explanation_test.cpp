// SPDX-License-Identifier: MIT
#include "output/explanation.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "output/output_fixtures.hpp"
#include "output/plain_text.hpp"

namespace tenpin {
namespace {

using test::storedGolden;

// Each bowler's block, with the figures worked out by hand from the file.
struct Explained {
    const char* file;
    const char* name;
    std::vector<std::string> lines;
};

const Explained kBowlers[] = {
    // Calculated: 513 / 3 = 171; (200 - 171) x 0.8 = 23.2.
    {"handicap_league.LGD", "Bob Carr",
     {"Pin Pals, bowler 2: Bob Carr", "  Average   513 pins / 3 games = 171",
      "  Handicap  (200 - 171) x 80 % = 23.2, so 23"}},
    // Kept 150 for the first 9 games, 3 bowled; (200 - 150) x 0.8 = 40.
    {"handicap_league.LGD", "Cy Dale",
     {"Gutter Kings, bowler 1: Cy Dale",
      "  Average   kept at 150, as typed: it stands until 9 games are bowled (3 so",
      "            far, 6 to go)",
      "  Bowled    450 pins / 3 games = 150, not used while the average is kept",
      "  Handicap  (200 - 150) x 80 % = 40"}},
    // No games and undecided in the keep period: asked when opened.
    {"handicap_league.LGD", "Di Eames",
     {"Gutter Kings, bowler 2: Di Eames",
      "  Choice    not decided yet: opening the league asks Calculate or Keep; worked",
      "  Average   none yet: no games bowled",
      "  Handicap  0: no average to work it out from yet",
      "  Missed    the team has bowled 3 games, this bowler 0: 3 games are not in"}},
    // A substitute's kept average: (200 - 140) x 0.8 = 48.
    {"handicap_league.LGD", "MARY",
     {"Substitute 2: MARY JONES", "  Handicap  (200 - 140) x 80 % = 48"}},
    // A substitute whose 9 games end the keep period: 1395 / 9 = 155.
    {"handicap_league.LGD", "joe smith",
     {"Substitute 1: JOE SMITH", "  Average   1395 pins / 9 games = 155",
      "  Handicap  (200 - 155) x 80 % = 36"}},
    // Blind or absent: 12 games of the team's 15; 1800 / 12 = 150.
    {"standing_sheet_league.LGD", "ANN DAVIS",
     {"  Average   1800 pins / 12 games = 150", "  Handicap  (200 - 150) x 80 % = 40",
      "  Missed    the team has bowled 15 games, this bowler 12: 3 games are not in",
      "            this bowler's average: a blind score (it counts for the team's",
      "            pins only), a game typed as 0 (it counts for no one) or a week",
      "            before this bowler joined or was swapped into the team"}},
    // Average above the base: 210, (200 - 210) x 0.8 = -8.
    {"standing_sheet_league.LGD", "DON IRWIN",
     {"  Average   3150 pins / 15 games = 210", "  Handicap  (200 - 210) x 80 % = -8: below 0, so 0"}},
    // A scratch league.
    {"scratch_league.LGD", "Al Gray",
     {"Strikers, bowler 1: Al Gray", "  Handicap  none: a scratch league bowls without handicap"}},
    // 70 %: the stored fraction is just below 0.7, so 50 x 0.7 takes a pin.
    {"seventy_percent.LGD", "Pat",
     {"  Average   450 pins / 3 games = 150",
      "  Handicap  (200 - 150) x 70 % is 35 by hand, but 70 % of 50 is just under 35,",
      "            so 34 (the program holds 70 % as the nearest binary fraction, a"}},
    // 460 / 3 = 153.33; (200 - 153) x 0.7 = 32.9.
    {"seventy_percent.LGD", "Joy",
     {"  Average   460 pins / 3 games = 153.33, so 153", "  Handicap  (200 - 153) x 70 % = 32.9, so 32"}},
    // A name with code page 437 letters, matched in another case.
    {"seventy_percent.LGD", "\x86sa l\x99w", {"Substitute 1: \x8fSA L\x94W", "  Average   none yet: no games bowled"}},
};

class ExplainBowler : public ::testing::TestWithParam<Explained> {};

TEST_P(ExplainBowler, StatesTheArithmeticOfTheRules) {
    const Explained& c = GetParam();
    std::optional<std::string> text = explainAverages(storedGolden(c.file), c.file, c.name);
    ASSERT_TRUE(text.has_value());
    size_t from = 0;
    for (const std::string& line : c.lines) {
        size_t at = text->find("\n" + line + (line.back() == ',' ? "" : "\n"), from);
        if (at == std::string::npos) at = text->find("\n" + line, from);
        ASSERT_NE(at, std::string::npos) << "missing, in order: " << line << "\n" << *text;
        from = at + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(GoldenLeagues, ExplainBowler, ::testing::ValuesIn(kBowlers));

TEST(Explain, EveryBowlerAndSubstituteWithoutAName) {
    std::optional<std::string> text =
        explainAverages(storedGolden("handicap_league.LGD"), "handicap_league.LGD", "");
    ASSERT_TRUE(text.has_value());
    for (const char* title : {"Ann Baker", "Bob Carr", "Cy Dale", "Di Eames", "JOE SMITH", "MARY JONES"})
        EXPECT_NE(text->find(title), std::string::npos) << title;
    EXPECT_EQ(text->rfind("Tuesday Night Mixed, JAN 05 1988 (handicap_league.LGD)\n", 0), 0u);
    for (size_t start = 0, end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 78u) << text->substr(start, end - start);
}

TEST(Explain, NobodyMatchingGivesNothing) {
    EXPECT_FALSE(explainAverages(storedGolden("handicap_league.LGD"), "x", "nobody").has_value());
}

// The rule of a league whose keep period is over for a kept average.
TEST(Explain, AKeptAverageWhosePeriodIsOverIsCalculated) {
    League league = storedGolden("handicap_league.LGD");
    league.teams[1].bowlers[1].gamesBowled = 9;
    league.teams[1].bowlers[1].totalPins = 1404;
    std::string text = *explainAverages(league, "x", "Cy Dale");
    EXPECT_NE(text.find("  Kept      the typed average 150 was kept for the first 9 games; with 9"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  Average   1404 pins / 9 games = 156\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Handicap  (200 - 156) x 80 % = 35.2, so 35\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace tenpin

namespace tenpin {
namespace {

// Numbers in their everyday form, the largest a league file can hold too.
TEST(NumberText, WritesTheShortestDecimalOfAnySize) {
    EXPECT_EQ(numberText(150.0f), "150");
    EXPECT_EQ(numberText(10.5f), "10.5");
    EXPECT_EQ(numberText(0.5f), "0.5");
    EXPECT_EQ(numberText(-5.0f), "-5");
    EXPECT_EQ(numberText(0.8), "0.8");
    std::string huge = numberText(1e300);
    EXPECT_EQ(huge.size(), 301u);
    EXPECT_EQ(huge.find_first_not_of("0123456789"), std::string::npos) << huge;
    EXPECT_EQ(numberText(-3e38f).substr(0, 4), "-300");
}

// A hand-made file of extreme values is explained in plain numbers.
TEST(Explain, ExtremeValuesComeOutAsNumbers) {
    League league = storedGolden("handicap_league.LGD");
    league.handicapFactor = 1e300;
    league.teams[0].bowlers[1].totalPins = -3e38f;
    std::string text = *explainAverages(league, "x", "");
    for (unsigned char c : text) EXPECT_TRUE(c == '\n' || (c >= ' ' && c < 127)) << int(c);
}


// A handicap factor as large as the reader takes: the arithmetic is followed
// as far as it can be, and never overflows (UBSan holds the unit tests to it).
TEST(Explain, AFactorTooLargeToFollowByHandIsNoNegativePercentage) {
    for (const char* factor : {"1E39", "1.234567890123456E+38", "1E-39", "9.999999999999999E+29"}) {
        SCOPED_TRACE(factor);
        League league = storedGolden("handicap_league.LGD");
        league.handicapFactor = std::strtod(factor, nullptr);
        std::string text = *explainAverages(league, "x", "Bob Carr");
        EXPECT_EQ(text.find(" x -"), std::string::npos) << text;
        EXPECT_EQ(text.find("= -"), std::string::npos) << text;
        EXPECT_NE(text.find("  Handicap  (200 - 171) x"), std::string::npos) << text;
    }
    League league = storedGolden("handicap_league.LGD");
    league.handicapFactor = 1e39;
    std::string text = *explainAverages(league, "x", "Bob Carr");
    // Too large to follow by hand: the product as the program holds it, and
    // the largest handicap there is.
    EXPECT_NE(text.find(" % = 2.9e+40, so\n            340282346638528859811704183484516925440\n"),
              std::string::npos)
        << text;
}

// A factor whose percentage is beyond a double (1E308 x 100) is still that
// percentage in the text, never 0 %.
TEST(Explain, APercentageBeyondADoubleIsNotZero) {
    const struct {
        double factor;
        const char* percent;
    } cases[] = {{1e308, "x 1e+310 %"}, {1e39, "x 1e+41 %"}, {1.234567890123456e38, "x 1.234567890123456e+40 %"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        League league = storedGolden("handicap_league.LGD");
        league.handicapFactor = c.factor;
        std::string text = *explainAverages(league, "x", "Bob Carr");
        // The lines read as one text, however they wrap.
        for (size_t end; (end = text.find("\n ")) != std::string::npos;)
            text.replace(end, text.find_first_not_of(' ', end + 1) - end, " ");
        EXPECT_EQ(text.find(" 0 %"), std::string::npos) << text;
        EXPECT_NE(text.find("(200 - average) " + std::string(c.percent) + ", never below 0"), std::string::npos)
            << text;
        EXPECT_NE(text.find("(200 - 171) " + std::string(c.percent)), std::string::npos) << text;
    }
}

// Each block gives the reason that applied, in the league's own terms.
TEST(Explain, TheHandicapGivesTheReasonThatApplied) {
    struct Case {
        const char* name;
        void (*change)(League&);
        const char* line;
        const char* absent;
    };
    const Case cases[] = {
        {"no games, an average the file holds",
         [](League& l) {
             Bowler& b = l.teams[0].bowlers[2];
             b = {};
             b.name = "Bob Carr";
             b.average = 150;
             b.handicap = 12;
             b.averageMode = 1;
         },
         // A league file holds no handicaps: the one before opening stays.
         "  Handicap  12: no games bowled, so none is worked out from the average; it\n"
         "            stays as it was\n",
         "holds it\n"},
        {"games bowled without a pin",
         [](League& l) {
             Bowler& b = l.teams[0].bowlers[2];
             b.totalPins = 0;
             b.handicap = 7;
         },
         "  Handicap  7: an average of 0 leaves the handicap as it was\n", "no games bowled"},
        {"a scratch league whose file keeps a factor",
         [](League& l) { l.leagueKind = 2; },
         "  Handicap  none: a scratch league bowls without handicap\n", " x 80 %"},
        {"a hand-made kind, scratch on the printed sheets too",
         [](League& l) { l.leagueKind = 3; },
         "  Handicap  none: a scratch league bowls without handicap\n", " x 80 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        League league = storedGolden("handicap_league.LGD");
        c.change(league);
        std::string text = *explainAverages(league, "x", "Bob Carr");
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
        if (!isHandicapLeague(league)) {
            EXPECT_NE(text.find("\nHandicap  none: a scratch league\n"), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace tenpin
