// SPDX-License-Identifier: MIT
// The table cells every page of the site is made of.
#pragma once

#include <string>

namespace tenpin {

// A column heading; `number` right-aligns it over a column of figures.
inline std::string th(const std::string& text, bool number = false) {
    return std::string("<th scope=\"col\"") + (number ? " class=\"n\"" : "") + ">" + text + "</th>";
}

// A cell of a table row; `number` right-aligns its figure.
inline std::string td(const std::string& text, bool number = false) {
    return std::string("<td") + (number ? " class=\"n\"" : "") + ">" + text + "</td>";
}

}  // namespace tenpin
