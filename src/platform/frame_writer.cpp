// SPDX-License-Identifier: MIT
#include "platform/frame_writer.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <utility>

namespace tenpin {

namespace {

// A cell's look, as a number: two cells of one look show the same on the
// terminal. A blank shows only its background (or, reversed, its foreground).
constexpr uint32_t BLANK = 0x10000;
// The look of the terminal's own blank, in its default colours.
constexpr uint32_t CLEARED = BLANK;

// The parameters of a select-graphic-rendition sequence ("ESC [ 1;5 m" gives
// "1;5"), and what stands before it; false when `sequence` ends otherwise.
bool splitSgr(const std::string& sequence, std::string& prefix, std::string& parameters) {
    // The last ESC [ counts, so earlier sequences end up in the prefix: "ESC ( B ESC [ m" gives
    // the prefix "ESC ( B" and empty parameters.
    size_t start = sequence.rfind("\x1b[");
    if (start == std::string::npos || sequence.empty() || sequence.back() != 'm') return false;
    // Any other character, such as the '?' of a private mode, means this is no plain attribute
    // sequence.
    for (size_t i = start + 2; i + 1 < sequence.size(); ++i)
        if (!std::isdigit((unsigned char)sequence[i]) && sequence[i] != ';') return false;
    prefix = sequence.substr(0, start);
    parameters = sequence.substr(start + 2, sequence.size() - start - 3);
    return true;
}

// Accepts a sequence only if its parameters can be joined with others by ';'. Empty ones are
// refused, since an empty parameter counts as 0 and would reset the pen in the middle of a list.
bool sgrParameters(const std::string& sequence, std::string& parameters) {
    std::string prefix;
    return splitSgr(sequence, prefix, parameters) && prefix.empty() && !parameters.empty();
}

// A sequence's length in a table's entry (no sequence is that long).
uint16_t lengthOf(const std::string& sequence) {
    return uint16_t(std::min<size_t>(sequence.size(), 0xFFFF));
}

std::string repeated(const std::string& one, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += one;
    return out;
}

// The shorter of `count` single steps and the counted sequence.
std::string shorterOf(const std::string& one, const std::function<std::string(int)>& by,
                      int count) {
    std::string steps = one.empty() ? std::string() : repeated(one, count);
    std::string counted = by ? by(count) : std::string();
    // Empty stands for "the terminal has no such move", so an empty result means that neither form
    // exists. On equal length the single steps win.
    if (steps.empty()) return counted;
    if (counted.empty()) return steps;
    return counted.size() < steps.size() ? counted : steps;
}

}  // namespace

// Takes out the delay marks that terminfo puts into its strings: "ESC [ H $<50>" becomes "ESC [
// H". A mark that is not complete is copied as ordinary text.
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
                // The loop's own step then passes the '>'.
                i = j;
                continue;
            }
        }
        out += sequence[i];
    }
    return out;
}

FrameWriter::FrameWriter(const TerminalStrings& terminalStrings,
                         const std::array<Glyph, 256>& glyphTable, const PenTable& penTable)
    : strings(terminalStrings), glyphs(glyphTable), pens(penTable) {
    const std::string& off = strings.lineDrawingOff;
    normalEndsLineDrawing = !off.empty() && strings.normal.find(off) != std::string::npos;
    for (size_t ch = 0; ch < 256; ++ch) {
        blankGlyph[ch] = glyphs[ch].bytes == " " && !glyphs[ch].lineDrawing;
        ShortGlyph& glyph = shortGlyphs[ch];
        glyph.lineDrawing = glyphs[ch].lineDrawing;
        glyph.size = lengthOf(glyphs[ch].bytes);
        if (glyph.size <= sizeof glyph.bytes) std::memcpy(glyph.bytes, glyphs[ch].bytes.data(), glyph.size);
    }
    workOutSgr();
    workOutSequences();
    for (size_t i = 0; i < 256; ++i) {
        penBlankLook[i] = blankLookOf(pens[i]);
        penCanon[i] = int(i);
        for (size_t j = 0; j < i; ++j)
            if (pens[j] == pens[i]) {
                penCanon[i] = int(j);
                break;
            }
        if (normalCanon < 0 && pens[i] == Pen{}) normalCanon = int(i);
    }
    workOutMoves();
    forget();
}

