// SPDX-License-Identifier: MIT
#include "output/json_league.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "output/league_facts.hpp"
#include "platform/cp437.hpp"
#include "rules/average_rules.hpp"
#include "rules/standings.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

using Json = nlohmann::ordered_json;

// --- texts: code page 437 bytes as their characters, byte 0 as U+0000 so
// that every byte comes back ---

Json text(const std::string& cp437Text) {
    std::string out;
    size_t from = 0;
    // The loop runs one step past the last byte so that the end closes the last piece just as a
    // byte 0 does. "A", byte 0, "B" is converted as "A", then a zero character, then "B"; an empty
    // text is one empty piece.
    for (size_t i = 0; i <= cp437Text.size(); ++i)
        if (i == cp437Text.size() || cp437Text[i] == '\0') {
            out += cp437ToUtf8(cp437Text.substr(from, i - from));
            if (i < cp437Text.size()) out += '\0';
            from = i + 1;
        }
    return Json(out);
}

// The code page 437 bytes of a UTF-8 text; none when a character has no byte.
std::optional<std::string> cp437Of(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length of the character, and the mask on the next line keeps its
        // payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. C3 A9 has length 2, so
        // C3 leaves 3, and 3 shifted by 6 joined with 0x29 is U+00E9.
        int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t ch = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The second bound stops a character cut off by the end of the text from reading past it.
        // The step below may then carry i beyond the size, which ends the outer loop.
        for (int k = 1; k < length && i + size_t(k) < utf8.size(); ++k)
            ch = (ch << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
        i += size_t(length);
        // Byte 0, and the control bytes that stand for themselves in UTF-8.
        if (ch == 0 || ch == '\t' || ch == '\n' || ch == '\f' || ch == '\r') {
            out += char(ch);
            continue;
        }
        int byte = unicodeToCp437(ch);
        if (byte < 0) return std::nullopt;
        out += char(byte);
    }
    return out;
}

// --- numbers ---

// A stored number: whole as an integer, else the shortest decimal that reads
// back to the same single-precision value.
Json number(float value) {
    // Minus zero would pass the whole-number test below and lose its sign as an integer, so it
    // goes out as a floating-point value.
    if (value == 0 && std::signbit(value)) return Json(-0.0);
    // The bound keeps the cast within long long; larger whole values take the decimal path below.
    if (value == std::trunc(value) && std::fabs(value) < 1e15f) return Json(static_cast<long long>(value));
    char buffer[32];
    // Printing the float itself gives its shortest digits, and reading those as a double keeps
    // them short in the JSON. The float 0.1 becomes "0.1" and then the double 0.1, where a direct
    // widening would show 0.10000000149011612.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, end, shortest);
    return Json(shortest);
}

// Takes a double as it is, without the detour through single precision that number() makes. The
// handicap factor uses it, and the reader takes that field back with real() rather than single().
Json number64(double value) {
    return Json(value);
}

// --- codes and their meanings ---

Json coded(Json code, const std::string& meaning) {
    // The reader takes only "code" from such a pair and ignores "meaning", so the wording has no
    // effect on the league that is read back. The code must therefore be the stored value, even
    // where it is out of the ordinary.
    return Json{{"code", std::move(code)}, {"meaning", meaning}};
}

const char* const COLOUR_NAMES[16] = {"black",      "blue",        "green",      "cyan",
                                      "red",        "magenta",     "brown",      "light grey",
                                      "dark grey",  "light blue",  "light green", "light cyan",
                                      "light red",  "light magenta", "yellow",   "white"};

// The range test guards the table: codes such as -1 or 16 get the words "not a colour" but are
// still written, so the value survives the round trip.
Json colour(int16_t code) {
    return coded(code, code >= 0 && code < 16 ? COLOUR_NAMES[code] : "not a colour");
}

// The comparison is exact: a lower-case "y", an empty text or any other text counts as no page
// eject, while the text itself is written unchanged.
Json pageEject(const League& league) {
    return coded(text(league.pageEject), league.pageEject == "Y" ? "a page eject after the standing sheet"
                                                                 : "no page eject after the standing sheet");
}

