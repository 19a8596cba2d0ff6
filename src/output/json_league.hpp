// SPDX-License-Identifier: MIT
// The league record as JSON ("tenpin-league", doc/league.schema.json): every
// value of the league file under its name, codes beside their meanings, what
// opening the league works out, and the way back to the league file.
#pragma once

#include <optional>
#include <string>

#include "rules/league.hpp"

namespace tenpin {

constexpr const char* LEAGUE_JSON_FORMAT = "tenpin-league";
constexpr int LEAGUE_JSON_VERSION = 1;

// The league as its file holds it (no averages pass), read from `fileName`;
// the averages and handicaps opening it works out stand beside the stored
// values. Given the file's bytes, whatever they write otherwise than the
// program would (a number's form, a line end, bytes after the last item) is
// kept under "fileText", so that the JSON gives the same file back.
// UTF-8, indented, ending in a line end.
std::string leagueJson(const League& league, const std::string& fileName,
                       const std::string& fileBytes = "");

// A league file made from its JSON, or why not: the field's path (a JSON
// Pointer such as "/teams/2/bowlers/0/totalPins") and the reason.
struct LeagueFromJson {
    std::optional<std::string> fileBytes;
    std::string path;
    std::string reason;
};

// The league file's bytes for the JSON text `json`, when it fits the schema
// and the league's limits.
LeagueFromJson leagueFileFromJson(const std::string& json);

}  // namespace tenpin
