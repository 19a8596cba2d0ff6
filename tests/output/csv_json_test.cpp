// SPDX-License-Identifier: MIT
// The CSV tables and the JSON record parsed back and compared with the league.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "output/csv_tables.hpp"
#include "output/json_league.hpp"
#include "output/output_fixtures.hpp"
#include "platform/cp437.hpp"
#include "rules/standings.hpp"

namespace tenpin {
namespace {

using test::openedGolden;
using Rows = std::vector<std::vector<std::string>>;

// A strict RFC 4180 reader: CR LF after every record, quotes doubled inside
// quoted fields, nothing after a closing quote but a comma or the line end.
Rows parseCsv(const std::string& bytes) {
    Rows rows;
    std::vector<std::string> row;
    std::string field;
    size_t i = 0;
    while (i < bytes.size()) {
        // Only a quote at the very start of a field opens a quoted one; later in an unquoted field
        // it is an error.
        if (bytes[i] == '"') {
            // The first step skips the opening quote. The loop has no end condition of its own: it
            // leaves at the closing quote or throws when the text runs out.
            for (++i;; ++i) {
                if (i >= bytes.size()) throw std::runtime_error("unclosed quote");
                if (bytes[i] == '"') {
                    // Two quotes in a row stand for one in the text, and the extra step passes the
                    // second. A single quote closes the field, leaving i just after it for the
                    // separator check below.
                    if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    // Commas, CR and LF are plain text inside quotes.
                    field += bytes[i];
                }
            }
        } else {
            while (i < bytes.size() && bytes[i] != ',' && bytes[i] != '\r') {
                if (bytes[i] == '"' || bytes[i] == '\n') throw std::runtime_error("bare quote or LF");
                field += bytes[i++];
            }
        }
        // Runs for empty fields too, so "a," followed by CR LF gives two fields, the second empty.
        row.push_back(field);
        field.clear();
        if (i < bytes.size() && bytes[i] == ',') {
            ++i;
        } else if (bytes.compare(i, 2, "\r\n") == 0) {
            rows.push_back(row);
            row.clear();
            i += 2;
        } else {
            // Reached by text after a closing quote, by a CR without its LF, and by a field that
            // ends with the file. In the last case i equals the size, which compare accepts as a
            // start position.
            throw std::runtime_error("a field not followed by a comma or CR LF");
        }
    }
    // A row is left over here only when the file ends just after a comma, since the loop then
    // stops before reading another field.
    if (!row.empty()) throw std::runtime_error("the last record has no CR LF");
    return rows;
}

// The result refers into files, which must outlive its use. A missing table throws, so a test
// can't go on with empty text.
const std::string& table(const std::vector<CsvFile>& files, const std::string& name) {
    for (const CsvFile& f : files)
        if (f.name == name) return f.bytes;
    throw std::runtime_error("no " + name);
}

// Writes up to six significant digits without trailing zeros: 9 gives "9" and 12.5 gives "12.5".
// Cells are compared as text, so the form matters as well as the value.
std::string n(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", double(v));
    return buffer;
}

TEST(CsvTables, TheStandingsReadBackInTheirOrder) {
    League league = openedGolden("standing_sheet_league.LGD");
    // The temporary list of tables lives until the end of this statement, and parseCsv returns
    // copies, so the rows stay valid.
    Rows rows = parseCsv(table(leagueCsvTables(league), "standings.csv"));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"place", "team", "won", "lost", "pins",
                                                 "games_bowled", "average"}));
    // As the standing sheet prints them.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "ALLEY CATS UNITED", "12.5", "2.5", "11850", "15", "790"}));
    // The average is cut, not rounded: 11620 / 15 is 774.67 and reads 774.
    EXPECT_EQ(rows[2], (std::vector<std::string>{"2", "PIN PALS", "9", "6", "11620", "15", "774"}));
    // Games won decide the order before pins do: this team has the most pins of the four but
    // stands third with 8 won.
    EXPECT_EQ(rows[3], (std::vector<std::string>{"3", "SPARE PARTS", "8", "7", "12010", "15", "800"}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"4", "GUTTER GANG", "0.5", "14.5", "10320", "15", "688"}));
}

