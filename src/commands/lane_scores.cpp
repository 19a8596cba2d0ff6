// SPDX-License-Identifier: MIT
#include "commands/lane_scores.hpp"

#include <array>
#include <optional>

#include "platform/cp437.hpp"

namespace tenpin {

namespace {

// Turns the bytes of a score CSV into rows of code page 437 text, and records a fault with its
// line where that fails. readLaneScores picks the separator from the first line, lets
// RecordSplitter cut the text into records, has readHeader map names to field positions, then
// passes each non-empty record below the header to rowOf. Faults from splitting or the header end
// the read before any row; a faulty row does not stop the rows after it. The Column values index
// the word tables and the position array, so they share one order.
enum Column { LANE, TEAM, BOWLER, GAME, SCORE, HANDICAP, COLUMN_COUNT };

struct ColumnName {
    const char* name;
    Column column;
};
// The header's names, folded as columnKey folds them.
constexpr ColumnName COLUMN_NAMES[] = {
    {"lane", LANE},        {"lane number", LANE},   {"team", TEAM},     {"team name", TEAM},
    {"bowler", BOWLER},    {"bowler name", BOWLER}, {"name", BOWLER},   {"game", GAME},
    {"game number", GAME}, {"score", SCORE},        {"scratch", SCORE}, {"handicap", HANDICAP},
};
// What a missing column is called in the fault.
constexpr const char* COLUMN_WORD[] = {"lane", "team", "bowler", "game", "score", "handicap"};
constexpr const char* COLUMN_NAMED[] = {
    "lane or lane number", "team or team name", "bowler, bowler name or name",
    "game or game number", "score or scratch",  "handicap",
};
// Handicap is left out, so a file without that column passes readHeader.
constexpr Column REQUIRED[] = {LANE, TEAM, BOWLER, GAME, SCORE};

// A record of the file: its fields as written and the line it begins on.
struct Record {
    int line = 0;
    std::vector<std::string> fields;
    bool quoted = false;  // some field was in quotes
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// A header name in one form: lower case, one blank between words (an
// underscore or a hyphen counts as one).
std::string columnKey(const std::string& name) {
    std::string key;
    bool gap = false;
    for (char c : name) {
        if (isBlank(c) || c == '_' || c == '-') {
            // The gap is only remembered here and written before the next ordinary character, so
            // outer separators vanish and a run becomes one blank: "_Lane - Number " gives "lane
            // number".
            gap = !key.empty();
            continue;
        }
        if (gap) key += ' ';
        gap = false;
        key += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return key;
}

std::optional<Column> columnNamed(const std::string& name) {
    const std::string key = columnKey(name);
    for (const ColumnName& known : COLUMN_NAMES)
        if (key == known.name) return known.column;
    return std::nullopt;
}

// True when `text` is UTF-8 throughout (no overlong forms, no surrogates).
bool isUtf8(const std::string& text) {
    // The smallest code point that needs 0, 1, 2 or 3 continuation bytes; a lower result is an
    // overlong form. C0 80 decodes to 0, below 0x80, and is refused.
    constexpr char32_t LEAST[] = {0, 0x80, 0x800, 0x10000};
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80           ? 0
                          : (c >> 5) == 0x6  ? 1
                          : (c >> 4) == 0xE  ? 2
                          : (c >> 3) == 0x1E ? 3
                                             : -1;
        // Refuses a sequence that the text's end cuts off, before its bytes are read: in a text of
        // 3 bytes, E2 at index 1 needs index 3, and 1 + 2 >= 3.
        if (extra < 0 || i + size_t(extra) >= text.size() + (extra == 0)) return false;
        // The mask keeps the lead byte's five, four or three payload bits. C3 A9 gives 3, then (3
        // << 6) | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : char32_t(c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < LEAST[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += size_t(extra) + 1;
    }
    return true;
}

// Splits the text into records at line ends outside quotes (CR LF, LF or a
// lone CR). A quote opens a quoted field only at the start of a field;
// elsewhere it is an ordinary character.
class RecordSplitter {
public:
    RecordSplitter(const std::string& text, char separator) : text_(text), separator_(separator) {
        record_.line = 1;
    }

    std::vector<Record> split(std::vector<InputFault>& faults) {
        // Both methods take i by reference and step it over the second character of a doubled
        // quote or, outside quotes, of a CR LF.
        for (size_t i = 0; i < text_.size(); ++i) {
            if (inQuotes_)
                takeQuoted(i);
            else
                takePlain(i);
        }
        if (inQuotes_)
            faults.push_back({0, quoteLine_, "a field opened with a quote (\") is never closed"});
        // Ends a last record that has no line end after it. After a final line end all three tests
        // fail, so no empty record is added; the quoted flag keeps a last line that is only "".
        if (!field_.empty() || !record_.fields.empty() || record_.quoted) endRecord(line_);
        return std::move(records_);
    }

private:
    bool nextIs(size_t i, char c) const { return i + 1 < text_.size() && text_[i + 1] == c; }

