// SPDX-License-Identifier: MIT
#include "platform/paper.hpp"

#include "platform/pdf_module.hpp"

namespace tenpin {

// Both lookups ask the PDF module and have an answer ready when it cannot be loaded: no paper for
// a name, A4 for the system's setting.
std::optional<PaperSize> paperNamed(const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::string failure;
    const PdfModule* module = pdfModule(failure);
    return module ? module->paperNamed(name) : std::nullopt;
}

PaperSize systemPaper() {
    std::string failure;
    const PdfModule* module = pdfModule(failure);
    return module ? module->systemPaper() : a4Paper();
}

}  // namespace tenpin
