// SPDX-License-Identifier: MIT
// Reading the centre's score file: the forms lane systems write, and the
// files that are no score file.
#include "commands/lane_scores.hpp"

#include <gtest/gtest.h>

namespace tenpin::test {
namespace {

// A row as "lane|team|bowler|game|score|handicap".
std::string rowText(const LaneScoreRow& row) {
    // The fields are joined as the text they were read as, so a row without a handicap ends in a
    // bare bar: 1|A|B|1|100|.
    return row.lane + "|" + row.team + "|" + row.bowler + "|" + row.game + "|" + row.score + "|" +
           row.handicap;
}

// lines holds the line of the file on which each row stands, counted from 1 with the header and
// the empty lines included.
struct ReadCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> rows;
    std::vector<int> lines;
};

const ReadCase READS[] = {
    {"plain, comma, LF",
     "lane,team,bowler,game,score\n1,ALLEYCATS,ROSA DIAZ,1,170\n2,STRIKERS,MAX WEBER,1,201\n",
     {"1|ALLEYCATS|ROSA DIAZ|1|170|", "2|STRIKERS|MAX WEBER|1|201|"},
     {2, 3}},
    {"byte-order mark, CR LF, semicolons, columns in another order and extra columns",
     "\xEF\xBB\xBF"
     "Bowler Name;Date;Score;Game Number;Team Name;Lane Number;Strikes\r\n"
     "Rosa Diaz;2027-01-26;170;1;Alleycats;1;4\r\n",
     {"1|Alleycats|Rosa Diaz|1|170|"},
     {2}},
    {"quoted fields, a doubled quote and a separator inside quotes",
     "\"Name\",\"Team\",\"Lane\",\"Game\",\"Scratch\"\r\n"
     "\"Diaz, Rosa \"\"Ro\"\"\",\"ALLEYCATS\",\"1\",\"2\",\"170\"\r\n",
     {"1|ALLEYCATS|Diaz, Rosa \"Ro\"|2|170|"},
     {2}},
    {"header names in any case, blanks and underscores between words",
     "  LANE_NUMBER , team  name,BOWLER,game-number,SCORE,Handicap\n 3 , PIN PALS , NED FOX , 3 , "
     "148 , 12 \n",
     {"3|PIN PALS|NED FOX|3|148|12"},
     {2}},
    {"empty lines and a last line without its end are read; lines are counted",
     "lane,team,bowler,game,score\n\n1,A,B,1,100\r\n\r\n2,C,D,2,99",
     {"1|A|B|1|100|", "2|C|D|2|99|"},
     {3, 5}},
    {"UTF-8 letters of code page 437 are its bytes",
     "lane,team,bowler,game,score\n1,Z\xC3\x9CRICH,Zo\xC3\xAB,1,100\n",
     {"1|Z\x9A"
      "RICH|Zo\x89"
      "|1|100|"},
     {2}},
    {"a lone CR ends a line too",
     "lane,team,bowler,game,score\r1,A,B,1,100\r",
     {"1|A|B|1|100|"},
     {2}},
};

TEST(LaneScores, ReadsTheFormsLaneSystemsWrite) {
    for (const ReadCase& c : READS) {
        SCOPED_TRACE(c.what);
        LaneScoreFile file = readLaneScores(c.bytes);
        // Texts and lines are gathered first and compared as whole lists, so a row too many fails
        // as well as a wrong one.
        std::vector<std::string> rows;
        std::vector<int> lines;
        for (const LaneScoreRow& row : file.rows) {
            rows.push_back(rowText(row));
            lines.push_back(row.line);
        }
        // The text after << is evaluated only when the check fails, and then faults has a first
        // element; front on an empty list would be undefined.
        EXPECT_TRUE(file.faults.empty()) << file.faults.front().reason;
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(lines, c.lines);
    }
}

// A line of 0 stands for a fault of the file as a whole.
struct FaultCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> faults;  // "LINE: reason"
};

const FaultCase FAULTS[] = {
    {"an empty file", "", {"0: the file holds no header and no scores"}},
    {"blank lines only", "\r\n\r\n", {"0: the file holds no header and no scores"}},
    {"binary data", std::string("PK\x03\x04\0\0", 6), {"0: not a CSV file: it holds binary data"}},
    {"a league file",
     ",THURSDAY NIGHT MIXED,MARGE COOPER,,,\r\n 0  0  3 \r\n",
     {"1: not a score file: the first line names none of the columns lane, team, bowler, game "
      "and score"}},
    {"a header alone",
     "Lane,Team,Bowler,Game,Score\r\n\r\n",
     {"1: a header and no scores below it"}},
    {"a column missing",
     "lane,team,name,game\n1,A,B,1\n",
     {"1: no score column (named score or scratch)"}},
    {"a column named twice",
     "lane,team,bowler,name,game,score\n",
     {"1: two bowler columns: 'bowler' and 'name'"}},
    {"a quote never closed",
     "lane,team,bowler,game,score\n1,A,\"B,1,100\n2,C,D,1,100\n",
     {"2: a field opened with a quote (\") is never closed"}},
    {"too few fields",
     "lane,team,bowler,game,score\n1,A,B,1\n",
     {"2: 4 fields, too few for the columns the header names"}},
    {"not UTF-8", "lane,team,bowler,game,score\n1,A,Jos\xE9,1,100\n", {"2: not UTF-8 text"}},
    {"a character code page 437 lacks",
     "lane,team,bowler,game,score\n1,A,\xE5\xAD\x90,1,100\n",
     {"2: the bowler's name '\xE5\xAD\x90' holds a character that the league's code page (437) "
      "lacks"}},
    {"a control character",
     "lane,team,bowler,game,score\n1,A,B\x0C"
     "C,1,100\n",
     {"2: the bowler's name holds a line end or another control character"}},
    {"a line end inside quotes; the next row's line counts both",
     "lane,team,bowler,game,score\n1,\"A\nB\",C,1,100\n2,T,U,x,90\n",
     {"2: the team name holds a line end or another control character"}},
};

TEST(LaneScores, TellsWhatMakesAFileNoScoreFile) {
    for (const FaultCase& c : FAULTS) {
        SCOPED_TRACE(c.what);
        LaneScoreFile file = readLaneScores(c.bytes);
        std::vector<std::string> faults;
        for (const InputFault& f : file.faults)
            faults.push_back(std::to_string(f.line) + ": " + f.reason);
        // The whole list is compared, so a second fault that follows from the first would fail the
        // case.
        EXPECT_EQ(faults, c.faults);
    }
}

TEST(LaneScores, ARowAfterALineEndInQuotesKeepsItsOwnLine) {
    LaneScoreFile file =
        readLaneScores("lane,team,bowler,game,score\n1,\"A\r\nB\",C,1,100\n2,T,U,1,90\n");
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0].line, 4);
}

}  // namespace
}  // namespace tenpin::test
