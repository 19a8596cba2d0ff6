// SPDX-License-Identifier: MIT
#include "screen/field_editor.hpp"

#include <algorithm>

namespace tenpin {

namespace {

// Draws the block blinking, since 16 added to the foreground is the blink bit, then puts the
// cursor back on the same cell so that the next key typed overwrites the block.
void showFieldCursor(Screen& s) {
    int row = s.model.cursorRow, column = s.model.cursorColumn;
    setColours(s, *s.foreColour + 16, *s.backColour);
    writeText(s, std::string(1, char(BLOCK_CHAR)));
    locate(s, row, column);
    userColours(s);
}

// Moves back one cell, shows the shade there and drops the last character.
void takeBack(Screen& s) {
    if (s.fieldText.empty()) return;
    int row = s.model.cursorRow, column = std::max(1, s.model.cursorColumn - 1);
    writeAt(s, row, column, std::string(1, char(SHADE_CHAR)));
    locate(s, row, column);
    s.fieldText.pop_back();
}

// Keeps out code 0, 8 to 13 and 27 to 31, so none of those control codes reaches fieldText.
bool isTyped(int code) {
    return (code >= 1 && code <= 7) || (code >= 14 && code <= 26) || code >= 32;
}

}  // namespace

FieldEnd editField(Screen& s, int width) {
    s.fieldWidth = int16_t(width);
    writeText(s, std::string(std::max<int>(0, s.fieldWidth), char(SHADE_CHAR)));
    // The shades moved the cursor on by the field's width; typing has to begin on the first of
    // them.
    locate(s, s.model.cursorRow, s.model.cursorColumn - s.fieldWidth);
    s.fieldText.clear();
    showFieldCursor(s);

    for (;;) {
        s.fieldKey = readKey(s);
        if (s.fieldKey == ",") s.fieldKey = "-";  // names never hold a comma
        const std::string& k = s.fieldKey;
        if (k == key::ESCAPE || k.size() > 1) return decodeKey(s.fieldKey);
        if (k == key::ENTER) {
            // Blanks the shades not typed over: 3 characters in a field of 15 leave 12 to clear.
            writeText(s,
                      std::string(std::max<int>(0, s.fieldWidth - int(s.fieldText.size())), ' '));
            return FieldEnd::enter;
        }
        // Tested before the key is added, so a minus as first or second character counts; a field
        // of 2 then has room for "-12".
        if (s.fieldText.size() <= 1 && k == "-") s.fieldWidth = 4;
        if (k == key::BACKSPACE) {
            takeBack(s);
            continue;
        }
        int code = k.empty() ? 0 : (unsigned char)k[0];
        if (isTyped(code)) {
            writeText(s, k);
            s.fieldText += k;
        }
        userColours(s);
        if (int(s.fieldText.size()) < s.fieldWidth) continue;

        // The field is full: only Backspace, Enter, Escape and special keys count.
        for (;;) {
            waitFieldKey(s);
            if (s.fieldKey == key::BACKSPACE) {
                takeBack(s);
                // There is room for a character again, so the outer loop takes over.
                break;
            }
            if (s.fieldKey == key::ESCAPE) return FieldEnd::escape;
            if (s.fieldKey.size() > 1) return decodeKey(s.fieldKey);
            if (s.fieldKey == key::ENTER) return FieldEnd::enter;
            bell(s);
        }
    }
}

}  // namespace tenpin
