// SPDX-License-Identifier: MIT
// The league record as JSON ("tenpin-league", doc/league.schema.json): every
// value of the league file under its name, codes beside their meanings and
// what opening the league works out; and the league read back from it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "rules/league.hpp"

namespace tenpin {

constexpr const char* LEAGUE_JSON_FORMAT = "tenpin-league";
constexpr int LEAGUE_JSON_VERSION = 1;

// The league as its file holds it (no averages pass), read from `fileName`;
// the averages and handicaps opening it works out stand beside the stored
// values.
nlohmann::ordered_json leagueJsonDocument(const League& league, const std::string& fileName);
// The same as text: UTF-8, indented, ending in a line end.
std::string leagueJson(const League& league, const std::string& fileName);

// The league's stored values read from its JSON, or why not: the field's
// path (a JSON Pointer such as "/teams/2/bowlers/0/totalPins") and the reason.
struct LeagueFromJson {
    std::optional<League> league;
    std::string path;
    std::string reason;
};
LeagueFromJson leagueFromJson(const nlohmann::ordered_json& doc);

// A code page 437 text as the JSON holds it (byte 0 as U+0000, so that every
// byte comes back), and back; none for a character code page 437 lacks.
nlohmann::ordered_json jsonText(const std::string& cp437Text);
std::optional<std::string> cp437OfJsonText(const std::string& utf8);

}  // namespace tenpin
