// SPDX-License-Identifier: MIT
// Drawing and reading steps shared by the correction dialogues.
#pragma once

#include <optional>
#include <string>

#include "core/program.hpp"
#include "screen/field_editor.hpp"
#include "screen/numbers.hpp"

namespace tenpin::corrections {

inline void centredHighlighted(Program& p, int row, const std::string& text) {
    highlightColours(p);
    showMessageAt(p, row, text);
    userColours(p);
}

inline void escPrompt(Program& p, const std::string& text) {
    showEscPrompt(p, text);
}

// Reads a field of `width` at the cursor, in the user's colours; false on Escape.
inline bool readField(Program& p, int width) {
    userColours(p);
    FieldEnd end = editField(p, width);
    userColours(p);
    return end != FieldEnd::escape;
}

// Reads the field again at the same place, after a refused answer.
struct FieldPlace {
    int row, column;
};
inline FieldPlace fieldHere(const Program& p) {
    return {p.model.cursorRow, p.model.cursorColumn};
}
inline bool readFieldAt(Program& p, FieldPlace at, int width) {
    locate(p, at.row, at.column);
    return readField(p, width);
}

inline double typedValue(const Program& p) {
    return readNumber(p.fieldText);
}

// The typed number as a choice or an index from `first` to `last`: the range
// is checked on the number as typed (0.6 is not 1), which is then rounded half
// to even; nothing when it lies outside.
inline std::optional<int> typedChoice(const Program& p, int first, int last) {
    double v = typedValue(p);
    if (!(v >= first && v <= last)) return std::nullopt;
    return int(roundHalfEven(v));
}

}  // namespace tenpin::corrections
