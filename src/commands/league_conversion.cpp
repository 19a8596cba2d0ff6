// SPDX-License-Identifier: MIT
#include "commands/league_conversion.hpp"

#include <vector>

#include "league/league_file.hpp"
#include "output/json_league.hpp"

namespace tenpin {

namespace {

using Json = nlohmann::ordered_json;

Json text(const std::string& cp437Text) {
    return jsonText(cp437Text);
}

std::optional<std::string> cp437Of(const std::string& utf8) {
    return cp437OfJsonText(utf8);
}

// A refusal: the path of the field and why.
struct Refused {
    // Thrown from the depths of withFileText and turned by leagueFileFromJson into its returned
    // path and reason. The path counts array entries from 0, as in "/fileText/lines/0/end", while
    // the "line" value inside an entry counts from 1.
    std::string path, reason;
};


struct FileLine {
    std::string text;  // without its end; a CR before the LF belongs to the end
    std::string end;   // "\r\n", "\n" or "" (the last line without one)
};

// The first `count` lines of `bytes` and what follows them.
std::vector<FileLine> splitLines(const std::string& bytes, size_t count, std::string& after) {
    // A `count` of npos takes every line and leaves `after` empty. A final line end opens no
    // further empty line: "a\r\nb\n" gives "a" with CRLF and "b" with LF. Text and end joined
    // again give back the same bytes, which withFileText relies on.
    std::vector<FileLine> lines;
    size_t pos = 0;
    while (lines.size() < count && pos < bytes.size()) {
        size_t lf = bytes.find('\n', pos);
        FileLine line;
        if (lf == std::string::npos) {
            line.text = bytes.substr(pos);
            pos = bytes.size();
        } else {
            line.text = bytes.substr(pos, lf - pos);
            line.end = "\n";
            if (!line.text.empty() && line.text.back() == '\r') {
                line.text.pop_back();
                line.end = "\r\n";
            }
            pos = lf + 1;
        }
        lines.push_back(std::move(line));
    }
    after = bytes.substr(pos);
    return lines;
}

std::string endName(const std::string& end) {
    return end == "\r\n" ? "CRLF" : end == "\n" ? "LF" : "none";
}

// What the file writes otherwise than the program would; null when nothing.
Json fileText(const std::string& bytes, const std::string& canonical) {
    // With no file bytes there is no writing to keep, so this counts as no difference.
    if (bytes.empty() || bytes == canonical) return Json(nullptr);
    std::string ignored, after;
    std::vector<FileLine> ours = splitLines(canonical, std::string::npos, ignored);
    // Reading no more lines than the program would write leaves all surplus in `after`, to be kept
    // as one piece.
    std::vector<FileLine> theirs = splitLines(bytes, ours.size(), after);
    size_t lf = 0;
    for (const FileLine& l : theirs) lf += l.end == "\n";
    // LF needs more than half of the lines, so 3 of 5 make it the usual end, while 2 of 4 leave
    // CRLF. Lines that end otherwise get an "end" of their own below.
    const std::string usual = lf * 2 > theirs.size() ? "\n" : "\r\n";
    Json lines = Json::array();
    for (size_t i = 0; i < theirs.size() && i < ours.size(); ++i) {
        Json line{{"line", i + 1}};
        if (theirs[i].text != ours[i].text) line["text"] = text(theirs[i].text);
        if (theirs[i].end != usual) line["end"] = endName(theirs[i].end);
        // Each entry starts with its "line" member, so a size above 1 means that a differing text
        // or end was added.
        if (line.size() > 1) lines.push_back(line);
    }
    Json out{{"lineEnd", endName(usual)}, {"lines", lines}};
    if (!after.empty()) out["after"] = text(after);
    return out;
}

// The file's own writing put back where it still reads as the values do.
std::string withFileText(const std::string& canonical, const Json& doc) {
    auto found = doc.find("fileText");
    if (found == doc.end() || found->is_null()) return canonical;
    const Json& ft = *found;
    if (!ft.is_object()) throw Refused{"/fileText", "not an object"};
    std::string ignored;
    std::vector<FileLine> lines = splitLines(canonical, std::string::npos, ignored);
    // A value that is no string equals none of the three names, so it is refused here too.
    auto endOf = [](const Json& name, const std::string& path) -> std::string {
        if (name == "CRLF") return "\r\n";
        if (name == "LF") return "\n";
        if (name == "none") return "";
        throw Refused{path, "not CRLF, LF or none"};
    };
    if (auto usual = ft.find("lineEnd"); usual != ft.end()) {
        std::string end = endOf(*usual, "/fileText/lineEnd");
        // This end goes onto every line, and an empty one would run them all together.
        if (end.empty()) throw Refused{"/fileText/lineEnd", "not CRLF or LF"};
        for (FileLine& l : lines) l.end = end;
    }
    // Texts are gathered first and tried after the loop, since each must prove that it leaves the
    // values unchanged; ends go into `lines` at once.
    std::vector<std::pair<size_t, std::string>> texts;
    if (auto given = ft.find("lines"); given != ft.end()) {
        if (!given->is_array()) throw Refused{"/fileText/lines", "not an array"};
        for (size_t i = 0; i < given->size(); ++i) {
            const Json& l = (*given)[i];
            const std::string path = "/fileText/lines/" + std::to_string(i);
            // The order matters: the const operator[] may be used only on a key that is present.
            // Negative numbers and fractions are refused, while 0 passes here and is skipped as
            // out of range below.
            if (!l.is_object() || !l.contains("line") || !l["line"].is_number_unsigned())
                throw Refused{path + "/line", "not a line number"};
            size_t n = l["line"].get<size_t>();
            if (n < 1 || n > lines.size()) continue;  // a line the league no longer has
            if (auto t = l.find("text"); t != l.end()) {
                if (!t->is_string()) throw Refused{path + "/text", "not a text"};
                std::optional<std::string> bytes = cp437Of(t->get<std::string>());
                // A line feed inside a text would split it in two and shift every line after it.
                if (!bytes || bytes->find('\n') != std::string::npos)
                    throw Refused{path + "/text", "not one line of code page 437"};
                texts.push_back({n - 1, *bytes});
            }
            if (auto e = l.find("end"); e != l.end()) {
                std::string end = endOf(*e, path + "/end");
                // Only the last line may go without a line end.
                if (!end.empty() || n == lines.size()) lines[n - 1].end = end;
            }
        }
    }
    auto join = [&](const std::vector<FileLine>& ls) {
        std::string out;
        for (const FileLine& l : ls) out += l.text + l.end;
        return out;
    };
    // A text is kept only while it reads as the value the JSON holds.
    auto readsTheSame = [&](const std::vector<FileLine>& ls) {
        League league;
        // Formatting the parsed league again and comparing it with `canonical` shows whether any
        // value changed, without comparing fields one by one.
        return parseLeagueFile(join(ls), league) == 0 && formatLeagueFile(league) == canonical;
    };
    std::vector<FileLine> all = lines;
    for (const auto& [i, t] : texts) all[i].text = t;
    // All the texts together are tried first, which settles the usual case with one parse and lets
    // through texts that read correctly only in company.
    if (readsTheSame(all)) {
        lines = std::move(all);
    } else {
        // One at a time, each text is tried on top of those already accepted, so a text that no
        // longer fits its value is dropped and the others stay.
        for (const auto& [i, t] : texts) {
            std::vector<FileLine> one = lines;
            one[i].text = t;
            if (readsTheSame(one)) lines = std::move(one);
        }
    }
    std::string out = join(lines);
    // Without an end on the last line, the surplus would be glued to that line's text, so it is
    // left out.
    if (auto after = ft.find("after"); after != ft.end() && !lines.empty() && !lines.back().end.empty()) {
        std::optional<std::string> bytes = after->is_string() ? cp437Of(after->get<std::string>()) : std::nullopt;
        if (!bytes) throw Refused{"/fileText/after", "not a text of code page 437"};
        out += *bytes;
    }
    return out;
}

}  // namespace

std::string leagueFileJson(const League& league, const std::string& fileName, const std::string& fileBytes) {
    Json doc = leagueJsonDocument(league, fileName);
    // The member is added only where the file differs, so its absence means the program's own
    // writing.
    if (Json kept = fileText(fileBytes, formatLeagueFile(league)); !kept.is_null()) doc["fileText"] = kept;
    return doc.dump(2) + "\n";
}

LeagueFileFromJson leagueFileFromJson(const std::string& json) {
    Json doc;
    try {
        doc = Json::parse(json);
    } catch (const Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ...", or a
        // number too large ("[json.exception.out_of_range.406] number overflow ...").
        std::string what = e.what();
        size_t at = what.find("] ");
        return {std::nullopt, "/", "not JSON: " + (at == std::string::npos ? what : what.substr(at + 2))};
    }
    LeagueFromJson read = leagueFromJson(doc);
    if (!read.league) return {std::nullopt, read.path, read.reason};
    try {
        const std::string canonical = formatLeagueFile(*read.league);
        std::string bytes = withFileText(canonical, doc);
        League check;
        // The surplus after the last line was not part of the earlier trials, so the finished
        // bytes are read once more. If they fail, the program's own writing is returned whole,
        // without the kept ends, texts or surplus.
        if (parseLeagueFile(bytes, check) != 0 || formatLeagueFile(check) != canonical) bytes = canonical;
        return {bytes, "", ""};
    } catch (const Refused& r) {
        return {std::nullopt, r.path, r.reason};
    } catch (const Json::exception& e) {
        // A library exception carries no field path, so the document's root is named.
        return {std::nullopt, "/", e.what()};
    }
}

}  // namespace tenpin