void FrameWriter::workOutSgr() {
    // Pens in one combined sequence where every part is of the one form.
    Sgr& s = sgr;
    // The reset may end in the line-drawing set off ("ESC [ m" then SI).
    const std::string& off = strings.lineDrawingOff;
    std::string normal = strings.normal;
    if (!off.empty() && normal.size() > off.size() + 1 &&
        normal.compare(normal.size() - off.size(), off.size(), off) == 0 &&
        normal[normal.size() - off.size() - 1] == 'm') {
        s.resetSuffix = off;
        normal.resize(normal.size() - off.size());
    }
    s.combines = splitSgr(normal, s.resetPrefix, s.reset) &&
                 sgrParameters(strings.bold, s.bold) && sgrParameters(strings.blink, s.blink) &&
                 sgrParameters(strings.reverse, s.reverse);
    for (size_t i = 0; i < 16 && s.combines; ++i)
        if (!strings.fore[i].empty()) s.combines = sgrParameters(strings.fore[i], s.fore[i]);
    for (size_t i = 0; i < 8 && s.combines; ++i)
        if (!strings.back[i].empty()) s.combines = sgrParameters(strings.back[i], s.back[i]);
    s.relativeOff = s.combines && sgrParameters(strings.boldOff, s.boldOff) &&
                    sgrParameters(strings.blinkOff, s.blinkOff) &&
                    sgrParameters(strings.reverseOff, s.reverseOff) &&
                    sgrParameters(strings.foreDefault, s.foreDefault) &&
                    sgrParameters(strings.backDefault, s.backDefault);
}

void FrameWriter::workOutSequences() {
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            std::string& move = moveToTable[row][column];
            move = strings.moveTo ? strings.moveTo(row, column) : "";
            moveToCost[row][column] = move.empty() ? NO_MOVE : std::min(lengthOf(move), uint16_t(NO_MOVE - 1));
        }
        upTable[size_t(row)] = row ? shorterOf(strings.up, strings.upBy, row) : "";
        if (row && !strings.reverseIndex.empty()) {
            std::string indexes = repeated(strings.reverseIndex, row);
            if (indexes.size() < upTable[size_t(row)].size() || upTable[size_t(row)].empty())
                upTable[size_t(row)] = indexes;
        }
        downTable[size_t(row)] = row ? shorterOf(strings.down, strings.downBy, row) : "";
        rowTable[size_t(row)] = strings.toRow ? strings.toRow(row) : "";
    }
    workOutColumnSequences();
}

void FrameWriter::workOutColumnSequences() {
    for (int column = 0; column <= SCREEN_COLUMNS; ++column) {
        size_t i = size_t(column);
        leftTable[i] = column ? shorterOf(strings.left, strings.leftBy, column) : "";
        rightTable[i] = column ? shorterOf(strings.right, strings.rightBy, column) : "";
        columnTable[i] = strings.toColumn && column < SCREEN_COLUMNS ? strings.toColumn(column) : "";
        eraseTable[i] = strings.eraseCharacters && column ? strings.eraseCharacters(column) : "";
        repeatTable[i] = strings.repeatLast && column ? strings.repeatLast(column) : "";
        leftSize[i] = lengthOf(leftTable[i]);
        rightSize[i] = lengthOf(rightTable[i]);
        columnSize[i] = lengthOf(columnTable[i]);
        eraseSize[i] = lengthOf(eraseTable[i]);
        repeatSize[i] = lengthOf(repeatTable[i]);
        if (!repeatTable[i].empty()) {
            repeats = true;
            shortestRepeat = std::min(shortestRepeat, repeatTable[i].size());
        }
    }
}

void FrameWriter::setSize(int newColumns, int newRows) {
    bool tabsReach = std::min(columns, SCREEN_COLUMNS) != std::min(newColumns, SCREEN_COLUMNS);
    columns = newColumns;
    rows = newRows;
    if (tabsReach) workOutMoves();  // a tab never goes past the last column
}

void FrameWriter::forget() {
    shownValid = false;
    penKnown = false;
    cursorKnown = rowKnown = false;
    wrapAhead = false;
    lineDrawing = false;
}

void FrameWriter::cleared() {
    for (int row = 0; row < SCREEN_ROWS; ++row)
        for (uint32_t& look : shown[row]) look = CLEARED;
    shownValid = true;
    pen = Pen{};
    penShown = normalCanon;
    penKnown = true;
    lineDrawing = false;
    cursorRow = cursorColumn = 0;
    cursorKnown = rowKnown = true;
    wrapAhead = false;
}

// Packs what a blank shows into a number, so that pens differing only in invisible ways compare
// equal. Background 4 gives 0x10005 whatever the foreground; reversed bold with foreground 7 gives
// 0x10308. The + 1 turns the default colour, -1, into 0, so a blank on the default background
// equals CLEARED.
uint32_t FrameWriter::blankLookOf(const Pen& p) const {
    // A reversed blank shows its foreground, brightened and blinking.
    if (p.reverse)
        return BLANK | 0x200 | (p.bold ? 0x100 : 0) | (p.blink ? 0x800 : 0) | uint32_t(p.fore + 1);
    return BLANK | uint32_t(p.back + 1);
}

