// SPDX-License-Identifier: MIT
// The week's sheets file, NAME.sheets.json beside NAME.LGD ("tenpin-sheets",
// doc/sheets.schema.json): written whenever a bowled week is saved, read by
// the season reader.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/ports.hpp"
#include "rules/league.hpp"
#include "rules/week_sheets.hpp"

namespace tenpin {

constexpr const char* SHEETS_JSON_FORMAT = "tenpin-sheets";
constexpr int SHEETS_JSON_VERSION = 1;

// A number as the kept sheets and the season's JSON write it: whole as an
// integer, else as a double.
nlohmann::ordered_json sheetsNumber(float value);

// "JAN19.sheets.json" for "JAN19.LGD" (the extension in any case), in the
// same folder when the name is a path.
std::string sheetsFileName(const std::string& leagueFileName);

// The sheets file's JSON document for `week` of `league`, as weekSheetsJson writes it.
nlohmann::ordered_json weekSheetsDocument(const WeekSheets& week, const League& league,
                                          const std::string& leagueFileName);

// The sheets file's JSON for `week` of `league` (the league as saved with
// it), saved as `leagueFileName`. UTF-8, indented, ending in a line end.
std::string weekSheetsJson(const WeekSheets& week, const League& league, const std::string& leagueFileName);

// The week read back from a sheets file's JSON; none, with why in `why`,
// when the text is not such a file.
std::optional<WeekSheets> weekSheetsFromJson(const std::string& json, std::string& why);
// The same by the full JSON reader alone (weekSheetsFromJson first tries a
// quicker way, for a file as this program writes it): for checks that the
// two agree.
std::optional<WeekSheets> weekSheetsFromJsonDocument(const std::string& json, std::string& why);

// Writes the sheets file beside the league file `leagueFileName` (a name in
// the current folder of `files`), atomically, when `week` holds a bowled
// week; a week not held leaves any sheets file there as it is. Returns 0 or
// the error number of the failed write.
int writeWeekSheets(FileSystem& files, const std::string& leagueFileName, const WeekSheets& week,
                    const League& league);

}  // namespace tenpin
