// SPDX-License-Identifier: MIT
#include "screen/screen_kit.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::backAt;
using test::foreAt;
using test::screenRow;
using test::TestProgram;
using test::textAt;

// Checks the drawing and asking routines of the screen kit by running them on a fake terminal and
// printer and reading the result back from the screen model. Each test starts from a cleared
// screen of 25 rows and 80 columns in the user's colours, acts through the shared program, then
// compares rows, cell colours or the cursor. Keys have to be queued before calling a routine that
// waits for one. The cursor matters as much as the text, because the next text starts where it was
// left.
class ScreenKit : public ::testing::Test {
   protected:
    void SetUp() override {
        userColours(t.p);
        clearScreen(t.p);
    }
    // Has to stand before p, which is bound to this object's program during construction.
    TestProgram t;
    Program& p = t.p;
};

TEST_F(ScreenKit, TextThatDoesNotFitStartsOnTheNextRow) {
    locate(p, 23, 10);
    // From column 10 the text would end in column 85, but its 76 characters fit into a whole row,
    // so all of it moves down and row 23 stays empty.
    writeText(p, std::string(76, 'x'));
    EXPECT_EQ(screenRow(p, 23), "");
    EXPECT_EQ(screenRow(p, 24), std::string(76, 'x'));
    EXPECT_EQ(p.model.cursorRow, 24);
    EXPECT_EQ(p.model.cursorColumn, 77);
}

TEST_F(ScreenKit, TextFillingTheRowExactlyStaysOnIt) {
    locate(p, 5, 71);
    writeText(p, "0123456789");
    EXPECT_EQ(textAt(p, 5, 71, 10), "0123456789");
    EXPECT_EQ(screenRow(p, 6), "");
}

TEST_F(ScreenKit, LongTextContinuesRowByRow) {
    locate(p, 1, 1);
    // Longer than a whole row, so it is split, into 80 and 5 characters, instead of being moved
    // down in one piece.
    writeText(p, std::string(85, 'a'));
    EXPECT_EQ(screenRow(p, 1), std::string(80, 'a'));
    EXPECT_EQ(screenRow(p, 2), "aaaaa");
}

TEST_F(ScreenKit, LineEndOnTheLastRowScrolls) {
    writeAt(p, 1, 1, "top");
    writeAt(p, 25, 1, "bottom");
    lineEnd(p);
    EXPECT_EQ(screenRow(p, 24), "bottom");
    EXPECT_EQ(screenRow(p, 25), "");
    EXPECT_EQ(screenRow(p, 1), "");
}

TEST_F(ScreenKit, FootBoxReachesRow25WithoutScrolling) {
    writeAt(p, 1, 1, "top");
    // The third number is the last row of the sides and the fourth the column after the right
    // edge: the bottom edge lies in row 25 and the box spans columns 25 to 54, 30 in all.
    drawBox(p, Box{22, 25, 24, 55});
    EXPECT_EQ(screenRow(p, 1), "top");
    EXPECT_EQ(textAt(p, 22, 25, 30), "╔════════════════════════════╗");
    EXPECT_EQ(textAt(p, 23, 25, 30), "║                            ║");
    EXPECT_EQ(textAt(p, 25, 25, 30), "╚════════════════════════════╝");
    EXPECT_EQ(textAt(p, 25, 55, 1), " ");
}

TEST_F(ScreenKit, SeparatorIsUsedOnce) {
    drawBox(p, Box{1, 1, 23, 80, 6});
    EXPECT_EQ(
        screenRow(p, 6), "╠" + [] {
            std::string s;
            // The frame is 79 columns wide, which leaves 77 between the two joints. The glyph
            // takes several bytes in UTF-8, so std::string(77, c) could not build this line.
            for (int i = 0; i < 77; ++i) s += "═";
            return s;
        }() + "╣");
    // The same frame again without a separator has none.
    clearScreen(p);
    drawBox(p, Box{1, 1, 23, 80});
    EXPECT_EQ(textAt(p, 6, 1, 2), "║ ");
}

TEST_F(ScreenKit, DrawSeparatorAddsLinesToTheLastBox) {
    drawBox(p, Box{5, 20, 10, 62});
    // Only a row is passed; columns 20 and 61 come from the box drawn just before.
    drawSeparator(p, 7);
    EXPECT_EQ(textAt(p, 7, 20, 1), "╠");
    EXPECT_EQ(textAt(p, 7, 61, 1), "╣");
    EXPECT_EQ(textAt(p, 11, 20, 1), "╚");
}