void FrameWriter::penChange(const Pen& to, std::string& out) {
    const Sgr& s = sgr;
    static const std::string NONE;
    auto add = [](std::string& list, const std::string& parameter) {
        if (!list.empty()) list += ';';
        list += parameter;
    };
    std::string& set = penParameters;  // what `to` needs from the normal pen
    set.clear();
    if (to.bold) add(set, s.bold);
    if (to.blink) add(set, s.blink);
    if (to.reverse) add(set, s.reverse);
    if (to.fore >= 0) add(set, s.fore[size_t(to.fore)]);
    if (to.back >= 0) add(set, s.back[size_t(to.back)]);

    // The reset's parameter, then those of `set`.
    size_t fromResetSize = s.reset.size() + (set.empty() ? 0 : 1 + set.size());
    // What the reset sends besides (the line-drawing set off) is redundant
    // where the set is known to be off already.
    auto needed = [&](const std::string& part) {
        return !part.empty() && !(penKnown && !lineDrawing && part == strings.lineDrawingOff);
    };
    bool prefixNeeded = needed(s.resetPrefix), suffixNeeded = needed(s.resetSuffix);
    size_t resetCost = (prefixNeeded ? s.resetPrefix.size() : 0) +
                       (suffixNeeded ? s.resetSuffix.size() : 0) + fromResetSize + 3;

    bool relative = penKnown;
    std::string& changes = penChanges;
    changes.clear();
    auto change = [&](bool differs, bool on, const std::string& onParameter,
                      const std::string& offParameter) {
        if (!differs) return;
        const std::string& p = on ? onParameter : offParameter;
        if (p.empty()) relative = false;
        add(changes, p);
    };
    change(pen.bold != to.bold, to.bold, s.bold, s.boldOff);
    change(pen.blink != to.blink, to.blink, s.blink, s.blinkOff);
    change(pen.reverse != to.reverse, to.reverse, s.reverse, s.reverseOff);
    change(pen.fore != to.fore, to.fore >= 0, to.fore >= 0 ? s.fore[size_t(to.fore)] : NONE,
           s.foreDefault);
    change(pen.back != to.back, to.back >= 0, to.back >= 0 ? s.back[size_t(to.back)] : NONE,
           s.backDefault);
    if (relative && changes.size() + 3 <= resetCost) {
        out += "\x1b[";
        out += changes;
        out += 'm';
        return;
    }
    if (prefixNeeded) out += s.resetPrefix;
    out += "\x1b[";
    out += s.reset;
    if (!set.empty()) {
        out += ';';
        out += set;
    }
    out += 'm';
    if (suffixNeeded) out += s.resetSuffix;
    if ((prefixNeeded || suffixNeeded) && normalEndsLineDrawing) lineDrawing = false;
}

void FrameWriter::changePen(size_t index, bool drawing, std::string& out) {
    if (!penKnown || penShown != penCanon[index]) {
        const Pen& to = pens[index];
        if (sgr.combines) {
            penChange(to, out);
        } else {
            bool dropsSomething = (pen.bold && !to.bold) || (pen.blink && !to.blink) ||
                                  (pen.reverse && !to.reverse) ||
                                  (pen.fore >= 0 && to.fore < 0) || (pen.back >= 0 && to.back < 0);
            // No sequence here turns one attribute off: all go, and what is
            // wanted is set again.
            if (!penKnown || dropsSomething) {
                out += strings.normal;
                pen = Pen{};
                if (normalEndsLineDrawing) lineDrawing = false;
            }
            if (to.bold && !pen.bold) out += strings.bold;
            if (to.blink && !pen.blink) out += strings.blink;
            if (to.reverse && !pen.reverse) out += strings.reverse;
            if (to.fore >= 0 && to.fore != pen.fore) out += strings.fore[size_t(to.fore)];
            if (to.back >= 0 && to.back != pen.back) out += strings.back[size_t(to.back)];
        }
        pen = to;
        penShown = penCanon[index];
        penKnown = true;
    }
    if (drawing != lineDrawing) {
        out += drawing ? strings.lineDrawingOn : strings.lineDrawingOff;
        lineDrawing = drawing;
    }
}

