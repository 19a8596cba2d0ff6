// The top of the program: start-up and the loop over the places it goes on at.
#pragma once

#include "core/program.hpp"

namespace tenpin {

// Runs the program from start-up to its end.
void startProgram(Program& p);
// The place loop: enters each place until the program ends.
void runProgram(Program& p, Place first);

}  // namespace tenpin
