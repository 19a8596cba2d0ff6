// SPDX-License-Identifier: MIT
#include "core/week_sheets_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <nlohmann/json.hpp>

#include "core/json_events.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

// Turns a week's posted sheets into a JSON document and reads them back. weekSheetsDocument
// writes, through sheetJson, with lanes and teams counted from 1 and text converted from code page
// 437 to UTF-8. Reading tries QuickWeek first, which fills the week from parser events; when that
// yields nothing, readWeek takes the parsed document and returns the week or throws NotSheets,
// whose reason ends in `why`. pairUp rebuilds the pair results for both readers. A rule changed in
// one reader has to be changed in the other, or the result would depend on which one ran.
nlohmann::ordered_json sheetsNumber(float value) {
    if (value == std::trunc(value) && std::fabs(value) < 1e15f)
        return nlohmann::ordered_json(static_cast<long long>(value));
    return nlohmann::ordered_json(double(value));
}

namespace {

using Json = nlohmann::ordered_json;


template <typename T, size_t N>
Json numbers(const std::array<T, N>& values) {
    Json list = Json::array();
    for (T v : values) list.push_back(sheetsNumber(float(v)));
    return list;
}

// The games won in each game by the team on `lane`; null without an opponent
// or before the week's end.
Json gamesWonOfLane(const WeekSheets& week, size_t lane) {
    const size_t pair = lane / 2;
    // Lanes 0 and 1 make pair 0, lanes 2 and 3 pair 1, and so on. With five lanes, lane 4 belongs
    // to pair 2, whose second lane would be 5, so the team there gets null.
    if (!week.ended || pair >= week.pairs.size() || lane / 2 * 2 + 1 >= week.lanes.size()) return nullptr;
    const bool first = lane % 2 == 0;
    Json list = Json::array();
    // The winner is stored from the first team's side; comparing with `first` turns it round for
    // the second lane. A win of the second team thus gives 0 on lane 2 and 1 on lane 3, and a tie
    // gives 0.5 to both.
    for (GameWinner g : week.pairs[pair].games)
        list.push_back(g == GameWinner::tie ? Json(0.5)
                                             : Json((g == GameWinner::firstTeam) == first ? 1 : 0));
    return list;
}

// Searches upwards, so a team standing on two lanes is found on the lower one. The writer and both
// readers place a sheet's games won by this.
std::optional<size_t> laneOf(const WeekSheets& week, int team) {
    for (size_t lane = 0; lane < week.lanes.size(); ++lane)
        if (week.lanes[lane] == team) return lane;
    return std::nullopt;
}

// Flipping the lowest bit finds the other lane of a pair: 4 gives 5 and 5 gives 4. The last of an
// odd number of lanes gets null.
Json opponent(const WeekSheets& week, size_t lane) {
    size_t other = lane ^ 1;
    if (other >= week.lanes.size()) return nullptr;
    return week.lanes[other] + 1;
}

std::string teamNameOf(const League& league, int team) {
    return team >= 0 && team < TEAM_SLOTS ? league.teams[size_t(team)].name : std::string();
}

Json sheetJson(const WeekSheets& week, const PostedSheet& sheet) {
    Json rows = Json::array();
    // The row number is only the position counted from 1. Neither reader takes it back; the order
    // of the list carries it.
    int number_ = 0;
    for (const PostedRow& row : sheet.rows) {
        Json blind = Json::array();
        for (bool b : row.blind) blind.push_back(b);
        // A regular bowler's subEntry is written as null, and neither reader uses the value unless
        // the kind is "sub".
        rows.push_back({{"row", ++number_},
                        {"name", cp437ToUtf8(row.name)},
                        {"kind", row.sub ? "sub" : "regular"},
                        {"subEntry", row.sub ? Json(row.subEntry) : Json(nullptr)},
                        {"handicap", sheetsNumber(row.handicap)},
                        {"games", numbers(row.games)},
                        {"blind", blind},
                        {"series", sheetsNumber(row.series)}});
    }
    const SheetTotals& t = sheet.totals;
    Json totals{{"scratch", numbers(t.scratch)},
                {"handicapPins", numbers(t.handicapPins)},
                {"withHandicap", numbers(t.withHandicap)},
                {"seriesScratch", sheetsNumber(t.seriesScratch)},
                {"handicapPinsSeries", sheetsNumber(t.handicapPinsSeries)},
                {"seriesHandicap", sheetsNumber(t.seriesHandicap)}};
    // A team with a sheet but no lane is still written, with lane, opponent and gamesWon all null.
    std::optional<size_t> lane = laneOf(week, sheet.team);
    Json won = lane ? gamesWonOfLane(week, *lane) : Json(nullptr);
    Json out{{"lane", lane ? Json(*lane + 1) : Json(nullptr)},
             {"team", sheet.team + 1},
             {"teamName", cp437ToUtf8(sheet.teamName)},
             {"opponent", lane ? opponent(week, *lane) : Json(nullptr)},
             {"rows", rows},
             {"totals", totals},
             {"gamesWon", won}};
    // The sum exists only beside a list of games, and the key is left out otherwise: games of 1,
    // 0.5 and 0 give 1.5. Neither reader uses it, as it follows from gamesWon.
    if (won.is_array()) out["won"] = won[0].get<double>() + won[1].get<double>() + won[2].get<double>();
    return out;
}

// --- reading back ---

struct NotSheets {
    std::string why;
};

// The check has to come first: the library's [] on a const object does not allow for an absent
// key. A parent that is no object is reported as lacking the name. The reference returned points
// into the parent, which must outlive it.
const Json& at(const Json& parent, const char* name) {
    if (!parent.is_object() || !parent.contains(name)) throw NotSheets{std::string("no \"") + name + "\""};
    return parent[name];
}

// Accepts integers as well as fractions, since sheetsNumber writes 187 for 187.0.
float numberAt(const Json& parent, const char* name) {
    const Json& v = at(parent, name);
    if (!v.is_number()) throw NotSheets{std::string("\"") + name + "\" is not a number"};
    return float(v.get<double>());
}

// What the program holds a team's game total and a list entry in: a number
// past them is no number this program wrote.
bool fitsTotal(double v) { return v >= -32768 && v <= 32767; }
// The upper bound is exclusive because a float cannot hold 2147483647; the nearest one is
// 2147483648, already too large for an int. NaN fails both comparisons. Callers test this before
// the cast, which is undefined outside the range.
bool fitsEntry(float v) { return v >= -2147483648.0f && v < 2147483648.0f; }

// Takes a list of exactly three or throws, so callers may index 0 to 2 unchecked. The wanted type
// sets the rule: bool needs true or false, int16_t needs numbers within fitsTotal, float takes any
// number.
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
            const double value = v[i].get<double>();
            // The range is tested before the cast to a 16-bit number, which is undefined beyond
            // it. A fraction inside the range passes and is cut towards zero, so 187.6 becomes
            // 187, as in QuickWeek.
            if (std::is_integral_v<T> && !fitsTotal(value))
                throw NotSheets{std::string("\"") + name + "\" holds a number past a team's total"};
            out[i] = T(value);
        }
    }
    return out;
}

