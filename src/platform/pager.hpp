// SPDX-License-Identifier: MIT
// A long text for the user to read: through the pager when standard output is a terminal.
#pragma once

#include <string>
#include <vector>

namespace tenpin {

// The pager's argument vector: $PAGER split at blanks (never given to a
// shell), `less` when PAGER is unset; empty when PAGER is set but empty.
std::vector<std::string> pagerCommand();
// The pagers to try in turn: PAGER's command alone when it is set (none when
// it is empty), else `less` and then `more` (a minimal system has no less).
std::vector<std::vector<std::string>> pagerChoices();

// Writes the UTF-8 `text` into the pager's standard input and waits for the
// user to leave it. LESS is "FRX" unless the user set it, so that a text
// shorter than the screen is simply shown. Returns false when no pager could
// be started (nothing was shown; the caller writes the text itself).
bool showThroughPager(const std::string& text, const std::vector<std::string>& command);

}  // namespace tenpin
