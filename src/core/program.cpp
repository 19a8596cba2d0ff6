// SPDX-License-Identifier: MIT
#include "core/program.hpp"

namespace tenpin {

// The constructor lives with raiseError (core/error_recovery.cpp), which it
// sets as the screen kit's way to report a failure.

void goTo(Place place) {
    throw Jump{place};
}

}  // namespace tenpin
