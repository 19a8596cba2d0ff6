// SPDX-License-Identifier: MIT
#include "output/plain_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tenpin {

namespace {

// Writes numbers in their shortest form and pads, folds and wraps texts. The number functions
// share appendShortest, a template so that a float is shortened as a float: 0.1f gives 0.1, not
// the longer digits of its double value. Zero, negative zero, infinities and NaN come out as 0.
// Widths count bytes, which equal characters in code page 437 but not in UTF-8.
template <typename Number>
void appendShortest(std::string& out, Number value) {
    if (value == 0 || !std::isfinite(value)) {
        out += '0';
        return;
    }
    // Most of a league's numbers are whole: written as the integer they are.
    if (value == std::trunc(value) && std::fabs(value) < Number(1e15)) {
        // Below 1e15 a value has at most 15 digits, so it fits both long long and this buffer,
        // sign included.
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
        out.append(digits, size_t(end - digits));
        return;
    }
    // Room for the largest double written out in full; a value that still
    // does not fit is written with an exponent.
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    out.append(buffer, size_t(result.ptr - buffer));
}

// The small and capital letters of code page 437 that make a pair.
constexpr unsigned char SMALL[] = {0x87, 0x81, 0x82, 0x84, 0x86, 0x91, 0x94, 0xA4};
// Each entry is the capital of the one at the same index in SMALL, so the two must stay equal in
// length and order: 0x82 turns into 0x90.
constexpr unsigned char CAPITAL[] = {0x80, 0x9A, 0x90, 0x8E, 0x8F, 0x92, 0x99, 0xA5};

}  // namespace

std::string numberText(float value) {
    std::string text;
    appendShortest(text, value);
    return text;
}

std::string numberText(double value) {
    std::string text;
    appendShortest(text, value);
    return text;
}

void appendNumberText(std::string& out, float value) {
    appendShortest(out, value);
}

void appendNumberText(std::string& out, double value) {
    appendShortest(out, value);
}

std::string padRight(const std::string& text, int width) {
    // The signed comparison comes first so that width - size() never drops below zero; a negative
    // width returns the text as it is.
    return int(text.size()) >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string padLeft(const std::string& text, int width) {
    return int(text.size()) >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string foldCase(const std::string& text) {
    std::string folded = text;
    for (char& c : folded) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z') {
            c = char(u - 'a' + 'A');
            continue;
        }
        for (size_t i = 0; i < sizeof SMALL; ++i)
            if (u == SMALL[i]) c = char(CAPITAL[i]);
    }
    return folded;
}

bool nameContains(const std::string& name, const std::string& part) {
    return foldCase(name).find(foldCase(part)) != std::string::npos;
}

std::string hangingLines(const std::string& lead, const std::string& text, int width) {
    const size_t room = size_t(std::max(1, width - int(lead.size())));
    std::string out;
    std::string line;
    auto flush = [&] {
        out += (out.empty() ? lead : std::string(lead.size(), ' ')) + line + "\n";
        line.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t blank = text.find(' ', i);
        if (blank == std::string::npos) blank = text.size();
        std::string word = text.substr(i, blank - i);
        i = blank + 1;
        if (word.empty()) continue;
        // The blank between words counts: with room 14, "alpha beta" plus "gamma" needs 16 and
        // starts a new line. A word longer than the room is kept whole on its own line, past
        // width.
        if (!line.empty() && line.size() + 1 + word.size() > room) flush();
        line += (line.empty() ? "" : " ") + word;
    }
    // Text that is empty or all blanks still gives one line holding lead.
    if (!line.empty() || out.empty()) flush();
    return out;
}

}  // namespace tenpin
