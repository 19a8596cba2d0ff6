// SPDX-License-Identifier: MIT
#include "league/league_file.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "league/league_fixtures.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// Cuts league file bytes into lines without their CR LF pairs. The last line must end in CR LF
// too, since the search for the pair is what moves start forward. That final pair adds no empty
// element, so size() is the number of lines, and line n of the file is at index n - 1.
std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The inverse of splitLines: end goes after the last line as well, so splitting and joining a file
// gives back its bytes. Passing "\n" makes the same file with bare line feeds, and an empty vector
// makes an empty file.
std::string joinLines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + end;
    return bytes;
}

// A league with week values and slots beyond the file's counts, to see what
// reading leaves alone.
League busyLeague() {
    // The scratch league has four teams of one and no substitutes, while the handicap golden file
    // holds two teams of two and two substitutes. Reading that file into this league therefore
    // overwrites teams 0 and 1, bowlers 1 and 2 of those teams and substitutes 1 and 2. The values
    // set below are week values inside those slots or names outside them.
    League l = scratchLeague();
    l.teams[0].game1 = 180;
    l.teams[0].bowlers[1].game2 = 201;
    l.teams[0].bowlers[1].handicap = 12;
    l.teams[7].name = "Beyond the teams";
    l.subs[5].name = "Beyond the subs";
    l.teams[1].bowlers[3] = bowler("Beyond the positions", 150, 6, 900, 1, 1);
    l.teams[1].bowlers[6].name = "A week's substitute";
    l.foreColour = 11;
    return l;
}

// Pairs a golden file with the function that builds the same league in memory, so a change to one
// needs the matching change to the other.
struct GoldenCase {
    const char* file;
    League (*make)();
};
const GoldenCase kGolden[] = {
    {"handicap_league.LGD", handicapLeague},
    {"scratch_league.LGD", scratchLeague},
};

TEST(LeagueFile, WriterMakesTheGoldenFiles) {
    for (const GoldenCase& c : kGolden) {
        std::string golden = goldenFile(c.file);
        // goldenFile gives an empty string for a file it can't open, so this tells a missing file
        // apart from a writer that produced different bytes.
        ASSERT_FALSE(golden.empty()) << c.file;
        EXPECT_EQ(formatLeagueFile(c.make()), golden) << c.file;
    }
}

TEST(LeagueFile, ReadingTheGoldenFilesAndWritingAgainGivesTheSameBytes) {
    for (const GoldenCase& c : kGolden) {
        std::string golden = goldenFile(c.file);
        // Starts from a default League, so whatever the second writing puts out comes from the
        // file or from the defaults.
        League read;
        ASSERT_EQ(parseLeagueFile(golden, read), 0) << c.file;
        EXPECT_EQ(formatLeagueFile(read), golden) << c.file;
    }
}

TEST(LeagueFile, ReadBackGivesTheStoredValues) {
    League read;
    // The league goes through text and back without a golden file, so the checks below concern the
    // values themselves. Halves such as 10.5 and 0.5 are exact in binary, and 0.8 must come back
    // as the very same double, hence plain equality instead of a tolerance.
    ASSERT_EQ(parseLeagueFile(formatLeagueFile(handicapLeague()), read), 0);
    EXPECT_EQ(read.pageEject, "Y");
    EXPECT_EQ(read.dateBowled, "JAN 05 1988");
    EXPECT_EQ(read.handicapFactor, 0.8);
    EXPECT_EQ(read.handicapBase, 200);
    EXPECT_EQ(read.foreColour, 14);
    EXPECT_EQ(read.keepAverageGames, 9);
    EXPECT_EQ(read.highGames[13].highGameName, "Bob Carr");
    EXPECT_EQ(read.highGames[13].highGameScore, 212);
    EXPECT_EQ(read.subs[2].name, "MARY JONES");
    EXPECT_EQ(read.subs[2].spareNumber, 7);
    EXPECT_EQ(read.subs[2].averageMode, 2);
    EXPECT_EQ(read.teams[0].gamesWon, 10.5f);
    EXPECT_EQ(read.teams[1].gamesWon, 0.5f);
    EXPECT_EQ(read.teams[1].grandTotal, 2390);
    EXPECT_EQ(read.teams[0].bowlers[1].sex, 2);
    EXPECT_EQ(read.teams[1].bowlers[1].averageMode, 2);
    EXPECT_EQ(read.teams[0].bowlers[2].totalPins, 513);
}

