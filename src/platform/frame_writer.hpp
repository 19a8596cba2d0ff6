// The bytes that bring a terminal from what it shows to the program's next
// screen: only the cells that changed, each run reached by the cheapest move,
// and the drawing pen changed only where it must. Over a slow connection
// every byte of a key's answer is felt, so nothing is written twice and the
// pen is never put back between updates.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/ports.hpp"

namespace tenpin {

// The terminal's own sequences (from its description); an empty one is a
// capability the terminal does not have.
struct TerminalStrings {
    std::string normal;  // every attribute off, the default colours
    std::string bold, blink, reverse;
    std::string lineDrawingOn, lineDrawingOff;
    std::string left;            // one column to the left
    std::string down;            // one line down, the same column
    std::string lineStart;       // to the first column of the line
    std::string clearToLineEnd;  // both fill with the pen's background
    std::string clearToScreenEnd;
    std::array<std::string, 16> fore;  // per pen colour number
    std::array<std::string, 8> back;
    std::function<std::string(int row, int column)> moveTo;  // from 0
    std::function<std::string(int columns)> right;           // empty: none
    bool wrapScrollsAtCorner = false;  // the last cell of the last line scrolls
};

// A sequence of a terminal description without its padding ("$<5>",
// "$<2*/>"): those are delays for the terminal, never bytes to send it.
std::string withoutPadding(const std::string& sequence);

// How a cell is drawn: colours as numbers of `TerminalStrings::fore` and
// `back` (-1: the terminal's default), and the attributes.
struct Pen {
    int fore = -1, back = -1;
    bool bold = false, blink = false, reverse = false;
    bool operator==(const Pen&) const = default;
};

// What the terminal sends for one code page 437 character.
struct Glyph {
    std::string bytes = " ";
    bool lineDrawing = false;  // from the line-drawing set
};

class FrameWriter {
   public:
    FrameWriter(TerminalStrings strings, std::array<Glyph, 256> glyphs,
                std::function<Pen(const Cell&)> penOf);

    // The terminal's size in cells: the program's screen is its top left.
    void setSize(int columns, int rows);
    // Something else has written to the terminal and left it cleared, with
    // the normal pen: the next frame is drawn whole.
    void forget();
    // Appends to `out` what takes the terminal from the last frame to `next`.
    void write(const ScreenCells& next, std::string& out);

   private:
    void moveTo(int row, int column, std::string& out);
    void usePen(const Pen& pen, bool lineDrawing, std::string& out);
    void put(int row, int column, const Cell& cell, std::string& out);
    // True when the rest of `row` from `column` (of the screen, with
    // `toScreenEnd`) is blank in one background, and enough of it changed
    // that clearing it is cheaper than writing it.
    bool clearsCheaper(const ScreenCells& next, int row, int column, bool toScreenEnd) const;

    TerminalStrings strings;
    std::array<Glyph, 256> glyphs;
    std::function<Pen(const Cell&)> penOf;
    bool normalEndsLineDrawing = false;
    int columns = SCREEN_COLUMNS, rows = SCREEN_ROWS;

    ScreenCells shown;
    bool shownValid = false;
    Pen pen;
    bool penKnown = false;
    bool lineDrawing = false;
    int cursorRow = 0, cursorColumn = 0;
    bool cursorKnown = false;
    bool rowKnown = false;  // the line, at least: the column may be in doubt
};

}  // namespace tenpin
