// SPDX-License-Identifier: MIT
// Documents of tables inside the PDF module: Pango lays the texts out,
// cairo draws the pages.
#pragma once

#include <string>

#include "platform/pdf_module.hpp"

namespace tenpin {

// Gives back the fonts Pango holds for the tables; the next sheet loads them
// again. Before cairo's caches are reset, which fails while fonts live.
void releaseTableFonts();

bool renderTables(const PdfTableDocument& document, const PaperSize& paper, std::string& pdf,
                  std::string& failure);

}  // namespace tenpin
