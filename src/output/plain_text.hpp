// SPDX-License-Identifier: MIT
// Pieces of the commands' plain-text output: numbers in their everyday
// written form, code page 437 texts laid out in columns, names matched in any
// letter case.
#pragma once

#include <string>

namespace tenpin {

// The shortest decimal form that reads back as the value: 150, 10.5, 0.5, -5.
std::string numberText(float value);
std::string numberText(double value);
// The same, put at the end of `out`: a page of figures makes no text of each.
void appendNumberText(std::string& out, float value);
void appendNumberText(std::string& out, double value);

// The code page 437 text followed (padRight) or preceded (padLeft) by blanks
// up to `width` characters; a longer text is kept whole.
std::string padRight(const std::string& text, int width);
std::string padLeft(const std::string& text, int width);

// The code page 437 text in capitals: ASCII letters and the accented pairs
// code page 437 holds (e and E acute, u and U umlaut, ...).
std::string foldCase(const std::string& text);
// Whether `name` holds `part`, in any letter case (both code page 437).
bool nameContains(const std::string& name, const std::string& part);

// `lead`, then `text` broken at blanks into lines of at most `width`
// characters, each ending in a line end; the lines after the first start
// under the first word of `text`.
std::string hangingLines(const std::string& lead, const std::string& text, int width);

}  // namespace tenpin
