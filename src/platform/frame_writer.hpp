// SPDX-License-Identifier: MIT
// The bytes that bring a terminal from what it shows to the program's next
// screen: only the cells that changed, each run reached by the cheapest of
// the terminal's moves, blanks erased where that is shorter, and the drawing
// pen changed in one sequence only where it must. Over a slow connection
// every byte of a key's answer is felt, so nothing is written twice and the
// pen is never put back between updates.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ports.hpp"

namespace tenpin {

// The terminal's own sequences (from its description); an empty one is a
// capability the terminal does not have.
struct TerminalStrings {
    std::string normal;  // every attribute off, the default colours
    std::string bold, blink, reverse;
    // Each attribute off alone, and the default colours back; empty where the
    // terminal has no such sequence (then `normal` and the rest set again).
    std::string boldOff, blinkOff, reverseOff, foreDefault, backDefault;
    std::string lineDrawingOn, lineDrawingOff;
    std::string left;       // one column to the left
    std::string right;      // one column to the right
    std::string up;         // one line up, the same column
    std::string down;       // one line down, the same column
    std::string lineStart;  // to the first column of the line
    std::string home;       // to the top left corner
    std::string reverseIndex;  // one line up, the same column (never at the top)
    std::string nextTab;       // to the next tab stop
    int tabWidth = 0;          // the tab stops' distance (0: none known)
    // These fill with the pen's background (the terminal erases in it).
    std::string clearToLineEnd;
    std::string clearToScreenEnd;
    std::string clearToLineStart;  // the line's first column to the cursor's, inclusive
    std::array<std::string, 16> fore;  // per pen colour number
    std::array<std::string, 8> back;
    // Parameterised sequences, asked only while the writer is made; an empty
    // function or an empty answer is a sequence the terminal does not have.
    std::function<std::string(int row, int column)> moveTo;  // from 0
    std::function<std::string(int count)> upBy, downBy, leftBy, rightBy;
    std::function<std::string(int column)> toColumn;  // from 0
    std::function<std::string(int row)> toRow;        // from 0
    std::function<std::string(int count)> eraseCharacters;  // in the pen's background
    // The character just written, `count` times more (REP); empty where
    // the terminal cannot repeat a character.
    std::function<std::string(int count)> repeatLast;
    bool wrapScrollsAtCorner = false;  // the last cell of the last line scrolls
    bool autoMargins = false;  // a character written past the last column goes to the next line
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

// The pen of each of the program's colours: index `penIndex(cell)`.
using PenTable = std::array<Pen, 256>;
inline size_t penIndex(const Cell& cell) {
    return size_t((cell.fore & 15) | (cell.back & 7) << 4 | (cell.blink ? 128 : 0));
}

// What the terminal sends for one code page 437 character.
struct Glyph {
    std::string bytes = " ";
    bool lineDrawing = false;  // from the line-drawing set
};

class FrameWriter {
   public:
    FrameWriter(const TerminalStrings& strings, const std::array<Glyph, 256>& glyphs,
                const PenTable& pens);

    // The terminal's size in cells: the program's screen is its top left, and
    // only what fits in the terminal is drawn.
    void setSize(int columns, int rows);
    // What the terminal shows is unknown (it was given away, or its size
    // changed): the next frame is drawn whole, from no known pen or place.
    void forget();
    // The terminal has just been cleared: blank in its default colours, the
    // cursor at the top left, the normal pen. The next frame is drawn over that.
    void cleared();
    // Appends to `out` what takes the terminal from the last frame to `next`.
    void write(const ScreenCells& next, std::string& out);

   private:
    // A pen change as one select-graphic-rendition sequence ("ESC [ p;q m").
    struct Sgr {
        bool combines = false;  // every attribute and colour sequence is of that form
        std::string resetPrefix;  // sent before the reset where it is not redundant
        std::string resetSuffix;  // sent after it, the same
        std::string reset;        // the parameter of the reset ("" or "0")
        std::string bold, blink, reverse, boldOff, blinkOff, reverseOff, foreDefault,
            backDefault;
        std::array<std::string, 16> fore;
        std::array<std::string, 8> back;
        bool relativeOff = false;  // every attribute can be turned off alone
    };
    // Where a move starts from: the last cursor place the writer knows.
    struct Place {
        bool rowKnown, columnKnown;
        int row, column;
    };