FrameWriter::AcrossMove FrameWriter::bestAcross(int from, int column) const {
    bool known = from >= 0;
    if (known && column == from) return {0, Across::stay};
    AcrossMove best{NO_MOVE, Across::none};
    // The first of equal costs is kept.
    auto consider = [&](size_t cost, Across how) {
        if (cost < best.cost) best = {uint16_t(cost), how};
    };
    // (A length of 0 is a sequence the terminal does not have.)
    auto sequence = [&](size_t length, size_t more, Across how) {
        if (length > 0) consider(length + more, how);
    };
    size_t lineStart = strings.lineStart.size();
    if (column == 0) sequence(lineStart, 0, Across::lineStart);
    if (known && column < from) sequence(leftSize[size_t(from - column)], 0, Across::left);
    if (known && column > from) sequence(rightSize[size_t(column - from)], 0, Across::right);
    // A carriage return takes the cursor to column 0 only: past it, a move right must follow.
    if (column > 0 && rightSize[size_t(column)] > 0)
        sequence(lineStart, rightSize[size_t(column)], Across::lineStartRight);
    sequence(columnSize[size_t(column)], 0, Across::toColumn);
    // Tabs where they are the cheapest so far.
    const size_t noTabs = size_t(1) << 30;
    if (known && column > from) {
        size_t tabs = tabbedCost(from, column);
        if (tabs != noTabs) consider(tabs, Across::tabs);
    }
    if (column > 0 && lineStart > 0) {
        size_t tabs = tabbedCost(0, column);
        if (tabs != noTabs) consider(lineStart + tabs, Across::startTabs);
    }
    return best;
}

FrameWriter::VerticalMove FrameWriter::bestVertical(int from, int row) const {
    VerticalMove best{NO_MOVE, Vertical::none};
    auto consider = [&](const std::string& s, Vertical how) {
        if (!s.empty() && s.size() < best.cost) best = {lengthOf(s), how};
    };
    if (from == row) best = {0, Vertical::stay};
    if (from >= 0 && row > from) consider(downTable[size_t(row - from)], Vertical::down);
    if (from >= 0 && row < from) consider(upTable[size_t(from - row)], Vertical::up);
    if (from != row) consider(rowTable[size_t(row)], Vertical::toRow);
    return best;
}

void FrameWriter::workOutMoves() {
    for (int from = -1; from <= SCREEN_COLUMNS; ++from)
        for (int column = 0; column < SCREEN_COLUMNS; ++column)
            acrossTable[size_t(from < 0 ? UNKNOWN_COLUMN : from)][size_t(column)] =
                bestAcross(from, column);
    for (int from = -1; from < SCREEN_ROWS; ++from)
        for (int row = 0; row < SCREEN_ROWS; ++row)
            verticalTable[size_t(from < 0 ? UNKNOWN_ROW : from)][size_t(row)] = bestVertical(from, row);
}

void FrameWriter::addVertical(Vertical how, int row, std::string& out) const {
    switch (how) {
        case Vertical::down:
            out += downTable[size_t(row - cursorRow)];
            break;
        case Vertical::up:
            out += upTable[size_t(cursorRow - row)];
            break;
        case Vertical::toRow:
            out += rowTable[size_t(row)];
            break;
        case Vertical::stay:
        case Vertical::none:
            break;
    }
}

void FrameWriter::addAcross(Across how, int column, std::string& out) const {
    switch (how) {
        case Across::lineStart:
            out += strings.lineStart;
            break;
        case Across::left:
            out += leftTable[size_t(cursorColumn - column)];
            break;
        case Across::right:
            out += rightTable[size_t(column - cursorColumn)];
            break;
        case Across::lineStartRight:
            out += strings.lineStart;
            out += rightTable[size_t(column)];
            break;
        case Across::toColumn:
            out += columnTable[size_t(column)];
            break;
        case Across::tabs:
            addTabbedRight(cursorColumn, column, out);
            break;
        case Across::startTabs:
            out += strings.lineStart;
            addTabbedRight(0, column, out);
            break;
        case Across::stay:
        case Across::none:
            break;
    }
}

size_t FrameWriter::againCost(const ScreenCells& next, int row, int column, size_t best) const {
    // (On a tie with a move, the cells are written: the bytes read as the screen.)
    size_t cost = 0;
    uint32_t penBlank = blankLookOf(pen);
    for (int c = cursorColumn; c < column; ++c) {
        uint8_t ch = next.cells[row][c].ch;
        const ShortGlyph& glyph = shortGlyphs[ch];
        bool fits = shownNow(row, c) == wanted[row][c] && glyph.lineDrawing == lineDrawing &&
                    (blankGlyph[ch] ? penBlank == wanted[row][c]
                                    : penCanon[wantedPen[row][c]] == penShown);
        cost += glyphSize(ch);
        if (!fits || cost > best) return size_t(-1);
    }
    return cost;
}

