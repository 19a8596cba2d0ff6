// SPDX-License-Identifier: MIT
#include "core/week_sheets_file.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/cp437.hpp"

namespace tenpin {

namespace {

using Json = nlohmann::ordered_json;

Json number(float value) {
    if (value == std::trunc(value) && std::fabs(value) < 1e15f) return Json(static_cast<long long>(value));
    return Json(double(value));
}

template <typename T, size_t N>
Json numbers(const std::array<T, N>& values) {
    Json list = Json::array();
    for (T v : values) list.push_back(number(float(v)));
    return list;
}

// The games won in each game by the team on `lane`; null without an opponent
// or before the week's end.
Json gamesWon(const WeekSheets& week, size_t lane) {
    const size_t pair = lane / 2;
    if (!week.ended || pair >= week.pairs.size() || lane / 2 * 2 + 1 >= week.lanes.size()) return nullptr;
    const bool first = lane % 2 == 0;
    Json list = Json::array();
    for (GameWinner g : week.pairs[pair].games)
        list.push_back(g == GameWinner::tie ? Json(0.5)
                                             : Json((g == GameWinner::firstTeam) == first ? 1 : 0));
    return list;
}

std::optional<size_t> laneOf(const WeekSheets& week, int team) {
    for (size_t lane = 0; lane < week.lanes.size(); ++lane)
        if (week.lanes[lane] == team) return lane;
    return std::nullopt;
}

Json opponent(const WeekSheets& week, size_t lane) {
    size_t other = lane ^ 1;
    if (other >= week.lanes.size()) return nullptr;
    return week.lanes[other] + 1;
}

std::string teamName(const League& league, int team) {
    return team >= 0 && team < TEAM_SLOTS ? league.teams[size_t(team)].name : std::string();
}

Json sheetJson(const WeekSheets& week, const PostedSheet& sheet) {
    Json rows = Json::array();
    int number_ = 0;
    for (const PostedRow& row : sheet.rows) {
        Json blind = Json::array();
        for (bool b : row.blind) blind.push_back(b);
        rows.push_back({{"row", ++number_},
                        {"name", cp437ToUtf8(row.name)},
                        {"kind", row.sub ? "sub" : "regular"},
                        {"subEntry", row.sub ? Json(row.subEntry) : Json(nullptr)},
                        {"handicap", number(row.handicap)},
                        {"games", numbers(row.games)},
                        {"blind", blind},
                        {"series", number(row.series)}});
    }
    const SheetTotals& t = sheet.totals;
    Json totals{{"scratch", numbers(t.scratch)},
                {"handicapPins", numbers(t.handicapPins)},
                {"withHandicap", numbers(t.withHandicap)},
                {"seriesScratch", number(t.seriesScratch)},
                {"handicapPinsSeries", number(t.handicapPinsSeries)},
                {"seriesHandicap", number(t.seriesHandicap)}};
    std::optional<size_t> lane = laneOf(week, sheet.team);
    Json won = lane ? gamesWon(week, *lane) : Json(nullptr);
    Json out{{"lane", lane ? Json(*lane + 1) : Json(nullptr)},
             {"team", sheet.team + 1},
             {"teamName", cp437ToUtf8(sheet.teamName)},
             {"opponent", lane ? opponent(week, *lane) : Json(nullptr)},
             {"rows", rows},
             {"totals", totals},
             {"gamesWon", won}};
    if (won.is_array()) out["won"] = won[0].get<double>() + won[1].get<double>() + won[2].get<double>();
    return out;
}

// --- reading back ---

struct NotSheets {
    std::string why;
};

const Json& at(const Json& parent, const char* name) {
    if (!parent.is_object() || !parent.contains(name)) throw NotSheets{std::string("no \"") + name + "\""};
    return parent[name];
}

float numberAt(const Json& parent, const char* name) {
    const Json& v = at(parent, name);
    if (!v.is_number()) throw NotSheets{std::string("\"") + name + "\" is not a number"};
    return float(v.get<double>());
}

template <typename T>
std::array<T, 3> threeAt(const Json& parent, const char* name) {
    const Json& v = at(parent, name);
    if (!v.is_array() || v.size() != 3) throw NotSheets{std::string("\"") + name + "\" is not three values"};
    std::array<T, 3> out{};
    for (size_t i = 0; i < 3; ++i) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!v[i].is_boolean()) throw NotSheets{std::string("\"") + name + "\" is not three true or false"};
            out[i] = v[i].get<bool>();
        } else {
            if (!v[i].is_number()) throw NotSheets{std::string("\"") + name + "\" is not three numbers"};
            out[i] = T(v[i].get<double>());
        }
    }
    return out;
}

std::string textAt(const Json& parent, const char* name) {
    const Json& v = at(parent, name);
    if (!v.is_string()) throw NotSheets{std::string("\"") + name + "\" is not a text"};
    return utf8ToCp437(v.get<std::string>());
}

int teamAt(const Json& parent, const char* name) {
    const Json& v = at(parent, name);
    if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > MAX_TEAMS)
        throw NotSheets{std::string("\"") + name + "\" is not a team's number"};
    return int(v.get<long long>()) - 1;
}