TEST(LeagueFile, LinesOneAndTwoAsLaidOut) {
    League l;
    l.handicapFactor = 0.8;
    l.handicapBase = 200;
    l.lastTeam = 1;
    l.bowlersPerTeam = 1;
    l.keepAverageOn = 1;
    l.mixed = 1;
    l.leagueKind = 1;
    l.leagueName = "Mon";
    l.teams[0].name = "Alpha";
    std::vector<std::string> lines = splitLines(formatLeagueFile(l));
    EXPECT_EQ(lines[0], ",Mon,,,,");
    // A number takes a blank or a minus sign in front and a blank behind, so neighbours are two
    // blanks apart and 0.8 loses its leading zero. " .8 " is 4 characters, " 200 " 5, " 15 " 4 and
    // the eight single digits 3 apiece, which makes 37.
    EXPECT_EQ(lines[1], " .8  200  1  1  0  15  1  1  1  0  1 ");
    EXPECT_EQ(lines[1].size(), 37u);
    // Two head lines, then 36 high games of two lines (name, score), then two teams of four lines
    // plus six for their one bowler: 2 + 72 + 20 = 94.
    EXPECT_EQ(lines.size(), 2u + 72 + 2 * (4 + 6));
    // A league without substitutes: the first team follows the last high game.
    EXPECT_EQ(lines[72], "");
    EXPECT_EQ(lines[73], " 0 ");
    EXPECT_EQ(lines[74], "Alpha");
    EXPECT_EQ(lines[75], " 0 ");
}

TEST(LeagueFile, EveryLeagueInMemoryIsWrittenSoThatItCanBeReadBack) {
    struct Case {
        int16_t lastTeam, bowlersPerTeam;
        float subCount;
        const char* line2;
    };
    // Counts outside the league's room are brought to the nearest limit when written: last team 40
    // becomes 35 and -1 becomes 0, 7 bowlers become 5, 31 substitutes become 30 and -3 become 0.
    // The first case is in range and keeps its fraction, 2.4. The reader refuses counts out of
    // range, so without this such a league could be saved but not loaded.
    const Case cases[] = {
        {1, 2, 2.4f, " .8  200  1  2  2.4  14  1  2  2  9  1 "},
        {40, 2, 2, " .8  200  35  2  2  14  1  2  2  9  1 "},
        {-1, 2, 2, " .8  200  0  2  2  14  1  2  2  9  1 "},
        {1, 7, 2, " .8  200  1  5  2  14  1  2  2  9  1 "},
        {1, 2, 31, " .8  200  1  2  30  14  1  2  2  9  1 "},
        {1, 2, -3, " .8  200  1  2  0  14  1  2  2  9  1 "},
    };
    for (const Case& c : cases) {
        League l = handicapLeague();
        l.lastTeam = c.lastTeam;
        l.bowlersPerTeam = c.bowlersPerTeam;
        l.subCount = c.subCount;
        std::string bytes = formatLeagueFile(l);
        EXPECT_EQ(splitLines(bytes)[1], c.line2);
        League read;
        EXPECT_EQ(parseLeagueFile(bytes, read), 0) << c.line2;
    }
}

// Every slot at the league's room filled with a value of its own, in every
// form the writer makes: negative, zero, fractions, exponents, empty texts and
// texts of every character a field can take.
League fullLeague() {
    std::string every;
    for (int c = 1; c < 256; ++c)
        if ((c <= 7 || c >= 14) && (c <= 26 || c >= 32) && c != ',') every += char(c);
    League l;
    l.pageEject = "";
    l.leagueName = every;
    l.leaguePresident = std::string(20, 'P');
    l.leagueSecretary = "";
    l.association = "-\"\xff";
    // The trailing blanks are part of the value and have to come back, unlike leading ones.
    l.dateBowled = "DEC 31 1999    ";
    l.handicapFactor = 0.1234567890123456;
    // Sixteen digits need the full precision of a double; the values around it go to the ends of a
    // 16-bit integer, -32768 and 32767.
    l.handicapBase = -32768;
    l.lastTeam = MAX_TEAMS - 1;
    l.bowlersPerTeam = MAX_BOWLERS;
    l.subCount = MAX_SUBS;
    l.foreColour = 0;
    l.backColour = 7;
    l.keepAverageOn = 32767;
    l.mixed = -1;
    l.keepAverageGames = -0.5f;
    // Has eight digits, one more than the writer puts out for this field, so it is stored as
    // 1.234568E+07 and reads back as 12345680. The test below expects that rounded value.
    l.leagueKind = 12345678;
    for (int i = 1; i <= HIGH_GAME_ENTRIES; ++i)
        l.highGames[i] = {i % 2 ? std::string(i % 21, char('A' + i % 26)) : "",
                          int16_t(i * 900 - 16000)};
    // The values differ from slot to slot so that a shifted or swapped line shows up. Substitute
    // 30 gets average -30, games 30.5, pins 9999969, spare number 7.5 and mode 0, since 30 % 3 is
    // 0.
    for (int s = 1; s <= MAX_SUBS; ++s)
        l.subs[s] = sub("SUB " + std::to_string(s), -float(s), s + 0.5f, 9999999.0f - s, s * 0.25f,
                        float(s % 3));
    for (int t = 0; t < MAX_TEAMS; ++t) {
        // Team 5 has an empty name, which checks that an empty text line between number lines
        // doesn't throw the reader out of step.
        setTeam(l, t, t == 5 ? "" : "Team " + std::to_string(t), -1.5f * t, 3.0f * t, t + 0.5f);
        // The small and large factors force exponents: bowler 5 of team 35 gets average 355, games
        // 5E-05 and pins 5E+07.
        for (int b = 1; b <= MAX_BOWLERS; ++b)
            l.teams[t].bowlers[b] =
                bowler("B" + std::to_string(t) + "-" + std::to_string(b), float(t * 10 + b),
                       1e-5f * b, 1e7f * b, float(b % 3), -float(b));
    }
    return l;
}