size_t FrameWriter::moveCost(const ScreenCells& next, int row, int column, std::string* out) const {
    if (cursorKnown && cursorRow == row && cursorColumn == column) return 0;
    enum class Way { absolute, home, parts, again } way = Way::absolute;
    // (The table of costs is small enough to stay at hand; the moves are not.)
    size_t best = moveToCost[row][column] == NO_MOVE ? size_t(-1) : moveToCost[row][column];
    if (row == 0 && column == 0 && !strings.home.empty() && strings.home.size() < best) {
        way = Way::home;
        best = strings.home.size();
    }
    // A change of row and one of column, each the cheapest of its kind.
    const VerticalMove& vertical =
        verticalTable[rowKnown ? size_t(cursorRow) : UNKNOWN_ROW][size_t(row)];
    const AcrossMove& across =
        acrossTable[cursorKnown ? size_t(cursorColumn) : UNKNOWN_COLUMN][size_t(column)];
    if (vertical.how != Vertical::none && across.how != Across::none &&
        size_t(vertical.cost) + across.cost < best) {
        best = size_t(vertical.cost) + across.cost;
        way = Way::parts;
    }
    // The cells in between are already right: writing them again in the pen
    // at hand can be shorter than any move.
    if (cursorKnown && penKnown && row == cursorRow && column > cursorColumn &&
        size_t(column - cursorColumn) <= best) {
        size_t again = againCost(next, row, column, best);
        if (again != size_t(-1)) {
            best = again;
            way = Way::again;
        }
    }
    if (!out) return best;
    switch (way) {
        case Way::absolute:
            *out += moveToTable[row][column];
            break;
        case Way::home:
            *out += strings.home;
            break;
        case Way::parts:
            addVertical(vertical.how, row, *out);
            addAcross(across.how, column, *out);
            break;
        case Way::again:
            for (int c = cursorColumn; c < column; ++c) *out += glyphs[next.cells[row][c].ch].bytes;
            break;
    }
    return best;
}

size_t FrameWriter::tabbedCost(int from, int to) const {
    int width = strings.tabWidth;
    const size_t none = size_t(1) << 30;
    if (strings.nextTab.empty() || width <= 0 || to >= std::min(columns, SCREEN_COLUMNS)) return none;
    int stop = to / width * width;  // the last stop at or before `to`
    if (stop <= from) return none;
    size_t cost = strings.nextTab.size() * size_t((stop - from + width - 1) / width);
    if (to > stop) {
        if (rightSize[size_t(to - stop)] == 0) return none;
        cost += rightSize[size_t(to - stop)];
    }
    return cost;
}

void FrameWriter::addTabbedRight(int from, int to, std::string& out) const {
    int width = strings.tabWidth;
    int stop = to / width * width;
    for (int tabs = (stop - from + width - 1) / width; tabs > 0; --tabs) out += strings.nextTab;
    if (to > stop) out += rightTable[size_t(to - stop)];
}

int FrameWriter::repeatIfCheaper(const ScreenCells& next, int row, int column,
                                 std::string& out) {
    if (!repeats || !cursorKnown) return column;
    int width = std::min(columns, SCREEN_COLUMNS);
    // The corner is never written where that scrolls.
    if (strings.wrapScrollsAtCorner && row == rows - 1) width = std::min(width, columns - 1);
    uint32_t look = wanted[row][column];
    size_t bytes = glyphSize(next.cells[row][column].ch);
    // The cells after it that want it.
    int stop = std::min(int(runEnd[row][column]), width);
    // No repeat is shorter than writing them all.
    if (bytes * size_t(std::max(stop - column - 1, 0)) <= shortestRepeat) return column;
    size_t written = 0;  // what writing the changed ones one by one costs at least
    int best = column;
    size_t bestSaving = 0;
    for (int end = column + 1; end < stop; ++end) {
        if (rowShown[end] != look) written += bytes;
        size_t repeat = repeatSize[size_t(end - column)];
        if (repeat > 0 && repeat < written && written - repeat > bestSaving) {
            bestSaving = written - repeat;
            best = end;
        }
    }
    if (best == column) return column;
    out += repeatTable[size_t(best - column)];
    for (int c = column + 1; c <= best; ++c) rowShown[c] = look;
    cursorColumn = best + 1;
    if (cursorColumn >= columns) atRightMargin(row);
    return best;
}

void FrameWriter::moveTo(const ScreenCells& next, int row, int column, std::string& out) {
    moveCost(next, row, column, &out);
    cursorRow = row;
    cursorColumn = column;
    cursorKnown = rowKnown = true;
    wrapAhead = false;
}

void FrameWriter::atRightMargin(int row) {
    // The terminal's cursor waits to wrap (or has wrapped): its column
    // depends on the terminal, but with automatic margins the next
    // character written lands at the start of the next line.
    cursorKnown = false;
    rowKnown = !strings.wrapScrollsAtCorner;  // else it has gone down already
    wrapAhead = strings.autoMargins && row + 1 < rows;
}

