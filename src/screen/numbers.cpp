// SPDX-License-Identifier: MIT
#include "screen/numbers.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tenpin {

double readNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // Take the longest prefix that still forms a decimal number: sign, digits,
    // one point, digits, and an exponent only when digits follow it.
    size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    size_t digits = 0;
    while (i < text.size() && std::isdigit((unsigned char)text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit((unsigned char)text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    // The exponent counts only when complete: "1E" reads as 1, while "1D2" reads as 100.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        if (j < text.size() && std::isdigit((unsigned char)text[j])) {
            while (j < text.size() && std::isdigit((unsigned char)text[j])) ++j;
            i = j;
        }
    }
    std::string number = text.substr(start, i - start);
    for (char& c : number)
        if (c == 'D' || c == 'd') c = 'E';
    // from_chars accepts a leading minus but no plus.
    if (number[0] == '+') number.erase(0, 1);
    // from_chars does not follow the user's locale: a point is always the point.
    double value = 0;
    // An out-of-range number such as 1E999 leaves value untouched, so the result is 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return std::isfinite(value) ? value : 0;
}

namespace {

// The shortest form of |value| with at most `digits` significant digits,
// without a zero before the point.
std::string magnitude(double value, int digits) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                             std::chars_format::general, digits).ptr;
    std::string text(buffer, end);
    for (char& c : text) c = char(std::toupper((unsigned char)c));
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    return text;
}

std::string plain(double value, int digits) {
    if (value == 0) return " 0 ";
    // The leading blank holds the place of the minus sign, so both signs take equal room.
    return (value < 0 ? "-" : " ") + magnitude(value, digits) + " ";
}

}  // namespace

std::string plainNumber(float value) {
    return plain(heldFloat(value), 7);
}

std::string plainNumber64(double value) {
    return plain(value, 16);
}

double roundHalfEven(double value) {
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

std::string formatNumber(double value, int width) {
    double whole = roundHalfEven(std::isfinite(value) ? value : heldFloat(value));
    if (whole == 0) whole = 0;  // no "-0"
    // The digits of "%.0f", without printf: a screen of tables writes hundreds.
    char buffer[400];
    char* end;
    if (std::fabs(whole) < 1e18)
        end = std::to_chars(buffer, buffer + sizeof buffer, (long long)whole).ptr;
    else
        end = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0).ptr;
    int length = int(end - buffer);
    if (length > width) return "%" + std::string(buffer, end);
    std::string text(size_t(width - length), ' ');
    text.append(buffer, end);
    return text;
}

std::optional<int16_t> toInt16(double value) {
    double whole = roundHalfEven(value);
    // The negated test also catches a value that is not a number. 32767.5 rounds to 32768 and is
    // refused.
    if (!(whole >= -32768 && whole <= 32767)) return std::nullopt;
    return int16_t(whole);
}

float truncateWhole(double value) {
    // Truncation comes before the narrowing, because 189.99999999 as a float would already be 190.
    return heldFloat(std::trunc(value));
}

float heldFloat(double value) {
    if (std::isnan(value)) return 0;
    constexpr double LARGEST = std::numeric_limits<float>::max();
    // Clamping is done in double, since converting a double beyond the float range is undefined.
    return float(std::clamp(value, -LARGEST, LARGEST));
}

}  // namespace tenpin