TEST(LeagueFile, AFullLeagueOfExtremeValuesReadsBackSlotForSlot) {
    League l = fullLeague();
    std::string bytes = formatLeagueFile(l);
    std::vector<std::string> lines = splitLines(bytes);
    // 2 head lines, 72 for high games, 180 for 30 substitutes and 36 teams of 34 lines come to
    // 1478. The test stops here on a mismatch, because the fixed indexes below rely on this
    // layout. Substitute 30 starts at index 74 + 29 * 6 = 248.
    ASSERT_EQ(lines.size(), 2u + 72 + 6 * 30 + 36 * (4 + 6 * 5));
    EXPECT_EQ(lines[1], " .1234567890123456 -32768  35  5  30  0  7  32767 -1 -.5  1.234568E+07 ");
    EXPECT_EQ(lines[2], "B");
    EXPECT_EQ(lines[3], "-15100 ");
    EXPECT_EQ(lines[72], "");
    EXPECT_EQ(lines[73], " 16400 ");
    // The last substitute: name, average, games, pins, spare number, mode.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 248, lines.begin() + 254),
              (std::vector<std::string>{"SUB 30", "-30 ", " 30.5 ", " 9999969 ", " 7.5 ", " 0 "}));
    // The last team's last bowler ends the file.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()),
              (std::vector<std::string>{"B35-5", " 355 ", " 5E-05 ", " 5E+07 ", " 2 ", "-5 "}));

    League read;
    ASSERT_EQ(parseLeagueFile(bytes, read), 0);
    // Shows that writing what was read changes nothing more. The comparisons that follow go
    // against the league in memory instead, where leagueKind is the value expected to come back
    // rounded.
    EXPECT_EQ(formatLeagueFile(read), bytes);
    EXPECT_EQ(read.leagueName, l.leagueName);
    EXPECT_EQ(read.association, l.association);
    EXPECT_EQ(read.dateBowled, l.dateBowled);
    EXPECT_EQ(read.handicapFactor, l.handicapFactor);
    EXPECT_EQ(read.leagueKind, 12345680);
    for (int i = 1; i <= HIGH_GAME_ENTRIES; ++i) {
        EXPECT_EQ(read.highGames[i].highGameName, l.highGames[i].highGameName) << i;
        EXPECT_EQ(read.highGames[i].highGameScore, l.highGames[i].highGameScore) << i;
    }
    for (int s = 1; s <= MAX_SUBS; ++s) {
        const Sub &a = read.subs[s], &b = l.subs[s];
        EXPECT_EQ(a.name, b.name) << s;
        // Comparing the numbers as one list keeps a slot to a single check, and a failure prints
        // both lists next to the slot number.
        EXPECT_EQ(std::vector<float>(
                      {a.average, a.gamesBowled, a.totalPins, a.spareNumber, a.averageMode}),
                  std::vector<float>(
                      {b.average, b.gamesBowled, b.totalPins, b.spareNumber, b.averageMode}))
            << s;
    }
    for (int t = 0; t < MAX_TEAMS; ++t) {
        const Team &a = read.teams[t], &b = l.teams[t];
        EXPECT_EQ(a.name, b.name) << t;
        EXPECT_EQ(std::vector<float>({a.grandTotal, a.gamesBowled, a.gamesWon}),
                  std::vector<float>({b.grandTotal, b.gamesBowled, b.gamesWon}))
            << t;
        for (int p = 1; p <= MAX_BOWLERS; ++p) {
            const Bowler &x = a.bowlers[p], &y = b.bowlers[p];
            EXPECT_EQ(x.name, y.name) << t << " " << p;
            EXPECT_EQ(
                std::vector<float>({x.average, x.gamesBowled, x.totalPins, x.averageMode, x.sex}),
                std::vector<float>({y.average, y.gamesBowled, y.totalPins, y.averageMode, y.sex}))
                << t << " " << p;
        }
    }
}

