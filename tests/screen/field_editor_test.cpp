// SPDX-License-Identifier: MIT
#include "screen/field_editor.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::blinkAt;
using test::screenRow;
using test::TestProgram;
using test::textAt;

// Written as UTF-8, where this character takes three bytes, to match what textAt returns. The last
// test compares raw screen cells of one byte each and uses SHADE_CHAR for that.
const std::string SHADE = "░";

// Appends whole strings because the shade is more than one char long, which the repeating
// constructor of std::string cannot take. A count of zero gives an empty string.
std::string shades(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += SHADE;
    return s;
}

// GoogleTest builds a new fixture for each test, so screen, queued keys and bell count start
// afresh there. Within one test they carry over from one edit() to the next, which is why the
// loops below set the bell count back to 0.
class FieldEditor : public ::testing::Test {
   protected:
    void SetUp() override {
        userColours(p);
        clearScreen(p);
    }
    // Runs a field of `width` at row 10, column 20 over `keys`.
    void edit(int width, std::initializer_list<std::string> keys) {
        // The keys are queued before the field opens, since editField reads them until one ends
        // the field. The list therefore has to contain an ending key.
        t.terminal.keys(keys);
        // editField is given only a width; the field starts wherever the cursor stands.
        locate(p, 10, 20);
        end = editField(p, width);
    }
    TestProgram t;
    // Declared after t, because members are initialised in the order of declaration and this
    // reference binds to part of t.
    Program& p = t.p;
    FieldEnd end = FieldEnd::otherKey;
};

// The ending that each letter of the table below stands for.
FieldEnd endOfMarker(const std::string& marker) {
    const struct {
        const char* marker;
        FieldEnd end;
    } letters[] = {{"N", FieldEnd::enter}, {"E", FieldEnd::escape}, {"U", FieldEnd::up},
                   {"D", FieldEnd::down},  {"L", FieldEnd::left},   {"R", FieldEnd::right}};
    for (const auto& l : letters)
        if (marker == l.marker) return l.end;
    // A marker outside the table, the empty one included, means otherKey. The tables below write
    // "" for special keys that are not arrows.
    return FieldEnd::otherKey;
}

TEST_F(FieldEditor, EnterOnEmptyFieldBlanksItsRoom) {
    edit(5, {key::ENTER});
    EXPECT_EQ(p.fieldText, "");
    EXPECT_EQ(end, endOfMarker("N"));
    // Enter wipes the shade: columns 20 to 24 turn blank and the cursor comes to rest behind them,
    // at 20 + 5 = 25.
    EXPECT_EQ(textAt(p, 10, 20, 5), "     ");
    EXPECT_EQ(p.model.cursorColumn, 25);
}

TEST_F(FieldEditor, ShowsShadeAndBlinkingBlock) {
    // The hook looks at the screen while the field is waiting. One pending key means that Escape
    // has not been taken yet, so this is the field as first drawn.
    t.terminal.onRead = [&] {
        if (t.terminal.pending.size() == 1) {
            EXPECT_EQ(textAt(p, 10, 20, 3), "█" + shades(2));
            EXPECT_TRUE(blinkAt(p, 10, 20));
            EXPECT_EQ(p.model.cursorColumn, 20);
        }
    };
    edit(3, {key::ESCAPE});
    EXPECT_EQ(end, endOfMarker("E"));
    EXPECT_EQ(textAt(p, 10, 20, 3), "█" + shades(2));  // the block stays until redrawn
}

TEST_F(FieldEditor, FullFieldRingsAndBackspaceReopensIt) {
    // "1" and "2" fill the field, so "3" rings and is dropped. Backspace removes the "2", and the
    // "4" then fits, which gives "14" with one bell.
    edit(2, {"1", "2", "3", key::BACKSPACE, "4", key::ENTER});
    EXPECT_EQ(p.fieldText, "14");
    EXPECT_EQ(t.terminal.bells, 1);
    EXPECT_EQ(textAt(p, 10, 20, 2), "14");
}

TEST_F(FieldEditor, CommaBecomesMinusAndNarrowsTheField) {
    // The comma arrives as the second character, becomes "-" and cuts the width from 20 to 4. "b"
    // and "c" fill the four places and "d" rings.
    edit(20, {"a", ",", "b", "c", "d", key::ENTER});
    EXPECT_EQ(p.fieldText, "a-bc");
    EXPECT_EQ(t.terminal.bells, 1);
    EXPECT_EQ(p.fieldWidth, 4);
}