WeekSheets readWeek(const Json& doc) {
    if (!doc.is_object() || doc.value("format", "") != SHEETS_JSON_FORMAT) throw NotSheets{"not a sheets file"};
    if (doc.value("version", 0) != SHEETS_JSON_VERSION) throw NotSheets{"a version this program does not read"};
    WeekSheets week;
    week.dateBowled = textAt(doc, "dateBowled");
    const Json& ended = at(doc, "ended");
    if (!ended.is_boolean()) throw NotSheets{"\"ended\" is not true or false"};
    week.ended = ended.get<bool>();
    const Json& lanes = at(doc, "lanes");
    if (!lanes.is_array()) throw NotSheets{"\"lanes\" is not a list"};
    for (const Json& lane : lanes) week.lanes.push_back(teamAt(lane, "team"));
    const Json& sheets = at(doc, "sheets");
    if (!sheets.is_array()) throw NotSheets{"\"sheets\" is not a list"};
    std::vector<std::optional<std::array<float, 3>>> won(week.lanes.size());
    for (const Json& s : sheets) {
        PostedSheet sheet;
        sheet.team = teamAt(s, "team");
        sheet.teamName = textAt(s, "teamName");
        const Json& rows = at(s, "rows");
        if (!rows.is_array()) throw NotSheets{"\"rows\" is not a list"};
        for (const Json& r : rows) {
            PostedRow row;
            row.name = textAt(r, "name");
            row.sub = textAt(r, "kind") == "sub";
            if (row.sub) row.subEntry = int(numberAt(r, "subEntry"));
            row.handicap = numberAt(r, "handicap");
            row.games = threeAt<float>(r, "games");
            row.blind = threeAt<bool>(r, "blind");
            row.series = numberAt(r, "series");
            sheet.rows.push_back(std::move(row));
        }
        const Json& t = at(s, "totals");
        sheet.totals.scratch = threeAt<int16_t>(t, "scratch");
        sheet.totals.handicapPins = threeAt<float>(t, "handicapPins");
        sheet.totals.withHandicap = threeAt<int16_t>(t, "withHandicap");
        sheet.totals.seriesScratch = numberAt(t, "seriesScratch");
        sheet.totals.handicapPinsSeries = numberAt(t, "handicapPinsSeries");
        sheet.totals.seriesHandicap = numberAt(t, "seriesHandicap");
        if (std::optional<size_t> lane = laneOf(week, sheet.team); lane && at(s, "gamesWon").is_array())
            won[*lane] = threeAt<float>(s, "gamesWon");
        week.sheets.push_back(std::move(sheet));
    }
    if (week.ended)
        for (size_t lane = 0; lane + 1 < week.lanes.size(); lane += 2) {
            PairResult pair{week.lanes[lane], week.lanes[lane + 1], {}};
            if (won[lane])
                for (size_t g = 0; g < 3; ++g)
                    pair.games[g] = (*won[lane])[g] == 1   ? GameWinner::firstTeam
                                    : (*won[lane])[g] == 0 ? GameWinner::secondTeam
                                                           : GameWinner::tie;
            week.pairs.push_back(pair);
        }
    return week;
}

}  // namespace

std::string sheetsFileName(const std::string& leagueFileName) {
    std::string base = leagueFileName;
    if (base.size() >= 4) {
        std::string tail = base.substr(base.size() - 4);
        for (char& c : tail)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (tail == ".LGD") base.resize(base.size() - 4);
    }
    return base + ".sheets.json";
}

std::string weekSheetsJson(const WeekSheets& week, const League& league, const std::string& leagueFileName) {
    return weekSheetsDocument(week, league, leagueFileName).dump(2) + "\n";
}

Json weekSheetsDocument(const WeekSheets& week, const League& league, const std::string& leagueFileName) {
    Json lanes = Json::array();
    for (size_t lane = 0; lane < week.lanes.size(); ++lane)
        lanes.push_back({{"lane", lane + 1},
                         {"team", week.lanes[lane] + 1},
                         {"teamName", cp437ToUtf8(teamName(league, week.lanes[lane]))},
                         {"opponent", opponent(week, lane)}});
    Json sheets = Json::array();
    for (const PostedSheet& sheet : week.sheets) sheets.push_back(sheetJson(week, sheet));
    Json doc{{"format", SHEETS_JSON_FORMAT},
             {"version", SHEETS_JSON_VERSION},
             {"leagueFile", cp437ToUtf8(leagueFileName.substr(leagueFileName.rfind('/') + 1))},
             {"leagueName", cp437ToUtf8(league.leagueName)},
             {"dateBowled", cp437ToUtf8(week.dateBowled)},
             {"ended", week.ended},
             {"lanes", lanes},
             {"sheets", sheets}};
    return doc;
}

std::optional<WeekSheets> weekSheetsFromJson(const std::string& json, std::string& why) {
    try {
        return readWeek(Json::parse(json));
    } catch (const NotSheets& e) {
        why = e.why;
    } catch (const Json::exception&) {
        why = "not JSON";
    }
    return std::nullopt;
}

int writeWeekSheets(FileSystem& files, const std::string& leagueFileName, const WeekSheets& week,
                    const League& league) {
    if (!week.held()) return 0;
    return files.writeFileAtomic(sheetsFileName(leagueFileName), weekSheetsJson(week, league, leagueFileName));
}

}  // namespace tenpin