    uint32_t blankLookOf(const Pen& pen) const;
    // The pen of `pens[index]` and the line-drawing set on or off, changed
    // where the terminal has another.
    void usePen(size_t index, bool drawing, std::string& out) {
        if (!penKnown || penShown != penCanon[index] || drawing != lineDrawing)
            changePen(index, drawing, out);
    }
    void changePen(size_t index, bool drawing, std::string& out);
    void penChange(const Pen& to, std::string& out);
    void moveTo(const ScreenCells& next, int row, int column, std::string& out);
    // The length of the cheapest move from the cursor to (row, column);
    // with `out`, the move is added to it.
    size_t moveCost(const ScreenCells& next, int row, int column, std::string* out) const;
    // How the cursor changes column in a move: one sequence, two, or tabs.
    enum class Across : uint8_t {
        stay,
        lineStart,
        left,
        right,
        lineStartRight,
        toColumn,
        tabs,
        startTabs,
        none
    };
    struct AcrossMove {
        uint16_t cost;
        Across how;
    };
    static constexpr uint16_t NO_MOVE = 0xFFFF;
    // The cheapest change of column from `from` (-1: not known) to `column`.
    AcrossMove bestAcross(int from, int column) const;
    void addAcross(Across how, int column, std::string& out) const;
    // How it changes row: one sequence (from the writer's own tables).
    enum class Vertical : uint8_t { stay, down, up, toRow, none };
    struct VerticalMove {
        uint16_t cost;
        Vertical how;
    };
    void addVertical(Vertical how, int row, std::string& out) const;
    // What writing the cells from the cursor to `column` again costs, where
    // they show what they should in the pen at hand and that costs at most
    // `best`; else a very large number.
    size_t againCost(const ScreenCells& next, int row, int column, size_t best) const;
    // The cheapest change of row from `from` (-1: not known) to `row`.
    VerticalMove bestVertical(int from, int row) const;
    // The tables of the cheapest changes of row and of column.
    void workOutMoves();
    // The pen changes as one sequence, where the terminal's are of one form.
    void workOutSgr();
    // Every move, erase and repeat the terminal has, and their lengths.
    void workOutSequences();
    void workOutColumnSequences();  // (those by column or count)
    // A cell of `row` has just been written at the terminal's last column.
    void atRightMargin(int row);
    // After the cell at (row, column) is written: the same cell repeated over
    // the cells after it that want it, where that is shorter; the last cell
    // written.
    int repeatIfCheaper(const ScreenCells& next, int row, int column, std::string& out);
    // The length of the cheapest move right from `from` to `to` on one line
    // with tabs, or a very large one where tabs do not help; and that move.
    size_t tabbedCost(int from, int to) const;
    void addTabbedRight(int from, int to, std::string& out) const;
    // Clears from (row, column) on (to the line's end, the screen's end, or
    // the blanks that change; or from the line's start) when that is cheaper
    // than writing; true when it did, `column` then the last cell cleared.
    bool eraseIfCheaper(const ScreenCells& next, int row, int& column, std::string& out);
    // The blanks of one look from a cell on: erased from `from`, the last
    // that changes `last`, the run's end (the column after it) `end`; `next`
    // the next cell that changes after them (-1: none).
    struct BlankRun {
        uint32_t look;
        int from, last, end, next;
        bool toLineEnd;  // the run reaches the line's end, and erasing may go there
    };
    BlankRun blankRunAt(int row, int column) const;
    // The run and every line below want its look: one erase to the screen's
    // end does it, and is shorter than writing the changed cells.
    bool erasesToScreenEnd(int row, const BlankRun& run) const;
    // What erasing from the line's start to the run's last changed blank
    // costs more than moving to the run (a very large number where that
    // cannot be done).
    long long lineStartCost(const ScreenCells& next, int row, const BlankRun& run) const;
    enum class Erase { none, characters, line, screen };
    // Erases the run `how`; returns the last cell erased.
    int erase(const ScreenCells& next, int row, const BlankRun& run, Erase how, std::string& out);
    // Draws the changed cells, after clearing the screen from the first change
    // in the blank look `clearLook` (0: no clearing). Gives up, false, as soon
    // as `out` holds `limit` bytes: that way is no shorter than another.
    bool writeChanges(const ScreenCells& next, uint32_t clearLook, size_t limit, std::string& out);
    // The looks `wanted`, `wantedPen` and `runEnd` of a row of the next frame.
    void lookAt(const ScreenCells& next, int row);
    // Of a frame: how many cells change, and the two blank looks most of the
    // changed cells want (0: none).
    struct ClearLooks {
        int changed = 0;
        uint32_t first = 0, second = 0;
    };
    ClearLooks lookAtFrame(const ScreenCells& next);
    // Writes the shortest of the three ways: without clearing, clearing in
    // either look first.
    void writeShortestWay(const ScreenCells& next, const ClearLooks& looks, std::string& out);
    // Clears the screen from its first change on in the blank look `clearLook`.
    void clearFromFirstChange(const ScreenCells& next, uint32_t clearLook, std::string& out);
    // Writes the cell at (row, column), moving there and changing the pen
    // where needed.
    void writeCell(const ScreenCells& next, int row, int column, std::string& out);
    // What the writer knows of the terminal, kept while another way is tried.
    struct Known {
        Pen pen;
        int penShown;
        bool penKnown, lineDrawing, cursorKnown, rowKnown, wrapAhead;
        int cursorRow, cursorColumn;
    };
    void save(Known& known) const;
    void restore(const Known& known);