std::string textAt(const Json& parent, const char* name) {
    const Json& v = at(parent, name);
    if (!v.is_string()) throw NotSheets{std::string("\"") + name + "\" is not a text"};
    return utf8ToCp437(v.get<std::string>());
}

// The file counts teams from 1 and the week from 0, so 1 becomes 0. The range is tested as long
// long, before narrowing to int could change the value. A team written as 3.0 is refused, being no
// integer.
int teamAt(const Json& parent, const char* name) {
    const Json& v = at(parent, name);
    if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > MAX_TEAMS)
        throw NotSheets{std::string("\"") + name + "\" is not a team's number"};
    return int(v.get<long long>()) - 1;
}

// Each lane pair's games of an ended week, from the games won by the team on
// the pair's first lane.
void pairUp(WeekSheets& week, const std::vector<std::optional<std::array<float, 3>>>& won) {
    if (week.ended)
        for (size_t lane = 0; lane + 1 < week.lanes.size(); lane += 2) {
            PairResult pair{week.lanes[lane], week.lanes[lane + 1], {}};
            // The first lane's list alone decides the pair, since the second lane's is its mirror.
            // A list of 1, 0.5, 0 becomes first team, tie, second team; a value other than 1 or 0
            // counts as a tie.
            if (won[lane])
                for (size_t g = 0; g < 3; ++g)
                    pair.games[g] = (*won[lane])[g] == 1   ? GameWinner::firstTeam
                                    : (*won[lane])[g] == 0 ? GameWinner::secondTeam
                                                           : GameWinner::tie;
            // The pair is added even when no list was found for its first lane, because
            // gamesWonOfLane looks pairs up by lane / 2 and a gap would shift the ones after it.
            week.pairs.push_back(pair);
        }
}

