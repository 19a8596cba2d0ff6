// SPDX-License-Identifier: MIT
#include "screen/report_viewer.hpp"

#include <algorithm>

namespace tenpin {

// Carriage returns are dropped, and a line is stored when its line feed or a form feed arrives:
// "A\r\nB\fC" becomes A, B, a marked entry and C.
std::vector<ReportLine> reportLines(const std::string& text) {
    std::vector<ReportLine> lines;
    std::string line;
    bool open = false;  // a line has begun that no line end closed yet
    for (char ch : text) {
        if (ch == '\r') continue;
        if (ch == '\n') {
            lines.push_back({line, false});
            line.clear();
            open = false;
        } else if (ch == '\f') {
            // A form feed straight after a line end adds no empty line, because open is false by
            // then.
            if (open) lines.push_back({line, false});
            line.clear();
            open = false;
            lines.push_back({"", true});
        } else {
            line += ch;
            open = true;
        }
    }
    if (open) lines.push_back({line, false});
    // Blank lines and a page end after the last printed line show nothing.
    while (!lines.empty() && (lines.back().pageEnd || lines.back().text.empty())) lines.pop_back();
    return lines;
}

namespace {

constexpr int SIDE_STEP = 10;

// Both are counted from 0; viewReport moves them freely and clamps them before the next drawing.
struct ViewerPlace {
    int top = 0;   // index of the first line shown
    int left = 0;  // columns scrolled off to the left
};

// Cuts or pads to the full row width, so that writing it wipes whatever the row held; a start
// beyond the text gives blanks.
std::string fitted(const std::string& text, int from) {
    std::string shown = from < int(text.size()) ? text.substr(size_t(from)) : "";
    shown.resize(SCREEN_COLUMNS, ' ');
    return shown;
}

void drawViewer(Screen& s, const std::string& title, const std::vector<ReportLine>& lines,
                ViewerPlace at) {
    int count = int(lines.size());
    // The index after the last line shown, which is also that line's number counted from 1.
    int last = std::min(count, at.top + VIEWER_ROWS);
    std::string where = count == 0 ? "No lines "
                                   : "Lines " + std::to_string(at.top + 1) + "-" +
                                         std::to_string(last) + " of " + std::to_string(count) + " ";
    std::string heading = " " + title;
    // The title alone is cut or padded here, so the line count keeps its place at the right end
    // however long the title is.
    heading.resize(size_t(std::max(0, SCREEN_COLUMNS - int(where.size()))), ' ');
    heading = (heading + where).substr(0, SCREEN_COLUMNS);
    highlightColours(s);
    writeAt(s, 1, 1, fitted(heading, 0));

    userColours(s);
    // Rows past the report's end are written too, as blanks, because viewReport does not clear the
    // screen between drawings.
    for (int row = 0; row < VIEWER_ROWS; ++row) {
        int index = at.top + row;
        std::string shown;
        if (index < count && lines[size_t(index)].pageEnd)
            shown = std::string(SCREEN_COLUMNS, char(196));  // the paper's page ends here
        else
            shown = fitted(index < count ? lines[size_t(index)].text : "", at.left);
        writeAt(s, 2 + row, 1, shown);
    }

    highlightColours(s);
    // A full row here does not scroll the screen: the wrap waits for the next character, and
    // locate comes first.
    writeAt(s, SCREEN_ROWS, 1,
            fitted(" Up Down PgUp PgDn Home End: move      ESC or Q: back to the main menu", 0));
    userColours(s);
    locate(s, 1, 1);
}

}  // namespace

void viewReport(Screen& s, const std::string& title, const std::string& text) {
    std::vector<ReportLine> lines = reportLines(text);
    int widest = 0;
    for (const ReportLine& line : lines) widest = std::max(widest, int(line.text.size()));
    int lastTop = std::max(0, int(lines.size()) - VIEWER_ROWS);
    int lastLeft = std::max(0, widest - SCREEN_COLUMNS);
    ViewerPlace at;
    for (;;) {
        drawViewer(s, title, lines, at);
        std::string typed = readKey(s);
        if (typed == key::ESCAPE || typed == "q" || typed == "Q") break;
        if (typed == key::UP) --at.top;
        else if (typed == key::DOWN) ++at.top;
        else if (typed == key::special(73)) at.top -= VIEWER_ROWS;  // PgUp
        else if (typed == key::special(81)) at.top += VIEWER_ROWS;  // PgDn
        else if (typed == key::special(71)) at.top = 0, at.left = 0;  // Home
        else if (typed == key::special(79)) at.top = lastTop;        // End
        else if (typed == key::LEFT) at.left -= SIDE_STEP;
        else if (typed == key::RIGHT) at.left += SIDE_STEP;
        // Brings back a step that went too far: PgUp from top 5 gives a negative top, which
        // becomes 0.
        at.top = std::clamp(at.top, 0, lastTop);
        at.left = std::clamp(at.left, 0, lastLeft);
    }
    clearScreen(s);
}

}  // namespace tenpin