    TerminalStrings strings;
    std::array<Glyph, 256> glyphs;
    PenTable pens;
    Sgr sgr;
    bool normalEndsLineDrawing = false;
    // Every move, worked out once: indexed by row, column or count.
    std::string moveToTable[SCREEN_ROWS][SCREEN_COLUMNS];
    uint16_t moveToCost[SCREEN_ROWS][SCREEN_COLUMNS];  // their lengths (NO_MOVE: none)
    std::array<std::string, SCREEN_ROWS> upTable, downTable, rowTable;
    // Counts and columns run from 0 to SCREEN_COLUMNS, both ends included.
    std::array<std::string, SCREEN_COLUMNS + 1> leftTable, rightTable, columnTable;
    std::array<std::string, SCREEN_COLUMNS + 1> eraseTable;
    std::array<std::string, SCREEN_COLUMNS + 1> repeatTable;
    // The lengths of the moves left and right, to a column and of the erases
    // (0: none), in tables small enough to stay at hand.
    std::array<uint16_t, SCREEN_COLUMNS + 1> leftSize{}, rightSize{}, columnSize{}, eraseSize{};
    // From each known column (0 to SCREEN_COLUMNS) or none known, to each;
    // from each known row or none known, to each (`none`: no way).
    static constexpr size_t UNKNOWN_COLUMN = SCREEN_COLUMNS + 1, UNKNOWN_ROW = SCREEN_ROWS;
    AcrossMove acrossTable[SCREEN_COLUMNS + 2][SCREEN_COLUMNS];
    VerticalMove verticalTable[SCREEN_ROWS + 1][SCREEN_ROWS];
    std::array<bool, 256> blankGlyph{};
    // The glyphs again, each in a few bytes of its own where it fits there
    // (a frame reads them thousands of times: they stay at hand).
    struct ShortGlyph {
        char bytes[5] = {};
        bool lineDrawing = false;
        uint16_t size = 0;  // at most 0xFFFF: the whole size where it is less
    };
    std::array<ShortGlyph, 256> shortGlyphs{};
    size_t glyphSize(uint8_t ch) const {
        uint16_t size = shortGlyphs[ch].size;
        return size < 0xFFFF ? size : glyphs[ch].bytes.size();
    }
    void addGlyph(uint8_t ch, std::string& out) const {
        const ShortGlyph& glyph = shortGlyphs[ch];
        if (glyph.size == 1)
            out += glyph.bytes[0];
        else if (glyph.size <= sizeof glyph.bytes)
            out.append(glyph.bytes, glyph.size);
        else
            out += glyphs[ch].bytes;
    }
    std::array<uint32_t, 256> penBlankLook{};  // a blank's look in each pen
    // The first pen of the table equal to each: two pens are equal where
    // these are (the pen comparison of every cell written).
    std::array<int, 256> penCanon{};
    int normalCanon = -1;  // that of the normal pen, -1 where none is
    bool repeats = false;  // some count can be repeated
    // The repeats' lengths (0: none), and the shortest.
    std::array<uint16_t, SCREEN_COLUMNS + 1> repeatSize{};
    size_t shortestRepeat = size_t(-1);
    int columns = SCREEN_COLUMNS, rows = SCREEN_ROWS;

    // What the terminal shows, as looks (two cells of one look show the same),
    // as the frame being drawn found it.
    uint32_t shown[SCREEN_ROWS][SCREEN_COLUMNS];
    // What the way being tried has left the terminal showing: the lines above
    // `drawnRow` what they should, that line `rowShown`, those below what
    // they did or, from `cleared` on, the look they were cleared in.
    uint32_t rowShown[SCREEN_COLUMNS];
    int drawnRow = -1;
    struct Cleared {
        int row = SCREEN_ROWS, column = SCREEN_COLUMNS;  // (none)
        uint32_t look = 0;
    } clearedFrom;
    uint32_t shownBelow(int row, int column) const {
        bool isCleared = row > clearedFrom.row || (row == clearedFrom.row && column >= clearedFrom.column);
        return isCleared ? clearedFrom.look : shown[row][column];
    }
    uint32_t shownNow(int row, int column) const {
        if (row < drawnRow) return wanted[row][column];
        return row == drawnRow ? rowShown[column] : shownBelow(row, column);
    }
    // The way draws `row` next (up to `width`).
    void beginRow(int row, int width);
    // The frame drawn: what it shows becomes `shown`.
    void drawn();
    uint32_t wanted[SCREEN_ROWS][SCREEN_COLUMNS];
    uint8_t wantedPen[SCREEN_ROWS][SCREEN_COLUMNS];  // `penIndex` of each cell of the frame
    // Where the run of cells of one wanted look from each cell ends (the
    // column after it).
    uint8_t runEnd[SCREEN_ROWS][SCREEN_COLUMNS];
    bool shownValid = false;
    Pen pen;
    int penShown = -1;  // `penCanon` of `pen`, -1 where no pen of the table is it
    bool penKnown = false;
    bool lineDrawing = false;
    int cursorRow = 0, cursorColumn = 0;
    bool cursorKnown = false;
    bool rowKnown = false;  // the line, at least: the column may be in doubt
    bool wrapAhead = false;  // the next character written lands at the next line's start
    // Kept between frames so that drawing allocates nothing.
    std::string penParameters, penChanges, bestWay, triedWay;
};

}  // namespace tenpin
