// SPDX-License-Identifier: MIT
#include "support/demo_league.hpp"

#include <algorithm>
#include <functional>

#include "platform/posix_file_system.hpp"
#include "support/journey.hpp"

namespace tenpin::test {

namespace {

// Builds a demo league by playing the program itself: tables of teams and weeks are turned into
// answers, which scripts type into the dialogues. makeDemoLeague runs one script for the setup and
// one for each week, all over the same folder. Scores come from a generator with a fixed seed,
// drawn around each bowler's average. Counters kept across the weeks decide which questions the
// answers must expect, so the weeks have to be played in order.
struct DemoBowler {
    const char* name;
    char sex;
    int average;  // what the bowler's games are drawn around
};

struct DemoTeam {
    const char* name;
    DemoBowler bowlers[4];
};

const DemoTeam TEAMS[8] = {
    {"ALLEYCATS",
     {{"ROSA DIAZ", 'F', 168},
      {"TOM BAKER", 'M', 182},
      {"JUNE PARK", 'F', 141},
      {"LEO GRANT", 'M', 155}}},
    {"STRIKERS",
     {{"MAX WEBER", 'M', 201},
      {"ANN LOWE", 'F', 150},
      {"GUS HALE", 'M', 137},
      {"IDA MOSS", 'F', 162}}},
    {"PIN PALS",
     {{"NED FOX", 'M', 148},
      {"EVA STONE", 'F', 175},
      {"SAM ORTIZ", 'M', 189},
      {"LIZ CRANE", 'F', 128}}},
    {"SPARE PARTS",
     {{"BOB KING", 'M', 160},
      {"AMY HART", 'F', 133},
      {"RAY LUND", 'M', 171},
      {"KAY DOYLE", 'F', 146}}},
    {"GUTTER GANG",
     {{"DAN COLE", 'M', 121},
      {"MAE ROSS", 'F', 158},
      {"JIM PAGE", 'M', 194},
      {"SUE BLAKE", 'F', 139}}},
    {"SPLIT HAPPENS",
     {{"AL VANCE", 'M', 177},
      {"FAY QUINN", 'F', 144},
      {"HAL REID", 'M', 152},
      {"VAL SHAW", 'F', 166}}},
    {"LUCKY STRIKES",
     {{"ART NASH", 'M', 185},
      {"BEA CRUZ", 'F', 131},
      {"CY BURKE", 'M', 143},
      {"DOT LYONS", 'F', 170}}},
    {"TEN PIN TOADS",
     {{"ED SIMS", 'M', 157},
      {"GIA PRICE", 'F', 149},
      {"KEN WOLFE", 'M', 198},
      {"NAN FORD", 'F', 136}}},
};

// A small generator of our own, so that the demo is the same everywhere.
struct Rng {
    uint32_t state;
    int below(int n) {
        // Unsigned arithmetic wraps at 32 bits by definition, which keeps the sequence the same on
        // each platform.
        state = state * 1664525u + 1013904223u;
        // The low eight bits are dropped because they repeat soonest in such a generator. The
        // result is 0 to n - 1, so n must be positive.
        return int((state >> 8) % uint32_t(n));
    }
};

struct DemoWeek {
    const char* date;
    const char* month;
    const char* day;
    // Team numbers from 1, in the order in which the score sheets are typed.
    int lanes[8];
    // Both count from 0, unlike the lanes: 2 and 3 in the first week mean LIZ CRANE of PIN PALS.
    int subTeam, absentBowler;  // the team whose absent bowler a sub replaces
    int subNumber;              // 0: a new sub
    const char* subName;
    int subAverage;
    int blindTeam, blindBowler;
};

const DemoWeek WEEKS[3] = {
    {"JAN 5 2027", "JAN", "05", {1, 2, 3, 4, 5, 6, 7, 8}, 2, 3, 0, "DANA REYES", 152, 6, 2},
    {"JAN 12 2027", "JAN", "12", {1, 3, 2, 4, 5, 7, 6, 8}, 5, 1, 0, "MIKE OLSEN", 171, 3, 4},
    {"JAN 19 2027", "JAN", "19", {1, 4, 2, 3, 5, 8, 6, 7}, 7, 2, 1, "DANA REYES", 152, 1, 3},
};

int game(Rng& rng, int average) {
    // Spreads up to 35 pins either side: an average of 168 gives 133 to 203. The limits 60 and 290
    // hold for any average.
    return std::clamp(average - 35 + rng.below(71), 60, 290);
}

}  // namespace

// Returns an empty string on success, otherwise the first problem a script reported. The process's
// current directory is the given folder while the scripts run, so the folder must exist.
std::string makeDemoLeague(const std::filesystem::path& folder) {
    std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    PosixFileSystem files;
    std::string problem;

    auto run = [&](const std::function<void(Driver&)>& script) {
        // After a problem the later scripts are skipped, which also keeps the first message from
        // being overwritten.
        if (problem.empty()) problem = runScript(files, script).problem;
    };

    SetupAnswers setup;
    setup.leagueName = "THURSDAY NIGHT MIXED";
    setup.president = "MARGE COOPER";
    setup.secretary = "PHIL BRANDT";
    setup.association = "RIVER CITY USBC";
    setup.percent = 90;
    setup.base = 220;
    setup.mixed = true;
    for (const DemoTeam& team : TEAMS) {
        setup.teams.push_back(team.name);
        setup.bowlers.emplace_back();
        for (const DemoBowler& b : team.bowlers) setup.bowlers.back().push_back(b.name);
    }
    run([&](Driver& d) { typeSetup(d, setup); });

    // The scores depend on the order of the draws, so an added or removed draw changes all those
    // after it.
    Rng rng{20270105};
    int gamesBowled[8][4] = {};
    int subGames[3] = {};  // subs 1 and 2
    int subCount = 0;
    for (int w = 0; w < 3 && problem.empty(); ++w) {
        const DemoWeek& week = WEEKS[w];
        WeekAnswers answers;
        answers.date = week.date;
        answers.month = week.month;
        answers.day = week.day;
        // False in the first week; from the second week on there are subs from earlier weeks.
        answers.subListShown = subCount > 0;
        answers.lanes.assign(std::begin(week.lanes), std::end(week.lanes));
        // Asked for once, in the first week, as one letter per bowler in team order.
        if (w == 0)
            for (const DemoTeam& team : TEAMS)
                for (const DemoBowler& b : team.bowlers) answers.sexes += b.sex;
        int newSubs = 0;
        for (int team : week.lanes) {
            int t = team - 1;
            Sheet sheet;
            for (int b = 0; b < 4; ++b) {
                SheetRow row;
                // True until the bowler has games counted. LIZ CRANE, absent in the first week,
                // therefore has it again in the second; it must be read before the count goes up
                // below.
                row.handicapCell = gamesBowled[t][b] == 0;
                bool absent = t == week.subTeam && b == week.absentBowler;
                bool blind = t == week.blindTeam && b == week.blindBowler;
                for (int& g : row.games) {
                    // An absent bowler uses no draw. A blind one does, and the score is then
                    // replaced by -140.
                    g = absent ? 0 : game(rng, TEAMS[t].bowlers[b].average);
                    if (blind) g = -140;
                }
                if (!absent && !blind) gamesBowled[t][b] += 3;
                sheet.rows.push_back(row);
            }
            if (t == week.subTeam) {
                // A new sub gets the next free number: 1 in the first week and 2 in the second.
                // The third week names sub 1 again, so DANA REYES returns under the old number.
                int number = week.subNumber ? week.subNumber : subCount + ++newSubs;
                sheet.subs.push_back({number, week.subNumber == 0, week.subName});
                SheetRow row;
                row.handicapCell = subGames[number] == 0;
                for (int& g : row.games) g = game(rng, week.subAverage);
                subGames[number] += 3;
                // The sub's row comes after the four regular ones; the absent bowler's row stays,
                // filled with zeros.
                sheet.rows.push_back(row);
            }
            answers.sheets.push_back(sheet);
        }
        // Added after the sheets are done, because the numbering above already counts this week's
        // new subs separately.
        subCount += newSubs;
        run([&](Driver& d) { typeWeek(d, answers); });
    }
    // Reached after a problem as well, so the caller gets its directory back.
    std::filesystem::current_path(home);
    return problem;
}

}  // namespace tenpin::test