// Words for the stored code alone, whatever the league's keep period. averageModeName, used for
// the opened values, also asks the league: there a 0 is "undecided" only while a keep period is
// on.
std::string averageModeStored(float mode) {
    if (mode == 0) return "undecided";
    if (mode == 1) return "calculate";
    if (mode == 2) return "keep";
    return "calculate (not a mode setup writes)";
}

// sexName is empty for every code but 1 and 2, so a 0 and a stray 3 both read "not asked" beside
// their own code.
Json sex(float code) {
    std::string name = sexName(code);
    return coded(number(code), name.empty() ? "not asked" : name);
}

// --- the derived values, as opening the league works them out ---

Json opened(const League& league, float average, float mode, float handicap) {
    // The arguments must come from the league after the averages pass, not from the stored one.
    // The reader does not take this object back.
    return Json{{"average", number(average)},
                {"averageMode", averageModeName(league, mode)},
                {"handicap", number(handicap)}};
}

// Walks the stored league and its worked-out copy side by side with the same indexes, so both must
// hold the same teams in the same slots. Teams count from 0 in memory and bowlers from 1, but
// "number" and "position" both start at 1, and the reader insists on them.
Json teams(const League& stored, const League& open) {
    Json list = Json::array();
    for (int t = 0; t < teamCount(stored); ++t) {
        const Team& team = stored.teams[t];
        Json bowlers = Json::array();
        for (int p = 1; p <= positionCount(stored); ++p) {
            const Bowler& b = team.bowlers[p];
            const Bowler& o = open.teams[t].bowlers[p];
            bowlers.push_back({{"position", p},
                               {"name", text(b.name)},
                               {"average", number(b.average)},
                               {"gamesBowled", number(b.gamesBowled)},
                               {"totalPins", number(b.totalPins)},
                               {"averageMode", coded(number(b.averageMode), averageModeStored(b.averageMode))},
                               {"sex", sex(b.sex)},
                               {"opened", opened(open, o.average, o.averageMode, o.handicapCopy)}});
        }
        list.push_back({{"number", t + 1},
                        {"name", text(team.name)},
                        {"grandTotal", number(team.grandTotal)},
                        {"gamesBowled", number(team.gamesBowled)},
                        {"gamesWon", number(team.gamesWon)},
                        {"bowlers", bowlers}});
    }
    return list;
}

// The length comes from subsInUse, which readSubs also uses to work out how many entries it
// expects. Slots count from 1, so the first sub is subs[1].
Json subs(const League& stored, const League& open) {
    Json list = Json::array();
    for (int s = 1; s <= subsInUse(stored); ++s) {
        const Sub& sub = stored.subs[s];
        const Sub& o = open.subs[s];
        list.push_back({{"number", s},
                        {"name", text(sub.name)},
                        {"average", number(sub.average)},
                        {"gamesBowled", number(sub.gamesBowled)},
                        {"totalPins", number(sub.totalPins)},
                        {"spareNumber", number(sub.spareNumber)},
                        {"averageMode", coded(number(sub.averageMode), averageModeStored(sub.averageMode))},
                        {"opened", opened(open, o.average, o.averageMode, o.handicapCopy)}});
    }
    return list;
}

// The flat table in storage order, and the one readHighGames restores. highGames() below shows
// some or all of the same entries again by group.
Json highGameTable(const League& league) {
    Json list = Json::array();
    for (int i = 1; i <= HIGH_GAME_ENTRIES; ++i)
        list.push_back({{"entry", i},
                        {"name", text(league.highGames[i].highGameName)},
                        {"score", league.highGames[i].highGameScore}});
    return list;
}

