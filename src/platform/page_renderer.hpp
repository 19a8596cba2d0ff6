// SPDX-License-Identifier: MIT
// What makes a report's pages from its text, for the printer that files them.
#pragma once

#include <string>

namespace tenpin {

// Makes a report's pages from its text; the printer does not care how.
class PageRenderer {
   public:
    virtual ~PageRenderer() = default;
    // `text` is UTF-8 with the printer's line ends and form feeds. Returns
    // true with the document in `document`, or false with the reason.
    virtual bool render(const std::string& text, const std::string& title, std::string& document,
                        std::string& failure) = 0;
};

}  // namespace tenpin