TEST(LeagueFile, ReaderTakesLineFeedsAlone) {
    std::string crlf = goldenFile("handicap_league.LGD");
    // Rebuilds the golden file with bare line feeds. Writing the result must bring the CR LF pairs
    // back, as the form of the input isn't remembered.
    std::string lf = joinLines(splitLines(crlf), "\n");
    League read;
    ASSERT_EQ(parseLeagueFile(lf, read), 0);
    EXPECT_EQ(formatLeagueFile(read), crlf);
}

TEST(LeagueFile, ReaderTakesALastLineWithoutItsLineEnd) {
    std::string bytes = goldenFile("scratch_league.LGD");
    // Takes off just the final CR LF. The last value is still complete, so this file is accepted,
    // while one that lacks the whole last line gives error 62.
    bytes.resize(bytes.size() - 2);
    League read;
    ASSERT_EQ(parseLeagueFile(bytes, read), 0);
    EXPECT_EQ(formatLeagueFile(read), goldenFile("scratch_league.LGD"));
}

TEST(LeagueFile, ReaderDropsLeadingBlanksOfEveryItem) {
    std::vector<std::string> lines = splitLines(goldenFile("handicap_league.LGD"));
    // Blanks go in front of texts between commas, numbers on a shared line, and a text and a
    // number on lines of their own. Writing must then give the golden bytes, so none of these
    // blanks may have reached the league.
    lines[0] = "  Y,  Tuesday Night Mixed, Ann Baker,Carl Dunn,Valley USBC,   JAN 05 1988";
    lines[1] = "   .8    200 1 2   2 14 1 2 2 9 1";
    lines[2] = "     Pin Pals";
    lines[3] = "   845";
    League read;
    ASSERT_EQ(parseLeagueFile(joinLines(lines), read), 0);
    EXPECT_EQ(read.pageEject, "Y");
    EXPECT_EQ(read.leagueName, "Tuesday Night Mixed");
    EXPECT_EQ(read.leaguePresident, "Ann Baker");
    EXPECT_EQ(read.dateBowled, "JAN 05 1988");
    EXPECT_EQ(read.highGames[1].highGameName, "Pin Pals");
    EXPECT_EQ(read.highGames[1].highGameScore, 845);
    EXPECT_EQ(formatLeagueFile(read), goldenFile("handicap_league.LGD"));
}

TEST(LeagueFile, ReaderRoundsNumbersForIntegersHalfToEven) {
    std::vector<std::string> lines = splitLines(goldenFile("handicap_league.LGD"));
    // 200.5 goes down to 200 and 13.5 up to 14, both to the even neighbour. The factor .85 shares
    // the line but is a double and must keep its fraction.
    lines[1] = " .85  200.5  1  2  2  13.5  1  2  2  9  1 ";
    // Rounding halves upwards would give 845, the score the golden file already has, so 844 also
    // proves that this changed line was read.
    lines[3] = " 844.5 ";
    lines[5] = " 1E2 ";
    League read;
    ASSERT_EQ(parseLeagueFile(joinLines(lines), read), 0);
    EXPECT_EQ(read.handicapFactor, 0.85);
    EXPECT_EQ(read.handicapBase, 200);
    EXPECT_EQ(read.foreColour, 14);
    EXPECT_EQ(read.highGames[1].highGameScore, 844);
    EXPECT_EQ(read.highGames[2].highGameScore, 100);
}