// A view for readers of the JSON, which LeagueReader ignores: editing a score here changes nothing
// in the league read back. The groups and their records depend on whether the league is mixed and
// has handicaps.
Json highGames(const League& league) {
    Json groups = Json::array();
    for (const HighGameGroup& group : highGameGroups(league)) {
        Json records = Json::array();
        for (const HighGameRecord& record : group.records) {
            Json places = Json::array();
            for (int place = 1; place <= 3; ++place) {
                // A record's first entry is its first place, so a record starting at 13 has its
                // places in entries 13, 14 and 15. "entry" carries that number to match it with
                // the flat table.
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

// standingsOrder gives team indexes from 0, so index 4 is written as team 5. Places simply count
// up the rows, so no two teams share one, and a team without games has a null average instead of a
// division by zero.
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
// --- reading the JSON back ---

// A refusal: the path of the field and why.
struct Refused {
    std::string path, reason;
};

// Checks and copies in one pass, building the path of each field on the way so that a refusal can
// name it. The first problem throws Refused and leaves `league` half filled, so it may be used
// only after read() returns. The document is held by reference and must outlive the reader.
class LeagueReader {
   public:
    explicit LeagueReader(const Json& doc) : doc_(doc) {}

    League league;

    // Single values come first because the lists depend on them: readSubs needs subCount, and
    // readTeams needs lastTeam and bowlersPerTeam. Fields that are not asked for, such as "file",
    // "highGames" and "standings", are passed over without complaint.
    void read() {
        object(doc_, "");
        const Json& format = field(doc_, "", "format");
        if (!format.is_string() || format.get<std::string>() != LEAGUE_JSON_FORMAT)
            refuse("/format", std::string("not \"") + LEAGUE_JSON_FORMAT + "\"");
        // Testing the kind first keeps get from being asked for a number it cannot give. A version
        // written as 1.0 is a floating-point value and is refused.
        const Json& version = field(doc_, "", "version");
        if (!version.is_number_integer() || version.get<long long>() != LEAGUE_JSON_VERSION)
            refuse("/version", "not a version this program reads (" + std::to_string(LEAGUE_JSON_VERSION) + ")");

        league.pageEject = headingText(field(field(doc_, "", "pageEject"), "/pageEject", "code"), "/pageEject/code");
        league.leagueName = headingText(field(doc_, "", "leagueName"), "/leagueName");
        league.leaguePresident = headingText(field(doc_, "", "leaguePresident"), "/leaguePresident");
        league.leagueSecretary = headingText(field(doc_, "", "leagueSecretary"), "/leagueSecretary");
        league.association = headingText(field(doc_, "", "association"), "/association");
        league.dateBowled = headingText(field(doc_, "", "dateBowled"), "/dateBowled");

        league.handicapFactor = real(field(doc_, "", "handicapFactor"), "/handicapFactor");
        league.handicapBase = integer(field(doc_, "", "handicapBase"), "/handicapBase");
        league.lastTeam = integer(field(doc_, "", "lastTeam"), "/lastTeam");
        // lastTeam is the index of the last team, so 0 means one team and a league without teams
        // is refused. This check also keeps readTeams within the teams array.
        if (league.lastTeam < 0 || league.lastTeam >= MAX_TEAMS)
            refuse("/lastTeam", "a league has teams 0 to " + std::to_string(MAX_TEAMS - 1));
        league.bowlersPerTeam = integer(field(doc_, "", "bowlersPerTeam"), "/bowlersPerTeam");
        if (league.bowlersPerTeam < 0 || league.bowlersPerTeam > MAX_BOWLERS)
            refuse("/bowlersPerTeam", "a team has 0 to " + std::to_string(MAX_BOWLERS) + " bowlers");
        league.subCount = single(field(doc_, "", "subCount"), "/subCount");
        // Only the rounded count is checked; the field keeps its fraction, so 2.5 is tested as 2
        // and stored as 2.5. The negated test would refuse a NaN as well.
        double subs = roundHalfEven(league.subCount);
        if (!(subs >= 0 && subs <= MAX_SUBS))
            refuse("/subCount", "the substitute list holds 0 to " + std::to_string(MAX_SUBS));
        // Codes are checked for their type's range only, not for a known meaning, so an odd code
        // that was written out can be read back.
        league.foreColour = integer(codeOf("/foreColour"), "/foreColour/code");
        league.backColour = integer(codeOf("/backColour"), "/backColour/code");
        league.keepAverageOn = integer(codeOf("/keepAverageOn"), "/keepAverageOn/code");
        league.mixed = integer(codeOf("/mixed"), "/mixed/code");
        league.keepAverageGames = single(field(doc_, "", "keepAverageGames"), "/keepAverageGames");
        league.leagueKind = single(codeOf("/leagueKind"), "/leagueKind/code");

        // These come last, once the counts above have been read and checked.
        readHighGames();
        readSubs();
        readTeams();
    }

   private:
    // Throwing lets the helpers below go on as if each check had held; leagueFromJson catches the
    // exception and turns it into a result.
    [[noreturn]] static void refuse(const std::string& path, const std::string& reason) {
        throw Refused{path, reason};
    }

    static void object(const Json& value, const std::string& path) {
        if (!value.is_object()) refuse(path.empty() ? "/" : path, "not an object");
    }

    // Checks the parent before searching it, so callers can nest calls without testing each level.
    // The reference points into the document. A field that is present but null passes here and
    // fails in the type check that follows.
    static const Json& field(const Json& parent, const std::string& path, const char* name) {
        object(parent, path);
        auto it = parent.find(name);
        if (it == parent.end()) refuse(path + "/" + name, "missing");
        return *it;
    }

    // Skips the leading slash to get the field's name, "/mixed" giving "mixed", so the path must
    // name a top-level field.
    const Json& codeOf(const std::string& path) { return field(field(doc_, "", path.c_str() + 1), path, "code"); }

    // The length must match exactly, neither more nor fewer, since the callers index up to it
    // without further checks. With subCount 3 and two subs the reason reads "2 entries where
    // subCount says 3".
    static const Json& list(const Json& value, const std::string& path, size_t size, const std::string& why) {
        if (!value.is_array()) refuse(path, "not an array");
        if (value.size() != size)
            refuse(path, std::to_string(value.size()) + " entries where " + why + " says " + std::to_string(size));
        return value;
    }

    static std::string textOf(const Json& value, const std::string& path) {
        if (!value.is_string()) refuse(path, "not a text");
        std::optional<std::string> bytes = cp437Of(value.get<std::string>());
        if (!bytes) refuse(path, "a character code page 437 does not have");
        // cp437Of lets a line feed through as its own byte, so it has to be stopped here; it would
        // split one text into two lines.
        if (bytes->find('\n') != std::string::npos) refuse(path, "a line end: a text is one line of the file");
        return *bytes;
    }

    // A text of its own line: the reader drops blanks in front of it.
    static std::string lineText(const Json& value, const std::string& path) {
        std::string bytes = textOf(value, path);
        // Only a blank at the front is refused; blanks inside or at the end pass, and so does an
        // empty text.
        if (!bytes.empty() && bytes.front() == ' ') refuse(path, "starts with a blank, which the file cannot keep");
        return bytes;
    }

    // A text of the first line, where commas part the texts.
    static std::string headingText(const Json& value, const std::string& path) {
        // Used for the heading texts only. Names of teams, bowlers, subs and high games go through
        // lineText and may contain commas.
        std::string bytes = lineText(value, path);
        if (bytes.find(',') != std::string::npos) refuse(path, "a comma, which parts the texts of the file's first line");
        return bytes;
    }

    static double real(const Json& value, const std::string& path) {
        if (!value.is_number()) refuse(path, "not a number");
        double v = value.get<double>();
        if (!std::isfinite(v)) refuse(path, "not a finite number");
        return v;
    }

    static float single(const Json& value, const std::string& path) {
        double v = real(value, path);
        // Tested before the cast, because converting a double beyond the float range is undefined.
        // Smaller values are rounded to the nearest float, which restores what number() wrote.
        if (std::fabs(v) > std::numeric_limits<float>::max()) refuse(path, "beyond the largest number the file holds");
        return float(v);
    }

    static int16_t integer(const Json& value, const std::string& path) {
        if (!value.is_number_integer()) refuse(path, "not a whole number");
        // A large unsigned value would turn negative in the cast: 18446744073709551615 would
        // become -1 and pass the range test. Capping it at 1048576 first keeps it positive and out
        // of range, so it is refused.
        long long v = value.is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                                       value.get<unsigned long long>(), 1u << 20))
                                                 : value.get<long long>();
        if (v < -32768 || v > 32767) refuse(path, "outside -32768 to 32767");
        return int16_t(v);
    }

    // Ties each entry to its slot: entries that were swapped or renumbered by hand are refused
    // instead of landing on another team, bowler or sub.
    static void numbered(const Json& record, const std::string& path, const char* name, size_t expected) {
        const Json& n = field(record, path, name);
        if (!n.is_number_integer() || n.get<long long>() != static_cast<long long>(expected))
            refuse(path + "/" + name, "not " + std::to_string(expected) + ", its place in the list");
    }

    void readHighGames() {
        const Json& entries = list(field(doc_, "", "highGameTable"), "/highGameTable", HIGH_GAME_ENTRIES,
                                   "the high-game table");
        for (int i = 1; i <= HIGH_GAME_ENTRIES; ++i) {
            // Paths count array elements from 0 while the table counts from 1, so entry 13 is at
            // /highGameTable/12.
            const std::string path = "/highGameTable/" + std::to_string(i - 1);
            const Json& e = entries[size_t(i - 1)];
            numbered(e, path, "entry", size_t(i));
            league.highGames[i].highGameName = lineText(field(e, path, "name"), path + "/name");
            league.highGames[i].highGameScore = integer(field(e, path, "score"), path + "/score");
        }
    }

    void readSubs() {
        // Relies on the subCount that read() has already checked. Slots beyond the count keep the
        // values of a new League.
        const size_t count = size_t(subsInUse(league));
        const Json& entries = list(field(doc_, "", "subs"), "/subs", count, "subCount");
        for (size_t s = 1; s <= count; ++s) {
            const std::string path = "/subs/" + std::to_string(s - 1);
            const Json& e = entries[s - 1];
            numbered(e, path, "number", s);
            Sub& sub = league.subs[s];
            sub.name = lineText(field(e, path, "name"), path + "/name");
            sub.average = single(field(e, path, "average"), path + "/average");
            sub.gamesBowled = single(field(e, path, "gamesBowled"), path + "/gamesBowled");
            sub.totalPins = single(field(e, path, "totalPins"), path + "/totalPins");
            sub.spareNumber = single(field(e, path, "spareNumber"), path + "/spareNumber");
            sub.averageMode = single(field(field(e, path, "averageMode"), path + "/averageMode", "code"),
                                     path + "/averageMode/code");
        }
    }

    void readTeams() {
        // One more than the last index: lastTeam 7 asks for eight teams, numbered 1 to 8 and
        // stored in slots 0 to 7.
        const size_t count = size_t(league.lastTeam + 1);
        const Json& entries = list(field(doc_, "", "teams"), "/teams", count, "lastTeam");
        for (size_t t = 0; t < count; ++t) {
            const std::string path = "/teams/" + std::to_string(t);
            const Json& e = entries[t];
            numbered(e, path, "number", t + 1);
            Team& team = league.teams[t];
            team.name = lineText(field(e, path, "name"), path + "/name");
            team.grandTotal = single(field(e, path, "grandTotal"), path + "/grandTotal");
            team.gamesBowled = single(field(e, path, "gamesBowled"), path + "/gamesBowled");
            team.gamesWon = single(field(e, path, "gamesWon"), path + "/gamesWon");
            const Json& bowlers = list(field(e, path, "bowlers"), path + "/bowlers", size_t(league.bowlersPerTeam),
                                       "bowlersPerTeam");
            for (size_t p = 1; p <= size_t(league.bowlersPerTeam); ++p) {
                // The path counts from 0 and positions from 1, so /teams/2/bowlers/0 is position 1
                // of the team numbered 3.
                const std::string at = path + "/bowlers/" + std::to_string(p - 1);
                const Json& b = bowlers[p - 1];
                numbered(b, at, "position", p);
                Bowler& bowler = team.bowlers[p];
                bowler.name = lineText(field(b, at, "name"), at + "/name");
                bowler.average = single(field(b, at, "average"), at + "/average");
                bowler.gamesBowled = single(field(b, at, "gamesBowled"), at + "/gamesBowled");
                bowler.totalPins = single(field(b, at, "totalPins"), at + "/totalPins");
                bowler.averageMode =
                    single(field(field(b, at, "averageMode"), at + "/averageMode", "code"), at + "/averageMode/code");
                bowler.sex = single(field(field(b, at, "sex"), at + "/sex", "code"), at + "/sex/code");
            }
        }
    }

    const Json& doc_;
};

}  // namespace

// Keys keep the order in which they are set here, since the document is an ordered_json; moving a
// statement moves the field in the output.
Json leagueJsonDocument(const League& league, const std::string& fileName) {
    // The averages pass changes the league it is given, so it works on a copy. Stored fields below
    // come from `league`; the opened values, the high games by group and the standings come from
    // `open`.
    League open = league;
    workOutAllAverages(open);
    Json doc;
    doc["format"] = LEAGUE_JSON_FORMAT;
    doc["version"] = LEAGUE_JSON_VERSION;
    doc["file"] = text(fileName);
    doc["pageEject"] = pageEject(league);
    doc["leagueName"] = text(league.leagueName);
    doc["leaguePresident"] = text(league.leaguePresident);
    doc["leagueSecretary"] = text(league.leagueSecretary);
    doc["association"] = text(league.association);
    doc["dateBowled"] = text(league.dateBowled);
    doc["handicapFactor"] = number64(league.handicapFactor);
    doc["handicapBase"] = league.handicapBase;
    doc["lastTeam"] = league.lastTeam;
    doc["bowlersPerTeam"] = league.bowlersPerTeam;
    doc["subCount"] = number(league.subCount);
    doc["foreColour"] = colour(league.foreColour);
    doc["backColour"] = colour(league.backColour);
    // The words follow the league's own rule functions rather than a test of the code here, so
    // they agree with how the rest of the output treats the league.
    doc["keepAverageOn"] = coded(league.keepAverageOn, keepPeriodOn(league) ? "games kept" : "no games kept");
    doc["mixed"] = coded(league.mixed, isMixedLeague(league) ? "mixed" : "not mixed");
    doc["keepAverageGames"] = number(league.keepAverageGames);
    doc["leagueKind"] = coded(number(league.leagueKind), isHandicapLeague(league) ? "handicap" : "scratch");
    doc["highGameTable"] = highGameTable(league);
    doc["subs"] = subs(league, open);
    doc["teams"] = teams(league, open);
    doc["highGames"] = highGames(open);
    doc["standings"] = standings(open);
    return doc;
}

// dump throws on a string that is not valid UTF-8, so each league text has to go through text()
// before it reaches the document.
std::string leagueJson(const League& league, const std::string& fileName) {
    return leagueJsonDocument(league, fileName).dump(2) + "\n";
}

Json jsonText(const std::string& cp437Text) {
    return text(cp437Text);
}

std::optional<std::string> cp437OfJsonText(const std::string& utf8) {
    return cp437Of(utf8);
}

// Does not throw for a document it cannot accept: the result holds either a league with empty path
// and reason, or no league and both of them filled. A partly read league is dropped with the
// reader.
LeagueFromJson leagueFromJson(const Json& doc) {
    try {
        LeagueReader reader(doc);
        reader.read();
        return {reader.league, "", ""};
    } catch (const Refused& r) {
        return {std::nullopt, r.path, r.reason};
    } catch (const Json::exception& e) {
        // An error raised by the JSON library itself carries no field path of ours, so the root
        // stands in for it.
        return {std::nullopt, "/", e.what()};
    }
}

}  // namespace tenpin
