// SPDX-License-Identifier: MIT
// The frame writer's bytes played through a small terminal: for random pairs
// of frames, on the descriptions of real terminals, the terminal must end up
// showing exactly the frame, each cell in its pen, the cursor in its place.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <random>
#include <string>
#include <vector>

#include "platform/frame_writer.hpp"
#include "platform/terminal_description.hpp"

namespace tenpin {
namespace {

// The drawing state a terminal applies to what it is sent.
struct Rendition {
    // Numbered as the sequences give them, so they compare with each other but not with a Cell's
    // colours: on xterm, cell colour 14 arrives as 93 and is kept here as 93 - 90 + 8 = 11.
    int fore = -1, back = -1;  // -1: the terminal's default
    bool bold = false, blink = false, reverse = false;
    bool operator==(const Rendition&) const = default;
};

// The character set is part of what is shown, since the same byte looks different in each: "q" is
// a letter in one and a horizontal line in the other.
struct ShownCell {
    std::string glyph = " ";
    bool lineDrawing = false;
    Rendition pen;
};

// An ECMA-48 terminal of 80 x 25 with automatic margins that wrap late
// (xenl), as xterm, screen, the Linux console and the VT100 are: the cursor
// moves, erasing in the pen's background, the renditions, the two character
// sets, UTF-8 or single bytes.
class TinyTerminal {
   public:
    ShownCell cells[SCREEN_ROWS][SCREEN_COLUMNS];
    int row = 0, column = 0;
    bool wrapPending = false;
    bool lateWrap = true;  // xenl; without it the cursor wraps as the last column is written
    Rendition pen;
    bool lineDrawing = false;  // the line-drawing set is in use
    bool g0LineDrawing = false, shiftedOut = false;
    bool utf8 = true;
    std::string last;  // the last character written, for REP

    // State stays between calls, so frames fed in turn build on the same screen. A sequence split
    // over two calls is not joined again, so each string has to hold whole ones.
    void feed(const std::string& bytes) {
        for (size_t i = 0; i < bytes.size();) i = step(bytes, i);
    }

   private:
    void setCharset() { lineDrawing = shiftedOut || g0LineDrawing; }

    size_t step(const std::string& s, size_t i) {
        unsigned char b = (unsigned char)s[i];
        if (b == 0x1b) return escape(s, i);
        if (b == '\r') column = 0, wrapPending = false;
        else if (b == '\n') row = std::min(row + 1, SCREEN_ROWS - 1), wrapPending = false;
        else if (b == '\b') column = std::max(column - 1, 0), wrapPending = false;
        else if (b == '\t') column = std::min((column / 8 + 1) * 8, SCREEN_COLUMNS - 1), wrapPending = false;
        else if (b == 0x0e) shiftedOut = true, setCharset();
        else if (b == 0x0f) shiftedOut = false, setCharset();
        else if (b >= 0x20) {
            size_t length = 1;
            if (utf8 && b >= 0xc0) length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : 2;
            put(s.substr(i, length));
            return i + length;
        } else {
            ADD_FAILURE() << "an unexpected control byte " << int(b);
        }
        return i + 1;
    }

    void put(const std::string& glyph) {
        if (wrapPending) {
            wrapPending = false;
            column = 0;
            EXPECT_LT(row, SCREEN_ROWS - 1) << "the screen would scroll";
            row = std::min(row + 1, SCREEN_ROWS - 1);
        }
        cells[row][column] = ShownCell{glyph, lineDrawing, pen};
        last = glyph;
        if (column < SCREEN_COLUMNS - 1) {
            ++column;
        } else if (lateWrap) {
            wrapPending = true;
        } else {
            // As TERM=ansi wraps: at once, scrolling from the last line.
            column = 0;
            EXPECT_LT(row, SCREEN_ROWS - 1) << "the screen scrolls";
            row = std::min(row + 1, SCREEN_ROWS - 1);
        }
    }