// A number line in each form it may take: the writer's own, read straight
// from the bytes, and every other, read the long way, give one value.
struct NumberLineCase {
    std::string line;
    float totalPins;  // the first substitute's, on line 78
    int error;        // 0: read
};
// Accepted forms include tabs, a plus sign, leading zeros, a decimal point and an exponent. The 15
// and 16 digit numbers must both come out as the nearest float. Refused with 13 are a stray CR
// before the line end, a tail, a second number, a zero byte, a sign apart from its digits and a
// blank line, which doesn't count as zero. The explicit length 8 keeps the string from stopping at
// its zero byte.
const NumberLineCase kNumberLines[] = {
    {" 2760 ", 2760, 0},
    {"2760", 2760, 0},
    {"\t2760\t ", 2760, 0},
    {"+2760", 2760, 0},
    {" 0002760 ", 2760, 0},
    {" 2760.0 ", 2760, 0},
    {" 27.6E2 ", 2760, 0},
    {" 123456789012345 ", 123456789012345.0f, 0},
    {" 1234567890123456 ", 1234567890123456.0f, 0},
    {" 2760 \r", 0, 13},
    {" 2760x ", 0, 13},
    {" 2760 1 ", 0, 13},
    {std::string(" 27\0 60 ", 8), 0, 13},
    {" - 2760 ", 0, 13},
    {" ", 0, 13},
};

TEST(LeagueFile, ANumberLineReadsAsOneValueInAnyForm) {
    std::vector<std::string> good = splitLines(goldenFile("handicap_league.LGD"));
    for (const NumberLineCase& c : kNumberLines) {
        std::vector<std::string> lines = good;
        lines[77] = c.line;
        League l;
        int faultLine = 0;
        EXPECT_EQ(parseLeagueFile(joinLines(lines), l, faultLine), c.error) << c.line;
        if (c.error == 0) EXPECT_EQ(l.subs[1].totalPins, c.totalPins) << c.line;
        else EXPECT_EQ(faultLine, 78) << c.line;
    }
    // A negative zero stays one; the last line reads without its line end, a lone CR too.
    std::vector<std::string> lines = good;
    lines[77] = "-0";
    League l;
    ASSERT_EQ(parseLeagueFile(joinLines(lines), l), 0);
    // The sign bit is tested because -0 and 0 compare equal.
    EXPECT_TRUE(std::signbit(l.subs[1].totalPins));
    for (const char* end : {"", "\r"}) {
        std::string bytes = joinLines(good);
        bytes.resize(bytes.size() - 2);
        bytes += end;
        League last;
        // The message shows the character code of the ending, 0 for none and 13 for the CR; that
        // 13 is not an error number.
        EXPECT_EQ(parseLeagueFile(bytes, last), 0) << int(end[0]);
        EXPECT_EQ(formatLeagueFile(last), joinLines(good)) << int(end[0]);
    }
}

TEST(LeagueFile, ReadingReplacesStoredFieldsOnly) {
    League l = busyLeague();
    // The file brings two teams of two and two substitutes into a league that is already filled,
    // so what follows can tell replaced slots from those left alone.
    ASSERT_EQ(parseLeagueFile(goldenFile("handicap_league.LGD"), l), 0);
    EXPECT_EQ(l.teams[0].name, "Pin Pals");
    EXPECT_EQ(l.foreColour, 14);
    EXPECT_EQ(l.teams[0].bowlers[1].name, "Ann Baker");
    // Week values and derived values keep what they had.
    EXPECT_EQ(l.teams[0].game1, 180);
    EXPECT_EQ(l.teams[0].bowlers[1].game2, 201);
    EXPECT_EQ(l.teams[0].bowlers[1].handicap, 12);
    // Slots beyond the file's counts are left alone.
    EXPECT_EQ(l.teams[2].name, "Splits");
    EXPECT_EQ(l.teams[7].name, "Beyond the teams");
    EXPECT_EQ(l.subs[5].name, "Beyond the subs");
    EXPECT_EQ(l.teams[1].bowlers[3].name, "Beyond the positions");
    EXPECT_EQ(l.teams[1].bowlers[3].totalPins, 900);
    EXPECT_EQ(l.teams[1].bowlers[6].name, "A week's substitute");
}

// A case edits the lines of a good file, so the one change it makes is what has to bring about the
// error.
struct BadFileCase {
    const char* what;
    std::function<void(std::vector<std::string>&)> change;
    int error;
};

