// SPDX-License-Identifier: MIT
#include "rules/paper_text.hpp"

#include <algorithm>

namespace tenpin {

void PaperText::text(const std::string& text) {
    if (text.empty()) return;
    printColumn += int(text.size());
    sent.push_back(text);
}

void PaperText::lineEnd() {
    printColumn = 1;
    sent.push_back("\r\n");
}

void PaperText::tabTo(int column) {
    if (printColumn == column) return;
    if (printColumn > column) {
        lineEnd();
        text(std::string(std::max(0, column - 1), ' '));
        return;
    }
    text(std::string(column - printColumn, ' '));
}

void PaperText::number(float value) {
    text(plainNumber(value));
}

void PaperText::formatted(double value, Fmt format) {
    text(formatNumber(value, format));
}

void PaperText::centred(const std::string& line, int centre) {
    double half = roundHalfEven(static_cast<double>(line.size()) / 2);
    // A text longer than twice its centre would otherwise open an empty line.
    int column = std::max(1, centre - static_cast<int>(half));
    tabTo(column);
    text(line);
}

void PaperText::message(const std::string& line) {
    if (line.empty()) return;
    // The column a screen message takes, even where it lies left of column 1.
    tabTo(int(int16_t(roundHalfEven(40 - double(line.size()) / 2))));
    text(line);
    lineEnd();
}

void PaperText::append(const PaperText& more) {
    sent.insert(sent.end(), more.sent.begin(), more.sent.end());
    printColumn = more.printColumn;
}

std::string PaperText::bytes() const {
    std::string all;
    for (const std::string& piece : sent) all += piece;
    return all;
}

}  // namespace tenpin