TEST_F(ScreenKit, MessageColumnRoundsHalvesToEven) {
    struct Case {
        int length;
        int column;
    };
    // The column is 40 minus half the length, a half going to the even neighbour: length 3 gives
    // 38.5 and so 38, length 5 gives 37.5 and so 38 as well. At 77 there is still a column left of
    // the text for the check below; at 78 the text would start in column 1.
    const Case cases[] = {{1, 40}, {3, 38}, {5, 38}, {7, 36}, {9, 36}, {18, 31}, {20, 30}, {77, 2}};
    for (const auto& c : cases) {
        clearScreen(p);
        showMessageAt(p, 3, std::string(c.length, 'm'));
        EXPECT_EQ(textAt(p, 3, c.column, c.length), std::string(c.length, 'm')) << c.length;
        EXPECT_EQ(textAt(p, 3, c.column - 1, 1), " ") << c.length;
        EXPECT_EQ(p.model.cursorColumn, c.column + c.length) << c.length;
    }
}

TEST_F(ScreenKit, EmptyMessageChangesNothing) {
    locate(p, 7, 9);
    showMessageAt(p, 3, "");
    EXPECT_EQ(p.model.cursorRow, 7);
    EXPECT_EQ(p.model.cursorColumn, 9);
    EXPECT_EQ(test::screenText(p), std::string(25, '\n'));
}

// A line that went to the printer puts the cursor where it would have stood.
TEST_F(ScreenKit, APrintedMessageMovesTheCursorOnly) {
    // The empty message draws nothing but still sets the row that placeCursorAsMessage uses. The
    // cursor then stands where LEAGUE would start, 40 - 3 = 37, not behind it.
    showMessageAt(p, 5, "");
    placeCursorAsMessage(p, "LEAGUE");
    EXPECT_EQ(screenRow(p, 5), "");
    EXPECT_EQ(p.model.cursorRow, 5);
    EXPECT_EQ(p.model.cursorColumn, 37);
}

TEST_F(ScreenKit, TabTo) {
    printText(p, "abc");
    // After "abc" the print column is already 4, so this adds nothing, and going on to 6 adds two
    // blanks. Column 3 has been passed by then, so reaching it takes a new line and two blanks.
    tabTo(p, 4);
    tabTo(p, 6);
    EXPECT_EQ(t.printer.current, "abc  ");
    tabTo(p, 3);
    EXPECT_EQ(t.printer.current, "abc  \r\n  ");
    EXPECT_EQ(p.printColumn, 3);
}

TEST_F(ScreenKit, EscPromptBox) {
    showEscPrompt(p, "Enter choice (1-5)");
    EXPECT_EQ(textAt(p, 23, 30, 20), "Press <ESC> to abort");
    EXPECT_EQ(textAt(p, 24, 31, 18), "Enter choice (1-5)");
    EXPECT_EQ(foreAt(p, 23, 30), 15);
    EXPECT_EQ(backAt(p, 23, 30), 4);
    EXPECT_EQ(backAt(p, 22, 25), 1);  // frame in the user's colours
    EXPECT_EQ(p.model.cursorRow, 24);
    EXPECT_EQ(p.model.cursorColumn, 49);
    // The prompt's 15 on 4 must not last: later writing goes on in the user's colours.
    EXPECT_EQ(p.currentFore, 15);
    EXPECT_EQ(p.currentBack, 1);
}

TEST_F(ScreenKit, AskKeyAnswers) {
    struct Case {
        std::string k;
        std::string text;
    };
    const Case cases[] = {
        {"y", "Y"},
        {key::ESCAPE, key::ESCAPE},
        {key::UP, key::UP},
    };
    for (const auto& c : cases) {
        t.terminal.keys({c.k});
        askKey(p, "Is this correct (Y/n)? ");
        // lastKey holds the key as it was pressed, while fieldText holds the letter in upper case.
        // Escape and the arrow are the same in both.
        EXPECT_EQ(p.lastKey, c.k);
        EXPECT_EQ(p.fieldText, c.text);
        EXPECT_EQ(textAt(p, 23, 28, 23), "Is this correct (Y/n)? ");
    }
}

TEST_F(ScreenKit, WaitFieldKeyDecodesSpecialKeysOnly) {
    t.terminal.keys({"a", key::RIGHT, key::special(59), key::ESCAPE});
    EXPECT_EQ(waitFieldKey(p), FieldEnd::otherKey);
    EXPECT_EQ(p.fieldKey, "a");
    EXPECT_EQ(waitFieldKey(p), FieldEnd::right);
    EXPECT_EQ(waitFieldKey(p), FieldEnd::otherKey);
    // otherKey is returned for a plain letter as well as for this key, so a caller has to look at
    // fieldKey to tell them apart.
    EXPECT_EQ(p.fieldKey, key::special(59));
    // Escape alone is no special key: the caller reads it in fieldKey.
    EXPECT_EQ(waitFieldKey(p), FieldEnd::otherKey);
}