// The expected numbers fall into four groups: 62 when lines run out, 9 for a count outside the
// league's room, 13 for an item that is no number or a wrong number of items on a line, and 6 for
// a number too big for its field. 1E300 fits a double but not the float that holds total pins, and
// 40000 passes the 16-bit limit of 32767.
const BadFileCase kBadFiles[] = {
    {"empty file", [](auto& l) { l.clear(); }, 62},
    {"only line 1", [](auto& l) { l.resize(1); }, 62},
    {"last line missing", [](auto& l) { l.pop_back(); }, 62},
    {"ends inside the substitutes", [](auto& l) { l.resize(80); }, 62},
    {"too many teams", [](auto& l) { l[1] = " .8  200  36  2  2  14  1  2  2  9  1 "; }, 9},
    {"negative last team", [](auto& l) { l[1] = " .8  200 -1  2  2  14  1  2  2  9  1 "; }, 9},
    {"six bowlers a team", [](auto& l) { l[1] = " .8  200  1  6  2  14  1  2  2  9  1 "; }, 9},
    {"negative bowlers", [](auto& l) { l[1] = " .8  200  1 -1  2  14  1  2  2  9  1 "; }, 9},
    {"31 subs", [](auto& l) { l[1] = " .8  200  1  2  31  14  1  2  2  9  1 "; }, 9},
    {"30.6 subs round to 31", [](auto& l) { l[1] = " .8  200  1  2  30.6  14  1  2  2  9  1 "; },
     9},
    {"negative subs", [](auto& l) { l[1] = " .8  200  1  2 -1  14  1  2  2  9  1 "; }, 9},
    {"counts checked before the rest is read",
     [](auto& l) {
         l.resize(2);
         l[1] = " .8  200  99  2  2  14  1  2  2  9  1 ";
     },
     9},
    {"ten numbers on line 2", [](auto& l) { l[1] = " .8  200  1  2  2  14  1  2  2  9 "; }, 13},
    {"twelve numbers on line 2", [](auto& l) { l[1] += " 7 "; }, 13},
    {"a word on line 2", [](auto& l) { l[1] = " .8  two  1  2  2  14  1  2  2  9  1 "; }, 13},
    {"five texts on line 1", [](auto& l) { l[0] = "Y,Tuesday,Ann,Carl,Valley"; }, 13},
    {"seven texts on line 1", [](auto& l) { l[0] += ",more"; }, 13},
    {"a word for a score", [](auto& l) { l[3] = "Pin Pals"; }, 13},
    {"a number with a tail", [](auto& l) { l[3] = " 845x "; }, 13},
    {"an empty number line", [](auto& l) { l[3] = ""; }, 13},
    {"a score beyond an integer", [](auto& l) { l[3] = " 40000 "; }, 6},
    {"a base beyond an integer", [](auto& l) { l[1] = " .8  99999  1  2  2  14  1  2  2  9  1 "; },
     6},
    {"a total beyond a number", [](auto& l) { l[77] = " 1E300 "; }, 6},
    {"a factor beyond a double", [](auto& l) { l[1] = " 1E999  200  1  2  2  14  1  2  2  9  1 "; },
     6},
};

TEST(LeagueFile, AFaultyFileLeavesTheLeagueAsItWas) {
    std::vector<std::string> good = splitLines(goldenFile("handicap_league.LGD"));
    for (const BadFileCase& c : kBadFiles) {
        std::vector<std::string> lines = good;
        c.change(lines);
        League l = busyLeague();
        // The written form serves as a snapshot of the stored fields. Week values aren't in it,
        // which is why game1 gets a check of its own.
        std::string before = formatLeagueFile(l);
        EXPECT_EQ(parseLeagueFile(joinLines(lines), l), c.error) << c.what;
        EXPECT_EQ(formatLeagueFile(l), before) << c.what;
        EXPECT_EQ(l.teams[0].game1, 180) << c.what;
    }
}

TEST(LeagueFile, JunkIsRefused) {
    // The first string needs its length, as it starts with a zero byte. The last two are nothing
    // but line ends and nothing but commas. The test asks for some error, not a certain one, and
    // for an unchanged league.
    const std::string junk[] = {
        std::string("\0\x01\xff\xfe\n\n\n", 7),
        "This is a letter to the league.\r\nDear members,\r\n",
        std::string(5000, '\n'),
        std::string(3000, ','),
    };
    for (const std::string& bytes : junk) {
        League l = busyLeague();
        EXPECT_NE(parseLeagueFile(bytes, l), 0);
        EXPECT_EQ(formatLeagueFile(l), formatLeagueFile(busyLeague()));
    }
}

class LeagueFileProgram : public ::testing::Test {
   protected:
    // t has to be declared before p, because members are initialized in order and p refers to the
    // program inside t.
    TestProgram t;
    Program& p = t.p;
};

