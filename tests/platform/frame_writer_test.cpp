// SPDX-License-Identifier: MIT
#include "platform/frame_writer.hpp"

#include <gtest/gtest.h>

#include <clocale>

#include "platform/terminal_description.hpp"

#include <algorithm>
#include <string>

namespace tenpin {
namespace {

// Sequences that read back as what they do.
TerminalStrings readableStrings() {
    // The expected strings below depend on which sequences are set here: giving the writer another
    // one may offer it a cheaper way and change them. None holds a space, which the count of
    // blanks in a later test relies on.
    TerminalStrings t;
    t.normal = "<0>";
    t.bold = "<b>";
    t.blink = "<k>";
    t.reverse = "<r>";
    t.lineDrawingOn = "<A>";
    t.lineDrawingOff = "<a>";
    t.left = "<L>";
    t.right = "<r1>";
    t.up = "<U>";
    t.down = "<D>";
    t.lineStart = "<C>";
    t.home = "<H>";
    t.clearToLineEnd = "<E>";
    t.clearToScreenEnd = "<ES>";
    for (int i = 0; i < 16; ++i) t.fore[size_t(i)] = "<f" + std::to_string(i) + ">";
    for (int i = 0; i < 8; ++i) t.back[size_t(i)] = "<g" + std::to_string(i) + ">";
    // Rows and columns count from 0 here, while cursorRow and cursorColumn count from 1: a cursor
    // at row 10, column 21 is reached by <m9,20>.
    t.moveTo = [](int row, int column) {
        return "<m" + std::to_string(row) + "," + std::to_string(column) + ">";
    };
    t.rightBy = [](int columns) { return "<R" + std::to_string(columns) + ">"; };
    return t;
}

// Bytes outside 32 to 126, other than 205, keep a default Glyph, so the tests that use this table
// draw only with characters set here.
std::array<Glyph, 256> readableGlyphs() {
    std::array<Glyph, 256> glyphs;
    for (int byte = 32; byte < 127; ++byte) glyphs[size_t(byte)].bytes = std::string(1, char(byte));
    glyphs[205] = Glyph{"q", true};  // a double line from the line-drawing set
    return glyphs;
}

// Each colour its own pen number, blinking its own attribute.
PenTable colourPens() {
    PenTable pens;
    for (int fore = 0; fore < 16; ++fore)
        for (int back = 0; back < 8; ++back)
            for (bool blink : {false, true}) {
                // The cell serves only to find its slot through penIndex; 16 x 8 x 2 gives 256
                // pens. Bold and reverse stay off, so neither <b> nor <r> is expected below.
                Cell cell{' ', uint8_t(fore), uint8_t(back), blink};
                pens[penIndex(cell)] = Pen{fore, back, false, blink, false};
            }
    return pens;
}

FrameWriter writer(const TerminalStrings& strings = readableStrings()) {
    FrameWriter w(strings, readableGlyphs(), colourPens());
    return w;
}

// Colour 7 on 1 everywhere. The cursor keeps its default place, row 1, column 1, which is why
// tests that leave it alone expect a closing <H>.
ScreenCells blueScreen() {
    ScreenCells s;
    for (auto& row : s.cells)
        for (Cell& c : row) c = Cell{' ', 7, 1, false};
    return s;
}

// Returns the bytes of this one frame. The writer remembers what it has drawn, so the order of
// calls matters: tests drop the result of a first call made just to set the screen, pen and
// cursor.
std::string frame(FrameWriter& w, const ScreenCells& s) {
    std::string out;
    w.write(s, out);
    return out;
}

TEST(FrameWriterTest, TheFirstFrameIsDrawnWholeAndTheSecondOnlyWhereItChanged) {
    FrameWriter w = writer();
    ScreenCells s = blueScreen();
    s.cells[0][0].ch = 'A';
    std::string first = frame(w, s);
    // After A the other 1999 cells are blank in the same pen, so one <ES> stands for them, and <H>
    // takes the cursor back to column 1.
    EXPECT_EQ(first, "<H><0><f7><g1>A<ES><H>") << "from no known pen; the blank rest is cleared";

    EXPECT_EQ(frame(w, s), "") << "nothing changed, the cursor where it was";
}

// A change made to the screen that the test below prepares, and the exact bytes it must cost. Most
// changes also move the cursor to where the last character leaves it, so that no closing move is
// mixed into the answer.
struct ChangeCase {
    const char* what;
    void (*change)(ScreenCells&);
    std::string written;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }
const ChangeCase CHANGES[] = {
    {"a character typed where the cursor stands, the cursor on",
     [](ScreenCells& s) {
         // Index 20 is column 21, where the cursor stands. Writing J takes it to column 22, the
         // place asked for, so J alone is sent.
         s.cells[9][20].ch = 'J';
         s.cursorColumn = 22;
     },
     "J"},
    {"a character and the cursor back on it (backspace)",
     [](ScreenCells& s) {
         s.cells[9][19].ch = 'x';
         s.cursorColumn = 20;
     },
     "<L>x<L>"},
    {"two cells three apart: the gap written again in the pen at hand",
     [](ScreenCells& s) {
         // The gap is indexes 21 to 23: three blanks take 3 bytes, <R3> would take 4. In the next
         // case the gap is 39 cells and <R39> takes 5.
         s.cells[9][20].ch = 'a';
         s.cells[9][24].ch = 'b';
         s.cursorColumn = 26;
     },
     "a   b"},
    {"two cells far apart on a row: a move to the right",
     [](ScreenCells& s) {
         s.cells[9][20].ch = 'a';
         s.cells[9][60].ch = 'b';
         s.cursorColumn = 62;
     },
     "a<R39>b"},
    {"the start of the next line: a return and a line down",
     [](ScreenCells& s) { s.cells[10][0].ch = 'n'; }, "<D><C>n<m9,20>"},
    {"another row: a move",
     [](ScreenCells& s) {
         s.cells[15][3].ch = 'z';
         s.cursorRow = 16;
         s.cursorColumn = 5;
     },
     "<m15,3>z"},
    {"a new colour: only that colour is set",
     [](ScreenCells& s) {
         // No attribute goes off, so the two colours are replaced without a <0> first.
         s.cells[9][20] = Cell{'r', 14, 4, false};
         s.cursorColumn = 22;
     },
     "<f14><g4>r"},
    {"blinking: the attribute added",
     [](ScreenCells& s) {
         s.cells[9][20].blink = true;
         s.cells[9][20].ch = '*';
         s.cursorColumn = 22;
     },
     "<k>*"},
    {"a line-drawing character: the set is switched in",
     [](ScreenCells& s) {
         // No <a> follows: the frame ends with the line-drawing set still switched in.
         s.cells[9][20].ch = 205;
         s.cursorColumn = 22;
     },
     "<A>q"},
    {"the rest of the screen blanked: cleared from the cursor, over the blanks there",
     [](ScreenCells& s) {
         // Only the dots from index 25 on differ, but clearing from the cursor at 20 saves a move.
         // The rows below are blank too, so <ES> serves.
         for (int c = 20; c < 80; ++c) s.cells[9][c].ch = ' ';
     },
     "<ES>"},
    {"the rest of a line blanked: cleared, not written",
     [](ScreenCells& s) {
         // The n below keeps the rest of the screen from being blank, so just the line's end is
         // cleared. Erasing leaves the cursor at index 20, hence the <C> after <D>.
         for (int c = 20; c < 80; ++c) s.cells[9][c].ch = ' ';
         s.cells[10][0].ch = 'n';
     },
     "<E><D><C>n<m9,20>"},
};

class FrameWriterChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(FrameWriterChanges, WriteTheLeastForTheChange) {
    FrameWriter w = writer();
    ScreenCells s = blueScreen();
    // Before: "hello" at row 10, column 16, the cursor after it.
    for (int c = 0; c < 5; ++c) s.cells[9][15 + c].ch = "hello"[c];
    // Dots fill the row to its end, so the cases that blank it have something to erase.
    for (int c = 25; c < 80; ++c) s.cells[9][c].ch = '.';
    s.cursorRow = 10;
    s.cursorColumn = 21;
    frame(w, s);
    GetParam().change(s);
    EXPECT_EQ(frame(w, s), GetParam().written);
}

// GoogleTest wants unique test names of letters, digits and underscores, so the rest is stripped:
// "another row: a move" becomes "anotherrowamove". Two descriptions that differ only in
// punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Cases, FrameWriterChanges, testing::ValuesIn(CHANGES),
                         [](const auto& testCase) {
                             std::string name;
                             for (const char* c = testCase.param.what; *c; ++c)
                                 if (std::isalnum((unsigned char)*c)) name += *c;
                             return name;
                         });

TEST(FrameWriterTest, AnAttributeTurnedOffStartsFromTheNormalPen) {
    FrameWriter w = writer();
    ScreenCells s = blueScreen();
    frame(w, s);
    s.cells[0][0] = Cell{'!', 15, 4, true};
    s.cursorColumn = 2;
    EXPECT_EQ(frame(w, s), "<k><f15><g4>!");
    s.cells[0][1] = Cell{'?', 15, 4, false};
    s.cursorColumn = 3;
    // These strings have no way to end blinking alone, so <0> resets the whole pen, and both
    // colours are sent again although neither changed.
    EXPECT_EQ(frame(w, s), "<0><f15><g4>?");
}

TEST(FrameWriterTest, AfterTheLastColumnTheCursorIsPlacedAgain) {
    FrameWriter w = writer();
    ScreenCells s = blueScreen();
    frame(w, s);
    s.cells[4][79].ch = 'x';
    s.cursorRow = 5;
    s.cursorColumn = 80;
    // After a write to column 80 the cursor may still stand there or already be on the next row,
    // depending on the terminal. A relative step would start from an unknown place; an address
    // does not.
    EXPECT_EQ(frame(w, s), "<m4,79>x<m4,79>") << "the terminal may be waiting to wrap";
}

// A carriage return reaches column 0 only; with no way right after it, the
// cursor is placed by its address.
TEST(FrameWriterTest, ACarriageReturnAloneNeverStandsForAColumnPastTheFirst) {
    TerminalStrings strings = readableStrings();
    // With both ways right gone, <C> would leave the cursor at index 0, five short of the x.
    strings.right.clear();
    strings.rightBy = nullptr;
    FrameWriter w = writer(strings);
    ScreenCells s = blueScreen();
    s.cursorRow = 4;  // counted from 1
    s.cursorColumn = 41;
    frame(w, s);
    s.cells[3][5].ch = 'x';
    s.cursorColumn = 7;
    EXPECT_EQ(frame(w, s), "<m3,5>x");
}

TEST(FrameWriterTest, ForgottenStateDrawsEverythingAgainFromTheNormalPen) {
    FrameWriter w = writer();
    ScreenCells s = blueScreen();
    frame(w, s);
    w.forget();
    s.cells[3][0].ch = '#';
    // The pen is set before <ES>, since erasing may take its background. The clear covers the
    // blanks around the #, which is then the one cell written.
    std::string expected = "<H><0><f7><g1><ES><m3,0>#<H>";
    EXPECT_EQ(frame(w, s), expected);
}

TEST(FrameWriterTest, ATerminalWiderThanTheScreenIsNotClearedPastIt) {
    FrameWriter w = writer();
    w.setSize(132, 43);
    ScreenCells s = blueScreen();
    std::string first = frame(w, s);
    // Both <E> and <ES> begin this way. Either would also erase columns 81 to 132, outside the
    // frame, so the 80 x 25 = 2000 blanks are written out.
    EXPECT_EQ(first.find("<E"), std::string::npos) << "nothing cleared";
    EXPECT_EQ(std::count(first.begin(), first.end(), ' '), 2000) << "every cell written";
}

TEST(FrameWriterTest, TheCornerIsLeftAloneWhereWritingItScrolls) {
    TerminalStrings strings = readableStrings();
    strings.wrapScrollsAtCorner = true;
    FrameWriter w = writer(strings);
    ScreenCells s = blueScreen();
    frame(w, s);
    s.cells[24][78].ch = 'y';
    s.cells[24][79].ch = 'z';
    s.cursorRow = 1;
    s.cursorColumn = 1;
    // The z is never sent, though its cell changed. The y at index 78 leaves the cursor on the
    // last column without a wrap.
    EXPECT_EQ(frame(w, s), "<m24,78>y<H>");
}

// On the terminals of the ISO 6429 colours a change of pen is one sequence,
// and an attribute goes off alone, not with a reset of all.
TEST(FrameWriterTest, APenChangesInOneSequence) {
    std::setlocale(LC_ALL, "C.UTF-8");
    struct PenCase {
        const char* type;
        Cell from, to;
        std::string sent;
    };
    // Cells count blue as 1 and red as 4, the ISO colours the other way round: back 4 becomes 41,
    // and fore 14, which is 8 + 6, becomes 93. Where bright is shown as bold, as on screen, 15 to
    // 14 keeps bold and sends 33, while 15 to 7 keeps the colour and sends 22.
    const PenCase CASES[] = {
        {"xterm-256color", {'a', 15, 1, false}, {'b', 14, 4, false}, "\x1b[93;41mb"},
        {"xterm-256color", {'a', 15, 1, true}, {'b', 15, 1, false}, "\x1b[25mb"},
        {"xterm-256color", {'a', 15, 1, false}, {'b', 7, 0, false}, "\x1b[37;40mb"},
        {"screen", {'a', 15, 1, false}, {'b', 14, 4, false}, "\x1b[33;41mb"},
        {"screen", {'a', 15, 1, false}, {'b', 7, 4, false}, "\x1b[22;41mb"},
        {"linux", {'a', 7, 0, true}, {'b', 7, 0, false}, "\x1b[25mb"},
    };
    for (const PenCase& c : CASES) {
        auto d = describeTerminal(c.type, true);
        ASSERT_TRUE(d.has_value()) << c.type;
        FrameWriter w(d->strings, d->glyphs, d->pens);
        w.cleared();
        ScreenCells s;  // in the pen of `from`, so that it is the pen at hand
        for (auto& row : s.cells)
            for (Cell& cell : row) cell = Cell{' ', c.from.fore, c.from.back, c.from.blink};
        s.cells[0][0] = c.from;
        // The cursor is left where the second character goes, so the next frame holds the pen
        // change and that character, with no move.
        s.cursorColumn = 2;
        frame(w, s);
        s.cells[0][1] = c.to;
        s.cursorColumn = 3;
        EXPECT_EQ(frame(w, s), c.sent) << c.type << ": " << int(c.to.fore) << " on " << int(c.to.back);
    }
}

TEST(FrameWriterTest, PaddingIsDroppedFromTheTerminalsSequences) {
    // A delay is $<number>, with an optional fraction, * or /, and may stand anywhere in the
    // string. Without a number or the closing bracket it is ordinary text and stays, as do the %
    // parameters.
    const std::pair<std::string, std::string> cases[] = {
        {"\x1b[m\x0f$<2>", "\x1b[m\x0f"},
        {"\x1b[%i%p1%d;%p2%dH$<5>", "\x1b[%i%p1%d;%p2%dH"},
        {"\x1b[J$<50>", "\x1b[J"},
        {"a$<2.5*/>b", "ab"},
        {"$<10/>\x1b[K", "\x1b[K"},
        {"\x1b[1m", "\x1b[1m"},
        {"$<>", "$<>"},
        {"$<x>", "$<x>"},
        {"cost $<5", "cost $<5"},
    };
    for (const auto& [sequence, sent] : cases)
        EXPECT_EQ(withoutPadding(sequence), sent) << sequence;
}

}  // namespace
}  // namespace tenpin
