// SPDX-License-Identifier: MIT
// Paper sizes: the system's setting (libpaper) or one named by the user.
// libpaper lives in the PDF module: a lookup loads it.
#pragma once

#include <optional>
#include <string>

namespace tenpin {

struct PaperSize {
    std::string name;  // "a4", "letter", ...
    double width = 0;  // in points (1/72 inch)
    double height = 0;
};

inline PaperSize a4Paper() {
    return {"a4", 595.276, 841.89};
}
// The paper libpaper knows by `name` (any letter case); none when it knows none.
std::optional<PaperSize> paperNamed(const std::string& name);
// The system's paper: PAPERSIZE, the file PAPERCONF names or /etc/papersize;
// A4 when none of them says, or names a paper libpaper does not know.
PaperSize systemPaper();

}  // namespace tenpin
