// SPDX-License-Identifier: MIT
#include "output/pdf_pages.hpp"

#include "platform/pdf_module.hpp"

namespace tenpin {

// The pages are drawn in the PDF module (src/pdf/), loaded at the first one;
// their layout (pdf_layout.cpp) is in both.

bool renderPdfPages(const std::string& text, const PdfSetup& setup, std::string& pdf,
                    std::string& failure) {
    return makeApart(
        [&](const PdfModule& module, std::string& document, std::string& why) {
            return module.renderPages(text, setup.paper, setup.title, document, why);
        },
        pdf, failure);
}

bool PdfPageRenderer::render(const std::string& text, const std::string& title,
                             std::string& document, std::string& failure) {
    if (paper) return renderPdfPages(text, {*paper, title}, document, failure);
    // The paper is looked up with the pages, apart: the program never
    // loads libpaper either.
    return makeApart(
        [&](const PdfModule& module, std::string& made, std::string& why) {
            std::optional<PaperSize> named =
                paperName.empty() ? std::nullopt : module.paperNamed(paperName);
            return module.renderPages(text, named ? *named : module.systemPaper(), title, made,
                                      why);
        },
        document, failure);
}

}  // namespace tenpin