TEST(CsvTables, EveryBowlerSubAndHighGameReadsBack) {
    for (const char* file : {"standing_sheet_league.LGD", "handicap_league.LGD", "scratch_league.LGD"}) {
        SCOPED_TRACE(file);
        League league = openedGolden(file);
        std::vector<CsvFile> files = leagueCsvTables(league);
        Rows bowlers = parseCsv(table(files, "bowlers.csv"));
        // lastTeam is the index of the last team, counted from 0, so the number of teams is one
        // more. The other 1 is the header row. It is an ASSERT because the loops below index rows
        // by this count.
        ASSERT_EQ(int(bowlers.size()), 1 + (league.lastTeam + 1) * league.bowlersPerTeam);
        // Starts past the header and moves on with every bowler across all teams, so the table
        // must list team by team, with bowlers in their order.
        size_t r = 1;
        for (int t = 0; t <= league.lastTeam; ++t)
            for (int p = 1; p <= league.bowlersPerTeam; ++p, ++r) {
                const Bowler& b = league.teams[t].bowlers[p];
                // The league holds names in code page 437 and the tables are UTF-8, so the
                // expected name is converted first.
                EXPECT_EQ(bowlers[r][1], cp437ToUtf8(league.teams[t].name));
                EXPECT_EQ(bowlers[r][3], cp437ToUtf8(b.name));
                EXPECT_EQ(bowlers[r][5], n(b.handicapCopy));
                EXPECT_EQ(bowlers[r][6], n(b.totalPins));
                EXPECT_EQ(bowlers[r][7], n(b.gamesBowled));
                EXPECT_EQ(bowlers[r][8], n(b.average));
            }
        Rows subs = parseCsv(table(files, "subs.csv"));
        ASSERT_EQ(int(subs.size()), 1 + subsInUse(league));
        // Substitutes count from 1 and the header is row 0, so substitute s is on row s.
        for (int s = 1; s <= subsInUse(league); ++s) {
            EXPECT_EQ(subs[size_t(s)][1], cp437ToUtf8(league.subs[s].name));
            EXPECT_EQ(subs[size_t(s)][5], n(league.subs[s].average));
        }
        Rows games = parseCsv(table(files, "high-games.csv"));
        for (size_t i = 1; i < games.size(); ++i) EXPECT_EQ(games[i].size(), 5u);
    }
}

TEST(CsvTables, NamesOfAnyCodePage437CharacterAreQuoted) {
    League league = openedGolden("seventy_percent.LGD");
    // \x8e and \x94 are the code page 437 bytes of the two letters expected below. The space after
    // them matters: a hex escape takes in every hex digit that follows it.
    league.teams[0].name = "O'\"Neil\" \x8e\x94 & Co";
    league.teams[0].bowlers[1].name = "=SUM(A1)";
    std::vector<CsvFile> files = leagueCsvTables(league);
    Rows bowlers = parseCsv(table(files, "bowlers.csv"));
    EXPECT_EQ(bowlers[1][1], "O'\"Neil\" \u00c4\u00f6 & Co");
    // A spreadsheet is not to take a name for a formula.
    EXPECT_EQ(bowlers[1][3], "'=SUM(A1)");
    Rows subs = parseCsv(table(files, "subs.csv"));
    EXPECT_EQ(subs[1][1], "\u00c5SA L\u00f6W");
    // Searches the raw bytes, because parseCsv strips the quotes and couldn't show that they were
    // there.
    EXPECT_NE(table(files, "subs.csv").find("\"\u00c5SA L\u00f6W\""), std::string::npos);
}

