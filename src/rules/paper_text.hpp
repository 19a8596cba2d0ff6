// SPDX-License-Identifier: MIT
// A printed report as the printer gets it: code page 437 text laid out by
// column, kept as the pieces it is sent in.
#pragma once

#include <string>
#include <vector>

#include "screen/numbers.hpp"

namespace tenpin {

class PaperText {
   public:
    // `text` at the current column; nothing for an empty text.
    void text(const std::string& text);
    // Ends the line with CR LF; the next text starts in column 1.
    void lineEnd();
    // Blanks up to `column`; a column left of the current one starts a new line.
    void tabTo(int column);
    // The plain form: blank or "-", the number, blank.
    void number(float value);
    // Rounded, right-aligned in the format's width; "%" and the number when too wide.
    void formatted(double value, Fmt format);
    // `text` from column centre - L/2 (halves to even; never left of column 1).
    void centred(const std::string& text, int centre);
    // `text` centred on the 80-column line as a screen message is, then the line's end.
    void message(const std::string& text);
    // Appends another report's pieces (which start in column 1).
    void append(const PaperText& more);

    // Every piece in the order sent, each as its own printer send.
    const std::vector<std::string>& pieces() const { return sent; }
    // The whole report.
    std::string bytes() const;
    int column() const { return printColumn; }

   private:
    std::vector<std::string> sent;
    int printColumn = 1;
};

}  // namespace tenpin