    // Covers the columns from `from` up to, but not including, `to`. Only the background comes
    // from the pen, so a clear sent in the wrong pen shows up as wrong cells.
    void erase(int r, int from, int to) {
        for (int c = from; c < to; ++c) cells[r][c] = ShownCell{" ", false, Rendition{-1, pen.back}};
    }

    size_t escape(const std::string& s, size_t i) {
        if (i + 1 >= s.size()) return s.size();
        char kind = s[i + 1];
        if (kind == '(' && i + 2 < s.size()) {
            g0LineDrawing = s[i + 2] == '0';
            setCharset();
            return i + 3;
        }
        if (kind == 'M') {  // reverse index: a line up
            EXPECT_GT(row, 0) << "the screen would scroll back";
            row = std::max(row - 1, 0);
            wrapPending = false;
            return i + 2;
        }
        if (kind != '[') {
            ADD_FAILURE() << "an unexpected escape " << kind;
            return i + 2;
        }
        size_t j = i + 2;
        while (j < s.size() && (std::isdigit((unsigned char)s[j]) || s[j] == ';' || s[j] == '?')) ++j;
        if (j >= s.size()) return j;
        std::string body = s.substr(i + 2, j - i - 2);
        std::vector<int> p;
        std::string number;
        for (char c : body + ";") {
            if (c == ';') {
                p.push_back(number.empty() ? 0 : std::stoi(number));
                number.clear();
            } else if (c != '?') {
                number += c;
            }
        }
        int n = std::max(1, p[0]);
        char final = s[j];
        if (final == 'b') {  // REP: the last character again, wrapping as written
            EXPECT_FALSE(last.empty()) << "a repeat with nothing written before it";
            for (int k = 0; k < n && !last.empty(); ++k) put(last);
            return j + 1;
        }
        wrapPending = false;
        switch (final) {
            case 'H':
                row = std::max(1, p[0]) - 1;
                column = p.size() > 1 ? std::max(1, p[1]) - 1 : 0;
                break;
            case 'A': row = std::max(0, row - n); break;
            case 'B': row = std::min(SCREEN_ROWS - 1, row + n); break;
            case 'C': column = std::min(SCREEN_COLUMNS - 1, column + n); break;
            case 'D': column = std::max(0, column - n); break;
            case 'G': column = n - 1; break;
            case 'd': row = n - 1; break;
            case 'X': erase(row, column, std::min(SCREEN_COLUMNS, column + n)); break;
            case 'K':
                if (p[0] == 1) erase(row, 0, column + 1);
                else erase(row, column, SCREEN_COLUMNS);
                break;
            case 'J':
                erase(row, column, SCREEN_COLUMNS);
                for (int r = row + 1; r < SCREEN_ROWS; ++r) erase(r, 0, SCREEN_COLUMNS);
                break;
            case 'm': rendition(p); break;
            default: ADD_FAILURE() << "an unexpected sequence CSI " << body << final;
        }
        return j + 1;
    }