TEST(JsonLeague, TheWholeRecordParsesBack) {
    League league = openedGolden("handicap_league.LGD");
    nlohmann::json doc = nlohmann::json::parse(leagueJson(league, "handicap_league.LGD"));
    EXPECT_EQ(doc["leagueName"], "Tuesday Night Mixed");
    EXPECT_EQ(doc["dateBowled"], "JAN 05 1988");
    EXPECT_EQ(doc["leagueKind"]["meaning"], "handicap");
    EXPECT_EQ(doc["handicapFactor"], 0.8);
    EXPECT_EQ(doc["handicapBase"], 200);
    EXPECT_EQ(doc["mixed"]["meaning"], "mixed");
    EXPECT_EQ(doc["keepAverageGames"], 9);
    ASSERT_EQ(doc["teams"].size(), 2u);
    EXPECT_EQ(doc["teams"][0]["gamesWon"], 10.5);
    for (int t = 0; t <= league.lastTeam; ++t)
        for (int p = 1; p <= league.bowlersPerTeam; ++p) {
            const Bowler& b = league.teams[t].bowlers[p];
            // JSON arrays count from 0. Teams do so in the league as well, but its bowlers count
            // from 1, hence p - 1.
            const nlohmann::json& j = doc["teams"][size_t(t)]["bowlers"][size_t(p - 1)];
            // Compared without conversion, which holds while the names are plain ASCII, where code
            // page 437 and UTF-8 agree.
            EXPECT_EQ(j["name"], b.name);
            // The float widens to double exactly, so equality shows that the JSON text lost no
            // digits.
            EXPECT_EQ(j["average"].get<double>(), b.average);
            EXPECT_EQ(j["opened"]["handicap"].get<double>(), b.handicapCopy);
            EXPECT_EQ(j["totalPins"].get<double>(), b.totalPins);
        }
    EXPECT_EQ(doc["teams"][1]["bowlers"][0]["opened"]["averageMode"], "kept");
    EXPECT_EQ(doc["subs"].size(), 2u);
    EXPECT_EQ(doc["subs"][1]["name"], "MARY JONES");
    ASSERT_EQ(doc["highGames"].size(), 3u);  // mixed: teams, men, women
    EXPECT_EQ(doc["highGames"][0]["records"].size(), 4u);
    // The order holds team indexes from 0, while the record numbers teams from 1.
    std::vector<int> order = standingsOrder(league);
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(doc["standings"][i]["team"], order[i] + 1);
}

TEST(JsonLeague, CodePage437NamesComeOutInUtf8) {
    League league = openedGolden("seventy_percent.LGD");
    nlohmann::json doc = nlohmann::json::parse(leagueJson(league, "seventy_percent.LGD"));
    EXPECT_EQ(doc["subs"][0]["name"], "\u00c5SA L\u00f6W");
    EXPECT_EQ(doc["leagueKind"]["meaning"], "handicap");
    EXPECT_EQ(doc["highGames"].size(), 2u);  // not mixed: teams and bowlers
}


// A name a spreadsheet would take for a formula, by any of its first
// characters, keeps its text behind a quote mark; others stay as they are.
TEST(CsvTables, ANameStartingLikeAFormulaIsShownNotRun) {
    struct Case {
        const char* name;
        const char* cell;
    };
    // Only the first character counts: the hyphen in ANN-MARIE and the quote mark in O'NEIL change
    // nothing, and an empty name stays empty.
    const Case cases[] = {
        {"=SUM(A1)", "'=SUM(A1)"}, {"+1 555", "'+1 555"},  {"-2+3", "'-2+3"},
        {"@HERE", "'@HERE"},       {"\tTAB", "'\tTAB"},     {"O'NEIL", "O'NEIL"},
        {"ANN-MARIE", "ANN-MARIE"}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        League league = openedGolden("seventy_percent.LGD");
        // Team 0's first bowler and substitute 1 both land on row 1 of their tables, the first
        // after the header.
        league.teams[0].bowlers[1].name = c.name;
        league.subs[1].name = c.name;
        std::vector<CsvFile> files = leagueCsvTables(league);
        EXPECT_EQ(parseCsv(table(files, "bowlers.csv"))[1][3], c.cell);
        EXPECT_EQ(parseCsv(table(files, "subs.csv"))[1][1], c.cell);
    }
}

// Every text is quoted, the header row's names too.
TEST(CsvTables, EveryTextIsQuotedTheHeaderToo) {
    for (const CsvFile& f : leagueCsvTables(openedGolden("standing_sheet_league.LGD"))) {
        SCOPED_TRACE(f.name);
        // The header is kept raw, since the parsed fields have lost their quotes. Each parsed name
        // is then looked for with quotes around it, so a bare name in the header would fail.
        std::string header = f.bytes.substr(0, f.bytes.find("\r\n"));
        const Rows rows = parseCsv(f.bytes);
        for (const std::string& field : rows[0])
            EXPECT_NE(header.find("\"" + field + "\""), std::string::npos) << header;
        EXPECT_EQ(header.front(), '"');
    }
}

}  // namespace
}  // namespace tenpin