WeekSheets readWeek(const Json& doc) {
    // An absent format reads as an empty text and an absent version as 0, so both are refused by
    // the same comparisons as wrong ones. They are tested before the rest so that a foreign file
    // is named as such.
    if (!doc.is_object() || doc.value("format", "") != SHEETS_JSON_FORMAT) throw NotSheets{"not a sheets file"};
    if (doc.value("version", 0) != SHEETS_JSON_VERSION) throw NotSheets{"a version this program does not read"};
    WeekSheets week;
    week.dateBowled = textAt(doc, "dateBowled");
    const Json& ended = at(doc, "ended");
    if (!ended.is_boolean()) throw NotSheets{"\"ended\" is not true or false"};
    week.ended = ended.get<bool>();
    const Json& lanes = at(doc, "lanes");
    if (!lanes.is_array()) throw NotSheets{"\"lanes\" is not a list"};
    // The lanes must be complete before the sheets are read, because laneOf looks each sheet's
    // team up in them. Only the team is taken; the other lane values are not read back.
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
            // Any text but "sub" makes a regular bowler, and subEntry is then neither needed nor
            // checked.
            row.sub = textAt(r, "kind") == "sub";
            if (row.sub) {
                const float entry = numberAt(r, "subEntry");
                if (!fitsEntry(entry)) throw NotSheets{"\"subEntry\" is not a list entry"};
                row.subEntry = int(entry);
            }
            row.handicap = numberAt(r, "handicap");
            row.games = threeAt<float>(r, "games");
            row.blind = threeAt<bool>(r, "blind");
            row.series = numberAt(r, "series");
            sheet.rows.push_back(std::move(row));
        }
        // The totals are taken as written and not added up again from the rows.
        const Json& t = at(s, "totals");
        sheet.totals.scratch = threeAt<int16_t>(t, "scratch");
        sheet.totals.handicapPins = threeAt<float>(t, "handicapPins");
        sheet.totals.withHandicap = threeAt<int16_t>(t, "withHandicap");
        sheet.totals.seriesScratch = numberAt(t, "seriesScratch");
        sheet.totals.handicapPinsSeries = numberAt(t, "handicapPinsSeries");
        sheet.totals.seriesHandicap = numberAt(t, "seriesHandicap");
        // For a team on a lane the key must be there, or `at` throws, but a value that is no list
        // is passed over, such as the null of a week not ended. For a team on no lane the key is
        // not looked at.
        if (std::optional<size_t> lane = laneOf(week, sheet.team); lane && at(s, "gamesWon").is_array())
            won[*lane] = threeAt<float>(s, "gamesWon");
        week.sheets.push_back(std::move(sheet));
    }
    pairUp(week, won);
    return week;
}

// --- the quick reader ---

// Fills the week straight from the parser's events, for a file as this
// program writes it. At anything it is not sure of (a fault, a key twice, a
// shape not written here) it stops, and the document reader above reads the
// text again to say why, so both accept and refuse the same files.
class QuickWeek {
public:
    // Filled piece by piece while the events come, so it holds a whole week only after the parse
    // has succeeded.
    WeekSheets week;
    bool finished = false;