    // Within quotes: a doubled quote is one, a lone one closes them; line
    // ends are the field's own.
    void takeQuoted(size_t& i) {
        const char c = text_[i];
        if (c == '"') {
            if (nextIs(i, '"')) {
                field_ += '"';
                ++i;
            } else {
                inQuotes_ = false;
            }
            return;
        }
        // A CR LF within quotes is counted once, at its LF, so later records keep the file's line
        // numbers.
        if (c == '\n' || (c == '\r' && !nextIs(i, '\n'))) ++line_;
        field_ += c;
    }

    void takePlain(size_t& i) {
        const char c = text_[i];
        // Blanks before the opening quote are dropped. fieldStarted_ stays set after the closing
        // quote, so what follows joins the field and a further quote is literal: "ab"c"d gives
        // abc"d.
        if (c == '"' && !fieldStarted_ && trimmed(field_).empty()) {
            field_.clear();
            inQuotes_ = true;
            fieldStarted_ = true;
            record_.quoted = true;
            quoteLine_ = line_;
        } else if (c == separator_) {
            endField();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && nextIs(i, '\n')) ++i;
            ++line_;
            // The line is counted first because endRecord gives this number to the next record as
            // its start. An empty line becomes a record of one empty field, which readLaneScores
            // skips.
            endRecord(line_);
        } else {
            field_ += c;
            if (!isBlank(c)) fieldStarted_ = true;
        }
    }

    void endField() {
        record_.fields.push_back(field_);
        field_.clear();
        fieldStarted_ = false;
    }

    void endRecord(int nextLine) {
        endField();
        records_.push_back(std::move(record_));
        record_ = Record{};
        record_.line = nextLine;
    }

    const std::string& text_;
    const char separator_;
    std::vector<Record> records_;
    Record record_;
    std::string field_;
    int line_ = 1;
    bool inQuotes_ = false;
    bool fieldStarted_ = false;
    // Lets an unclosed quote be reported where it opens, not where the text ends.
    int quoteLine_ = 0;
};

std::vector<Record> splitRecords(const std::string& text, char separator,
                                 std::vector<InputFault>& faults) {
    return RecordSplitter(text, separator).split(faults);
}

bool isEmptyRecord(const Record& record) {
    for (const std::string& f : record.fields)
        if (!trimmed(f).empty()) return false;
    return true;
}

// The columns the header names: where each of the program's columns is
// (-1 for none); faults for a column named twice or one that is missing.
std::array<int, COLUMN_COUNT> readHeader(const Record& header, std::vector<InputFault>& faults) {
    std::array<int, COLUMN_COUNT> at;
    at.fill(-1);
    for (size_t i = 0; i < header.fields.size(); ++i) {
        std::optional<Column> column = columnNamed(header.fields[i]);
        if (!column) continue;
        // The first column found keeps its place. Two different names for one column clash as
        // well, such as "score" and "scratch".
        if (at[*column] >= 0) {
            faults.push_back({0, header.line,
                              "two " + std::string(COLUMN_WORD[*column]) + " columns: '" +
                                  trimmed(header.fields[size_t(at[*column])]) + "' and '" +
                                  trimmed(header.fields[i]) + "'"});
            continue;
        }
        at[*column] = int(i);
    }
    for (Column column : REQUIRED)
        if (at[column] < 0)
            faults.push_back({0, header.line,
                              "no " + std::string(COLUMN_WORD[column]) + " column (named " +
                                  COLUMN_NAMED[column] + ")"});
    return at;
}

int columnsFound(const Record& header) {
    int found = 0;
    for (const std::string& name : header.fields) found += columnNamed(name).has_value();
    return found;
}

// The first record, split with the separator that makes the most sense of it.
char chooseSeparator(const std::string& text) {
    std::vector<InputFault> ignored;
    // Starting below zero and replacing only on a higher count makes the comma win a tie.
    // "lane;team;score" is one unknown name with a comma and three known ones with a semicolon, so
    // the semicolon is chosen.
    int best = -1;
    char chosen = ',';
    for (char separator : {',', ';'}) {
        std::vector<Record> records =
            splitRecords(text.substr(0, text.find_first_of("\r\n")), separator, ignored);
        int found = records.empty() ? 0 : columnsFound(records.front());
        if (found > best) {
            best = found;
            chosen = separator;
        }
    }
    return chosen;
}

bool holdsControl(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 32) return true;
    return false;
}

// The score row of a record under the header's columns (`needed` of them at
// least); none when a field cannot be read, the faults told.
std::optional<LaneScoreRow> rowOf(const Record& record, const std::array<int, COLUMN_COUNT>& at,
                                  int needed, std::vector<InputFault>& faults) {
    std::string whole;
    for (const std::string& f : record.fields) whole += f;
    if (!isUtf8(whole)) {
        faults.push_back({0, record.line, "not UTF-8 text"});
        return std::nullopt;
    }
    if (int(record.fields.size()) < needed) {
        faults.push_back({0, record.line,
                          std::to_string(record.fields.size()) +
                              (record.fields.size() == 1 ? " field" : " fields") +
                              ", too few for the columns the header names"});
        return std::nullopt;
    }
    // Gives an empty text for a column the header lacks or the row is too short to reach; after
    // the check above, only the handicap can be either.
    auto cell = [&](Column column) -> std::string {
        if (at[column] < 0 || size_t(at[column]) >= record.fields.size()) return "";
        return trimmed(record.fields[size_t(at[column])]);
    };
    LaneScoreRow row;
    row.line = record.line;
    bool usable = true;
    // In the order of Column, as WHAT is, since the loop indexes both with the same number.
    std::string* into[] = {&row.lane, &row.team, &row.bowler, &row.game, &row.score, &row.handicap};
    constexpr const char* WHAT[] = {"lane",        "team name", "bowler's name",
                                    "game number", "score",     "handicap"};
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const std::string utf8 = cell(Column(c));
        if (holdsControl(utf8)) {
            faults.push_back({0, record.line,
                              std::string("the ") + WHAT[c] +
                                  " holds a line end or another control character"});
            usable = false;
            // Goes on to the next field, so that one pass tells every bad field of the row.
            continue;
        }
        *into[c] = utf8ToCp437(utf8);
        // The trip to code page 437 and back must return the same text; a difference shows that a
        // character was lost.
        if (cp437ToUtf8(*into[c]) != utf8) {
            faults.push_back({0, record.line,
                              std::string("the ") + WHAT[c] + " '" + utf8 +
                                  "' holds a character that the league's code page (437) lacks"});
            usable = false;
        }
    }
    if (!usable) return std::nullopt;
    return row;
}

}  // namespace