TEST_F(FieldEditor, LeadingMinusGivesRoomForFour) {
    // The minus sign raises the width from 2 to 4, so three digits still fit after it and nothing
    // rings.
    edit(2, {"-", "1", "2", "3", key::ENTER});
    EXPECT_EQ(p.fieldText, "-123");
    EXPECT_EQ(t.terminal.bells, 0);
}

TEST_F(FieldEditor, MinusAsThirdCharacterKeepsTheWidth) {
    // Only a minus sign in first or second place changes the width; here two digits precede it, so
    // the 5 stays.
    edit(5, {"1", "2", "-", key::ENTER});
    EXPECT_EQ(p.fieldText, "12-");
    EXPECT_EQ(p.fieldWidth, 5);
}

TEST_F(FieldEditor, IgnoredControlKeysAreSilent) {
    // The field still has room when these keys arrive. On a full field Tab and 0x1c do ring, as
    // FullFieldRingsForEveryOtherKey shows.
    edit(3, {"\t", "\x0c", "\x0a", "\x1c", "7", key::ENTER});
    EXPECT_EQ(p.fieldText, "7");
    EXPECT_EQ(t.terminal.bells, 0);
}

TEST_F(FieldEditor, EscapeOnFullField) {
    edit(1, {"5", key::ESCAPE});
    EXPECT_EQ(end, endOfMarker("E"));
    EXPECT_EQ(p.fieldText, "5");
}

TEST_F(FieldEditor, ArrowEndsFieldWithMarkerAndKeepsShade) {
    edit(3, {"7", key::UP});
    EXPECT_EQ(p.fieldText, "7");
    EXPECT_EQ(end, endOfMarker("U"));
    // Unlike Enter, an arrow leaves the unused shade standing and the cursor directly after the
    // text, at 20 + 1 = 21.
    EXPECT_EQ(textAt(p, 10, 20, 3), "7" + shades(2));
    EXPECT_EQ(p.model.cursorColumn, 21);
}

TEST_F(FieldEditor, EndMarkers) {
    struct Case {
        std::string k;
        std::string marker;
        FieldEnd end;
    };
    const Case cases[] = {{key::UP, "U", FieldEnd::up},
                          {key::DOWN, "D", FieldEnd::down},
                          {key::LEFT, "L", FieldEnd::left},
                          {key::RIGHT, "R", FieldEnd::right},
                          {key::special(59), "", FieldEnd::otherKey},
                          {key::special(71), "", FieldEnd::otherKey},
                          {key::ESCAPE, "E", FieldEnd::escape},
                          {key::ENTER, "N", FieldEnd::enter}};
    for (const auto& c : cases) {
        // Width 3 leaves room after the "4", while width 1 below is full with it. Each call starts
        // with an empty text, so the "4" of the previous one does not add up.
        edit(3, {"4", c.k});
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(p.fieldText, "4");
        edit(1, {"4", c.k});  // also when full
        EXPECT_EQ(end, c.end);
    }
}

TEST_F(FieldEditor, BackspaceOnEmptyFieldDoesNothing) {
    edit(3, {key::BACKSPACE, "x", key::ENTER});
    EXPECT_EQ(p.fieldText, "x");
    // Column 19 lies just left of the field. A Backspace with nothing to delete must not step out
    // and draw there.
    EXPECT_EQ(textAt(p, 10, 19, 1), " ");
}

TEST_F(FieldEditor, FullFieldAcceptsEnterWithoutBlanks) {
    // The "Z" stands in the first cell after a field that covers columns 20 and 21. Enter on a
    // full field has no room to blank, so the "Z" must survive.
    writeAt(p, 10, 22, "Z");
    edit(2, {"a", "b", key::ENTER});
    EXPECT_EQ(p.fieldText, "ab");
    EXPECT_EQ(textAt(p, 10, 20, 3), "abZ");
}

TEST_F(FieldEditor, TypedTextInUserColours) {
    p.league.foreColour = 14;
    p.league.backColour = 2;
    // SetUp has already chosen colours from the earlier league values, so userColours has to run
    // again for 14 and 2 to take effect.
    userColours(p);
    edit(3, {"a", key::ENTER});
    EXPECT_EQ(test::foreAt(p, 10, 20), 14);
    EXPECT_EQ(test::backAt(p, 10, 20), 2);
    // This cell held the blinking block before the "a" was typed; the letter must not inherit the
    // blink.
    EXPECT_FALSE(blinkAt(p, 10, 20));
}