    // A sheet's "gamesWon": wanted only for a team on a lane.
    enum class Won { missing, notList, three, faulty };
    // Says how a sheet's gamesWon turned out, so the verdict can wait until the lanes are known:
    // in the text the sheets may come before them. `sheet` is an index into week.sheets, which
    // grows in step with sheetsRead_.
    std::pair<Won, std::array<float, 3>> wonOf(size_t sheet) const {
        return {sheetsRead_[sheet].won, sheetsRead_[sheet].games};
    }

    bool null() { return scalar(Value::null, 0); }
    bool boolean(bool v) { return scalar(Value::boolean, v ? 1 : 0); }
    // Hands the number on twice, as a double for ordinary fields and as a team number, which is 0
    // outside 1 to MAX_TEAMS. The range is tested before the cast to int.
    bool number_integer(int64_t v) { return number(double(v), v >= 1 && v <= MAX_TEAMS ? int(v) : 0); }
    bool number_unsigned(uint64_t v) { return number(double(v), v >= 1 && v <= MAX_TEAMS ? int(v) : 0); }
    // Bypasses number(), so a team or version written with a fraction part, even 1.0, ends the
    // quick reading.
    bool number_float(double v) { return scalar(Value::floating, v); }
    bool string(std::string_view v);
    bool start_object();
    bool key(std::string_view name);
    bool end_object();
    bool start_array();
    bool end_array();

private:
    enum class Value { null, boolean, integer, floating };
    // The kind of object or list each open frame stands for. `three` is a list of three values,
    // and `skip` is anything nested under a key or value that is not wanted, at any depth.
    enum class In { doc, lanes, lane, sheets, sheet, rows, row, totals, three, skip };
    // The keys read, each object's own.
    enum Key : int {
        // The values are also bit positions in Frame::seen, from 0 for format to 23 for
        // seriesHandicap, so they must stay below the width of unsigned. `none` is negative and
        // must never reach take(), which would shift by it.
        none = -1, format, version, dateBowled, ended, lanes, sheets,  // the file
        team, teamName, rows, totals, gamesWon,                          // a sheet (team also a lane's)
        name, kind, subEntry, handicap, games, blind, series,            // a row
        scratch, handicapPins, withHandicap, seriesScratch, handicapPinsSeries, seriesHandicap  // totals
    };
    // One open object or list. Frames live in a vector, so a reference from top() must not be used
    // after a push, which may move them.
    struct Frame {
        In in;
        unsigned seen = 0;  // the keys met, one bit each
        Key key = none;     // the key whose value comes next
    };
    // Gathers a list while it is open; its values reach their place in threeDone. Once `fits` is
    // false it stays so until the next wanted list opens, so a wrong value anywhere in the list is
    // remembered.
    struct Three {
        std::array<double, 3> values{};
        size_t count = 0;
        bool booleans = false;  // true or false wanted, not numbers
        bool fits = true;
    };
    struct SheetRead {
        Won won = Won::missing;
        std::array<float, 3> games{};
    };
    // Kept until the row closes, because subEntry may come before kind and has to be a number only
    // if the row turns out to be a sub's.
    struct RowRead {
        bool isSub = false;
        bool subEntryIsNumber = false;
        double subEntry = 0;
    };

    std::vector<Frame> stack_;
    Three three_;
    // The key whose list `three_` is gathering. The parent's frame has already dropped it when the
    // list closes.
    Key threeOf_ = none;
    std::vector<SheetRead> sheetsRead_;
    RowRead row_;
    unsigned docSeen_ = 0;

    static bool has(unsigned seen, std::initializer_list<Key> keys) {
        for (Key k : keys)
            if (!(seen & (1u << k))) return false;
        return true;
    }
    Frame& top() { return stack_.back(); }
    // The key's value is taken: false for a key met twice.
    bool take(Key k) {
        Frame& f = top();
        if (f.seen & (1u << k)) return false;
        f.seen |= 1u << k;
        return true;
    }
    bool scalar(Value type, double v);
    bool number(double v, int team);
    bool threeDone();
};

