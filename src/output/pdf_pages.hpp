// SPDX-License-Identifier: MIT
// Printed reports as PDF: the printer's lines on real paper, in a monospaced font.
#pragma once

#include <string>
#include <vector>

#include "platform/file_printer.hpp"
#include "platform/paper.hpp"

namespace tenpin {

struct PdfSetup {
    PaperSize paper;
    std::string title;  // the document's title, as a viewer shows it
};

// Draws `text` (UTF-8, lines ending in CR LF or LF, a form feed for a page
// eject) in DejaVu Sans Mono, 80 columns across the page between margins; a
// new page starts at each form feed and when a page is full, and a page left
// with nothing on it is not made. The font is embedded. Returns true with the
// document in `pdf`, or false with the reason in `failure`.
bool renderPdfPages(const std::string& text, const PdfSetup& setup, std::string& pdf,
                    std::string& failure);

// The lines of each page, as renderPdfPages lays them out (blanks kept).
std::vector<std::vector<std::string>> pdfPageLines(const std::string& text, double pageHeight);

// Reports' pages as PDF on one paper size, for the file printer.
class PdfPageRenderer : public PageRenderer {
   public:
    explicit PdfPageRenderer(PaperSize size) : paper(std::move(size)) {}
    bool render(const std::string& text, const std::string& title, std::string& document,
                std::string& failure) override {
        return renderPdfPages(text, {paper, title}, document, failure);
    }

   private:
    PaperSize paper;
};

}  // namespace tenpin
