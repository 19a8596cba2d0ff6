// SPDX-License-Identifier: MIT
// Paper sizes from libpaper, inside the PDF module.
#pragma once

#include <optional>
#include <string>

#include "platform/paper.hpp"

namespace tenpin {

// The paper libpaper knows by `name` (any letter case); none when it knows none.
std::optional<PaperSize> paperNamedInLibrary(const std::string& name);
// PAPERSIZE, the file PAPERCONF names or /etc/papersize; A4 when none of them
// says, or names a paper libpaper does not know.
PaperSize systemPaperOfLibrary();

}  // namespace tenpin