inline FrameWriter::BlankRun FrameWriter::blankRunAt(int row, int column) const {
    int width = std::min(columns, SCREEN_COLUMNS);
    BlankRun run;
    run.look = wanted[row][column];
    // The run of cells that want this look, and the last of them not shown so.
    run.end = std::min(int(runEnd[row][column]), width);
    run.last = run.end - 1;
    while (rowShown[run.last] == run.look) --run.last;
    // Erasing past the program's screen would paint the terminal's margin.
    run.toLineEnd = columns <= SCREEN_COLUMNS && run.end == width;
    // Blanks already shown just before it, from the cursor on, are erased
    // with it when that saves the move.
    run.from = column;
    if (cursorKnown && cursorRow == row && cursorColumn < column) {
        int from = column;
        while (from > cursorColumn && wanted[row][from - 1] == run.look &&
               rowShown[from - 1] == run.look)
            --from;
        if (from == cursorColumn) run.from = from;
    }
    // Where writing goes on after the blanks.
    run.next = -1;
    for (int c = run.last + 1; c < width && run.next < 0; ++c)
        if (rowShown[c] != wanted[row][c]) run.next = c;
    return run;
}

inline bool FrameWriter::erasesToScreenEnd(int row, const BlankRun& run) const {
    if (!run.toLineEnd || rows > SCREEN_ROWS || strings.clearToScreenEnd.empty()) return false;
    int width = std::min(columns, SCREEN_COLUMNS), height = std::min(rows, SCREEN_ROWS);
    // Every line below wants the look; more of the cells change than the
    // sequence has bytes.
    size_t changed = 0;
    for (int r = row + 1; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (wanted[r][c] != run.look) return false;
            changed += shownBelow(r, c) != run.look;
        }
    for (int c = run.from; c < run.end; ++c) changed += rowShown[c] != run.look;
    return changed > strings.clearToScreenEnd.size();
}

inline long long FrameWriter::lineStartCost(const ScreenCells& next, int row, const BlankRun& run) const {
    const long long none = std::numeric_limits<long long>::max();
    if (strings.clearToLineStart.empty() || columns > SCREEN_COLUMNS) return none;
    bool fromStart = run.from == 0 || (wanted[row][0] == run.look && runEnd[row][0] >= run.from);
    if (!fromStart) return none;
    long long there = (long long)moveCost(next, row, run.last, nullptr) -
                      (long long)moveCost(next, row, run.from, nullptr);
    return (long long)strings.clearToLineStart.size() + there +
           (run.next >= 0 ? (long long)rightSize[size_t(run.next - run.last)] : 0);
}

bool FrameWriter::eraseIfCheaper(const ScreenCells& next, int row, int& at, std::string& out) {
    // Where erasing starts may move back over blanks already shown: the
    // caller's column changes only when something is erased.
    if (wanted[row][at] & 0x200) return false;  // a reversed blank is not what erasing leaves
    BlankRun run = blankRunAt(row, at);
    int count = run.last - run.from + 1;
    // Moving on after the blanks: from their end (written) or from their
    // start (erased).
    size_t writing = size_t(count) + (run.next >= 0 ? rightSize[size_t(run.next - run.last - 1)] : 0);
    size_t erasing = size_t(-1);
    Erase how = Erase::none;
    if (eraseSize[size_t(count)] > 0) {
        erasing = eraseSize[size_t(count)] + (run.next >= 0 ? rightSize[size_t(run.next - run.from)] : 0);
        how = Erase::characters;
    }
    const std::string& toLineEnd = strings.clearToLineEnd;
    if (run.toLineEnd && !toLineEnd.empty() && toLineEnd.size() < erasing) {
        erasing = toLineEnd.size();
        how = Erase::line;
    }
    if (erasesToScreenEnd(row, run)) {
        erasing = 0;
        how = Erase::screen;
    }
    // From the line's start to the last blank that changed, the cursor left
    // there: where the blanks start the line and no other way erases them.
    if (how != Erase::screen && lineStartCost(next, row, run) < (long long)std::min(erasing, writing)) {
        moveTo(next, row, run.last, out);
        usePen(wantedPen[row][run.from], false, out);
        out += strings.clearToLineStart;
        for (int c = 0; c <= run.last; ++c) rowShown[c] = run.look;
        at = run.last;
        return true;
    }
    if (how == Erase::none || erasing >= writing) return false;
    at = erase(next, row, run, how, out);
    return true;
}

int FrameWriter::erase(const ScreenCells& next, int row, const BlankRun& run, Erase how,
                       std::string& out) {
    moveTo(next, row, run.from, out);
    usePen(wantedPen[row][run.from], false, out);
    int end = run.end;
    switch (how) {
        case Erase::characters:
            out += eraseTable[size_t(run.last - run.from + 1)];
            end = run.last + 1;
            break;
        case Erase::line:
            out += strings.clearToLineEnd;
            break;
        case Erase::screen:
            out += strings.clearToScreenEnd;
            clearedFrom = {row + 1, 0, run.look};
            break;
        case Erase::none:
            break;
    }
    for (int c = run.from; c < end; ++c) rowShown[c] = run.look;
    return end - 1;
}