TEST_F(FieldEditor, BackspaceShowsTheShadeAndStepsBack) {
    edit(4, {"a", "b", key::BACKSPACE, key::ESCAPE});
    EXPECT_EQ(p.fieldText, "a");
    // The cell of the deleted "b" gets its shade back, and the cursor goes from 22 to 21.
    EXPECT_EQ(textAt(p, 10, 20, 4), "a" + shades(3));
    EXPECT_EQ(p.model.cursorColumn, 21);
    edit(4, {"a", key::BACKSPACE, key::BACKSPACE, key::UP});
    EXPECT_EQ(p.fieldText, "");
    // The second Backspace finds the field empty and changes nothing, so column 19 stays blank. A
    // field emptied this way shows shade in its first cell, not the block it opened with.
    EXPECT_EQ(textAt(p, 10, 19, 5), " " + shades(4));
    EXPECT_EQ(p.model.cursorColumn, 20);
}

TEST_F(FieldEditor, EscapeKeepsTheTypedTextAndTheCursorAfterIt) {
    edit(5, {"4", "2", key::ESCAPE});
    EXPECT_EQ(end, endOfMarker("E"));
    EXPECT_EQ(p.fieldText, "42");
    EXPECT_EQ(textAt(p, 10, 20, 5), "42" + shades(3));
    EXPECT_EQ(p.model.cursorColumn, 22);
}

// Control keys that are not Tab, line feed or a cursor control are typed like
// any character; Enter, Backspace and Escape are never part of the text.
TEST_F(FieldEditor, WhichControlKeysAreTyped) {
    struct Case {
        int code;
        bool typed;
    };
    const Case cases[] = {{1, true},   {7, true},   {9, false}, {10, false}, {11, false},
                          {12, false}, {14, true},  {26, true}, {28, false}, {31, false},
                          {32, true},  {176, true}, {255, true}};
    for (const auto& c : cases) {
        // The terminal is shared by all rounds of the loop, so the count must start at 0 for each
        // code.
        t.terminal.bells = 0;
        // A string of one raw byte. Codes above 127 may be negative as a char, but the byte is the
        // same, and fieldText is compared with this very string.
        std::string k(1, char(c.code));
        // Width 3 leaves room after one key, so an ignored key stays silent here instead of
        // ringing as it would on a full field.
        edit(3, {k, key::ENTER});
        EXPECT_EQ(p.fieldText, c.typed ? k : "") << c.code;
        EXPECT_EQ(t.terminal.bells, 0) << c.code;
    }
}

// A full field takes only Enter, Backspace, Escape and the special keys; any
// other key rings and the field waits on.
TEST_F(FieldEditor, FullFieldRingsForEveryOtherKey) {
    // Comma and minus are included because a full field must refuse them too, without changing its
    // width.
    const std::string others[] = {"x", ",", "-", "\t", "\x01", "\x1c", " "};
    for (const auto& other : others) {
        t.terminal.bells = 0;
        edit(2, {"1", "2", other, key::ENTER});
        EXPECT_EQ(p.fieldText, "12");
        EXPECT_EQ(end, endOfMarker("N"));
        EXPECT_EQ(t.terminal.bells, 1) << int(other[0]);
    }
}

TEST_F(FieldEditor, LeadingMinusWidensAOneCharacterField) {
    // The minus sign comes while the single place is still free, so it is accepted and widens the
    // field to 4. "1", "2" and "3" fill it and "4" rings.
    edit(1, {"-", "1", "2", "3", "4", key::ENTER});
    EXPECT_EQ(p.fieldText, "-123");
    EXPECT_EQ(t.terminal.bells, 1);
    EXPECT_EQ(p.fieldWidth, 4);
}

