// SPDX-License-Identifier: MIT
// Any bytes the league file reader accepts go through every report a command
// makes of one file: the explanation, both printed sheets, the CSV tables,
// the JSON record, the final averages, the league sheet's tables and the
// next season's start (the JSON's way back has a fuzzer of its own). None
// may crash or do arithmetic the language leaves undefined (the build aborts
// on it); each comes out whole in its own form.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "commands/report_text.hpp"
#include "league/league_file.hpp"
#include "output/averages_list.hpp"
#include "output/csv_tables.hpp"
#include "output/explanation.hpp"
#include "output/json_league.hpp"
#include "output/league_sheet.hpp"
#include "rules/average_rules.hpp"
#include "rules/next_season.hpp"

namespace {

using namespace tenpin;

void check(bool ok) {
    if (!ok) std::abort();
}

// RFC 4180 as the tables write it: quotes paired, every record ended by CR LF.
void checkCsv(const std::string& bytes) {
    bool quoted = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '"') quoted = !quoted;
        if (!quoted && bytes[i] == '\n') check(i > 0 && bytes[i - 1] == '\r');
    }
    check(!quoted && (bytes.empty() || bytes.back() == '\n'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    League league;
    if (parseLeagueFile(std::string(reinterpret_cast<const char*>(data), size), league) != 0) return 0;

    // Everyone, then the first bowler's name as a filter (it may match nobody).
    check(explainAverages(league, "FUZZ.LGD", "").has_value());
    explainAverages(league, "FUZZ.LGD", league.teams[0].bowlers[1].name);

    for (Report report : {Report::standingSheet, Report::handicapSheet}) {
        check(!printedReport(league, "FUZZ.LGD", report).text.empty());
    }

    League opened = league;
    workOutAllAverages(opened);
    for (const CsvFile& table : leagueCsvTables(opened)) checkCsv(table.bytes);
    check(!nlohmann::json::parse(leagueJson(opened, "FUZZ.LGD"), nullptr, false).is_discarded());

    // export --averages, in columns and as CSV; print league's tables.
    check(!averagesText(league).empty());
    checkCsv(averagesCsv(league));
    check(!leagueSheet(league).tables.empty());

    // rollover: the next season's start is a league file the reader takes.
    League next = league;
    startNextSeason(next);
    League started;
    check(parseLeagueFile(formatLeagueFile(next), started) == 0);
    return 0;
}