bool QuickWeek::number(double v, int teamNumber) {
    if (!stack_.empty() && top().key == team && (top().in == In::lane || top().in == In::sheet)) {
        if (teamNumber == 0 || !take(team)) return false;
        if (top().in == In::lane) week.lanes.back() = teamNumber - 1;
        else week.sheets.back().team = teamNumber - 1;
        top().key = none;
        return true;
    }
    if (!stack_.empty() && top().in == In::doc && top().key == version) {
        top().key = none;
        // The version arrives through teamNumber, which works only while SHEETS_JSON_VERSION lies
        // within 1 to MAX_TEAMS. A larger one would come as 0 and send every file to the document
        // reader.
        return take(version) && teamNumber == SHEETS_JSON_VERSION;
    }
    return scalar(Value::integer, v);
}

// Returning false here and in the other handlers gives up the quick reading, not the file:
// readWeek then decides.
bool QuickWeek::scalar(Value type, double v) {
    if (stack_.empty()) return false;
    Frame& f = top();
    if (f.in == In::skip) return true;
    if (f.in == In::three) {
        // A value of the wrong type or a fourth value only marks the list. Refusing at once would
        // be too strict, since a bad gamesWon does not matter for a team on no lane.
        const bool fits = three_.booleans ? type == Value::boolean
                                          : type == Value::integer || type == Value::floating;
        if (!fits || three_.count == 3) three_.fits = false;
        else three_.values[three_.count++] = v;
        return true;
    }
    const Key k = f.key;
    f.key = none;
    const bool isNumber = type == Value::integer || type == Value::floating;
    switch (f.in) {
    case In::doc:
        if (k == ended) {
            if (type != Value::boolean || !take(ended)) return false;
            week.ended = v != 0;
            return true;
        }
        // With no key set the value belongs to an unknown name and is passed over. A known key
        // that gets this far has a value of the wrong type.
        return k == none;
    case In::lane:
        return k == none;
    case In::sheet:
        if (k == gamesWon) {
            if (!take(gamesWon)) return false;
            sheetsRead_.back().won = Won::notList;
            return true;
        }
        return k == none;
    case In::row: {
        PostedRow& row = week.sheets.back().rows.back();
        if (k == none) return true;
        if (k == subEntry) {
            if (!take(subEntry)) return false;
            row_.subEntryIsNumber = isNumber;
            row_.subEntry = v;
            return true;
        }
        if (!isNumber || !take(k)) return false;
        if (k == handicap) row.handicap = float(v);
        else if (k == series) row.series = float(v);
        else return false;
        return true;
    }
    case In::totals: {
        SheetTotals& t = week.sheets.back().totals;
        if (k == none) return true;
        if (!isNumber || !take(k)) return false;
        if (k == seriesScratch) t.seriesScratch = float(v);
        else if (k == handicapPinsSeries) t.handicapPinsSeries = float(v);
        else if (k == seriesHandicap) t.seriesHandicap = float(v);
        else return false;
        return true;
    }
    default:
        return false;  // a value alone in one of the lists
    }
}

bool QuickWeek::string(std::string_view v) {
    if (stack_.empty()) return false;
    Frame& f = top();
    if (f.in == In::skip) return true;
    if (f.in == In::three) {
        three_.fits = false;
        return true;
    }
    const Key k = f.key;
    f.key = none;
    // Text under an unknown key is passed over, but a bare text inside lanes, sheets or rows
    // stands where an object belongs and is refused.
    if (k == none) return f.in == In::doc || f.in == In::lane || f.in == In::sheet || f.in == In::row ||
                          f.in == In::totals;
    // The key counts as met but subEntryIsNumber stays false, so end_object refuses the row only
    // if it is a sub's.
    if (k == subEntry && f.in == In::row) return take(subEntry);
    if (k == gamesWon && f.in == In::sheet) {
        if (!take(gamesWon)) return false;
        sheetsRead_.back().won = Won::notList;
        return true;
    }
    if (!take(k)) return false;
    switch (k) {
    case format: return v == SHEETS_JSON_FORMAT;
    case dateBowled: week.dateBowled = utf8ToCp437(std::string(v)); return true;
    case teamName: week.sheets.back().teamName = utf8ToCp437(std::string(v)); return true;
    case name: week.sheets.back().rows.back().name = utf8ToCp437(std::string(v)); return true;
    case kind: row_.isSub = utf8ToCp437(std::string(v)) == "sub"; return true;
    default: return false;
    }
}

