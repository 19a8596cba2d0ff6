// SPDX-License-Identifier: MIT
// The answers a secretary types for a league's setup and for a week, as key
// scripts for the Driver.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/driver.hpp"

namespace tenpin::test {

struct SetupAnswers {
    std::string leagueName, president, secretary, association;
    bool scratch = false;
    int percent = 0, base = 0;
    bool mixed = false;
    int keepGames = 0;
    std::vector<std::string> teams;
    std::vector<std::vector<std::string>> bowlers;  // per team
    bool pageEject = false;
};

// From a files menu of an empty folder to the files menu listing START.LGD.
void typeSetup(Driver& d, const SetupAnswers& a);

struct SubChoice {
    int number = 0;      // the sub's number on the list
    bool isNew = false;  // added this week by name
    std::string name;
};

struct SheetRow {
    int games[3] = {0, 0, 0};   // negative: a blind score
    bool handicapCell = false;  // offered to a row with neither handicap nor average
    std::string handicap{};     // typed into that cell (empty: Enter alone)
};

struct Sheet {
    std::vector<SubChoice> subs;
    std::vector<SheetRow> rows;   // regulars, then the subs
    int correctedFirstGame = -1;  // set: corrected through "2...SCORES ONLY"
};

struct WeekAnswers {
    std::string date;
    std::vector<int> lanes;     // team numbers from 1, lane by lane
    std::vector<Sheet> sheets;  // lane by lane
    bool subListShown = true;   // false while the list is empty
    std::string sexes;          // "M"/"F" for each question of the averages pass
    bool printReports = false;
    std::string month, day;  // the week's file name
};

// From the files menu (newest file highlighted) through the week, its save
// and Quit.
void typeWeek(Driver& d, const WeekAnswers& w);

// What one run of the program left.
struct RunResult {
    std::string problem;  // empty, or where the script and the program parted
    League league;
    std::array<StandingRow, TEAM_SLOTS> standings;
    std::vector<std::string> printed;  // the finished print jobs
};

// Runs the program from the files menu over `files`, typing `script`.
RunResult runScript(FileSystem& files, const std::function<void(Driver&)>& script);

}  // namespace tenpin::test