    // Parameters apply from left to right, so one sequence can do several things: 93;41 sets fore
    // to 11 and back to 1. A bare CSI m arrives as a single 0 and resets the pen, but not the
    // character set.
    void rendition(const std::vector<int>& p) {
        for (size_t k = 0; k < p.size(); ++k) {
            int x = p[k];
            if (x == 0) pen = Rendition{};
            else if (x == 1) pen.bold = true;
            else if (x == 5) pen.blink = true;
            else if (x == 7) pen.reverse = true;
            else if (x == 22) pen.bold = false;
            else if (x == 25) pen.blink = false;
            else if (x == 27) pen.reverse = false;
            else if (x >= 30 && x <= 37) pen.fore = x - 30;
            else if (x == 39) pen.fore = -1;
            else if (x >= 40 && x <= 47) pen.back = x - 40;
            else if (x == 49) pen.back = -1;
            else if (x >= 90 && x <= 97) pen.fore = x - 90 + 8;
            else if (x == 10 || x == 11) shiftedOut = x == 11, setCharset();
            else if ((x == 38 || x == 48) && k + 2 < p.size() && p[k + 1] == 5) {
                (x == 38 ? pen.fore : pen.back) = p[k + 2];
                // The 5 and the colour index belong to the 38 or 48 before them; without the skip
                // they would be read as renditions of their own, the 5 as blinking.
                k += 2;
            } else {
                ADD_FAILURE() << "an unexpected rendition " << x;
            }
        }
    }
};

// The rendition the terminal takes on for `pen`, from its own sequences.
Rendition renditionOf(const TerminalDescription& d, const Pen& pen) {
    // A new terminal reads the sequences, beginning with normal, so the result depends on nothing
    // sent before. Comparing effects instead of bytes lets two spellings of the same pen count as
    // equal. A negative colour sends nothing and leaves the default.
    TinyTerminal t;
    std::string set = d.strings.normal;
    if (pen.bold) set += d.strings.bold;
    if (pen.blink) set += d.strings.blink;
    if (pen.reverse) set += d.strings.reverse;
    if (pen.fore >= 0) set += d.strings.fore[size_t(pen.fore)];
    if (pen.back >= 0) set += d.strings.back[size_t(pen.back)];
    t.feed(set);
    return t.pen;
}

// Frames like the program's: a background, boxes of line characters, words,
// blinking cells, in a few pens, and another frame that differs from it by a
// little or by much.
class Frames {
   public:
    // The seed fixes the whole run of frames, so a failing seed can be run again. Adding or moving
    // a pick changes the frames that come after it.
    explicit Frames(unsigned seed) : random(seed) {}

    ScreenCells fresh() {
        ScreenCells s;
        uint8_t back = pick(8), fore = pick(16);
        for (auto& row : s.cells)
            for (Cell& c : row) c = Cell{' ', fore, back, false};
        // Up to 3 boxes come first and up to 29 words after them, so words can cut through the
        // boxes.
        for (int boxes = pick(4); boxes > 0; --boxes) box(s);
        for (int words = pick(30); words > 0; --words) word(s);
        s.cursorRow = 1 + pick(SCREEN_ROWS);
        s.cursorColumn = 1 + pick(SCREEN_COLUMNS);
        return s;
    }

    ScreenCells changed(const ScreenCells& from) {
        // One time in five the screen is replaced altogether. Otherwise 1 to 4 words and, one time
        // in three, a box are laid over the old cells, and the rest is left for the writer to
        // skip.
        if (pick(5) == 0) return fresh();
        ScreenCells s = from;
        for (int words = 1 + pick(4); words > 0; --words) word(s);
        if (pick(3) == 0) box(s);
        s.cursorRow = 1 + pick(SCREEN_ROWS);
        s.cursorColumn = 1 + pick(SCREEN_COLUMNS);
        return s;
    }

   private:
    // Gives 0 to n - 1, each equally likely; n has to be from 1 to 256 for the result to fit a
    // byte.
    uint8_t pick(int n) { return uint8_t(std::uniform_int_distribution<int>(0, n - 1)(random)); }

    void box(ScreenCells& s) {
        int top = pick(20), left = pick(60), bottom = top + 2 + pick(4), right = left + 5 + pick(19);
        uint8_t fore = pick(16), back = pick(8);
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) {
                uint8_t ch = ' ';
                if (r == top || r == bottom) ch = 205;
                if (c == left || c == right) ch = 186;
                if (r == top && c == left) ch = 201;
                if (r == bottom && c == right) ch = 188;
                s.cells[r][c] = Cell{ch, fore, back, false};
            }
    }