bool QuickWeek::start_object() {
    if (stack_.empty()) {
        if (finished) return false;
        stack_.push_back({In::doc});
        return true;
    }
    Frame& f = top();
    switch (f.in) {
    case In::skip: stack_.push_back({In::skip}); return true;
    case In::three: three_.fits = false; stack_.push_back({In::skip}); return true;
    // The -1 holds the lane's place until its team comes; end_object refuses a lane that never got
    // one.
    case In::lanes: week.lanes.push_back(-1); stack_.push_back({In::lane}); return true;
    case In::sheets:
        // Both lists grow together, so one index names the same sheet in week.sheets and
        // sheetsRead_.
        week.sheets.emplace_back();
        sheetsRead_.emplace_back();
        stack_.push_back({In::sheet});
        return true;
    case In::rows:
        week.sheets.back().rows.emplace_back();
        // Without this reset a sub's row lacking subEntry would take the number of the row before
        // it.
        row_ = {};
        stack_.push_back({In::row});
        return true;
    default: break;
    }
    const Key k = f.key;
    f.key = none;
    if (k == none) {
        stack_.push_back({In::skip});
        return true;
    }
    if (k == subEntry && f.in == In::row) return take(subEntry) && (stack_.push_back({In::skip}), true);
    if (k == gamesWon && f.in == In::sheet) {
        if (!take(gamesWon)) return false;
        sheetsRead_.back().won = Won::notList;
        stack_.push_back({In::skip});
        return true;
    }
    if (k == totals && f.in == In::sheet) return take(totals) && (stack_.push_back({In::totals}), true);
    return false;
}

bool QuickWeek::key(std::string_view text) {
    Frame& f = top();
    if (f.in == In::skip) return true;
    // Compared as words of known length: the keys come by the hundred thousand.
    auto is = [&]<size_t N>(const char (&known)[N]) {
        // N counts the literal's closing zero, so "team" has an N of 5 and matches texts of 4
        // bytes.
        return text.size() == N - 1 && std::memcmp(text.data(), known, N - 1) == 0;
    };
    Key k = none;
    switch (f.in) {
    case In::doc:
        k = is("format") ? format : is("version") ? version : is("dateBowled") ? dateBowled
            : is("ended") ? ended : is("lanes") ? lanes : is("sheets") ? sheets : none;
        break;
    case In::lane: k = is("team") ? team : none; break;
    case In::sheet:
        k = is("team") ? team : is("teamName") ? teamName : is("rows") ? rows : is("totals") ? totals
            : is("gamesWon") ? gamesWon : none;
        break;
    case In::row:
        // Sorted by length first, so a new row key must go under the case of its own length. The
        // written key "row" has 3 letters and falls to the default, which passes its value over.
        switch (text.size()) {
        case 4: k = is("name") ? name : is("kind") ? kind : none; break;
        case 5: k = is("games") ? games : is("blind") ? blind : none; break;
        case 6: k = is("series") ? series : none; break;
        case 8: k = is("subEntry") ? subEntry : is("handicap") ? handicap : none; break;
        default: break;
        }
        break;
    case In::totals:
        k = is("scratch") ? scratch : is("handicapPins") ? handicapPins : is("withHandicap") ? withHandicap
            : is("seriesScratch") ? seriesScratch : is("handicapPinsSeries") ? handicapPinsSeries
            : is("seriesHandicap") ? seriesHandicap : none;
        break;
    default: return false;
    }
    // An unknown name leaves `none` here, and the handlers then pass its value over, just as
    // readWeek ignores keys it does not ask for.
    f.key = k;
    return true;
}

