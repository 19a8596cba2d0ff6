// SPDX-License-Identifier: MIT
// Printed reports as PDF: the printer's lines on real paper, in a monospaced font.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/page_renderer.hpp"
#include "platform/paper.hpp"

namespace tenpin {

struct PdfSetup {
    PaperSize paper;
    std::string title;  // the document's title, as a viewer shows it
};

// Draws `text` (UTF-8, lines ending in CR LF or LF, a form feed for a page
// eject) in DejaVu Sans Mono, 80 columns across the page between margins
// (pageLayout); a
// new page starts at each form feed and when a page is full, and a page left
// with nothing on it is not made. The font is embedded. Returns true with the
// document in `pdf`, or false with the reason in `failure`. The pages are
// made by the PDF module in a process of its own (see platform/pdf_module.hpp).
bool renderPdfPages(const std::string& text, const PdfSetup& setup, std::string& pdf,
                    std::string& failure);

// Where the 80 columns go on the paper: in the line printer's 10-point font at
// six lines to the inch with margins where the paper is wide enough (A4,
// letter), the whole page made smaller on a narrower paper (A5, A6), so that
// every column is on it with its margins.
struct PageLayout {
    double fontSize = 0;    // points
    double linePitch = 0;   // points from one line to the next
    double left = 0;        // the first column's left edge
    double top = 0;         // above the first line's top
    int linesPerPage = 0;
};
PageLayout pageLayout(const PaperSize& paper);

// The lines of each page, as renderPdfPages lays them out (blanks kept).
std::vector<std::vector<std::string>> pdfPageLines(const std::string& text, const PaperSize& paper);

// Reports' pages as PDF on one paper size, for the file printer.
class PdfPageRenderer : public PageRenderer {
   public:
    explicit PdfPageRenderer(PaperSize size) : paper(std::move(size)) {}
    // On the paper libpaper knows by `name`, or the system's paper when the
    // name is empty or unknown: looked up with each report's pages, in the
    // process that makes them, so that the program never loads libpaper.
    explicit PdfPageRenderer(std::string name) : paperName(std::move(name)) {}
    bool render(const std::string& text, const std::string& title, std::string& document,
                std::string& failure) override;

   private:
    std::optional<PaperSize> paper;
    std::string paperName;
};

}  // namespace tenpin
