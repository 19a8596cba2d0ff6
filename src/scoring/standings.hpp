// SPDX-License-Identifier: MIT
// The standings sort as the secretary sees it.
#pragma once

#include "core/program.hpp"

namespace tenpin {

// Unless standingsSorted is already 1: puts the league's standing rows into
// the standings, showing "Sorting" meanwhile; leaves a cleared screen and
// standingsSorted 1.
void sortStandings(Program& p);

}  // namespace tenpin