TEST_F(LeagueFileProgram, WriterShowsStandByAndMarksTheLeagueSaved) {
    p.league = handicapLeague();
    // Starts from changed so that the move to saved can be seen; recalcOnInput is 2 after a write
    // that worked and 1 after one that failed.
    p.saveState = SaveState::changed;
    EXPECT_TRUE(writeLeagueFile(p, "JAN12.LGD"));
    EXPECT_EQ(t.files.get("JAN12.LGD"), goldenFile("handicap_league.LGD"));
    EXPECT_EQ(p.saveState, SaveState::saved);
    EXPECT_EQ(p.recalcOnInput, 2);
    // "12341346": rows 12 to 14, columns 34 to 45.
    EXPECT_EQ(textAt(p, 12, 34, 12), "╔══════════╗");
    EXPECT_EQ(textAt(p, 13, 34, 12), "║ Stand by ║");
    EXPECT_EQ(textAt(p, 14, 34, 12), "╚══════════╝");
    // Column 36 holds the S of "Stand by", 15 on 4. Column 34 is the frame, 14 on 1, the same
    // numbers as this league's foreColour and backColour.
    EXPECT_EQ(foreAt(p, 13, 36), 15);
    EXPECT_EQ(backAt(p, 13, 36), 4);
    EXPECT_EQ(foreAt(p, 13, 34), 14);
    EXPECT_EQ(backAt(p, 13, 34), 1);
    EXPECT_EQ(screenRow(p, 1), "");
}

TEST_F(LeagueFileProgram, WriterReplacesAFileOfThatName) {
    // The old content is shorter and quite different, so equality with the golden file shows that
    // it was replaced as a whole.
    t.files.put("JAN12.LGD", "old");
    p.league = scratchLeague();
    writeLeagueFile(p, "JAN12.LGD");
    EXPECT_EQ(t.files.get("JAN12.LGD"), goldenFile("scratch_league.LGD"));
}

TEST_F(LeagueFileProgram, StartupFileIsWrittenLikeAnyOther) {
    p.league = scratchLeague();
    EXPECT_TRUE(writeLeagueFile(p, "START.LGD"));
    EXPECT_EQ(t.files.get("START.LGD"), goldenFile("scratch_league.LGD"));
    EXPECT_EQ(p.saveState, SaveState::saved);
}

// An error number for the write to fail with, two texts the screen must then show, and the place
// control jumps to. Disk errors 61 and 72 lead to the main menu, a bad filename to the saving of
// the week.
struct WriteFailureCase {
    int error;
    const char* line13;
    const char* line14;
    Place place;
};
const WriteFailureCase kWriteFailures[] = {
    {61, "Disk is full", "Replace disk and retry", Place::mainMenu},
    {72, "Disk midea error", "Replace disk and retry", Place::mainMenu},
    {64, "Bad filename", "Alpha numeric only", Place::saveWeek},
};

TEST_F(LeagueFileProgram, AFailedWriteLeavesTheOldFileAndTheSaveState) {
    for (const WriteFailureCase& c : kWriteFailures) {
        // This t and p hide the fixture's own, so a case starts with an empty screen, fresh files
        // and no state from the case before.
        TestProgram t;
        Program& p = t.p;
        t.files.put("JAN12.LGD", "last week");
        // Fails the write and lets other file operations through. It holds c by reference, which
        // is enough because the files object ends with this pass of the loop.
        t.files.fail = [&](const std::string& op, const std::string&) {
            return op == "write" ? c.error : 0;
        };
        p.league = handicapLeague();
        p.saveState = SaveState::changed;
        t.terminal.keys({"x"});
        // On these errors writeLeagueFile doesn't return; it leaves by a jump, and jumpOf runs the
        // call and gives the place jumped to.
        EXPECT_EQ(jumpOf([&] { writeLeagueFile(p, "JAN12.LGD"); }), c.place) << c.error;
        EXPECT_EQ(t.files.get("JAN12.LGD"), "last week") << c.error;
        EXPECT_NE(screenText(p).find(c.line13), std::string::npos) << c.error;
        EXPECT_NE(screenText(p).find(c.line14), std::string::npos) << c.error;
        EXPECT_EQ(p.saveState, SaveState::changed) << c.error;
        EXPECT_EQ(p.recalcOnInput, 1) << c.error;
    }
}

TEST_F(LeagueFileProgram, GoingOnAfterAFailedWriteKeepsTheLeagueUnsaved) {
    // Error 70 brings up the general error screen, where key 1 means go on. The call then returns
    // false instead of jumping, with the league still marked changed and no file made.
    t.files.fail = [](const std::string& op, const std::string&) { return op == "write" ? 70 : 0; };
    p.league = handicapLeague();
    p.saveState = SaveState::changed;
    t.terminal.keys({"1"});
    EXPECT_FALSE(writeLeagueFile(p, "START.LGD"));
    EXPECT_NE(screenText(p).find("It is error number  70"), std::string::npos);
    EXPECT_EQ(p.saveState, SaveState::changed);
    EXPECT_EQ(p.recalcOnInput, 1);
    EXPECT_FALSE(t.files.has("START.LGD"));
}

