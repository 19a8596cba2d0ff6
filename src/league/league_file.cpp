// SPDX-License-Identifier: MIT
// League files: the text layout, its writer and its reader.
#include "league/league_file.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/error_recovery.hpp"
#include "core/week_sheets_file.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

const std::string LINE_END = "\r\n";

// --- writing ---

// Letters, digits and the marks a DOS file name could hold, before ".LGD":
// nothing that could lead the name out of the current directory.
bool allowedFileName(const std::string& name) {
    static constexpr std::string_view MARKS = "!#$%&'()-@^_{}~";
    const std::string_view EXTENSION = ".LGD";
    std::string_view stem = name;
    if (stem.size() > EXTENSION.size() && stem.ends_with(EXTENSION))
        stem.remove_suffix(EXTENSION.size());
    for (unsigned char c : stem)
        if (!((c < 128 && std::isalnum(c)) || MARKS.find(char(c)) != std::string_view::npos))
            return false;
    return !stem.empty();
}

void putText(std::string& out, const std::string& text) {
    out += text + LINE_END;
}
void putNumber(std::string& out, float value) {
    out += plainNumber(value) + LINE_END;
}
void putInteger(std::string& out, int16_t value) {
    out += plainNumber(value) + LINE_END;
}

// The counts that the file gives and its loops follow: the league's, held to
// the room the league has, so that every file written can be read back.
int16_t lastTeamToWrite(const League& league) {
    return std::clamp<int16_t>(league.lastTeam, 0, MAX_TEAMS - 1);
}

int16_t bowlersToWrite(const League& league) {
    return std::clamp<int16_t>(league.bowlersPerTeam, 0, MAX_BOWLERS);
}

// --- reading ---

// The lines of a file: LF ends a line, a CR before it is dropped; a last line
// without a line end still counts.
class LineReader {
   public:
    explicit LineReader(const std::string& bytes) : bytes_(bytes) {}

    // The number of the line `next` gave last (1 for the first; 0 before it).
    int lineNumber() const { return lineNumber_; }

    bool next(std::string_view& line) {
        if (pos_ >= bytes_.size()) return false;
        ++lineNumber_;
        size_t end = bytes_.find('\n', pos_);
        if (end == std::string::npos) end = bytes_.size();
        line = std::string_view(bytes_).substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos_ = end + 1;
        return true;
    }

    // The next line when it is a plain whole number as the writer puts it:
    // blanks, a sign or none, up to 15 digits, blanks and the line end. It
    // reads as `next` and scanNumber read it; false, nothing read, for any
    // other line (to be read the long way).
    bool nextWholeNumber(double& value) {
        const size_t size = bytes_.size();
        // The text ends in a NUL past its size: no step below reads beyond it.
        const char* bytes = bytes_.c_str();
        size_t at = pos_;
        if (at >= size) return false;
        while (bytes[at] == ' ' || bytes[at] == '\t') ++at;
        const bool negative = bytes[at] == '-';
        if (bytes[at] == '-' || bytes[at] == '+') ++at;
        const size_t first = at;
        long long whole = 0;
        for (unsigned digit; (digit = unsigned(bytes[at]) - '0') < 10 && at - first < 15; ++at)
            whole = whole * 10 + digit;
        if (at == first) return false;
        while (bytes[at] == ' ' || bytes[at] == '\t') ++at;
        if (bytes[at] == '\r' && (at + 1 == size || bytes[at + 1] == '\n')) ++at;
        if (at < size && bytes[at] != '\n') return false;
        pos_ = at + 1;
        ++lineNumber_;
        // -0 stays a negative zero, as the general reading gives it.
        value = negative ? -double(whole) : double(whole);
        return true;
    }

   private:
    const std::string& bytes_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
};