// Rows and faults leave here with file 0; importCommand sets the index on the rows and prints the
// path before these faults itself.
LaneScoreFile readLaneScores(const std::string& bytes) {
    LaneScoreFile file;
    std::string text = bytes;
    // Left in place, the mark would become part of the first header name and that column would not
    // be recognised.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    if (text.find('\0') != std::string::npos) {
        file.faults.push_back({0, 0, "not a CSV file: it holds binary data"});
        return file;
    }
    const char separator = chooseSeparator(text);
    std::vector<Record> records = splitRecords(text, separator, file.faults);
    size_t first = 0;
    while (first < records.size() && isEmptyRecord(records[first])) ++first;
    if (first == records.size()) {
        file.faults.push_back({0, 0, "the file holds no header and no scores"});
        return file;
    }
    const Record& header = records[first];
    // Gives a file of another kind this one fault instead of one for each required column.
    if (columnsFound(header) == 0) {
        file.faults.push_back(
            {0, header.line,
             "not a score file: the first line names none of the columns lane, team, bowler, "
             "game and score"});
        return file;
    }
    const std::array<int, COLUMN_COUNT> at = readHeader(header, file.faults);
    // An unclosed quote found while splitting ends the read here too. Past this point every
    // required column has a position, which the loop below relies on.
    if (!file.faults.empty()) return file;

    int needed = 0;
    // One past the last required column. For lane,team,bowler,game,score,handicap it is 5, so a
    // row of five fields is read with an empty handicap; with the handicap before the score it is
    // 6.
    for (Column column : REQUIRED) needed = std::max(needed, at[column] + 1);
    for (size_t r = first + 1; r < records.size(); ++r) {
        if (isEmptyRecord(records[r])) continue;
        if (std::optional<LaneScoreRow> row = rowOf(records[r], at, needed, file.faults))
            file.rows.push_back(std::move(*row));
    }
    // Only for a header with nothing below it: rows that all failed have left faults of their own.
    if (file.rows.empty() && file.faults.empty())
        file.faults.push_back({0, header.line, "a header and no scores below it"});
    return file;
}

}  // namespace tenpin
