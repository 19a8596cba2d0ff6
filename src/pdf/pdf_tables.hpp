// SPDX-License-Identifier: MIT
// Documents of tables inside the PDF module: Pango lays the texts out,
// cairo draws the pages.
#pragma once

#include <string>

#include "platform/pdf_module.hpp"

namespace tenpin {

bool renderTables(const PdfTableDocument& document, const PaperSize& paper, std::string& pdf,
                  std::string& failure);

}  // namespace tenpin
