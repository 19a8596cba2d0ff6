// SPDX-License-Identifier: MIT
#include "output/json_league.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "output/league_facts.hpp"
#include "platform/cp437.hpp"
#include "rules/standings.hpp"

namespace tenpin {

namespace {

using Json = nlohmann::ordered_json;

// A whole value as an integer, any other as a decimal.
Json number(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return Json(static_cast<long long>(value));
    return Json(value);
}

Json text(const std::string& cp437Text) {
    return Json(cp437ToUtf8(cp437Text));
}

Json orNull(const std::string& word) {
    return word.empty() ? Json(nullptr) : Json(word);
}

Json averageFields(const League& league, Json record, float average, float gamesBowled,
                   float totalPins, float mode, float handicap) {
    record["average"] = number(average);
    record["averageMode"] = averageModeName(league, mode);
    record["gamesBowled"] = number(gamesBowled);
    record["totalPins"] = number(totalPins);
    record["handicap"] = number(handicap);
    return record;
}

Json teams(const League& league) {
    Json list = Json::array();
    for (int t = 0; t < teamCount(league); ++t) {
        const Team& team = league.teams[t];
        Json bowlers = Json::array();
        for (int p = 1; p <= positionCount(league); ++p) {
            const Bowler& b = team.bowlers[p];
            Json record{{"position", p}, {"name", text(b.name)}, {"sex", orNull(sexName(b.sex))}};
            bowlers.push_back(averageFields(league, record, b.average, b.gamesBowled, b.totalPins,
                                            b.averageMode, b.handicapCopy));
        }
        list.push_back({{"number", t + 1},
                        {"name", text(team.name)},
                        {"grandTotal", number(team.grandTotal)},
                        {"gamesWon", number(team.gamesWon)},
                        {"gamesBowled", number(team.gamesBowled)},
                        {"bowlers", bowlers}});
    }
    return list;
}

Json subs(const League& league) {
    Json list = Json::array();
    for (int s = 1; s <= subsInUse(league); ++s) {
        const Sub& sub = league.subs[s];
        Json record{{"number", s}, {"name", text(sub.name)}};
        record = averageFields(league, record, sub.average, sub.gamesBowled, sub.totalPins,
                               sub.averageMode, sub.handicapCopy);
        record["spareNumber"] = number(sub.spareNumber);
        list.push_back(record);
    }
    return list;
}

Json highGames(const League& league) {
    Json groups = Json::array();
    for (const HighGameGroup& group : highGameGroups(league)) {
        Json records = Json::array();
        for (const HighGameRecord& record : group.records) {
            Json places = Json::array();
            for (int place = 1; place <= 3; ++place) {
                const HighGameEntry& e = league.highGames[record.first + place - 1];
                places.push_back({{"place", place},
                                  {"entry", record.first + place - 1},
                                  {"name", text(e.highGameName)},
                                  {"score", e.highGameScore}});
            }
            records.push_back({{"record", record.name}, {"places", places}});
        }
        groups.push_back({{"group", group.name}, {"records", records}});
    }
    return groups;
}

Json standings(const League& league) {
    Json rows = Json::array();
    int place = 0;
    for (int t : standingsOrder(league)) {
        const Team& team = league.teams[t];
        std::optional<float> average = teamAverage(team.grandTotal, team.gamesBowled);
        rows.push_back({{"place", ++place},
                        {"team", t + 1},
                        {"name", text(team.name)},
                        {"won", number(team.gamesWon)},
                        {"lost", number(team.gamesBowled - team.gamesWon)},
                        {"pins", number(team.grandTotal)},
                        {"average", average ? number(*average) : Json(nullptr)}});
    }
    return rows;
}

}  // namespace

std::string leagueJson(const League& league, const std::string& fileName) {
    Json doc;
    doc["file"] = text(fileName);
    doc["leagueName"] = text(league.leagueName);
    doc["leaguePresident"] = text(league.leaguePresident);
    doc["leagueSecretary"] = text(league.leagueSecretary);
    doc["association"] = text(league.association);
    doc["dateBowled"] = text(league.dateBowled);
    doc["pageEject"] = league.pageEject == "Y";
    doc["leagueKind"] = isHandicapLeague(league) ? "handicap" : "scratch";
    doc["handicapFactor"] = league.handicapFactor;
    doc["handicapBase"] = league.handicapBase;
    doc["mixed"] = isMixedLeague(league);
    doc["keepAverageGames"] = keepPeriodOn(league) ? number(league.keepAverageGames) : Json(0);
    doc["foreColour"] = league.foreColour;
    doc["backColour"] = league.backColour;
    doc["teams"] = teams(league);
    doc["subs"] = subs(league);
    doc["highGames"] = highGames(league);
    doc["standings"] = standings(league);
    return doc.dump(2) + "\n";
}

}  // namespace tenpin