// Every ending key at every fill level of the dialogues' field widths: what
// is typed, how the field ends, the bells, the cells of the field and the
// cursor. A field of width w at column 20 over a row of 'Z's, filled with k
// letters 'a', then one key, then Enter if the field is still open.
TEST_F(FieldEditor, EveryKeyAtEveryFillLevel) {
    // Single-byte forms of the two characters, as rawRow returns them, so that one byte is one
    // column.
    const char SHADE_BYTE = char(SHADE_CHAR), BLOCK_BYTE = char(BLOCK_CHAR);
    struct Expected {
        std::string text, marker;
        int bells;
        std::string cells;  // from column 20, as far as the row of 'Z's
        int cursor;
    };
    // The cells of an open field with `typed` in a room of `w`.
    auto open = [&](const std::string& typed, int w) {
        std::string cells = typed.empty()
                                ? std::string(1, BLOCK_BYTE) + std::string(w - 1, SHADE_BYTE)
                                : typed + std::string(w - typed.size(), SHADE_BYTE);
        return cells;
    };
    for (int w : {1, 2, 15, 30}) {
        for (int k = 0; k <= w; ++k) {
            if (k > 2 && k < w - 1) continue;  // the levels in between behave as these
            const std::string typed(k, 'a');
            const bool full = k == w;
            // Forty cells reach from column 20 to 59, beyond the widest field, which ends at
            // column 49.
            const std::string Z(40, 'Z');
            // What Enter should leave behind: the text, blanks up to `room`, and the cursor after
            // the last blank. `room` differs from w once a minus sign has changed the width.
            auto accepted = [&](const std::string& text, int room) {
                std::string cells = text + std::string(std::max<int>(0, room - text.size()), ' ');
                // A narrowed field keeps its old shade beyond the new room. With w = 15 and "a-"
                // in a room of 4, the cells are "a-", two blanks and 11 shades, and the cursor is
                // at 24. With w = 1 the room of 4 is the larger, so no shade remains.
                cells += std::max<int>(w, room) > int(cells.size())
                             ? std::string(std::max<int>(w, room) - cells.size(), SHADE_BYTE)
                             : "";
                return Expected{text, "N", 0, cells,
                                20 + int(text.size()) + std::max<int>(0, room - text.size())};
            };
            struct Case {
                std::string k;
                Expected e;
            };
            std::vector<Case> cases = {
                {key::ENTER, accepted(typed, w)},
                {key::ESCAPE, {typed, "E", 0, open(typed, w), 20 + k}},
                {key::UP, {typed, "U", 0, open(typed, w), 20 + k}},
                {key::RIGHT, {typed, "R", 0, open(typed, w), 20 + k}},
                {key::special(59), {typed, "", 0, open(typed, w), 20 + k}},
            };
            // Backspace takes back one letter, on an empty field nothing.
            cases.push_back({key::BACKSPACE, accepted(typed.substr(0, std::max(0, k - 1)), w)});
            // On a full field these keys change neither text nor width; they ring once, and the
            // Enter queued later ends the field.
            if (full) {
                for (const std::string other : {"b", ",", "-", "\t"}) {
                    Expected e = accepted(typed, w);
                    e.bells = 1;
                    cases.push_back({other, e});
                }
            } else {
                cases.push_back({"b", accepted(typed + "b", w)});
                cases.push_back({"\t", accepted(typed, w)});
                // A comma is a minus sign; as the first or second character
                // it makes the field four characters wide.
                int room = k <= 1 ? 4 : w;
                cases.push_back({",", accepted(typed + "-", room)});
                cases.push_back({"-", accepted(typed + "-", room)});
            }
            for (const Case& c : cases) {
                // Names the case by the number of the key's last byte, because control keys cannot
                // be printed. The cast keeps high bytes from showing as negative.
                const std::string what = "width " + std::to_string(w) + ", " + std::to_string(k) +
                                         " typed, key " +
                                         std::to_string(int((unsigned char)c.k.back()));
                t.terminal.bells = 0;
                // Fresh 'Z's remove what the previous case drew and reveal a write outside the
                // field.
                writeAt(p, 10, 20, Z);
                t.terminal.type(typed);
                t.terminal.keys({c.k});
                // Marker "N" on a key other than Enter means the field is still open after it, so
                // Enter has to follow or the field would go on waiting.
                if (c.e.marker == "N" && c.k != key::ENTER) t.terminal.keys({key::ENTER});
                locate(p, 10, 20);
                const FieldEnd ended = editField(p, w);
                // An empty queue shows that the field did not end before the last key. It is
                // cleared below so that leftovers of a failed case cannot run into the next one.
                EXPECT_TRUE(t.terminal.pending.empty()) << what;
                EXPECT_EQ(ended, endOfMarker(c.e.marker)) << what;
                t.terminal.pending.clear();
                EXPECT_EQ(p.fieldText, c.e.text) << what;
                EXPECT_EQ(t.terminal.bells, c.e.bells) << what;
                // Column 20 is index 19. The 40 cells match the length of Z, so the comparison
                // also covers the untouched part of the row.
                std::string cells = test::rawRow(p, 10).substr(19, 40);
                EXPECT_EQ(cells, c.e.cells + Z.substr(c.e.cells.size())) << what;
                EXPECT_EQ(p.model.cursorRow, 10) << what;
                EXPECT_EQ(p.model.cursorColumn, c.e.cursor) << what;
                EXPECT_EQ(p.currentFore, 15) << what;
                EXPECT_EQ(p.currentBack, 1) << what;
            }
        }
    }
}

}  // namespace
}  // namespace tenpin
