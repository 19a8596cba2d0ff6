// SPDX-License-Identifier: MIT
// The centre's score file: a CSV of one row per bowler per game, read into
// the program's texts (code page 437) with the line each row stands on.
#pragma once

#include <string>
#include <vector>

namespace tenpin {

// Something wrong with the input, told as "LINE: REASON" (line 0: the file
// as a whole, or the week as a whole).
struct InputFault {
    int file = 0;  // which of the score files, from 0
    int line = 0;
    std::string reason;  // UTF-8
};

// One row of the file, its fields as written there (blanks around them
// taken off), in code page 437.
struct LaneScoreRow {
    int file = 0;  // which of the score files, from 0
    int line = 0;  // the file's line where the row begins
    std::string lane, team, bowler, game, score;
    std::string handicap;  // empty when the file has no such column or the cell is empty
};

struct LaneScoreFile {
    std::vector<LaneScoreRow> rows;
    std::vector<InputFault> faults;  // the file is not read whole when any
};

// Reads the file's bytes: UTF-8 with or without a byte-order mark, CR LF or
// LF line ends, comma or semicolon between fields, fields in double quotes
// (a quote doubled inside them), and a header row naming the columns in any
// case and order: lane (lane number), team (team name), bowler (bowler name,
// name), game (game number), score (scratch), and handicap, which may be
// missing. Other columns are passed over; empty lines too.
LaneScoreFile readLaneScores(const std::string& bytes);

}  // namespace tenpin