    void word(ScreenCells& s) {
        // The blank is listed twice, so two draws in twelve give one, and words have gaps that the
        // writer may bridge or clear.
        static const uint8_t CHARS[] = {'A', 'z', '7', '.', ' ', ' ', 176, 219, 236, 130, '-', 0};
        int r = pick(SCREEN_ROWS), c = pick(SCREEN_COLUMNS), length = 1 + pick(12);
        Cell cell{0, pick(16), pick(8), pick(6) == 0};
        // A word that reaches the right edge is cut there, not carried on to the next row: from
        // column 75 at most 5 characters land.
        for (int i = 0; i < length && c + i < SCREEN_COLUMNS; ++i) {
            cell.ch = CHARS[pick(int(sizeof CHARS))];
            s.cells[r][c + i] = cell;
        }
    }

    std::mt19937 random;
};

struct TerminalCase {
    const char* type;
    bool unicode;
    bool lateWrap = true;  // false: the terminal wraps as TERM=ansi does (no xenl)
};
void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.type; }
const TerminalCase TERMINALS[] = {
    {"xterm-256color", true}, {"screen", true}, {"tmux-256color", true}, {"linux", true},
    {"vt100", false}};

class FrameWriterOnTerminals : public testing::TestWithParam<TerminalCase> {};

void expectShows(const TinyTerminal& t, const ScreenCells& s, const TerminalDescription& d,
                 const std::array<Rendition, 256>& renditions, int frame) {
    int wrong = 0;
    for (int r = 0; r < SCREEN_ROWS; ++r) {
        for (int c = 0; c < SCREEN_COLUMNS; ++c) {
            // Where writing the corner scrolls, the corner is left as it is.
            if (!t.lateWrap && r == SCREEN_ROWS - 1 && c == SCREEN_COLUMNS - 1) continue;
            const Cell& cell = s.cells[r][c];
            const Glyph& glyph = d.glyphs[cell.ch];
            const Rendition& want = renditions[penIndex(cell)];
            const ShownCell& shown = t.cells[r][c];
            bool blank = glyph.bytes == " " && !glyph.lineDrawing && !want.reverse;
            // A blank shows only its background; reversed, its pen.
            bool same = blank ? shown.glyph == " " && !shown.pen.reverse && shown.pen.back == want.back
                              : shown.glyph == glyph.bytes && shown.lineDrawing == glyph.lineDrawing &&
                                    shown.pen == want;
            if (!same && ++wrong <= 3)
                ADD_FAILURE() << "frame " << frame << ": row " << r + 1 << ", column " << c + 1
                              << " shows \"" << shown.glyph << "\", not \"" << glyph.bytes << "\"";
        }
    }
    EXPECT_EQ(t.row, s.cursorRow - 1) << "frame " << frame;
    EXPECT_EQ(t.column, s.cursorColumn - 1) << "frame " << frame;
}

TEST_P(FrameWriterOnTerminals, TheTerminalShowsEachFrameExactly) {
    std::setlocale(LC_ALL, "C.UTF-8");
    auto d = describeTerminal(GetParam().type, GetParam().unicode);
    ASSERT_TRUE(d.has_value()) << "terminfo has no " << GetParam().type;
    if (!GetParam().lateWrap) d->strings.wrapScrollsAtCorner = true;
    std::array<Rendition, 256> renditions;
    for (size_t i = 0; i < renditions.size(); ++i) renditions[i] = renditionOf(*d, d->pens[i]);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Frames frames(seed);
        FrameWriter w(d->strings, d->glyphs, d->pens);
        TinyTerminal t;
        t.utf8 = GetParam().unicode;
        t.lateWrap = GetParam().lateWrap;
        if (seed % 2) {
            w.cleared();  // as the program starts
        } else {
            t.feed("garbage \x1b[5;7;31;44mleft by the shell");  // as after a stop
            w.forget();
        }
        ScreenCells s = frames.fresh();
        for (int frame = 0; frame < 40 && !HasFailure(); ++frame) {
            std::string out;
            w.write(s, out);
            t.feed(out);
            expectShows(t, s, *d, renditions, frame);
            if (HasFailure()) {
                std::string shown;
                for (char ch : out) shown += std::isprint((unsigned char)ch) ? std::string(1, ch) : "\\x" + std::to_string((unsigned char)ch);
                ADD_FAILURE() << "seed " << seed << " sent: " << shown;
            }
            std::string again;
            w.write(s, again);
            EXPECT_EQ(again, "") << "frame " << frame << " written again changes nothing";
            s = frames.changed(s);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, FrameWriterOnTerminals, testing::ValuesIn(TERMINALS),
                         [](const auto& testCase) {
                             std::string name;
                             for (const char* c = testCase.param.type; *c; ++c)
                                 if (std::isalnum((unsigned char)*c)) name += *c;
                             return name;
                         });
// A terminal that wraps as TERM=ansi does: at once, as its last column is
// written, and scrolling when that is the last line's.
INSTANTIATE_TEST_SUITE_P(WrappingAsAnsi, FrameWriterOnTerminals,
                         testing::Values(TerminalCase{"xterm-256color", true, false}));

}  // namespace
}  // namespace tenpin

