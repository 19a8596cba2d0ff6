#include "platform/frame_writer.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tenpin {

std::string withoutPadding(const std::string& sequence) {
    std::string out;
    for (size_t i = 0; i < sequence.size(); ++i) {
        if (sequence.compare(i, 2, "$<") == 0) {
            // $<digits[.digit][*][/]>
            size_t j = i + 2, digits = 0;
            while (j < sequence.size() && std::isdigit((unsigned char)sequence[j])) ++j, ++digits;
            if (j < sequence.size() && sequence[j] == '.') {
                ++j;
                while (j < sequence.size() && std::isdigit((unsigned char)sequence[j])) ++j;
            }
            while (j < sequence.size() && (sequence[j] == '*' || sequence[j] == '/')) ++j;
            if (digits > 0 && j < sequence.size() && sequence[j] == '>') {
                i = j;
                continue;
            }
        }
        out += sequence[i];
    }
    return out;
}

FrameWriter::FrameWriter(TerminalStrings terminalStrings, std::array<Glyph, 256> glyphTable,
                         std::function<Pen(const Cell&)> penOfCell)
    : strings(std::move(terminalStrings)),
      glyphs(std::move(glyphTable)),
      penOf(std::move(penOfCell)) {
    const std::string& off = strings.lineDrawingOff;
    normalEndsLineDrawing = !off.empty() && strings.normal.find(off) != std::string::npos;
}

void FrameWriter::setSize(int newColumns, int newRows) {
    columns = newColumns;
    rows = newRows;
}

void FrameWriter::forget() {
    shownValid = false;
    penKnown = false;
    cursorKnown = rowKnown = false;
    lineDrawing = false;
}

void FrameWriter::usePen(const Pen& to, bool drawing, std::string& out) {
    bool dropsSomething = (pen.bold && !to.bold) || (pen.blink && !to.blink) ||
                          (pen.reverse && !to.reverse) || (pen.fore >= 0 && to.fore < 0) ||
                          (pen.back >= 0 && to.back < 0);
    // Terminals have no common sequence that turns one attribute off: all go,
    // and what is wanted is set again.
    if (!penKnown || dropsSomething) {
        out += strings.normal;
        pen = Pen{};
        penKnown = true;
        if (normalEndsLineDrawing) lineDrawing = false;
    }
    if (to.bold && !pen.bold) out += strings.bold;
    if (to.blink && !pen.blink) out += strings.blink;
    if (to.reverse && !pen.reverse) out += strings.reverse;
    if (to.fore >= 0 && to.fore != pen.fore) out += strings.fore[size_t(to.fore)];
    if (to.back >= 0 && to.back != pen.back) out += strings.back[size_t(to.back)];
    pen = to;
    if (drawing != lineDrawing) {
        out += drawing ? strings.lineDrawingOn : strings.lineDrawingOff;
        lineDrawing = drawing;
    }
}

void FrameWriter::moveTo(int row, int column, std::string& out) {
    if (cursorKnown && cursorRow == row && cursorColumn == column) return;
    std::string best = strings.moveTo(row, column);
    if (cursorKnown && cursorRow == row && column > cursorColumn) {
        if (strings.right) {
            std::string right = strings.right(column - cursorColumn);
            if (!right.empty() && right.size() < best.size()) best = std::move(right);
        }
        // The cells in between are already right: writing them again in the
        // pen at hand can be shorter than any move.
        std::string again;
        bool cheaper = penKnown;
        for (int c = cursorColumn; c < column && cheaper; ++c) {
            const Cell& cell = shown.cells[row][c];
            const Glyph& glyph = glyphs[cell.ch];
            again += glyph.bytes;
            cheaper = penOf(cell) == pen && glyph.lineDrawing == lineDrawing &&
                      again.size() < best.size();
        }
        if (cheaper) best = std::move(again);
    } else if (cursorKnown && cursorRow == row && column < cursorColumn && !strings.left.empty()) {
        std::string lefts;
        for (int c = column; c < cursorColumn && lefts.size() < best.size(); ++c)
            lefts += strings.left;
        if (lefts.size() < best.size()) best = std::move(lefts);
    }
    if (column == 0 && !strings.lineStart.empty() && !strings.down.empty()) {
        // Down a few lines from wherever the cursor stands on its line.
        bool below = rowKnown && row > cursorRow && row - cursorRow <= 2;
        std::string start = strings.lineStart;
        for (int r = cursorRow; below && r < row; ++r) start += strings.down;
        if (below && start.size() < best.size()) best = std::move(start);
    }
    out += best;
    cursorRow = row;
    cursorColumn = column;
    cursorKnown = rowKnown = true;
}

