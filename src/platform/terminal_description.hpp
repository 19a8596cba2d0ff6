// SPDX-License-Identifier: MIT
// What the frame writer needs to know of a terminal, read from its terminfo
// description: its sequences, how each code page 437 character is sent, and
// the pen that shows each of the program's colours.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/frame_writer.hpp"

namespace tenpin {

struct TerminalDescription {
    TerminalStrings strings;
    std::array<Glyph, 256> glyphs;
    PenTable pens;
    bool colours = false;  // the program's colours show (else bold and reverse stand in)
};

// The bytes of a string capability of the terminal curses has taken, as they
// are sent (without the delays of its padding); empty when it has none.
std::string terminalSequence(const char* name);

// The description of the terminal curses has taken (its `cur_term`).
// `unicode`: the locale writes UTF-8, so every character is sent as itself.
TerminalDescription describeCurrentTerminal(bool unicode);

// The description of terminal type `type`, read without taking any terminal
// (for tests and benchmarks); nothing when terminfo has no such type.
std::optional<TerminalDescription> describeTerminal(const std::string& type, bool unicode);

}  // namespace tenpin