std::string_view dropLeadingBlanks(std::string_view text) {
    size_t first = 0;
    while (first < text.size() && text[first] == ' ') ++first;
    return text.substr(first);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The general form of a number, blanks in front already passed: what is not
// a plain whole number.
std::optional<double> scanAnyNumber(std::string_view text, size_t& pos) {
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    std::string digits;
    size_t mantissaDigits = 0;
    while (pos < text.size() && isDigit(text[pos])) digits += text[pos++], ++mantissaDigits;
    if (pos < text.size() && text[pos] == '.') {
        digits += text[pos++];
        while (pos < text.size() && isDigit(text[pos])) digits += text[pos++], ++mantissaDigits;
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (pos < text.size() &&
        (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
        size_t at = pos + 1;
        std::string exponent = "e";
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) exponent += text[at++];
        size_t exponentDigits = 0;
        while (at < text.size() && isDigit(text[at])) exponent += text[at++], ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
        digits += exponent;
        pos = at;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond a double either way: no league value, reported as an overflow.
        value = std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// One number in the item form, with blanks around it: a sign, digits with an
// optional point, an optional exponent (E or D). Reading stops after it.
std::optional<double> scanNumber(std::string_view text, size_t& pos) {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    // Most items are whole numbers of a few digits: read at once, exactly.
    {
        size_t at = pos;
        bool negative = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        size_t first = at;
        long long whole = 0;
        while (at < text.size() && isDigit(text[at]) && at - first < 15) whole = whole * 10 + (text[at++] - '0');
        bool ends = at == text.size() || isBlank(text[at]);
        if (at > first && ends) {
            pos = at;
            // -0 stays a negative zero, as the general reading gives it.
            return negative ? -double(whole) : double(whole);
        }
    }
    return scanAnyNumber(text, pos);
}

bool onlyBlanksFrom(std::string_view text, size_t pos) {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    return pos == text.size();
}

// Reads the stored fields of one file into a league, item by item; the first
// fault ends it with its error number.
class LeagueParser {
   public:
    LeagueParser(const std::string& bytes, League& league) : lines_(bytes), league_(league) {}

    // The line the parser read last: where a fault was found, or the last line
    // of a file that ended early.
    int lineNumber() const { return lines_.lineNumber(); }

    int run() {
        if (int e = readHeading()) return e;
        if (int e = readSettings()) return e;
        for (int i = 1; i <= HIGH_GAME_ENTRIES; ++i) {
            HighGameEntry& entry = league_.highGames[i];
            if (int e = text(entry.highGameName)) return e;
            if (int e = integer(entry.highGameScore)) return e;
        }
        int subs = subsInUse(league_);
        for (int s = 1; s <= subs; ++s) {
            Sub& sub = league_.subs[s];
            if (int e = text(sub.name)) return e;
            for (float* value : {&sub.average, &sub.gamesBowled, &sub.totalPins, &sub.spareNumber,
                                 &sub.averageMode})
                if (int e = number(*value)) return e;
        }
        for (int t = 0; t <= league_.lastTeam; ++t) {
            Team& team = league_.teams[t];
            if (int e = text(team.name)) return e;
            for (float* value : {&team.grandTotal, &team.gamesBowled, &team.gamesWon})
                if (int e = number(*value)) return e;
            for (int b = 1; b <= league_.bowlersPerTeam; ++b) {
                Bowler& bowler = team.bowlers[b];
                if (int e = text(bowler.name)) return e;
                for (float* value : {&bowler.average, &bowler.gamesBowled, &bowler.totalPins,
                                     &bowler.averageMode, &bowler.sex})
                    if (int e = number(*value)) return e;
            }
        }
        return 0;
    }

   private:
    int readHeading() {
        std::string_view line;
        if (!lines_.next(line)) return err::PAST_END;
        std::vector<std::string_view> texts;
        for (size_t start = 0;;) {
            size_t comma = line.find(',', start);
            texts.push_back(line.substr(start, comma - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        if (texts.size() != 6) return err::TYPE_MISMATCH;
        std::string* fields[] = {&league_.pageEject,       &league_.leagueName,
                                 &league_.leaguePresident, &league_.leagueSecretary,
                                 &league_.association,     &league_.dateBowled};
        for (int i = 0; i < 6; ++i) *fields[i] = std::string(dropLeadingBlanks(texts[i]));
        return 0;
    }

    int readSettings() {
        std::string_view line;
        if (!lines_.next(line)) return err::PAST_END;
        double values[11];
        size_t pos = 0;
        for (double& value : values) {
            std::optional<double> read = scanNumber(line, pos);
            if (!read) return err::TYPE_MISMATCH;
            value = *read;
        }
        if (!onlyBlanksFrom(line, pos)) return err::TYPE_MISMATCH;

        League& l = league_;
        if (!std::isfinite(values[0])) return err::OVERFLOW_;
        l.handicapFactor = values[0];
        int16_t* integers[] = {&l.handicapBase, &l.lastTeam,   &l.bowlersPerTeam, nullptr,
                               &l.foreColour,   &l.backColour, &l.keepAverageOn,  &l.mixed};
        for (int i = 1; i <= 8; ++i) {
            if (!integers[i - 1]) continue;
            std::optional<int16_t> stored = toInt16(values[i]);
            if (!stored) return err::OVERFLOW_;
            *integers[i - 1] = *stored;
        }
        float* numbers[] = {&l.subCount, &l.keepAverageGames, &l.leagueKind};
        const int numberAt[] = {4, 9, 10};
        for (int i = 0; i < 3; ++i)
            if (int e = toFloat(values[numberAt[i]], *numbers[i])) return e;

        // The counts decide how much follows: the league must have room for it.
        double subs = roundHalfEven(l.subCount);
        if (l.lastTeam < 0 || l.lastTeam >= MAX_TEAMS || l.bowlersPerTeam < 0 ||
            l.bowlersPerTeam > MAX_BOWLERS || !(subs >= 0 && subs <= MAX_SUBS))
            return err::SUBSCRIPT;
        return 0;
    }

    static int toFloat(double value, float& out) {
        if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max())
            return err::OVERFLOW_;
        out = float(value);
        return 0;
    }

    int text(std::string& out) {
        std::string_view line;
        if (!lines_.next(line)) return err::PAST_END;
        out.assign(dropLeadingBlanks(line));
        return 0;
    }

    int numberLine(double& value) {
        if (lines_.nextWholeNumber(value)) return 0;
        std::string_view line;
        if (!lines_.next(line)) return err::PAST_END;
        size_t pos = 0;
        std::optional<double> read = scanNumber(line, pos);
        if (!read || !onlyBlanksFrom(line, pos)) return err::TYPE_MISMATCH;
        value = *read;
        return 0;
    }

    int number(float& out) {
        double value = 0;
        if (int e = numberLine(value)) return e;
        return toFloat(value, out);
    }

    int integer(int16_t& out) {
        double value = 0;
        if (int e = numberLine(value)) return e;
        std::optional<int16_t> stored = toInt16(value);
        if (!stored) return err::OVERFLOW_;
        out = *stored;
        return 0;
    }

    LineReader lines_;
    League& league_;
};

}  // namespace

std::string formatLeagueFile(const League& league) {
    std::string out;
    out += league.pageEject + ',' + league.leagueName + ',' + league.leaguePresident + ',' +
           league.leagueSecretary + ',' + league.association + ',' + league.dateBowled + LINE_END;

    out += plainNumber64(league.handicapFactor);
    for (int16_t value : {league.handicapBase, lastTeamToWrite(league), bowlersToWrite(league)})
        out += plainNumber(value);
    const int subs = subsInUse(league);
    out += plainNumber(subs == roundHalfEven(league.subCount) ? league.subCount : float(subs));
    for (int16_t value : {league.foreColour, league.backColour, league.keepAverageOn, league.mixed})
        out += plainNumber(value);
    out += plainNumber(league.keepAverageGames);
    out += plainNumber(league.leagueKind);
    out += LINE_END;

    for (int i = 1; i <= HIGH_GAME_ENTRIES; ++i) {
        putText(out, league.highGames[i].highGameName);
        putInteger(out, league.highGames[i].highGameScore);
    }
    for (int s = 1; s <= subs; ++s) {
        const Sub& sub = league.subs[s];
        putText(out, sub.name);
        for (float value :
             {sub.average, sub.gamesBowled, sub.totalPins, sub.spareNumber, sub.averageMode})
            putNumber(out, value);
    }
    for (int t = 0; t <= lastTeamToWrite(league); ++t) {
        const Team& team = league.teams[t];
        putText(out, team.name);
        for (float value : {team.grandTotal, team.gamesBowled, team.gamesWon})
            putNumber(out, value);
        for (int b = 1; b <= bowlersToWrite(league); ++b) {
            const Bowler& bowler = team.bowlers[b];
            putText(out, bowler.name);
            for (float value : {bowler.average, bowler.gamesBowled, bowler.totalPins,
                                bowler.averageMode, bowler.sex})
                putNumber(out, value);
        }
    }
    return out;
}

int parseLeagueFile(const std::string& bytes, League& league) {
    int faultLine = 0;
    return parseLeagueFile(bytes, league, faultLine);
}

int parseLeagueFile(const std::string& bytes, League& league, int& faultLine) {
    League copy = league;
    if (int e = parseLeagueFileInPlace(bytes, copy, faultLine)) return e;
    league = std::move(copy);
    return 0;
}

int parseLeagueFileInPlace(const std::string& bytes, League& league, int& faultLine) {
    LeagueParser parser(bytes, league);
    faultLine = 0;
    if (int e = parser.run()) {
        faultLine = parser.lineNumber();
        return e;
    }
    return 0;
}

bool writeLeagueFile(Program& p, const std::string& name) {
    userColours(p);
    clearScreen(p);
    drawBox(p, Box{12, 34, 13, 46});
    highlightColours(p);
    showMessageAt(p, 13, "Stand by");
    userColours(p);
    present(p);  // while the file is written

    // A refused name, like any failure to create the file, comes once "Stand by" is shown.
    if (!allowedFileName(name)) {
        raiseError(p, err::BAD_FILENAME);
        return false;
    }
    if (int e = p.files.writeFileAtomic(name, formatLeagueFile(p.league))) {
        raiseError(p, e);
        // Going on after a failed write: the league is still unsaved.
        return false;
    }
    p.saveState = SaveState::saved;
    p.recalcOnInput = 2;
    p.leagueFileInUse = name;
    // The week's sheets go beside it; a save of no bowled week leaves them be.
    if (int e = writeWeekSheets(p.files, name, p.weekSheets, p.league)) {
        raiseError(p, e);
        return false;
    }
    return true;
}

bool readLeagueFile(Program& p, const std::string& name) {
    std::string bytes;
    if (int e = p.files.readFile(name, bytes)) {
        raiseError(p, e);
        return false;
    }
    if (int e = parseLeagueFile(bytes, p.league)) {
        raiseError(p, e);
        return false;
    }
    p.leagueFileInUse = name;
    p.weekSheets = {};  // the file holds season totals, no week's sheets
    return true;
}

}  // namespace tenpin