bool QuickWeek::end_object() {
    // A copy, because pop_back destroys the frame while its `seen` is still needed.
    const Frame f = top();
    stack_.pop_back();
    switch (f.in) {
    case In::skip: return true;
    case In::doc:
        finished = true;
        docSeen_ = f.seen;
        return has(f.seen, {format, version, dateBowled, ended, lanes, sheets});
    case In::lane: return has(f.seen, {team});
    // gamesWon is not demanded here, as only a team on a lane needs it; quickWeek checks that at
    // the end.
    case In::sheet: return has(f.seen, {team, teamName, rows, totals});
    case In::row: {
        if (!has(f.seen, {name, kind, handicap, games, blind, series})) return false;
        if (!row_.isSub) return true;
        if (!row_.subEntryIsNumber || !fitsEntry(float(row_.subEntry))) return false;
        PostedRow& row = week.sheets.back().rows.back();
        row.sub = true;
        // The detour through float matches numberAt, so both readers give the same entry: 16777217
        // becomes 16777216 in either.
        row.subEntry = int(float(row_.subEntry));
        return true;
    }
    case In::totals:
        return has(f.seen, {scratch, handicapPins, withHandicap, seriesScratch, handicapPinsSeries, seriesHandicap});
    default: return false;
    }
}

bool QuickWeek::start_array() {
    if (stack_.empty()) return false;
    Frame& f = top();
    if (f.in == In::skip || f.in == In::three) {
        // Under a skipped value this changes nothing that counts, since `three_` is set afresh
        // when the next wanted list opens.
        three_.fits = false;
        stack_.push_back({In::skip});
        return true;
    }
    const Key k = f.key;
    f.key = none;
    if (k == none) {
        // A list inside lanes, sheets or rows stands where an object belongs, so it is refused;
        // under an unknown key it is skipped.
        if (f.in == In::lanes || f.in == In::sheets || f.in == In::rows) return false;
        stack_.push_back({In::skip});
        return true;
    }
    if (k == subEntry && f.in == In::row) return take(subEntry) && (stack_.push_back({In::skip}), true);
    if (!take(k)) return false;
    switch (k) {
    case lanes: stack_.push_back({In::lanes}); return true;
    case sheets: stack_.push_back({In::sheets}); return true;
    case rows: stack_.push_back({In::rows}); return true;
    case gamesWon: case games: case blind: case scratch: case handicapPins: case withHandicap:
        three_ = {};
        three_.booleans = k == blind;
        threeOf_ = k;
        stack_.push_back({In::three});
        return true;
    default: return false;
    }
}

bool QuickWeek::end_array() {
    const In in = top().in;
    stack_.pop_back();
    // The lists of lanes, sheets and rows were filled as their objects came and may be empty.
    if (in != In::three) return true;
    return threeDone();
}

bool QuickWeek::threeDone() {
    const bool fits = three_.fits && three_.count == 3;
    const auto& v = three_.values;
    if (threeOf_ == gamesWon) {
        SheetRead& s = sheetsRead_.back();
        // A bad gamesWon is noted rather than refused. The games are copied even then, but
        // quickWeek uses them only in the state `three`.
        s.won = fits ? Won::three : Won::faulty;
        for (size_t i = 0; i < 3; ++i) s.games[i] = float(v[i]);
        return true;
    }
    if (!fits) return false;
    // All three are tested before the loop casts them to 16 bits, as threeAt does.
    if ((threeOf_ == scratch || threeOf_ == withHandicap) && !(fitsTotal(v[0]) && fitsTotal(v[1]) && fitsTotal(v[2])))
        return false;
    PostedSheet& sheet = week.sheets.back();
    for (size_t i = 0; i < 3; ++i) {
        switch (threeOf_) {
        case games: sheet.rows.back().games[i] = float(v[i]); break;
        case blind: sheet.rows.back().blind[i] = v[i] != 0; break;
        case scratch: sheet.totals.scratch[i] = int16_t(v[i]); break;
        case handicapPins: sheet.totals.handicapPins[i] = float(v[i]); break;
        case withHandicap: sheet.totals.withHandicap[i] = int16_t(v[i]); break;
        default: return false;
        }
    }
    return true;
}

