// SPDX-License-Identifier: MIT
// The screens the program presents on a journey through the largest league,
// each labelled with the kind of key it answers: the frames that the
// terminal benchmarks replay through tenpin's writer and through ncurses.
#pragma once

#include <string>
#include <vector>

#include "platform/ports.hpp"

namespace tenpin::bench {

struct RecordedFrame {
    std::string kind;  // what the frame answers ("start-up", "field: backspace", ...)
    ScreenCells screen;
};

// Starts the program over fakes in a folder of 20 league files whose newest is
// the largest league, and types: the files-menu highlight, the main menu to
// each of its functions and back, a date typed and taken back, the lane
// pairing and the first score sheet. Every frame presented, in order (a frame
// equal to the one before is left out). Throws when the program does not
// show what the journey expects.
std::vector<RecordedFrame> recordJourney();

}  // namespace tenpin::bench
