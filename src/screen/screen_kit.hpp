// SPDX-License-Identifier: MIT
// Screen kit: the screen model, boxes, centred messages, foot boxes, key waits.
// Every screen of the program is drawn through these operations.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ports.hpp"

namespace tenpin {

constexpr int HIGHLIGHT_FORE = 15;
constexpr int HIGHLIGHT_BACK = 4;
constexpr uint8_t SHADE_CHAR = 176;
constexpr uint8_t BLOCK_CHAR = 219;

// Keys as the program sees them.
namespace key {
const std::string ENTER = "\r";
const std::string ESCAPE = "\x1b";
const std::string BACKSPACE = "\b";
const std::string UP = std::string("\0H", 2);
const std::string DOWN = std::string("\0P", 2);
const std::string LEFT = std::string("\0K", 2);
const std::string RIGHT = std::string("\0M", 2);
inline std::string special(int scanCode) {
    return std::string(1, '\0') + char(scanCode);
}
}  // namespace key

// How a field or a key wait was left.
enum class FieldEnd { enter, escape, up, down, left, right, otherKey };

// A double-lined frame: its top row and left column, and the rows and right
// column inside it (the bottom line stands on bottom + 1); `separator`, when
// not 0, is a row of it crossed by a separator line.
struct Box {
    int top = 0, left = 0, bottom = 0, right = 0;
    int separator = 0;
    bool operator==(const Box&) const = default;
};

// The screen kit's shared variables, the screen model and the ports it draws
// through. `Program` derives from it, so every operation can take a Program.
struct Screen {
    Screen(Terminal& terminalPort, Printer& printerPort)
        : terminal(terminalPort), printer(printerPort) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The row of the last message shown (showMessageAt).
    int16_t messageRow = 0;
    std::string lastKey;
    std::string fieldKey;
    std::string fieldText;
    // The width the last field edited took on the screen (editField sets it).
    int16_t fieldWidth = 0;

    // The user's colours: they live in the league; Program points these at them.
    int16_t* foreColour = nullptr;
    int16_t* backColour = nullptr;

    ScreenCells model;
    // When set, writing leaves the cells as they are (the cursor still moves):
    // lets a benchmark tell the cost of drawing from the rest of the work.
    bool drawingOff = false;
    int currentFore = 15;  // 0..31: 16 and above blink
    int currentBack = 1;

    // Column of the printer's line as a report is sent (printText, printLineEnd).
    int printColumn = 1;

    // The last box drawn, which drawSeparator crosses.
    Box lastBox;

    Terminal& terminal;
    Printer& printer;
    // Reports a platform failure by its error number (Program sets it to raiseError).
    std::function<void(int)> raise;
};

// --- the screen model ---
void setColours(Screen& s, int fore, int back);
void userColours(Screen& s);       // foreColour on backColour
void highlightColours(Screen& s);  // 15 on 4
void clearScreen(Screen& s);       // blanks in the current colours, cursor to 1,1
void locate(Screen& s, int row, int column);
// Writes code page 437 text at the cursor; a text that does not fit the rest
// of the row starts on the next row.
void writeText(Screen& s, const std::string& text);
void writeAt(Screen& s, int row, int column, const std::string& text);
// A number in the plain form: blank or "-", digits, blank.
void writeNumber(Screen& s, double value);
// Moves to column 1 of the next row; on row 25 the screen scrolls up a row.
void lineEnd(Screen& s);
void bell(Screen& s);
// Shows the model on the terminal; the waits call it before they block.
void present(Screen& s);

// --- the kit's operations ---
void drawBox(Screen& s, const Box& box);
// A separator line across the last box drawn, on `row` (nothing for row 0).
void drawSeparator(Screen& s, int row);
// `text` centred on `row` (halves of its length to even); nothing for an
// empty text, and the row is kept in messageRow.
void showMessageAt(Screen& s, int row, const std::string& text);
// Where showMessageAt would start `text` on messageRow: the cursor goes there,
// with nothing written (its line went to the printer).
void placeCursorAsMessage(Screen& s, const std::string& text);
void waitAnyKey(Screen& s);
// Waits for a key into fieldKey; returns the ending a special key or Escape
// gives, otherKey for any other key.
FieldEnd waitFieldKey(Screen& s);
// The ending that a key (a special key or Escape) gives; otherKey for the rest.
FieldEnd decodeKey(const std::string& key);
// The foot box: "Press <ESC> to abort" above `prompt`.
void showEscPrompt(Screen& s, const std::string& prompt);
// The foot box with `question`; waits for a key, left in fieldText in capitals.
void askKey(Screen& s, const std::string& question);
// Reads one key from the terminal (presents the screen first).
std::string readKey(Screen& s);

// --- a report's pieces to the printer, printColumn following them ---
void printText(Screen& s, const std::string& text);
void printLineEnd(Screen& s);
void tabTo(Screen& s, int column);

// The text with its letters a to z in capitals, as answers are compared.
std::string upperCase(std::string text);

// Text of a cell row, for tests and diagnostics: 80 code page 437 bytes.
std::string rowText(const Screen& s, int row);
// The screen's rows down to the last one that holds anything, as lines of
// code page 437 without their trailing blanks: what stays for the user
// after the program ends.
std::string screenAsLines(const Screen& s);

}  // namespace tenpin