void FrameWriter::save(Known& known) const {
    known.pen = pen;
    known.penShown = penShown;
    known.penKnown = penKnown;
    known.lineDrawing = lineDrawing;
    known.cursorKnown = cursorKnown;
    known.wrapAhead = wrapAhead;
    known.rowKnown = rowKnown;
    known.cursorRow = cursorRow;
    known.cursorColumn = cursorColumn;
}

void FrameWriter::restore(const Known& known) {
    pen = known.pen;
    penShown = known.penShown;
    penKnown = known.penKnown;
    lineDrawing = known.lineDrawing;
    cursorKnown = known.cursorKnown;
    wrapAhead = known.wrapAhead;
    rowKnown = known.rowKnown;
    cursorRow = known.cursorRow;
    cursorColumn = known.cursorColumn;
}

void FrameWriter::lookAt(const ScreenCells& next, int row) {
    uint32_t* wantedRow = wanted[row];
    uint8_t* pensRow = wantedPen[row];
    for (int column = 0; column < SCREEN_COLUMNS; ++column) {
        const Cell& cell = next.cells[row][column];
        uint32_t index = uint32_t(penIndex(cell)), ch = cell.ch;
        wantedRow[column] = blankGlyph[ch] ? penBlankLook[index] : ch << 8 | index;
        pensRow[column] = uint8_t(index);
    }
    uint32_t after = wantedRow[SCREEN_COLUMNS - 1];
    uint8_t end = SCREEN_COLUMNS;
    runEnd[row][SCREEN_COLUMNS - 1] = end;
    for (int column = SCREEN_COLUMNS - 2; column >= 0; --column) {
        uint32_t look = wantedRow[column];
        if (look != after) end = uint8_t(column + 1);
        runEnd[row][column] = end;
        after = look;
    }
}

void FrameWriter::clearFromFirstChange(const ScreenCells& next, uint32_t clearLook, std::string& out) {
    int width = std::min(columns, SCREEN_COLUMNS), height = std::min(rows, SCREEN_ROWS);
    int firstRow = 0, firstColumn = 0;
    while (shown[firstRow][firstColumn] == wanted[firstRow][firstColumn])
        if (++firstColumn == width) firstColumn = 0, ++firstRow;
    int blankPen = -1;  // the pen of the first cell that wants the look
    for (int r = 0; r < height && blankPen < 0; ++r)
        for (int c = 0; c < width && blankPen < 0; ++c)
            if (wanted[r][c] == clearLook) blankPen = wantedPen[r][c];
    moveTo(next, firstRow, firstColumn, out);
    usePen(size_t(blankPen), false, out);
    out += strings.clearToScreenEnd;
    clearedFrom = {firstRow, firstColumn, clearLook};
}

void FrameWriter::writeCell(const ScreenCells& next, int row, int column, std::string& out) {
    uint8_t ch = next.cells[row][column].ch;
    size_t index = wantedPen[row][column];
    bool drawing = shortGlyphs[ch].lineDrawing;
    if (wrapAhead && row == cursorRow + 1 && column == 0 && penKnown &&
        penShown == penCanon[index] && lineDrawing == drawing) {
        // Written at the last column, the line before wraps to here
        // with the next character, where nothing comes between them.
        cursorRow = row;
        cursorColumn = 0;
        cursorKnown = rowKnown = true;
        wrapAhead = false;
    } else if (!(cursorKnown && cursorRow == row && cursorColumn == column)) {
        moveTo(next, row, column, out);
    }
    usePen(index, drawing, out);
    addGlyph(ch, out);
    rowShown[column] = wanted[row][column];
    cursorColumn = column + 1;
    if (cursorColumn >= columns) atRightMargin(row);
}

bool FrameWriter::writeChanges(const ScreenCells& next, uint32_t clearLook, size_t limit,
                               std::string& out) {
    int width = std::min(columns, SCREEN_COLUMNS), height = std::min(rows, SCREEN_ROWS);
    drawnRow = -1;
    clearedFrom = Cleared{};
    if (clearLook != 0) clearFromFirstChange(next, clearLook, out);
    // Writing the terminal's very last cell would scroll it up a line: that
    // cell is left as it is.
    int cornerRow = strings.wrapScrollsAtCorner ? rows - 1 : -1, cornerColumn = columns - 1;
    bool repeating = repeats;
    for (int row = 0; row < height; ++row) {
        beginRow(row, width);
        uint32_t* shownRow = rowShown;
        const uint32_t* wantedRow = wanted[row];
        // A row that shows what it should has nothing to write.
        if (std::memcmp(shownRow, wantedRow, size_t(width) * sizeof(uint32_t)) == 0) continue;
        for (int column = 0; column < width; ++column) {
            uint32_t look = wantedRow[column];
            if (shownRow[column] == look) continue;
            if ((look & BLANK) && eraseIfCheaper(next, row, column, out)) {
                if (out.size() >= limit) return false;
                continue;
            }
            if (row == cornerRow && column == cornerColumn) {
                shownRow[column] = look;
                continue;
            }
            writeCell(next, row, column, out);
            // (Only a run of cells of one look can be repeated.)
            if (repeating && column + 1 < width && wantedRow[column + 1] == look && cursorKnown)
                column = repeatIfCheaper(next, row, column, out);
            if (out.size() >= limit) return false;
        }
    }
    drawnRow = height;  // every line shows what it should
    moveTo(next, std::clamp(next.cursorRow, 1, height) - 1,
           std::clamp(next.cursorColumn, 1, width) - 1, out);
    return true;
}

