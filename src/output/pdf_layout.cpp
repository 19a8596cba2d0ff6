// SPDX-License-Identifier: MIT
// The pages' layout: plain arithmetic, in the program and in the PDF module alike.
#include "output/pdf_pages.hpp"

#include <algorithm>
#include <vector>

namespace tenpin {

namespace {

constexpr double FONT_SIZE = 10;   // points: 80 columns take 6.7 inches
constexpr double LINE_PITCH = 12;  // six lines to the inch, as on a line printer
constexpr double TOP_MARGIN = 48;  // points above the first line's top
constexpr double BOTTOM_MARGIN = 48;
constexpr double SIDE_MARGIN = 36;  // at least, left and right
constexpr double ADVANCE = 1233.0 / 2048;  // the font's column, in ems
constexpr int COLUMNS = 80;

bool blank(const std::vector<std::string>& page) {
    return std::all_of(page.begin(), page.end(), [](const std::string& line) {
        return line.find_first_not_of(' ') == std::string::npos;
    });
}

}  // namespace

PageLayout pageLayout(const PaperSize& paper) {
    // The line printer's page where the paper is wide enough (A4, letter);
    // on a narrower one the whole page smaller, font, pitch and margins alike.
    const double side = std::min(SIDE_MARGIN, paper.width / 12);
    const double width = COLUMNS * ADVANCE * FONT_SIZE;
    const double scale = std::clamp((paper.width - 2 * side) / width, 0.01, 1.0);
    PageLayout layout;
    layout.fontSize = FONT_SIZE * scale;
    layout.linePitch = LINE_PITCH * scale;
    layout.top = TOP_MARGIN * scale;
    layout.left = std::max(0.0, (paper.width - width * scale) / 2);
    layout.linesPerPage = std::max(
        1, int((paper.height - (TOP_MARGIN + BOTTOM_MARGIN) * scale) / layout.linePitch));
    return layout;
}

std::vector<std::vector<std::string>> pdfPageLines(const std::string& text, const PaperSize& paper) {
    const size_t fullPage = size_t(pageLayout(paper).linesPerPage);
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    bool lineOpen = false;  // the line holds text, or a line end has been seen on it
    auto endLine = [&] {
        if (pages.back().size() == fullPage) pages.emplace_back();
        pages.back().push_back(line);
        line.clear();
        lineOpen = false;
    };
    for (char c : text) {
        if (c == '\r') continue;  // every carriage return comes before a line feed
        if (c == '\n') {
            endLine();
        } else if (c == '\f') {
            // The paper moves on; what is written next starts at the top.
            if (lineOpen) endLine();
            pages.emplace_back();
        } else {
            line += c;
            lineOpen = true;
        }
    }
    if (lineOpen) endLine();
    std::vector<std::vector<std::string>> kept;
    for (auto& page : pages)
        if (!blank(page)) kept.push_back(std::move(page));
    if (kept.empty()) kept.emplace_back();
    return kept;
}

}  // namespace tenpin
