// SPDX-License-Identifier: MIT
#include "commands/season_json.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/week_sheets_file.hpp"
#include "output/json_league.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

namespace {

using Json = nlohmann::ordered_json;

// An empty entry becomes null instead of being dropped, so an entry's position in the array still
// matches its position in `list`: {3, empty, 5} gives three elements, the second null.
template <typename T>
Json values(const std::vector<std::optional<T>>& list) {
    Json out = Json::array();
    for (const auto& v : list) out.push_back(v ? sheetsNumber(float(*v)) : Json(nullptr));
    return out;
}

Json weekJson(const SeasonWeek& week, size_t index) {
    // The league as the week's file holds it; opening it works out the rest again.
    Json league = leagueJsonDocument(week.league, week.fileName);
    // The pairs in braces make a JSON object because each is a two-element list starting with a
    // string; ordered_json keeps them in this order. Weeks count from 1 here, so index 0 is
    // written as week 1. A week without sheets still has the key, with null.
    return Json{{"week", index + 1},
                {"file", jsonText(week.fileName)},
                {"label", jsonText(weekLabel(week))},
                {"dateBowled", jsonText(week.league.dateBowled)},
                {"progress", sheetsNumber(float(seasonProgress(week.league)))},
                {"weeksMissingBefore", week.weeksMissingBefore},
                {"league", league},
                {"sheets", week.sheets ? weekSheetsDocument(*week.sheets, week.league, week.fileName) : Json(nullptr)}};
}

Json teamJson(const TeamSeason& team) {
    Json place = Json::array();
    for (const auto& p : team.place) place.push_back(p ? Json(*p) : Json(nullptr));
    return Json{{"team", team.team + 1},   {"name", jsonText(team.name)}, {"gamesWon", values(team.won)},
                {"pins", values(team.pins)}, {"gamesBowled", values(team.bowled)}, {"place", place}};
}

Json personJson(const BowlerSeason& person, size_t index) {
    Json places = Json::array();
    // A negative team number marks a sub, who gets a null team; a regular's team counts from 0 in
    // memory and from 1 in the JSON, so 0 is written as 1. An entry without a value goes in as
    // null to hold its place in the array.
    for (const auto& at : person.places)
        places.push_back(at ? Json{{"kind", at->team < 0 ? "sub" : "regular"},
                                   {"team", at->team < 0 ? Json(nullptr) : Json(at->team + 1)},
                                   {"position", at->position},
                                   {"name", jsonText(at->name)}}
                            : Json(nullptr));
    std::optional<float> change = person.change();
    return Json{{"person", index + 1},
                {"name", jsonText(person.name)},
                {"kind", person.team < 0 ? "sub" : "regular"},
                {"team", person.team < 0 ? Json(nullptr) : Json(person.team + 1)},
                {"position", person.position},
                {"places", places},
                {"average", values(person.average)},
                {"pins", values(person.pins)},
                {"games", values(person.games)},
                {"change", change ? sheetsNumber(*change) : Json(nullptr)}};
}

}  // namespace

std::string seasonJson(const Season& season, const std::string& folder) {
    Json weeks = Json::array(), teams = Json::array(), people = Json::array(), notes = Json::array();
    for (size_t w = 0; w < season.weeks.size(); ++w) weeks.push_back(weekJson(season.weeks[w], w));
    for (const TeamSeason& team : season.teams) teams.push_back(teamJson(team));
    for (size_t i = 0; i < season.bowlers.size(); ++i) people.push_back(personJson(season.bowlers[i], i));
    for (const std::string& note : season.notes) notes.push_back(note);
    // back() on an empty vector is undefined, so a season without weeks gets an empty name.
    // Otherwise the name comes from the last week in the vector.
    Json doc{{"format", SEASON_JSON_FORMAT},
             {"version", SEASON_JSON_VERSION},
             {"folder", folder},
             {"leagueName", season.weeks.empty() ? Json("") : jsonText(season.weeks.back().league.leagueName)},
             {"notes", notes},
             {"weeks", weeks},
             {"teams", teams},
             {"people", people}};
    // dump throws on text that is not valid UTF-8. The folder and the notes go in without
    // jsonText, so they must already be UTF-8.
    return doc.dump(2) + "\n";
}

}  // namespace tenpin
