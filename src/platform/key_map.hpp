// SPDX-License-Identifier: MIT
// The keys of the terminal in the program's form: one character, or a 0 byte
// and the PC scan code.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tenpin {

// The program's key for what curses read: a function key (`isFunctionKey`,
// `code` a KEY_ value) or a typed character (`code` its Unicode). Empty when
// the key has no place in the program (a character code page 437 lacks, a
// terminal key the PC keyboard does not have).
std::string keyFromTerminal(bool isFunctionKey, unsigned code);

// The program's key for a function key that curses knows only by the name it
// has in the terminal's description ("kLFT5" is Ctrl+Left); empty when the
// PC keyboard has no such key.
std::string keyFromKeyName(const std::string& name);

// What a terminal sends for one of the PC's keys and the curses KEY_ value it
// stands for.
struct KeySequence {
    const char* bytes;
    int key;
};

// What terminals send for the PC's keys whether or not they are in keypad
// mode: given to curses for the terminals whose description names only one
// of the forms.
std::span<const KeySequence> pcKeySequences();

// The program's key for one whole sequence of `pcKeySequences`; empty when it
// is none of them.
std::string keyFromSequence(std::string_view bytes);

}  // namespace tenpin