void FrameWriter::beginRow(int row, int width) {
    drawnRow = row;
    const Cleared& c = clearedFrom;
    int from = row > c.row ? 0 : row == c.row ? std::min(c.column, width) : width;
    std::memcpy(rowShown, shown[row], size_t(from) * sizeof(uint32_t));
    std::fill(rowShown + from, rowShown + width, c.look);
}

void FrameWriter::drawn() {
    // Every cell shows what it should (past the terminal's edge, as it did).
    int width = std::min(columns, SCREEN_COLUMNS), height = std::min(rows, SCREEN_ROWS);
    for (int row = 0; row < height; ++row)
        std::memcpy(shown[row], wanted[row], size_t(width) * sizeof(uint32_t));
}

FrameWriter::ClearLooks FrameWriter::lookAtFrame(const ScreenCells& next) {
    int width = std::min(columns, SCREEN_COLUMNS), height = std::min(rows, SCREEN_ROWS);
    ClearLooks result;
    std::array<int, 0x400> wantedBlanks{};
    size_t lastBlank = 0;
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        lookAt(next, row);
        if (row >= height) continue;
        const uint32_t* wantedRow = wanted[row];
        const uint32_t* shownRow = shown[row];
        for (int c = 0; c < width; ++c) {
            uint32_t look = wantedRow[c];
            if (shownRow[c] == look) continue;
            ++result.changed;
            if ((look & (BLANK | 0x200)) == BLANK) {
                ++wantedBlanks[look & 0x3FF];
                lastBlank = std::max(lastBlank, size_t(look & 0x3FF));
            }
        }
    }
    uint32_t& first = result.first;
    uint32_t& second = result.second;
    for (size_t look = 0; look <= lastBlank; ++look) {
        if (wantedBlanks[look] == 0) continue;
        if (first == 0 || wantedBlanks[look] > wantedBlanks[first & 0x3FF]) {
            second = first;
            first = BLANK | uint32_t(look);
        } else if (second == 0 || wantedBlanks[look] > wantedBlanks[second & 0x3FF]) {
            second = BLANK | uint32_t(look);
        }
    }
    return result;
}

void FrameWriter::write(const ScreenCells& next, std::string& out) {
    if (!shownValid) {
        // Nothing shown is known: every cell differs from it.
        for (int row = 0; row < SCREEN_ROWS; ++row)
            for (uint32_t& look : shown[row]) look = ~0u;
        shownValid = true;
    }
    // Where most of the screen changes, clearing it first in one of the two
    // blank looks most changed cells want may be shorter.
    ClearLooks looks = lookAtFrame(next);
    bool clears = !strings.clearToScreenEnd.empty() && columns <= SCREEN_COLUMNS &&
                  rows <= SCREEN_ROWS && looks.changed >= 100 && looks.first != 0;
    if (clears)
        writeShortestWay(next, looks, out);
    else
        writeChanges(next, 0, size_t(-1), out);
    drawn();
}

void FrameWriter::writeShortestWay(const ScreenCells& next, const ClearLooks& looks,
                                   std::string& out) {
    // Each way tried from what is shown now: without clearing, clearing in
    // the first look, in the second. The shortest is kept (the first of equal
    // ones), and a way is given up once it cannot be kept. Clearing in the
    // commonest look is tried first: it is most often the shortest, and the
    // others then stop soonest.
    Known before, best;
    save(before);
    std::string& bestOut = bestWay;
    bestOut.clear();
    int bestWayNumber = 1;
    writeChanges(next, looks.first, size_t(-1), bestOut);
    save(best);
    for (int way : {0, 2}) {
        uint32_t look = way == 0 ? 0 : looks.second;
        if (way == 2 && look == 0) continue;
        restore(before);
        std::string& tried = triedWay;
        tried.clear();
        // Kept when shorter, or as long and tried first in the order of the ways.
        size_t limit = bestOut.size() + (way < bestWayNumber ? 1 : 0);
        if (writeChanges(next, look, limit, tried) && tried.size() < limit) {
            bestOut.swap(tried);
            bestWayNumber = way;
            save(best);
        }
    }
    restore(best);
    out += bestOut;
}

}  // namespace tenpin
