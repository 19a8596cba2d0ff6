// SPDX-License-Identifier: MIT
// A whole season through the keys: setup of 36 teams of 5 bowlers, then 34
// weeks, each opened, paired, typed, printed, saved and loaded again. The
// test keeps its own tally of what it typed and checks the league against it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "league/league_file.hpp"
#include "platform/posix_file_system.hpp"
#include "support/fakes.hpp"
#include "support/journey.hpp"

namespace tenpin {
namespace {

using test::CapturePrinter;
using test::Driver;
using test::FakeClock;
using test::FakeTerminal;
using test::screenText;
using test::SetupAnswers;
using test::Sheet;
using test::SheetRow;
using test::WeekAnswers;

// Plays one bowling season against the real program and keeps a second, independent count of the
// same scores to compare with. Each run() hands a script of typed answers to runScript and keeps
// the league and standings that come back. A week is drawn from a seeded generator into rows,
// turned into answers, typed, and then added to the tally. That order matters, because the
// handicaps and the no-games flags must come from the state before the week's games are counted.
// The totals, standings, high games, printed jobs and files are compared after the last week.
constexpr int TEAMS = 36;
constexpr int BOWLERS = 5;
constexpr int WEEKS = 34;
constexpr int BASE = 220;

// Handicap at 90 % of 220, worked out in whole numbers.
int handicapOf(int average) {
    // The multiplication comes first so that the division drops just the final fraction: an
    // average of 151 gives 69 * 9 = 621, then 62. At 220 and above the handicap is 0, never
    // negative.
    return average < BASE ? (BASE - average) * 9 / 10 : 0;
}

// The expected figures of one bowler or substitute. Pins are scratch pins, and a game counts when
// its score is above 0.
struct Record {
    std::string name;
    long pins = 0;
    int games = 0;
    // Whole-number division drops the fraction, so 500 pins in 3 games average 166. With no games
    // the result is 0 and nothing is divided.
    int average() const { return games ? int(pins / games) : 0; }
    // The test for games matters: without it a newcomer's average of 0 would give 220 * 9 / 10 =
    // 198 pins.
    int handicap() const { return games ? handicapOf(average()) : 0; }
};

// The expected figures of one team. Unlike a bowler's record, its pins include handicap, and won
// is a double because a tied game is worth a half.
struct TeamTally {
    std::string name;
    long pins = 0;
    double won = 0;
    int bowled = 0;
};

// The season's league files go into a real temporary directory.
class Season : public ::testing::Test {
   protected:
    void SetUp() override {
        // The starting directory is noted before the move so that TearDown can go back to it.
        // mkdtemp writes the final name into its argument, hence a writable array and not a string
        // literal.
        home = std::filesystem::current_path();
        char pattern[] = "/tmp/tenpin-season-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        std::filesystem::current_path(folder);
    }
    void TearDown() override {
        // Step out of the folder before it is removed, so the process isn't left in a directory
        // that no longer exists.
        std::filesystem::current_path(home);
        std::filesystem::remove_all(folder);
    }

    // One run of the program from the files menu over the shared files.
    void run() {
        // The script must be set before run() is called. Printed jobs pile up over all runs, while
        // the league and standings are replaced by those of the latest one.
        test::RunResult result = test::runScript(files, script);
        EXPECT_EQ(result.problem, "");
        jobs.insert(jobs.end(), result.printed.begin(), result.printed.end());
        last = result.league;
        lastStandings = result.standings;
    }

