// SPDX-License-Identifier: MIT
#include "screen/screen_kit.hpp"

#include <algorithm>
#include <cctype>

#include "screen/numbers.hpp"

namespace tenpin {

// --- the screen model ---

void setColours(Screen& s, int fore, int back) {
    s.currentFore = fore;
    s.currentBack = back;
}

void userColours(Screen& s) {
    setColours(s, *s.foreColour, *s.backColour);
}

void highlightColours(Screen& s) {
    setColours(s, HIGHLIGHT_FORE, HIGHLIGHT_BACK);
}

namespace {

// The foreground keeps 4 bits and the background 3; bit 16 of the foreground means blink and is
// left out, so blanks do not blink.
Cell blankCell(const Screen& s) {
    Cell c;
    c.ch = ' ';
    c.fore = uint8_t(s.currentFore & 15);
    c.back = uint8_t(s.currentBack & 7);
    c.blink = false;
    return c;
}

void scrollUp(Screen& s) {
    if (s.drawingOff) return;
    for (int r = 0; r < SCREEN_ROWS - 1; ++r)
        std::copy(std::begin(s.model.cells[r + 1]), std::end(s.model.cells[r + 1]),
                  std::begin(s.model.cells[r]));
    // The top row is lost, and the new bottom row takes the colours now current.
    std::fill(std::begin(s.model.cells[SCREEN_ROWS - 1]), std::end(s.model.cells[SCREEN_ROWS - 1]),
              blankCell(s));
}

void putChar(Screen& s, uint8_t ch) {
    // The wrap is put off until another character comes, so a row can be filled to its last
    // column, even the bottom one, without scrolling.
    if (s.model.cursorColumn > SCREEN_COLUMNS) lineEnd(s);
    if (s.drawingOff) {
        ++s.model.cursorColumn;
        return;
    }
    Cell& c = s.model.cells[s.model.cursorRow - 1][s.model.cursorColumn - 1];
    c.ch = ch;
    c.fore = uint8_t(s.currentFore & 15);
    c.back = uint8_t(s.currentBack & 7);
    c.blink = (s.currentFore & 16) != 0;
    ++s.model.cursorColumn;
}

}  // namespace

void clearScreen(Screen& s) {
    if (!s.drawingOff)
        for (auto& row : s.model.cells) std::fill(std::begin(row), std::end(row), blankCell(s));
    // The cursor goes home even while drawing is off, since its position is followed all the same.
    s.model.cursorRow = 1;
    s.model.cursorColumn = 1;
}

void locate(Screen& s, int row, int column) {
    s.model.cursorRow = std::clamp(row, 1, SCREEN_ROWS);
    s.model.cursorColumn = std::clamp(column, 1, SCREEN_COLUMNS);
}

void writeText(Screen& s, const std::string& text) {
    if (text.empty()) return;
    int length = int(text.size());
    // Text too long for the rest of the row starts on the next one: from column 75, 10 characters
    // would end on 84. At column 1 nothing is gained by moving.
    if (s.model.cursorColumn != 1 && s.model.cursorColumn + length - 1 > SCREEN_COLUMNS) lineEnd(s);
    if (s.model.cursorColumn + length - 1 > SCREEN_COLUMNS) {
        for (unsigned char ch : text) putChar(s, ch);
        return;
    }
    if (s.drawingOff) {
        s.model.cursorColumn += length;
        return;
    }
    // The whole text on this row: its cells in one pass (a screen writes thousands).
    Cell cell = blankCell(s);
    cell.blink = (s.currentFore & 16) != 0;
    Cell* at = &s.model.cells[s.model.cursorRow - 1][s.model.cursorColumn - 1];
    for (unsigned char ch : text) {
        cell.ch = ch;
        *at++ = cell;
    }
    s.model.cursorColumn += length;
}

void writeAt(Screen& s, int row, int column, const std::string& text) {
    locate(s, row, column);
    writeText(s, text);
}

void writeNumber(Screen& s, double value) {
    writeText(s, plainNumber(float(value)));
}

void lineEnd(Screen& s) {
    s.model.cursorColumn = 1;
    if (s.model.cursorRow == SCREEN_ROWS)
        scrollUp(s);
    else
        ++s.model.cursorRow;
}

void bell(Screen& s) {
    s.terminal.bell();
}

void present(Screen& s) {
    ScreenCells& m = s.model;
    int column = m.cursorColumn;
    // The model may stand one column past the edge with a wrap still due; the terminal is given a
    // column on the screen, and the true one is put back afterwards.
    m.cursorColumn = std::min(column, SCREEN_COLUMNS);
    s.terminal.present(m);
    m.cursorColumn = column;
}

// --- the kit's operations ---

void drawBox(Screen& s, const Box& box) {
    // The right border falls on column right - 1 and the bottom line on row bottom + 1: Box{22,
    // 25, 24, 55} has 28 inner columns, fills columns 25 to 54 and ends on row 25.
    int inner = std::max(0, box.right - box.left - 2);
    std::string horizontal;
    for (int i = 0; i < inner; ++i) horizontal += char(205);
    std::string topLine = char(201) + horizontal + char(187);
    std::string middle = char(186) + std::string(inner, ' ') + char(186);
    std::string bottomLine = char(200) + horizontal + char(188);
    // Must be set before drawSeparator, which takes its column and width from lastBox.
    s.lastBox = box;

    writeAt(s, box.top, box.left, topLine);
    for (int row = box.top + 1; row <= box.bottom; ++row) writeAt(s, row, box.left, middle);
    writeAt(s, box.bottom + 1, box.left, bottomLine);
    drawSeparator(s, box.separator);
}

void drawSeparator(Screen& s, int row) {
    if (row <= 0) return;
    const Box& box = s.lastBox;
    int inner = std::max(0, box.right - box.left - 2);
    std::string horizontal;
    for (int i = 0; i < inner; ++i) horizontal += char(205);
    writeAt(s, row, box.left, char(204) + horizontal + char(185));
    lineEnd(s);
}

namespace {

// A message stands centred on the 80 columns, halves rounded to even.
int messageColumnOf(const std::string& text) {
    // 7 characters give 36.5, so column 36; 5 give 37.5, so column 38.
    return int16_t(roundHalfEven(40 - double(text.size()) / 2));
}

}  // namespace

void showMessageAt(Screen& s, int row, const std::string& text) {
    // Kept even for empty text, because placeCursorAsMessage reads the row later.
    s.messageRow = int16_t(row);
    if (text.empty()) return;
    locate(s, row, messageColumnOf(text));
    writeText(s, text);
}

void placeCursorAsMessage(Screen& s, const std::string& text) {
    if (text.empty()) return;
    locate(s, s.messageRow, messageColumnOf(text));
}

std::string readKey(Screen& s) {
    // Writes change only the model, so it has to be shown before the wait for a key.
    present(s);
    return s.terminal.readKey();
}


void waitAnyKey(Screen& s) {
    s.lastKey = readKey(s);
}

FieldEnd waitFieldKey(Screen& s) {
    s.fieldKey = readKey(s);
    // One-character keys, Enter and Escape among them, come back as otherKey, so editField tests
    // fieldKey itself.
    return s.fieldKey.size() > 1 ? decodeKey(s.fieldKey) : FieldEnd::otherKey;
}

FieldEnd decodeKey(const std::string& key) {
    // Only the last byte counts, so callers pass Escape or a longer key: a typed "H" is 72 too and
    // would read as up.
    int code = key.empty() ? 0 : (unsigned char)key.back();
    FieldEnd end = FieldEnd::otherKey;
    if (code == 72) end = FieldEnd::up;
    if (code == 80) end = FieldEnd::down;
    if (code == 75) end = FieldEnd::left;
    if (code == 77) end = FieldEnd::right;
    if (code == 27) end = FieldEnd::escape;
    return end;
}

void showEscPrompt(Screen& s, const std::string& prompt) {
    drawBox(s, Box{22, 25, 24, 55});
    highlightColours(s);
    showMessageAt(s, 23, "Press <ESC> to abort");
    // Written last so that the cursor stands after the prompt, where the answer's field begins.
    showMessageAt(s, 24, prompt);
    userColours(s);
}

void askKey(Screen& s, const std::string& question) {
    drawBox(s, Box{22, 25, 24, 55});
    highlightColours(s);
    showMessageAt(s, 23, question);
    userColours(s);
    waitAnyKey(s);
    // Callers read the answer from fieldText, in capitals: pairTeams compares it with Y and N.
    s.fieldText = s.lastKey;
    for (char& c : s.fieldText) c = char(std::toupper((unsigned char)c));
}

// --- printer line layout ---

void printText(Screen& s, const std::string& text) {
    if (text.empty()) return;
    s.printColumn += int(text.size());
    if (int error = s.printer.send(text)) s.raise(error);
}

void printLineEnd(Screen& s) {
    s.printColumn = 1;
    if (int error = s.printer.send("\r\n")) s.raise(error);
}

void tabTo(Screen& s, int column) {
    if (s.printColumn == column) return;
    // Already past the column: from 30 to 20 it ends the line and prints 19 blanks.
    if (s.printColumn > column) {
        printLineEnd(s);
        printText(s, std::string(std::max(0, column - 1), ' '));
        return;
    }
    printText(s, std::string(column - s.printColumn, ' '));
}

std::string upperCase(std::string text) {
    // Only a to z change; bytes above 127 stay as they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

std::string rowText(const Screen& s, int row) {
    std::string text;
    for (const Cell& c : s.model.cells[row - 1]) text += char(c.ch);
    return text;
}

std::string screenAsLines(const Screen& s) {
    std::vector<std::string> rows;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        std::string text = rowText(s, row);
        // In a blank row nothing is found, and npos + 1 wraps to 0, so the whole row is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(text);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    std::string lines;
    for (const std::string& row : rows) lines += row + "\n";
    return lines;
}

}  // namespace tenpin