TEST_F(LeagueFileProgram, ReaderFillsTheLeagueAndLeavesTheSaveState) {
    t.files.put("JAN05.LGD", goldenFile("handicap_league.LGD"));
    // A state other than saved or changed, so that a reader which set either of those would be
    // noticed.
    p.saveState = SaveState::weekGivenUp;
    EXPECT_TRUE(readLeagueFile(p, "JAN05.LGD"));
    EXPECT_EQ(p.league.leagueName, "Tuesday Night Mixed");
    EXPECT_EQ(p.league.teams[0].gamesWon, 10.5f);
    EXPECT_EQ(p.saveState, SaveState::weekGivenUp);
}

// The league must stay as it was in these cases, whether there is no file, too few lines or a
// count out of range.
struct ReadFailureCase {
    const char* what;
    std::string bytes;  // empty: no such file
    const char* shown;
};

TEST_F(LeagueFileProgram, AFileThatCannotBeReadShowsTheErrorAndKeepsTheLeague) {
    const ReadFailureCase cases[] = {
        {"missing", "", "It is error number  53"},
        {"ends early", "Y,a,b,c,d,e\r\n .8  200  1  2  0  14  1  2  2  9  1 \r\nPin Pals\r\n",
         "It is error number  62"},
        {"too many teams", "Y,a,b,c,d,e\r\n .8  200  40  2  2  14  1  2  2  9  1 \r\n",
         "It is error number  9"},
    };
    for (const ReadFailureCase& c : cases) {
        TestProgram t;
        Program& p = t.p;
        if (!c.bytes.empty()) t.files.put("BAD.LGD", c.bytes);
        p.league = busyLeague();
        // Key 1 goes on after the error, so readLeagueFile returns false and the screen can still
        // be looked at.
        t.terminal.keys({"1"});
        EXPECT_FALSE(readLeagueFile(p, "BAD.LGD")) << c.what;
        EXPECT_NE(screenText(p).find(c.shown), std::string::npos) << c.what << "\n"
                                                                  << screenText(p);
        EXPECT_EQ(formatLeagueFile(p.league), formatLeagueFile(busyLeague())) << c.what;
    }
}

TEST_F(LeagueFileProgram, TheUnexpectedErrorScreenOffersTheMainMenuOrTheEnd) {
    struct Case {
        std::string key;
        Place place;
    };
    // Key 1, going on, is covered by the tests above. A key that isn't offered, such as x, ends
    // the program just as 3 does.
    const Case cases[] = {
        {"2", Place::mainMenu}, {"3", Place::endProgram}, {"x", Place::endProgram}};
    for (const Case& c : cases) {
        TestProgram t;
        t.files.put("JUNK.LGD", "\x01\x02\x03");
        t.p.league = busyLeague();
        t.terminal.keys({c.key});
        EXPECT_EQ(jumpOf([&] { readLeagueFile(t.p, "JUNK.LGD"); }), c.place) << c.key;
        // The first 37 characters are the fixed text up to and including the blank after "line";
        // what comes next isn't checked.
        EXPECT_EQ(screenRow(t.p, 1).substr(0, 37), "An unknown error has occured in line ");
        EXPECT_EQ(screenRow(t.p, 4),
                  "Options available now, 1...Try to continue 2... goto main menu 3... END "
                  "program");
        EXPECT_EQ(formatLeagueFile(t.p.league), formatLeagueFile(busyLeague())) << c.key;
    }
}

TEST_F(LeagueFileProgram, DiskErrorWhileReadingGoesToTheMainMenu) {
    t.files.put("JAN05.LGD", goldenFile("handicap_league.LGD"));
    // The file exists and is sound, so the error comes from the read operation itself. Number 72
    // gets the disk error message and a jump to the main menu, as it does when writing.
    t.files.fail = [](const std::string& op, const std::string&) { return op == "read" ? 72 : 0; };
    p.league = busyLeague();
    t.terminal.keys({"x"});
    EXPECT_EQ(jumpOf([&] { readLeagueFile(p, "JAN05.LGD"); }), Place::mainMenu);
    EXPECT_NE(screenText(p).find("Disk midea error"), std::string::npos);
    EXPECT_EQ(p.league.leagueName, busyLeague().leagueName);
}

}  // namespace
}  // namespace tenpin::test
