// SPDX-License-Identifier: MIT
// The top of the program: start-up and the loop over the places it goes on at.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

// How the full-screen program is started: what the command line and the
// environment chose.
struct RunOptions {
    bool showTitle = true;  // false with --no-title: the files menu at once
    // --print-to DIR (or TENPIN_PRINT_TO): reports are written as files into
    // DIR instead of going to the spooler; "" for the spooler.
    std::string printTo;
    // --paper: "a4" or "letter" for the reports written as files; "" for the
    // system's paper size.
    std::string paper;
};

// Runs the program from start-up to its end.
void startProgram(Program& p, const RunOptions& options = {});
// The place loop: enters each place until the program ends.
void runProgram(Program& p, Place first);

}  // namespace tenpin