void FrameWriter::put(int row, int column, const Cell& cell, std::string& out) {
    const Glyph& glyph = glyphs[cell.ch];
    usePen(penOf(cell), glyph.lineDrawing, out);
    out += glyph.bytes;
    shown.cells[row][column] = cell;
    cursorColumn = column + 1;
    // At the right margin the terminal's cursor waits to wrap: its column
    // depends on the terminal.
    if (cursorColumn >= columns) {
        cursorKnown = false;
        rowKnown = !strings.wrapScrollsAtCorner;  // else it has gone down already
    }
}

bool FrameWriter::clearsCheaper(const ScreenCells& next, int row, int column,
                                bool toScreenEnd) const {
    const std::string& clear = toScreenEnd ? strings.clearToScreenEnd : strings.clearToLineEnd;
    // Clearing past the program's screen would paint the terminal's margin.
    if (clear.empty() || columns != SCREEN_COLUMNS || (toScreenEnd && rows != SCREEN_ROWS))
        return false;
    Pen blank = penOf(next.cells[row][column]);
    size_t changed = 0;
    for (int r = row; r < (toScreenEnd ? SCREEN_ROWS : row + 1); ++r) {
        for (int c = r == row ? column : 0; c < SCREEN_COLUMNS; ++c) {
            const Cell& cell = next.cells[r][c];
            const Glyph& glyph = glyphs[cell.ch];
            Pen p = penOf(cell);
            if (glyph.bytes != " " || glyph.lineDrawing || p.reverse || p.back != blank.back)
                return false;
            if (!shownValid || !(cell == shown.cells[r][c])) ++changed;
        }
    }
    // Each changed blank would cost a byte at least; clearing to the line's
    // end, the moves to the next changed cells are saved as well.
    return changed > clear.size();
}

void FrameWriter::write(const ScreenCells& next, std::string& out) {
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            const Cell& cell = next.cells[row][column];
            if (shownValid && cell == shown.cells[row][column]) continue;
            for (bool toScreenEnd : {true, false}) {
                if (!clearsCheaper(next, row, column, toScreenEnd)) continue;
                // Blanks already shown just before it are cleared with it,
                // when that saves the move.
                if (cursorKnown && cursorRow == row && cursorColumn < column &&
                    clearsCheaper(next, row, cursorColumn, toScreenEnd))
                    column = cursorColumn;
                moveTo(row, column, out);
                usePen(penOf(cell), false, out);
                out += toScreenEnd ? strings.clearToScreenEnd : strings.clearToLineEnd;
                for (int r = row; r < (toScreenEnd ? SCREEN_ROWS : row + 1); ++r)
                    for (int c = r == row ? column : 0; c < SCREEN_COLUMNS; ++c)
                        shown.cells[r][c] = next.cells[r][c];
                if (toScreenEnd) row = SCREEN_ROWS;
                column = SCREEN_COLUMNS;
                break;
            }
            if (column == SCREEN_COLUMNS) break;
            // Writing the terminal's very last cell would scroll it up a line:
            // that cell is left as it is.
            if (strings.wrapScrollsAtCorner && row == rows - 1 && column == columns - 1) {
                shown.cells[row][column] = cell;
                continue;
            }
            moveTo(row, column, out);
            put(row, column, cell, out);
        }
    }
    shownValid = true;
    moveTo(std::clamp(next.cursorRow, 1, SCREEN_ROWS) - 1,
           std::clamp(next.cursorColumn, 1, SCREEN_COLUMNS) - 1, out);
}

}  // namespace tenpin
