// SPDX-License-Identifier: MIT
// A printed report read on the screen: the whole text, scrolled by the keys.
#pragma once

#include <string>
#include <vector>

#include "screen/screen_kit.hpp"

namespace tenpin {

// A report's text as the viewer shows it: one entry a printed line, the
// line ends taken off; a form feed becomes a line of its own, marked.
struct ReportLine {
    std::string text;  // code page 437
    bool pageEnd = false;
    bool operator==(const ReportLine&) const = default;
};
std::vector<ReportLine> reportLines(const std::string& text);

// Rows of report text on one screen (between the heading and the foot).
constexpr int VIEWER_ROWS = SCREEN_ROWS - 2;

// Shows `text` (code page 437, the printer's line ends and form feeds) under
// a heading naming `title`, until Escape or Q; Up, Down, PgUp, PgDn, Home
// and End move through it, Left and Right across lines wider than the screen.
void viewReport(Screen& s, const std::string& title, const std::string& text);

}  // namespace tenpin
