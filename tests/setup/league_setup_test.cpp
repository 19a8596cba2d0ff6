// SPDX-License-Identifier: MIT
#include "setup/league_setup.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "setup/setup_keys.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

using Answers = std::vector<std::string>;

// Drives the league setup with scripted answers from the colour page through the settings form and
// the team page to the bowler page of each team, and looks at where it stands when the answers run
// out. Scripts are joined in the order of the pages, so one for a later page starts with the
// answers that lead there; the fixture puts COLOURS in front, and formOf and firstBowlerPage add
// the rest. The cursor tells which field is being asked, and p.league shows what has been stored
// by then. Up, Escape and an empty answer have different effects from page to page, so a rule seen
// on one page must not be assumed for another.
const Answers COLOURS = {"15", "1", ""};
// Fields 1 to 5 of a handicap league, and of a scratch league.
const Answers HANDICAP_TEXTS = {"Pinbusters", "Ann Lee", "Bob Roy", "ABC", "n"};
const Answers SCRATCH_TEXTS = {"Pinbusters", "Ann Lee", "Bob Roy", "ABC", "y"};

// The first operand is taken by value, so the shared constants stay unchanged. Answers is a
// std::vector, whose own namespace is std, so this operator is found only by code inside this
// namespace, and a list of keys has to be written as Answers{...} to be an operand.
Answers operator+(Answers a, const Answers& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Lets row and column be compared in one check, so that a failure shows both.
struct Cursor {
    int row, column;
    bool operator==(const Cursor&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cursor& c) {
    return out << "(" << c.row << "," << c.column << ")";
}

class SetupTest : public ::testing::Test {
   protected:
    // Answers the colour page, then `answers`; runs until the keys run out.
    void runUntilOutOfKeys(const Answers& answers) {
        answer(t.terminal, COLOURS + answers);
        EXPECT_THROW(runLeagueSetup(p), OutOfKeys);
    }
    Cursor cursor() const { return {p.model.cursorRow, p.model.cursorColumn}; }
    Team& team(int index) { return p.league.teams[std::size_t(index)]; }
    // Teams count from 0 but positions from 1: bowlerName(0, 1) is the first bowler of the first
    // team.
    std::string& bowlerName(int teamIndex, int position) {
        return team(teamIndex).bowlers[std::size_t(position)].name;
    }

    // Declared before p, which refers into it.
    TestProgram t;
    Program& p = t.p;
};

// --- the colour page and the settings form ---

TEST_F(SetupTest, EscapeOnTheColourPageGoesBackToTheFilesMenu) {
    answer(t.terminal, {key::ESCAPE});
    // Escape at a colour question leaves by a jump, while Escape at the colour confirmation makes
    // runLeagueSetup return the place. The two need different checks although both lead to the
    // files menu.
    EXPECT_EQ(jumpOf([&] { runLeagueSetup(p); }), Place::filesMenu);
}

TEST_F(SetupTest, EscapeAtTheColourConfirmationEndsTheSetupWithTheColours) {
    answer(t.terminal, {"14", "2", key::ESCAPE});
    EXPECT_EQ(runLeagueSetup(p), Place::filesMenu);
    EXPECT_EQ(p.league.foreColour, 14);
    EXPECT_EQ(p.league.backColour, 2);
}

TEST_F(SetupTest, SettingsFormIsDrawnInTheUsersColours) {
    // Own colour answers instead of the helper's 15 on 1, which a new program has anyway and which
    // would prove nothing.
    answer(t.terminal, {"14", "2", ""});
    EXPECT_THROW(runLeagueSetup(p), OutOfKeys);
    EXPECT_EQ(textAt(p, 2, 34, 11), "[ Startup ]");
    EXPECT_EQ(foreAt(p, 2, 34), 14);
    EXPECT_EQ(backAt(p, 2, 34), 2);
    const std::pair<int, std::string> labels[] = {
        {5, "League Name"},
        {6, "League President "},
        {7, "League Secretary "},
        {8, "Association"},
        {9, "Is this a scratch league (Y/N) "},
        {10, "The Handicap is % ."},
        {11, "Subtracted From"},
        {12, "Is this a mixed league (Y/N)"},
        {19, "How many teams (1-36)"},
        {20, "How many bowlers per team (1-5)"},
    };
    for (const auto& [row, label] : labels) {
        EXPECT_EQ(textAt(p, row, 27, int(label.size())), label) << row;
        EXPECT_EQ(foreAt(p, row, 27), 14) << row;
    }
    EXPECT_EQ(textAt(p, 15, 12, 55), "Some leagues keep the bowlers average for several games");
    EXPECT_EQ(textAt(p, 16, 18, 43), "and calculate them when this period is over");
    EXPECT_EQ(textAt(p, 17, 14, 53), "I wish to keep the average for how many games (0-12) ");
    EXPECT_EQ(textAt(p, 23, 30, 20), "Press <ESC> to abort");
    EXPECT_EQ(textAt(p, 24, 28, 23), "Use up arrow to back up");
    // The name field is 30 columns wide, 46 to 75; the shading is checked from the column after
    // the cursor.
    EXPECT_EQ(textAt(p, 5, 47, 29), repeated("░", 29));
    EXPECT_EQ(cursor(), (Cursor{5, 46}));
}

struct FieldCase {
    const char* name;
    Answers answers;  // after the colour page
    Cursor asked;     // the field being asked then
};
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

// The row identifies the field: 5 to 8 are the texts, 9 scratch, 10 percentage, 11 the handicap
// base, 12 mixed, 17 kept games, 19 teams and 20 bowlers. A scratch league jumps from 9 to 12 and
// from 12 to 19, and Up from 19 goes back to 12. Up from 12 still leads to 11, though, so the
// skipped handicap fields can be reached backwards. Kept games above 12 send the user back to row
// 12, while a bad count is asked again in its own row.
const FieldCase FIELD_CASES[] = {
    {"NameFirst", {}, {5, 46}},
    {"UpFromPresidentToName", {"Pinbusters", key::UP}, {5, 46}},
    {"DownAsksTheSameField", {"A", "B", key::DOWN}, {7, 46}},
    {"FunctionKeyAsksTheSameField", {"A", key::special(59)}, {6, 46}},
    {"HandicapGoesOnToPercentage", HANDICAP_TEXTS, {10, 46}},
    {"ScratchJumpsToMixed", SCRATCH_TEXTS, {12, 56}},
    {"UpFromMixedInScratchToSubtracted", SCRATCH_TEXTS + Answers{key::UP}, {11, 44}},
    {"UpAgainToPercentage", SCRATCH_TEXTS + Answers{key::UP, key::UP}, {10, 46}},
    {"UpAgainToScratch", SCRATCH_TEXTS + Answers{key::UP, key::UP, key::UP}, {9, 58}},
    {"MixedInHandicapToKeptGames", HANDICAP_TEXTS + Answers{"80", "200", "n"}, {17, 68}},
    {"MixedInScratchToTeams", SCRATCH_TEXTS + Answers{"n"}, {19, 49}},
    {"UpFromTeamsInHandicapToKeptGames",
     HANDICAP_TEXTS + Answers{"80", "200", "n", "3", key::UP},
     {17, 68}},
    {"UpFromTeamsInScratchToMixed", SCRATCH_TEXTS + Answers{"n", key::UP}, {12, 56}},
    {"KeptThirteenBackToMixed", HANDICAP_TEXTS + Answers{"80", "200", "n", "13"}, {12, 56}},
    {"KeptTwelveOnToTeams", HANDICAP_TEXTS + Answers{"80", "200", "n", "12"}, {19, 49}},
    {"UpFromBowlersToTeams", SCRATCH_TEXTS + Answers{"n", "4", key::UP}, {19, 49}},
    {"TeamsThirtyEightAskedAgain", SCRATCH_TEXTS + Answers{"n", "38"}, {19, 49}},
    {"TeamsZeroAskedAgain", SCRATCH_TEXTS + Answers{"n", "0"}, {19, 49}},
    {"BowlersSixAskedAgain", SCRATCH_TEXTS + Answers{"n", "4", "6"}, {20, 59}},
    {"BowlersZeroAskedAgain", SCRATCH_TEXTS + Answers{"n", "4", "0"}, {20, 59}},
    {"NAtConfirmationAsksBowlersAgain",
     SCRATCH_TEXTS + Answers{"n", "4", "2", single("n")},
     {20, 59}},
    {"ConfirmedGoesToTheTeamPage", SCRATCH_TEXTS + Answers{"n", "4", "2", single("y")}, {2, 8}},
};

class SettingsFields : public SetupTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(SettingsFields, AskTheNextFieldInTurn) {
    runUntilOutOfKeys(GetParam().answers);
    // The keys run out while a field is waiting for input, so the cursor stands at the start of
    // the field asked next.
    EXPECT_EQ(cursor(), GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(LeagueSetup, SettingsFields, ::testing::ValuesIn(FIELD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTest, UpBlanksTheFieldLeft) {
    // Ann is typed but not finished with Enter. On this form Up drops such text, both on the
    // screen and for the league.
    runUntilOutOfKeys({"Pinbusters", typedThen("Ann", key::UP)});
    EXPECT_EQ(textAt(p, 6, 46, 20), std::string(20, ' '));
    EXPECT_EQ(p.league.leaguePresident, "");
}

TEST_F(SetupTest, UpBlanksAllALeadingMinusWidened) {
    // The minus gave the two-column team count four columns.
    runUntilOutOfKeys(SCRATCH_TEXTS + Answers{"n", typedThen("-12", key::UP)});
    // Clearing just columns 49 and 50 would leave the end of "-12" on the screen.
    EXPECT_EQ(textAt(p, 19, 49, 4), "    ");
    EXPECT_EQ(cursor(), (Cursor{12, 56}));
}

TEST_F(SetupTest, UpFromTheNameShowsTheColourPageAgain) {
    runUntilOutOfKeys({key::UP});
    EXPECT_EQ(textAt(p, 24, 28, 23), "Forground Color (0-15) ");
}

TEST_F(SetupTest, EscapeOnTheFormLeavesWhatWasTaken) {
    answer(t.terminal, COLOURS + Answers{"Pinbusters", "Ann Lee", key::ESCAPE});
    // Each text is stored as soon as its field is finished, not at the confirmation, so leaving
    // early does not undo the two names.
    EXPECT_EQ(runLeagueSetup(p), Place::filesMenu);
    EXPECT_EQ(p.league.leagueName, "Pinbusters");
    EXPECT_EQ(p.league.leaguePresident, "Ann Lee");
}

struct RuleCase {
    const char* name;
    Answers answers;  // fields 6 to 11 and the confirmation
    double handicapFactor;
    int handicapBase;
    // 1 for "n" or an empty answer, 2 for "y".
    int mixed;
    float keepAverageGames;
    // Follows from the kept games: 2 when they are above 0, otherwise 1. An answer of "3" gives 2;
    // "0" or an empty answer gives 1.
    int keepAverageOn;
};
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

// The percentage is stored as a factor, so 80 becomes 0.8 and 7.5 becomes 0.075. Each case also
// answers 4 teams and 2 bowlers, which the test checks with fixed numbers. At the confirmation
// Escape counts as a yes.
const RuleCase RULE_CASES[] = {
    {"EightyPercentOfTwoHundred",
     {"80", "200", "n", "3", "4", "2", single("y")},
     0.8,
     200,
     1,
     3,
     2},
    {"SeventyIsTheNearestDouble",
     {"70", "210", "y", "0", "4", "2", single("y")},
     0.7,
     210,
     2,
     0,
     1},
    {"EmptyPercentageIsZero", {"", "", "", "", "4", "2", single("y")}, 0, 0, 1, 0, 1},
    {"FractionalPercentage",
     {"7.5", "180", "n", "12", "4", "2", single("y")},
     0.075,
     180,
     1,
     12,
     2},
    {"ConfirmedWithEscape", {"90", "220", "n", "5", "4", "2", key::ESCAPE}, 0.9, 220, 1, 5, 2},
};

class LeagueRules : public SetupTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(LeagueRules, AreTakenFromTheForm) {
    const RuleCase& c = GetParam();
    runUntilOutOfKeys(HANDICAP_TEXTS + c.answers);
    const League& league = p.league;
    EXPECT_EQ(league.leagueName, "Pinbusters");
    EXPECT_EQ(league.leaguePresident, "Ann Lee");
    EXPECT_EQ(league.leagueSecretary, "Bob Roy");
    EXPECT_EQ(league.association, "ABC");
    EXPECT_EQ(league.leagueKind, 1);
    // An exact comparison of doubles, which depends on how the factor is computed: 70 / 100 gives
    // the same double as 0.7, but 70 * 0.01 gives the next one above it.
    EXPECT_EQ(league.handicapFactor, c.handicapFactor);
    EXPECT_EQ(league.handicapBase, c.handicapBase);
    EXPECT_EQ(league.mixed, c.mixed);
    EXPECT_EQ(league.keepAverageGames, c.keepAverageGames);
    EXPECT_EQ(league.keepAverageOn, c.keepAverageOn);
    // The index of the last team counted from 0, so the answer 4 is stored as 3.
    EXPECT_EQ(league.lastTeam, 3);
    EXPECT_EQ(league.bowlersPerTeam, 2);
    EXPECT_EQ(cursor(), (Cursor{2, 8}));
}

INSTANTIATE_TEST_SUITE_P(LeagueSetup, LeagueRules, ::testing::ValuesIn(RULE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTest, ScratchLeagueKeepsTheSkippedSettings) {
    p.league.handicapFactor = 0.85;
    p.league.handicapBase = 190;
    p.league.keepAverageGames = 6;
    runUntilOutOfKeys(SCRATCH_TEXTS + Answers{"y", "2", "1", single("y")});
    EXPECT_EQ(p.league.leagueKind, 2);
    EXPECT_EQ(p.league.mixed, 2);
    EXPECT_EQ(p.league.handicapFactor, 0.85);
    EXPECT_EQ(p.league.handicapBase, 190);
    EXPECT_EQ(p.league.keepAverageGames, 6);
    // The question for the kept games was skipped, yet the switch is 2, because it is set from the
    // 6 games already in the league.
    EXPECT_EQ(p.league.keepAverageOn, 2);
}

TEST_F(SetupTest, ScratchLeagueMayAnswerTheHandicapAfterBackingUp) {
    // Two Ups lead from mixed over the handicap base to the percentage. Then 75 and 200 are taken
    // as in a handicap league, "n" answers mixed, and the league still counts as scratch.
    runUntilOutOfKeys(SCRATCH_TEXTS + Answers{key::UP, key::UP, "75", "200", "n", "2", "1"});
    EXPECT_EQ(p.league.handicapFactor, 0.75);
    EXPECT_EQ(p.league.handicapBase, 200);
    EXPECT_EQ(p.league.leagueKind, 2);
}

TEST_F(SetupTest, KeptThirteenLeavesTheKeptGames) {
    p.league.keepAverageGames = 4;
    runUntilOutOfKeys(HANDICAP_TEXTS + Answers{"80", "200", "n", "13"});
    EXPECT_EQ(p.league.keepAverageGames, 4);
}

struct CountCase {
    const char* name;
    std::string teams, bowlers;
    int bells;
    int lastTeam, bowlersPerTeam;  // as they stand afterwards
};
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

// 38 is the first even count above 36, so it tests the range and not the rule against odd counts.
// A refused team count leaves lastTeam at 0. A refused bowler count leaves it at 3, because the 4
// teams were stored before the bowlers were asked.
const CountCase COUNT_CASES[] = {
    {"TwelveTeams", "12", "5", 0, 11, 5},        {"ThirtySixTeams", "36", "1", 0, 35, 1},
    {"ThirtyEightTeamsRing", "38", "", 1, 0, 0}, {"ZeroTeamsRing", "0", "", 1, 0, 0},
    {"EmptyTeamsRing", "", "", 1, 0, 0},         {"NegativeTeamsRing", "-2", "", 1, 0, 0},
    {"SixBowlersRing", "4", "6", 1, 3, 0},       {"ZeroBowlersRing", "4", "0", 1, 3, 0},
    {"NegativeBowlersRing", "4", "-1", 1, 3, 0},
};

class Counts : public SetupTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(Counts, AreTakenWithinTheirRanges) {
    const CountCase& c = GetParam();
    Answers answers = SCRATCH_TEXTS + Answers{"n", c.teams};
    // An empty text in the table means that the bowlers are not reached. Pushing it would send one
    // more empty answer to the team field.
    if (!c.bowlers.empty()) answers.push_back(c.bowlers);
    runUntilOutOfKeys(answers);
    EXPECT_EQ(t.terminal.bells, c.bells);
    EXPECT_EQ(p.league.lastTeam, c.lastTeam);
    EXPECT_EQ(p.league.bowlersPerTeam, c.bowlersPerTeam);
}

INSTANTIATE_TEST_SUITE_P(LeagueSetup, Counts, ::testing::ValuesIn(COUNT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeagueSetup, OddTeamCountShowsItsMessage) {
    for (const char* odd : {"7", "1"}) {
        SCOPED_TRACE(odd);
        // A new program for each count, since the bells are counted from 0 and the form has to
        // start from the top.
        TestProgram fresh;
        answer(fresh.terminal, COLOURS + SCRATCH_TEXTS + Answers{"n", odd});
        EXPECT_THROW(runLeagueSetup(fresh.p), OutOfKeys);
        EXPECT_EQ(fresh.terminal.bells, 1);
        EXPECT_EQ(textAt(fresh.p, 23, 28, 24), "  You may not have an   ");
        EXPECT_EQ(textAt(fresh.p, 24, 28, 23), "  odd number of teams  ");
        EXPECT_EQ(foreAt(fresh.p, 24, 30), 15);
        EXPECT_EQ(backAt(fresh.p, 24, 30), 4);
    }
}

TEST_F(SetupTest, AfterTheOddTeamMessageTeamsAreAskedAgain) {
    // The key after 7 only dismisses the message. The usual foot box comes back, the teams are
    // asked again and nothing of the 7 is stored.
    runUntilOutOfKeys(SCRATCH_TEXTS + Answers{"n", "7", ANY_KEY});
    EXPECT_EQ(textAt(p, 23, 30, 20), "Press <ESC> to abort");
    EXPECT_EQ(textAt(p, 24, 28, 23), "Use up arrow to back up");
    EXPECT_EQ(cursor(), (Cursor{19, 49}));
    EXPECT_EQ(p.league.lastTeam, 0);
}

TEST_F(SetupTest, NAtTheConfirmationKeepsTheTeamCount) {
    // The "n" goes back one field, to the bowlers, so the next answer 3 replaces the 2 and the 4
    // teams stand.
    runUntilOutOfKeys(SCRATCH_TEXTS + Answers{"n", "4", "2", single("n"), "3", single("y")});
    EXPECT_EQ(p.league.lastTeam, 3);
    EXPECT_EQ(p.league.bowlersPerTeam, 3);
    EXPECT_EQ(cursor(), (Cursor{2, 8}));
}

// --- the team page ---

// The form of a scratch league of `teams` teams and `bowlers` bowlers, confirmed.
Answers formOf(const std::string& teams, const std::string& bowlers) {
    // single() gives the answers to the question "Is this correct (Y/n)?"; the colour page's own
    // confirmation takes plain answers instead.
    return SCRATCH_TEXTS + Answers{"n", teams, bowlers, single("y")};
}

struct TeamMoveCase {
    const char* name;
    Answers answers;  // on the team page of six teams
    Cursor asked;
    int bells;
};
void PrintTo(const TeamMoveCase& c, std::ostream* os) {
    *os << c.name;
}

// Six teams take three rows, with odd numbers in column 8 and even ones in column 45. Down and
// Left finish a field just as Enter does and go on to the next one, so Up is the way back: from a
// right field to its left neighbour, from a left field to the right field of the row above. In the
// very first field it rings.
const TeamMoveCase TEAM_MOVES[] = {
    {"UpInTheFirstFieldRings", {key::UP}, {2, 8}, 1},
    {"RightFieldAfterLeft", {"Tigers"}, {2, 45}, 0},
    {"UpInARightFieldToItsLeft", {"Tigers", key::UP}, {2, 8}, 0},
    {"NextRowAfterTheRightField", {"Tigers", "Lions"}, {3, 8}, 0},
    {"UpInRowThreesLeftToRowTwosRight", {"Tigers", "Lions", key::UP}, {2, 45}, 0},
    {"DownTakesTheField", {typedThen("Tigers", key::DOWN)}, {2, 45}, 0},
    {"LeftTakesTheField", {typedThen("Tigers", key::LEFT)}, {2, 45}, 0},
};

class TeamMoves : public SetupTest, public ::testing::WithParamInterface<TeamMoveCase> {};

TEST_P(TeamMoves, GoToTheirFields) {
    runUntilOutOfKeys(formOf("6", "1") + GetParam().answers);
    EXPECT_EQ(cursor(), GetParam().asked);
    EXPECT_EQ(t.terminal.bells, GetParam().bells);
}

INSTANTIATE_TEST_SUITE_P(LeagueSetup, TeamMoves, ::testing::ValuesIn(TEAM_MOVES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTest, TeamPageLayout) {
    runUntilOutOfKeys(formOf("6", "1") + Answers{"Tigers", "Lions", "Bears"});
    EXPECT_EQ(textAt(p, 1, 34, 13), "[ Team Name ]");
    // The number is right-aligned in columns 3 and 4 and the name starts in column 8. "Tigers" and
    // 26 blanks reach column 39, the second number starts in 40 and its name in 45, and the frame
    // closes in column 78.
    EXPECT_EQ(screenRow(p, 2),
              "║  1...Tigers" + std::string(26, ' ') + " 2...Lions" + std::string(28, ' ') + "║");
    EXPECT_EQ(textAt(p, 3, 1, 13), "║  3...Bears ");
    EXPECT_EQ(textAt(p, 3, 40, 5), " 4...");
    // With a capital U here, unlike the settings form, so the two expected texts cannot be shared.
    EXPECT_EQ(textAt(p, 24, 28, 23), "Use Up arrow to back up");
}

TEST_F(SetupTest, UpFromARowRestoresTheTeamsShownThere) {
    team(2).name = "Old Bears";
    // Six teams, so the third field is the left one of row 3, and Up from there ends in row 2. The
    // typed "Bea" has to disappear without touching the team's name.
    runUntilOutOfKeys(formOf("6", "1") + Answers{"Tigers", "Lions", typedThen("Bea", key::UP)});
    // Up does not take what was typed; the field shows the team's name again.
    EXPECT_EQ(team(2).name, "Old Bears");
    EXPECT_EQ(textAt(p, 3, 8, 31), "Old Bears" + std::string(22, ' '));
    EXPECT_EQ(textAt(p, 2, 8, 6), "Tigers");
}

TEST_F(SetupTest, FunctionKeyInATeamFieldLeavesNoShadeBehindTheName) {
    runUntilOutOfKeys(formOf("6", "1") + Answers{typedThen("Tigers", key::special(59))});
    EXPECT_EQ(team(0).name, "Tigers");
    // Name fields are 31 columns wide: six letters and 25 blanks. A leftover shade character would
    // show up among the blanks.
    EXPECT_EQ(textAt(p, 2, 8, 31), "Tigers" + std::string(25, ' '));
    EXPECT_EQ(cursor(), (Cursor{2, 45}));
}

TEST_F(SetupTest, TwelveTeamsUseSixRows) {
    Answers names;
    for (int i = 1; i <= 12; ++i) names.push_back("Team " + std::to_string(i));
    runUntilOutOfKeys(formOf("12", "1") + names);
    for (int row = 2; row <= 7; ++row) {
        // Row 2 holds teams 1 and 2 and row 7 teams 11 and 12. The left number is 2 * (row - 2) +
        // 1, for example 2 * 5 + 1 = 11 in row 7.
        int left = 2 * (row - 2) + 1;
        EXPECT_EQ(textAt(p, row, 3, 5), (left < 10 ? " " : "") + std::to_string(left) + "...");
        std::string name = "Team " + std::to_string(left);
        // The extra blank is compared so that "Team 1" does not match the beginning of "Team 11".
        EXPECT_EQ(textAt(p, row, 8, int(name.size()) + 1), name + " ");
        EXPECT_EQ(textAt(p, row, 40, 5),
                  (left + 1 < 10 ? " " : "") + std::to_string(left + 1) + "...");
    }
    EXPECT_EQ(screenRow(p, 8), "║" + std::string(76, ' ') + "║");
    EXPECT_EQ(textAt(p, 23, 28, 23), "Is this correct (Y/n)? ");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(team(i).name, "Team " + std::to_string(i + 1));
}

TEST_F(SetupTest, EmptyTeamFieldKeepsTheNameItHad) {
    team(0).name = "Tigers";
    team(1).name = "Longer Name";
    runUntilOutOfKeys(formOf("2", "1") + Answers{"", "Ox"});
    EXPECT_EQ(team(0).name, "Tigers");
    EXPECT_EQ(team(1).name, "Ox");
    EXPECT_EQ(textAt(p, 2, 8, 31), "Tigers" + std::string(25, ' '));
    // The shorter name must also wipe the rest of the longer one: 2 letters and 29 blanks make up
    // the 31 columns.
    EXPECT_EQ(textAt(p, 2, 45, 31), "Ox" + std::string(29, ' '));
}

TEST_F(SetupTest, NAtTheTeamConfirmationAsksEveryPairAgain) {
    runUntilOutOfKeys(formOf("4", "1") + Answers{"A", "B", "C", "D", single("n")});
    EXPECT_EQ(cursor(), (Cursor{2, 8}));
    // The page starts over with the first pair, so row 3 is blank until it is asked again. The
    // names themselves stay in the league.
    EXPECT_EQ(screenRow(p, 3), "║" + std::string(76, ' ') + "║");
    EXPECT_EQ(team(3).name, "D");
}

TEST_F(SetupTest, EscapeOnTheTeamPageShowsTheFormAgain) {
    runUntilOutOfKeys(formOf("4", "1") + Answers{"Tigers", key::ESCAPE});
    EXPECT_EQ(textAt(p, 2, 34, 11), "[ Startup ]");
    EXPECT_EQ(cursor(), (Cursor{5, 46}));
    // The form begins again at its first field, which is shaded as if empty although the league
    // already has a name.
    EXPECT_EQ(textAt(p, 5, 47, 29), repeated("░", 29));
    EXPECT_EQ(team(0).name, "Tigers");
}

// --- the bowler pages ---

// Up to the first bowler page of a league of two teams of three bowlers.
Answers firstBowlerPage() {
    // The "y" confirms the team page; without it the script would still stand at that question.
    return formOf("2", "3") + Answers{"Tigers", "Lions", single("y")};
}

TEST_F(SetupTest, BowlerPageLayout) {
    runUntilOutOfKeys(firstBowlerPage());
    EXPECT_EQ(textAt(p, 12, 35, 10), "[ Tigers ]");
    EXPECT_EQ(textAt(p, 12, 25, 1), "╔");
    EXPECT_EQ(textAt(p, 18, 25, 1), "╚");
    EXPECT_EQ(textAt(p, 18, 54, 1), "╝");
    EXPECT_EQ(textAt(p, 24, 34, 12), "Enter Bowler");
    // The bowler at position n is asked in row 12 + n, so the three positions lie in rows 13 to
    // 15.
    EXPECT_EQ(cursor(), (Cursor{13, 30}));
}

struct BowlerCase {
    const char* name;
    Answers answers;  // on the first bowler page
    Cursor asked;
    int bells;
    std::vector<std::string> names;  // positions 1 to 3 of the first team
};
void PrintTo(const BowlerCase& c, std::ostream* os) {
    *os << c.name;
}

// Unlike the team page, this page stores what was typed for Up as well, even when Up can only ring
// at the first position. Left, Right and function keys also store first, then ring and stay in the
// field. An "n" at the confirmation asks just the last position again; a "y" shows the next team,
// whose first field is in row 13 as well.
const BowlerCase BOWLER_CASES[] = {
    {"EnterGoesDown", {"Ann"}, {14, 30}, 0, {"Ann", "", ""}},
    {"DownStoresAndGoesDown", {"Ann", "Bo"}, {15, 30}, 0, {"Ann", "Bo", ""}},
    {"UpStoresAndGoesUp",
     {"Ann", "Bob", typedThen("Cy", key::UP)},
     {14, 30},
     0,
     {"Ann", "Bob", "Cy"}},
    {"UpAtTheFirstRings", {key::UP}, {13, 30}, 1, {"", "", ""}},
    {"TypedThenUpAtTheFirstStores", {typedThen("Al", key::UP)}, {13, 30}, 1, {"Al", "", ""}},
    {"LeftRingsAfterStoring", {typedThen("Al", key::LEFT)}, {13, 30}, 1, {"Al", "", ""}},
    {"RightRingsAfterStoring",
     {"Ann", typedThen("Bo", key::RIGHT)},
     {14, 30},
     1,
     {"Ann", "Bo", ""}},
    {"FunctionKeyRings", {key::special(60)}, {13, 30}, 1, {"", "", ""}},
    {"NAtTheConfirmationAsksTheLastAgain",
     {"Ann", "Bob", "Cy", single("n")},
     {15, 30},
     0,
     {"Ann", "Bob", "Cy"}},
    {"ConfirmedGoesToTheNextTeam",
     {"Ann", "Bob", "Cy", single("y")},
     {13, 30},
     0,
     {"Ann", "Bob", "Cy"}},
};

class BowlerFields : public SetupTest, public ::testing::WithParamInterface<BowlerCase> {};

TEST_P(BowlerFields, StoreNamesAndMove) {
    const BowlerCase& c = GetParam();
    runUntilOutOfKeys(firstBowlerPage() + c.answers);
    EXPECT_EQ(cursor(), c.asked);
    EXPECT_EQ(t.terminal.bells, c.bells);
    for (int position = 1; position <= 3; ++position)
        EXPECT_EQ(bowlerName(0, position), c.names[std::size_t(position - 1)]) << position;
}

INSTANTIATE_TEST_SUITE_P(LeagueSetup, BowlerFields, ::testing::ValuesIn(BOWLER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTest, LastPositionAsksToConfirmThePage) {
    runUntilOutOfKeys(firstBowlerPage() + Answers{"Ann", "Bob", "Cy"});
    EXPECT_EQ(textAt(p, 23, 28, 23), "Is this correct (Y/n)? ");

    // "N" brings back the foot box and the last position.
    TestProgram again;
    // This second program does not go through the fixture's helper, so COLOURS has to be put in
    // front by hand. The upper-case "N" is covered here, the lower-case one in the table above.
    answer(again.terminal, COLOURS + firstBowlerPage() + Answers{"Ann", "Bob", "Cy", single("N")});
    EXPECT_THROW(runLeagueSetup(again.p), OutOfKeys);
    EXPECT_EQ(textAt(again.p, 24, 34, 12), "Enter Bowler");
    EXPECT_EQ(again.p.model.cursorRow, 15);
}

TEST_F(SetupTest, UpShowsTheStoredNameOfTheFieldLeft) {
    runUntilOutOfKeys(firstBowlerPage() + Answers{"Ann", "Bob", typedThen("Cy", key::UP)});
    // The field is left with the stored name and blanks up to its 20 columns, not with the shading
    // of an open field.
    EXPECT_EQ(textAt(p, 15, 30, 20), "Cy" + std::string(18, ' '));
}

TEST_F(SetupTest, NextTeamsPageShowsItsName) {
    runUntilOutOfKeys(firstBowlerPage() + Answers{"Ann", "Bob", "Cy", single("y")});
    EXPECT_EQ(textAt(p, 12, 36, 9), "[ Lions ]");
    // Bob stood in this row on the page before, so blanks show that the Tigers' names were cleared
    // away.
    EXPECT_EQ(textAt(p, 14, 30, 20), std::string(20, ' '));
}

TEST_F(SetupTest, EscapeOnABowlerPageStoresTheNameAndShowsTheForm) {
    runUntilOutOfKeys(firstBowlerPage() + Answers{"Ann", typedThen("Bea", key::ESCAPE)});
    // Escape keeps the name being typed on this page, and it leads back to the form instead of the
    // files menu.
    EXPECT_EQ(bowlerName(0, 2), "Bea");
    EXPECT_EQ(textAt(p, 2, 34, 11), "[ Startup ]");
    EXPECT_EQ(cursor(), (Cursor{5, 46}));
}

TEST_F(SetupTest, EmptyBowlerFieldKeepsTheNameItHad) {
    bowlerName(0, 1) = "Ann";
    // The empty first answer must neither erase Ann nor leave her field shaded once Bob's is
    // asked.
    runUntilOutOfKeys(firstBowlerPage() + Answers{"", "Bob"});
    EXPECT_EQ(bowlerName(0, 1), "Ann");
    EXPECT_EQ(textAt(p, 13, 30, 3), "Ann");
}

// --- from the files menu and back ---

TEST(LeagueSetupFromTheFilesMenu, EscapeOnTheFirstPagesShowsTheFilesMenuAgain) {
    // The four ways out: at the foreground, at the background, at the colour confirmation and in
    // the second field of the form. Some of them jump and some return, but the place loop has to
    // end up in the files menu each time.
    const Answers leaving[] = {
        {key::ESCAPE},
        {"12", key::ESCAPE},
        {"12", "3", key::ESCAPE},
        COLOURS + Answers{"Pinbusters", key::ESCAPE},
    };
    for (const Answers& answers : leaving) {
        // The scripts have 1, 2, 3 and 5 answers, so the size names the failing one.
        SCOPED_TRACE(answers.size());
        TestProgram t;
        // An empty folder: the highlight starts on the second entry.
        answer(t.terminal, Answers{key::LEFT, ""} + answers);
        EXPECT_THROW(runProgram(t.p, Place::filesMenu), OutOfKeys);
        EXPECT_EQ(textAt(t.p, 2, 31, 18), "F I L E S  M E N U");
        EXPECT_EQ(textAt(t.p, 4, 45, 24), "CHANGE DRIVE / DIRECTORY");
        // A setup that was left this early must not have created a league file.
        EXPECT_FALSE(t.files.has("START.LGD"));
    }
}

}  // namespace
}  // namespace tenpin::test
