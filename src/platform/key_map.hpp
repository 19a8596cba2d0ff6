// The keys of the terminal in the program's form: one character, or a 0 byte
// and the PC scan code.
#pragma once

#include <string>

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

}  // namespace tenpin
