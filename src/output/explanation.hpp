// SPDX-License-Identifier: MIT
// How every average and handicap of a league is worked out, in words and
// with the exact arithmetic of the program's rules.
#pragma once

#include <optional>
#include <string>

#include "rules/league.hpp"

namespace tenpin {

// The explanation for the league as read from `fileName`, before the averages
// pass that opening it runs: the league's rules, then one block for each
// bowler and substitute (only those whose name holds `nameFilter`, in any
// case, when it is not empty). Code page 437 text, lines of at most 78
// characters; none when no bowler or substitute matches.
std::optional<std::string> explainAverages(const League& league, const std::string& fileName,
                                           const std::string& nameFilter);

}  // namespace tenpin