// The week read by QuickWeek; none when the text is to be read again by the
// document reader.
std::optional<WeekSheets> quickWeek(const std::string& json) {
    QuickWeek reader;
    if (!readJsonEvents(json, reader)) return std::nullopt;
    WeekSheets& week = reader.week;
    std::vector<std::optional<std::array<float, 3>>> won(week.lanes.size());
    for (size_t i = 0; i < week.sheets.size(); ++i) {
        std::optional<size_t> lane = laneOf(week, week.sheets[i].team);
        // A team on no lane may have a bad gamesWon or none at all, as in readWeek.
        if (!lane) continue;
        const auto [state, games] = reader.wonOf(i);
        if (state == QuickWeek::Won::missing || state == QuickWeek::Won::faulty) return std::nullopt;
        if (state == QuickWeek::Won::three) won[*lane] = games;
    }
    pairUp(week, won);
    // `week` is a reference into the local reader, so returning it plainly would copy the whole
    // week; the move avoids that.
    return std::move(week);
}

}  // namespace

std::string sheetsFileName(const std::string& leagueFileName) {
    std::string base = leagueFileName;
    // The length test keeps size() - 4 from wrapping round on a short name. Only the tail is
    // raised to capitals, so "jan19.lgd" gives "jan19.sheets.json", and another ending stays:
    // "JAN19.OLD" gives "JAN19.OLD.sheets.json".
    if (base.size() >= 4) {
        std::string tail = base.substr(base.size() - 4);
        for (char& c : tail)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (tail == ".LGD") base.resize(base.size() - 4);
    }
    return base + ".sheets.json";
}

// dump throws on text that is not UTF-8, which is why the names pass through cp437ToUtf8 on their
// way into the document.
std::string weekSheetsJson(const WeekSheets& week, const League& league, const std::string& leagueFileName) {
    return weekSheetsDocument(week, league, leagueFileName).dump(2) + "\n";
}

// Keys keep the order in which they are put in. A lane's team name is looked up in the league,
// while a sheet's comes from the posted sheet itself.
Json weekSheetsDocument(const WeekSheets& week, const League& league, const std::string& leagueFileName) {
    Json lanes = Json::array();
    for (size_t lane = 0; lane < week.lanes.size(); ++lane)
        lanes.push_back({{"lane", lane + 1},
                         {"team", week.lanes[lane] + 1},
                         {"teamName", cp437ToUtf8(teamNameOf(league, week.lanes[lane]))},
                         {"opponent", opponent(week, lane)}});
    Json sheets = Json::array();
    for (const PostedSheet& sheet : week.sheets) sheets.push_back(sheetJson(week, sheet));
    // For a name without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name
    // is kept. A name like "league/JAN19.LGD" is cut to "JAN19.LGD".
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

// The quick way gives no reason when it fails, so the text is read a second time to find one.
// `why` is left untouched when a week is returned.
std::optional<WeekSheets> weekSheetsFromJson(const std::string& json, std::string& why) {
    if (std::optional<WeekSheets> week = quickWeek(json)) return week;
    return weekSheetsFromJsonDocument(json, why);
}

std::optional<WeekSheets> weekSheetsFromJsonDocument(const std::string& json, std::string& why) {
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
    // A week not held also returns 0, so 0 alone does not tell that a file was written.
    if (!week.held()) return 0;
    return files.writeFileAtomic(sheetsFileName(leagueFileName), weekSheetsJson(week, league, leagueFileName));
}

}  // namespace tenpin