namespace tenpin {
namespace {

// Each of the terminal's cheaper sequences, where its description has it: a
// change that it makes cheapest, played through the small terminal, which
// must show the frame exactly; the sequence must be among the bytes.
struct SequenceCase {
    const char* name;
    const char* capability;  // terminfo's name: the writer must use it where there
    bool erases;             // it erases: only where the terminal erases in the pen's colour
    void (*before)(ScreenCells&);
    void (*after)(ScreenCells&);
};

void words(ScreenCells& s, int row, int from, int to) {
    for (int c = from; c < to; ++c) s.cells[row][c].ch = uint8_t('a' + c % 26);
}

const SequenceCase SEQUENCES[] = {
    {"a long line repeats its character", "rep", false, [](ScreenCells&) {},
     [](ScreenCells& s) {
         for (int c = 5; c < 75; ++c) s.cells[3][c].ch = 205;
     }},
    {"two tab stops on", "ht", false,
     [](ScreenCells& s) { s.cursorRow = 6, s.cursorColumn = 1; },
     [](ScreenCells& s) { s.cells[5][16].ch = 'x', s.cursorRow = 6, s.cursorColumn = 18; }},
    {"a line up in the same column", "ri", false,
     [](ScreenCells& s) { s.cursorRow = 11, s.cursorColumn = 6; },
     [](ScreenCells& s) { s.cells[9][5].ch = 'x', s.cursorRow = 10, s.cursorColumn = 7; }},
    {"blanks between words erased", "ech", true,
     [](ScreenCells& s) { words(s, 7, 0, 60); },
     [](ScreenCells& s) {
         words(s, 7, 0, 60);
         for (int c = 10; c < 50; ++c) s.cells[7][c].ch = ' ';
     }},
    {"a line's end erased", "el", true,
     [](ScreenCells& s) { words(s, 8, 0, 80), words(s, 9, 0, 80); },
     [](ScreenCells& s) { words(s, 8, 0, 20), words(s, 9, 0, 80); }},
    {"a line's start erased where the cursor stands", "el1", true,
     [](ScreenCells& s) {
         words(s, 9, 0, 60);
         s.cursorRow = 10, s.cursorColumn = 42;
     },
     [](ScreenCells& s) {
         words(s, 9, 41, 60);
         s.cursorRow = 10, s.cursorColumn = 42;
     }},
    {"the lower half erased", "ed", true,
     [](ScreenCells& s) {
         for (int r = 12; r < SCREEN_ROWS; ++r) words(s, r, 0, 80);
     },
     [](ScreenCells&) {}},
};

// terminfo's own answer for a terminal type (below, apart from the macros of
// its header).
std::string terminfoString(const char* type, const char* name);
bool terminfoFlag(const char* type, const char* name);

struct SequenceOnTerminal {
    TerminalCase terminal;
    SequenceCase sequence;
};
void PrintTo(const SequenceOnTerminal& c, std::ostream* os) {
    *os << c.terminal.type << ": " << c.sequence.name;
}

std::vector<SequenceOnTerminal> sequencesOnTerminals() {
    std::vector<SequenceOnTerminal> all;
    for (const TerminalCase& t : TERMINALS)
        for (const SequenceCase& s : SEQUENCES) all.push_back({t, s});
    return all;
}

class FrameWriterSequences : public testing::TestWithParam<SequenceOnTerminal> {};

TEST_P(FrameWriterSequences, TheCheaperSequenceIsUsedAndShowsTheFrame) {
    const TerminalCase& terminal = GetParam().terminal;
    const SequenceCase& sequence = GetParam().sequence;
    std::setlocale(LC_ALL, "C.UTF-8");
    auto d = describeTerminal(terminal.type, terminal.unicode);
    ASSERT_TRUE(d.has_value()) << "terminfo has no " << terminal.type;
    std::array<Rendition, 256> renditions;
    for (size_t i = 0; i < renditions.size(); ++i) renditions[i] = renditionOf(*d, d->pens[i]);

    ScreenCells before;  // light grey on blue, as the program's screens
    for (auto& row : before.cells)
        for (Cell& c : row) c = Cell{' ', 7, 1, false};
    ScreenCells after = before;
    sequence.before(before);
    sequence.after(after);

    FrameWriter w(d->strings, d->glyphs, d->pens);
    TinyTerminal t;
    t.utf8 = terminal.unicode;
    w.cleared();
    std::string first, out;
    w.write(before, first);
    t.feed(first);
    expectShows(t, before, *d, renditions, 0);
    w.write(after, out);
    t.feed(out);
    expectShows(t, after, *d, renditions, 1);

    // The sequence as the terminal's description gives it (with a count
    // where it takes one: the bytes before the count's digits are looked for).
    // Erasing is used only where it leaves the pen's colour (or where the
    // terminal has no colours at all).
    std::string wanted = terminfoString(terminal.type, sequence.capability);
    if (sequence.erases && !terminfoFlag(terminal.type, "bce") && d->colours) wanted.clear();
    size_t parameter = wanted.find('%');
    if (parameter != std::string::npos) wanted.resize(parameter);
    if (wanted.empty()) return;  // not this terminal's: the frame is all there is
    EXPECT_NE(out.find(wanted), std::string::npos)
        << terminal.type << " has " << sequence.capability << ", unused in: " << out;
}

INSTANTIATE_TEST_SUITE_P(Sequences, FrameWriterSequences, testing::ValuesIn(sequencesOnTerminals()),
                         [](const auto& testCase) {
                             std::string name;
                             for (const char* c = testCase.param.terminal.type; *c; ++c)
                                 if (std::isalnum((unsigned char)*c)) name += *c;
                             name += "_";
                             name += testCase.param.sequence.capability;
                             return name;
                         });

}  // namespace
}  // namespace tenpin

// terminfo's header defines its capabilities' names as macros: it comes last.
#include <term.h>

namespace tenpin {
namespace {

std::string terminfoString(const char* type, const char* name) {
    TERMINAL* taken = cur_term;
    int error = 0;
    std::string value;
    if (setupterm(type, -1, &error) == 0) {
        const char* found = tigetstr(name);
        if (found && found != reinterpret_cast<const char*>(-1)) value = withoutPadding(found);
        del_curterm(set_curterm(taken));
    }
    return value;
}

bool terminfoFlag(const char* type, const char* name) {
    TERMINAL* taken = cur_term;
    int error = 0;
    bool value = false;
    if (setupterm(type, -1, &error) == 0) {
        value = tigetflag(name) > 0;
        del_curterm(set_curterm(taken));
    }
    return value;
}

}  // namespace
}  // namespace tenpin