    // The scripts capture locals of the test by reference, so run() has to be called while those
    // locals are still alive.
    std::function<void(Driver&)> script;
    std::filesystem::path home, folder;
    PosixFileSystem files;
    std::vector<std::string> jobs;
    League last;
    std::array<StandingRow, TEAM_SLOTS> lastStandings;
};

TEST_F(Season, ThirtyFourWeeksAddUp) {
    // A fixed seed gives the same sequence of draws on each run, so a failing week can be met
    // again. Adding or removing a draw changes everything drawn after it.
    std::mt19937 rng(20261222);
    std::vector<TeamTally> teams(TEAMS);
    // Slot 0 of each team stays unused, so that b runs from 1 to BOWLERS here just as it does in
    // the league's own bowlers.
    std::vector<std::vector<Record>> bowlers(TEAMS, std::vector<Record>(BOWLERS + 1));
    std::vector<Record> subs(1);   // subs[1..]
    std::map<int, int> bestOffer;  // high-game entry g -> best score offered

    for (int t = 0; t < TEAMS; ++t) {
        teams[t].name = "TEAM " + std::to_string(t + 1) + " PINS";
        for (int b = 1; b <= BOWLERS; ++b)
            bowlers[t][b].name = "BOWLER " + std::to_string(t + 1) + "-" + std::to_string(b);
    }

    // The setup, through its screens.
    SetupAnswers setup;
    setup.leagueName = "RIVERSIDE THURSDAY LEAGUE";
    setup.president = "ANNA PRESIDENT";
    setup.secretary = "BEN SECRETARY";
    setup.association = "CITY BOWLING ASSOCIATION";
    setup.percent = 90;
    setup.base = BASE;
    setup.pageEject = true;
    for (int t = 0; t < TEAMS; ++t) {
        setup.teams.push_back(teams[t].name);
        // The answers hold the names from index 0, whereas the tally's bowlers start at 1.
        setup.bowlers.emplace_back();
        for (int b = 1; b <= BOWLERS; ++b) setup.bowlers.back().push_back(bowlers[t][b].name);
    }
    script = [&](Driver& d) { typeSetup(d, setup); };
    run();
    ASSERT_TRUE(std::filesystem::exists(folder / "START.LGD"));

    const char* months[] = {"SEP", "OCT", "NOV", "DEC", "JAN", "FEB", "MAR", "APR", "MAY"};
    int correctionWeek = 5;
    for (int week = 1; week <= WEEKS; ++week) {
        // Four weeks go to each month, on days 1, 8, 15 and 22, so no date comes twice. Week 34
        // gives index 33 / 4 = 8 and day 1 + 7 * 1, which is MAY 08.
        std::string month = months[(week - 1) / 4];
        std::string day = std::to_string(1 + 7 * ((week - 1) % 4));
        if (day.size() == 1) day = "0" + day;

        // The week's pairing and who bowls.
        std::vector<int> lanes(TEAMS);
        // lanes[i] is the team, counted from 0, on lane i. After the shuffle, neighbours 0 and 1,
        // 2 and 3 and so on are opponents.
        for (int i = 0; i < TEAMS; ++i) lanes[i] = i;
        std::shuffle(lanes.begin(), lanes.end(), rng);
        // Substitutes added during this week lie above this number and are not drawn again until
        // the next week.
        int subCountAtStart = int(subs.size()) - 1;
        int blindLane = int(rng() % TEAMS);
        std::set<int> subsUsed;

        // One line of a sheet. A substitute is held by number and not by pointer, since subs grows
        // during the week and may move its records; the bowlers' vectors keep their size, so
        // pointers into them stay good.
        struct Row {
            Record* record;
            bool isSub;
            int subNumber;
            bool newSub;
            int g[3];
            int handicap;
            bool allZeroTyped = false;  // three games of 0 when the sheet was first typed
        };
        std::vector<std::vector<Row>> sheets(TEAMS);
        for (int lane = 0; lane < TEAMS; ++lane) {
            int t = lanes[lane];
            auto& rows = sheets[lane];
            for (int b = 1; b <= BOWLERS; ++b)
                rows.push_back({&bowlers[t][b], false, 0, false, {}, 0});
            // About one sheet in six gets one or two substitutes, placed after the five regular
            // bowlers.
            int subCount = rng() % 6 == 0 ? 1 + int(rng() % 2) : 0;
            for (int k = 0; k < subCount; ++k) {
                bool canAdd = subs.size() - 1 < MAX_SUBS;
                std::vector<int> free;
                for (int s = 1; s <= subCountAtStart; ++s)
                    if (!subsUsed.count(s)) free.push_back(s);
                // A new substitute is made when the list has room and either nobody is free or a
                // one-in-three draw says so.
                bool add = canAdd && (free.empty() || rng() % 3 == 0);
                // With the list full and everyone on it already used this week, the sheet goes
                // without.
                if (!add && free.empty()) break;
                int s;
                if (add) {
                    // The name is built before the push, so the first one, made while the size is
                    // 1, is SUB 1 and lands at index 1.
                    subs.push_back({"SUB " + std::to_string(subs.size()), 0, 0});
                    s = int(subs.size()) - 1;
                } else {
                    s = free[rng() % free.size()];
                }
                subsUsed.insert(s);
                rows.push_back({nullptr, true, s, add, {}, 0});
            }
            for (auto& row : rows) {
                Record& r = row.isSub ? subs[row.subNumber] : *row.record;
                // Taken before this week's games are counted, so all three games use the same
                // handicap.
                row.handicap = r.handicap();
                bool absent = !row.isSub && rng() % 25 == 0;
                // Scores run from 100 to 260. An absent bowler, about one in 25, gets three zeros;
                // substitutes are never absent.
                for (int& g : row.g) g = absent ? 0 : 100 + int(rng() % 161);
            }
            // One negative game a week, from -120 to -159. It counts for the team but not for the
            // bowler.
            if (lane == blindLane) rows[0].g[1] = -(120 + int(rng() % 40));
            // The sheet corrected below has its first bowler typed absent.
            if (week == correctionWeek && lane == 3)
                for (int& g : rows[0].g) g = 0;
            // Worked out after both special cases above have changed the games, and before the
            // correction below puts 299 in place of a 0.
            for (auto& row : rows) row.allZeroTyped = row.g[0] == 0 && row.g[1] == 0 && row.g[2] == 0;
        }

        WeekAnswers answers;
        answers.date = month + " " + day + " 2026";
        // The program's team numbers start at 1.
        for (int team : lanes) answers.lanes.push_back(team + 1);
        answers.subListShown = subCountAtStart > 0;
        answers.printReports = true;
        answers.month = month;
        answers.day = day;
        for (int lane = 0; lane < TEAMS; ++lane) {
            Sheet sheet;
            for (const Row& row : sheets[lane]) {
                const Record& r = row.isSub ? subs[row.subNumber] : *row.record;
                // The flag is true for someone without a counted game so far. The tally is updated
                // after the run, so this is still the state before the week.
                SheetRow typed{{row.g[0], row.g[1], row.g[2]}, r.games == 0, {}};
                sheet.rows.push_back(typed);
                if (row.isSub)
                    sheet.subs.push_back({row.subNumber, row.newSub, subs[row.subNumber].name});
            }
            if (week == correctionWeek && lane == 3) {
                sheet.correctedFirstGame = 299;
                // The typed row was copied above with its 0, so just the tally's copy takes the
                // corrected score.
                sheets[lane][0].g[0] = 299;
            }
            answers.sheets.push_back(sheet);
        }
        script = [&](Driver& d) { typeWeek(d, answers); };
        run();
        // Later weeks build on this one's files, so the season stops at the first week that goes
        // wrong.
        ASSERT_FALSE(HasFailure()) << "week " << week;

        // The tally of what was typed.
        std::vector<std::array<int, 3>> withHandicap(TEAMS);
        for (int lane = 0; lane < TEAMS; ++lane) {
            int t = lanes[lane];
            auto& rows = sheets[lane];
            std::array<int, 3> scratch{}, pins{};
            for (Row& row : rows) {
                // Three games of 0 take the week's handicap to 0 as the third
                // is typed; correcting a game later does not give it back.
                if (row.allZeroTyped) row.handicap = 0;
                for (int j = 0; j < 3; ++j) {
                    // A game of -130 with a handicap of 45 gives the team 130 + 45 = 175 pins. A
                    // game of 0 brings no handicap either.
                    scratch[j] += std::abs(row.g[j]);
                    if (row.g[j] != 0) pins[j] += row.handicap;
                }
                Record& r = row.isSub ? subs[row.subNumber] : *row.record;
                // Games of 0 and negative games leave the bowler's pins, games and average alone.
                for (int g : row.g)
                    if (g > 0) r.pins += g, r.games += 1;
            }
            int series = 0, handicapSeries = 0;
            for (int j = 0; j < 3; ++j) {
                withHandicap[t][j] = scratch[j] + pins[j];
                series += scratch[j];
                handicapSeries += pins[j];
                bestOffer[1] = std::max(bestOffer[1], scratch[j]);
                bestOffer[4] = std::max(bestOffer[4], scratch[j] + pins[j]);
            }
            bestOffer[7] = std::max(bestOffer[7], series);
            bestOffer[10] = std::max(bestOffer[10], series + handicapSeries);
            teams[t].pins += series + handicapSeries;
            // A team's games go up by three at a time, decided by its first game.
            if (scratch[0] != 0) teams[t].bowled += 3;
            // The first five rows are the regular bowlers; the substitutes after them are not
            // offered for the individual records.
            for (int b = 0; b < BOWLERS; ++b) {
                const Row& row = rows[b];
                int weekSeries = 0;
                for (int g : row.g) {
                    int game = std::max(g, 0);
                    weekSeries += game;
                    bestOffer[13] = std::max(bestOffer[13], game);
                    bestOffer[16] = std::max(bestOffer[16], game + row.handicap);
                }
                bestOffer[19] = std::max(bestOffer[19], weekSeries);
                bestOffer[22] = std::max(bestOffer[22], weekSeries + 3 * row.handicap);
            }
        }
        for (int lane = 0; lane < TEAMS; lane += 2) {
            int a = lanes[lane], b = lanes[lane + 1];
            for (int j = 0; j < 3; ++j) {
                // Each game is worth one point, split on a tie. Halves are exact in a double, so
                // the totals can be compared for equality later.
                if (withHandicap[a][j] == withHandicap[b][j]) {
                    teams[a].won += 0.5;
                    teams[b].won += 0.5;
                } else {
                    teams[withHandicap[a][j] > withHandicap[b][j] ? a : b].won += 1;
                }
            }
        }
    }

    // Every bowler, substitute and team against the tally.
    for (int t = 0; t < TEAMS; ++t) {
        const Team& team = last.teams[t];
        EXPECT_EQ(team.name, teams[t].name);
        EXPECT_EQ(team.grandTotal, teams[t].pins) << team.name;
        EXPECT_EQ(team.gamesWon, teams[t].won) << team.name;
        EXPECT_EQ(team.gamesBowled, teams[t].bowled) << team.name;
        for (int b = 1; b <= BOWLERS; ++b) {
            const Bowler& bowler = team.bowlers[b];
            const Record& r = bowlers[t][b];
            EXPECT_EQ(bowler.name, r.name);
            EXPECT_EQ(bowler.totalPins, r.pins) << r.name;
            EXPECT_EQ(bowler.gamesBowled, r.games) << r.name;
            EXPECT_EQ(bowler.average, r.average()) << r.name;
        }
    }
    ASSERT_EQ(last.subCount, float(subs.size() - 1));
    for (size_t s = 1; s < subs.size(); ++s) {
        const Sub& sub = last.subs[s];
        EXPECT_EQ(sub.name, subs[s].name);
        EXPECT_EQ(sub.totalPins, subs[s].pins) << sub.name;
        EXPECT_EQ(sub.gamesBowled, subs[s].games) << sub.name;
        EXPECT_EQ(sub.average, subs[s].average()) << sub.name;
    }
    // Makes sure the season really reached the full list, where no more substitutes can be added.
    EXPECT_EQ(subs.size() - 1, size_t(MAX_SUBS)) << "the season should fill the sub list";

    // The standings: games won first, then pins.
    std::vector<double> keys;
    for (int i = 0; i < TEAMS; ++i) {
        const StandingRow& row = lastStandings[i];
        auto it = std::find_if(teams.begin(), teams.end(), [&](const TeamTally& tally) {
            return tally.name == row.standingTeamName;
        });
        ASSERT_NE(it, teams.end()) << row.standingTeamName;
        // Games won outweigh pins here as long as two teams' pins differ by less than 50000, the
        // worth of half a game in this key.
        keys.push_back(it->won * 100000 + double(it->pins));
    }
    // Ascending when read backwards means descending from first place on; equal keys are allowed.
    EXPECT_TRUE(std::is_sorted(keys.rbegin(), keys.rend()));

    // The first place of every record holds the best score offered.
    for (auto [g, best] : bestOffer) {
        EXPECT_EQ(last.highGames[g].highGameScore, best) << "entry " << g;
        // The individual entries 13, 16, 19 and 22 must appear with the same scores at 25, 28, 31
        // and 34.
        if (g >= 13) {
            EXPECT_EQ(last.highGames[g + 12].highGameScore, best) << "entry " << g + 12;
        }
    }

    // Both reports of every week were printed.
    EXPECT_EQ(jobs.size(), size_t(2 * WEEKS));

    // Every saved league file reads back and writes again to the same bytes;
    // each bowled week has its sheets file beside it.
    std::vector<DirEntry> entries;
    ASSERT_EQ(files.listDirectory(entries), 0);
    // erase_if returns how many it removed, which counts the sheets files and leaves the league
    // files: 34 weeks and START.LGD.
    auto sheets = std::erase_if(entries, [](const DirEntry& e) { return e.name.ends_with(".sheets.json"); });
    EXPECT_EQ(sheets, size_t(WEEKS));
    EXPECT_EQ(entries.size(), size_t(WEEKS + 1));
    for (const DirEntry& entry : entries) {
        std::string bytes;
        ASSERT_EQ(files.readFile(entry.name, bytes), 0);
        League league;
        ASSERT_EQ(parseLeagueFile(bytes, league), 0) << entry.name;
        EXPECT_EQ(formatLeagueFile(league), bytes) << entry.name;
    }
}

}  // namespace
}  // namespace tenpin
