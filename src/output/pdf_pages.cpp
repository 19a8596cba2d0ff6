// SPDX-License-Identifier: MIT
#include "output/pdf_pages.hpp"

#include "platform/pdf_module.hpp"

namespace tenpin {

// The pages are drawn in the PDF module (src/pdf/), loaded at the first one;
// their layout (pdf_layout.cpp) is in both.

bool renderPdfPages(const std::string& text, const PdfSetup& setup, std::string& pdf,
                    std::string& failure) {
    const PdfModule* module = pdfModule(failure);
    return module && module->renderPages(text, setup.paper, setup.title, pdf, failure);
}

bool PdfPageRenderer::render(const std::string& text, const std::string& title,
                             std::string& document, std::string& failure) {
    if (!paper) {
        std::optional<PaperSize> named = paperNamed(paperName);
        paper = named ? *named : systemPaper();
    }
    return renderPdfPages(text, {*paper, title}, document, failure);
}

}  // namespace tenpin