TEST_F(ScreenKit, PresentsOnlyBeforeWaiting) {
    writeAt(p, 1, 1, "hello");
    drawBox(p, Box{});
    EXPECT_EQ(t.terminal.presents, 0);
    t.terminal.keys({"x"});
    waitAnyKey(p);
    EXPECT_EQ(t.terminal.presents, 1);
}

TEST_F(ScreenKit, ScreenAsLinesStopsAtTheLastRowWithAnything) {
    writeAt(p, 2, 3, "two");
    writeAt(p, 4, 80, "\xCD");
    // Rows 1 and 3 stay as empty lines, while rows 5 to 25 are dropped. The last cell comes out as
    // its raw byte, not as a glyph the way textAt gives box lines.
    EXPECT_EQ(screenAsLines(p), "\n  two\n\n" + std::string(79, ' ') + "\xCD\n");
    clearScreen(p);
    EXPECT_EQ(screenAsLines(p), "");
}

// Where each operation leaves the cursor, and in which colours later writing
// goes on: the next text of a screen is written from there.
TEST_F(ScreenKit, CursorAndColoursAfterEachOperation) {
    struct Case {
        const char* what;
        std::function<void(Program&)> run;
        int row, column;
    };
    const Case cases[] = {
        {"foot box",
         [](Program& p) {
             drawBox(p, Box{22, 25, 24, 55});
         },
         25, 55},
        {"box with a separator",
         [](Program& p) {
             // With a separator the cursor ends at the start of the row below it, not behind the
             // bottom edge in row 22.
             drawBox(p, Box{2, 15, 21, 65, 5});
         },
         6, 1},
        {"box to column 80",
         [](Program& p) {
             // The right edge fills column 80 and the cursor rests in column 81 of the same row;
             // it does not go on to row 14.
             drawBox(p, Box{10, 1, 12, 81});
         },
         13, 81},
        {"no separator asked",
         [](Program& p) {
             drawBox(p, Box{5, 20, 10, 62});
             locate(p, 3, 7);
             drawSeparator(p, 0);
         },
         3, 7},
        {"message",
         [](Program& p) {
             // 13 characters start in column 34 (33.5 rounded to even), so the cursor ends in 34 +
             // 13 = 47.
             showMessageAt(p, 12, "Check Printer");
         },
         12, 47},
        {"a message of 78",
         [](Program& p) {
             showMessageAt(p, 25, std::string(78, 'm'));
         },
         25, 79},
        {"escape prompt",
         [](Program& p) {
             showEscPrompt(p, "Team Name");
         },
         24, 45},
        {"escape prompt without a prompt text",
         [](Program& p) {
             showEscPrompt(p, "");
         },
         23, 50},
        {"text wrapped on the last row scrolls",
         [](Program& p) { writeAt(p, 25, 70, "0123456789AB"); }, 25, 13},
    };
    for (const auto& c : cases) {
        clearScreen(p);
        // Values other than the 15 on 1 a new program has, so an operation that goes back to fixed
        // colours is noticed.
        p.league.foreColour = 14;
        p.league.backColour = 3;
        userColours(p);
        c.run(p);
        EXPECT_EQ(p.model.cursorRow, c.row) << c.what;
        EXPECT_EQ(p.model.cursorColumn, c.column) << c.what;
        EXPECT_EQ(p.currentFore, 14) << c.what;
        EXPECT_EQ(p.currentBack, 3) << c.what;
    }
    // The question box: the cursor right after the question, in the user's colours.
    t.terminal.onRead = [&] {
        // Looked at while the key is being read, as that is when the user sees the cursor. The 23
        // characters start in column 28, and 28 + 23 = 51.
        EXPECT_EQ(p.model.cursorRow, 23);
        EXPECT_EQ(p.model.cursorColumn, 51);
    };
    t.terminal.keys({"y"});
    askKey(p, "Is this correct (Y/n)? ");
    EXPECT_EQ(p.currentFore, 14);
    EXPECT_EQ(p.currentBack, 3);
    // The wrapped text went on on a new last row; the screen moved up.
    clearScreen(p);
    writeAt(p, 24, 1, "above");
    // Twelve characters from column 70 would end in column 81, so the text needs a row below the
    // last one. The scroll takes "above" from row 24 to 23 and the untouched row 25 to 24.
    writeAt(p, 25, 70, "0123456789AB");
    EXPECT_EQ(screenRow(p, 23), "above");
    EXPECT_EQ(screenRow(p, 24), "");
    EXPECT_EQ(screenRow(p, 25), "0123456789AB");
}

}  // namespace
}  // namespace tenpin
