// SPDX-License-Identifier: MIT
// The table cells every page of the site is made of.
#pragma once

#include <string>
#include <string_view>

namespace tenpin {

// A column heading; `number` right-aligns it over a column of figures.
inline std::string th(const std::string& text, bool number = false) {
    return std::string("<th scope=\"col\"") + (number ? " class=\"n\"" : "") + ">" + text + "</th>";
}

// A cell of a table row; `number` right-aligns its figure.
inline std::string td(const std::string& text, bool number = false) {
    return std::string("<td") + (number ? " class=\"n\"" : "") + ">" + text + "</td>";
}

// The same, put at the end of a page: `text` is markup.
inline void appendTh(std::string& out, std::string_view text, bool number = false) {
    out += number ? std::string_view("<th scope=\"col\" class=\"n\">") : std::string_view("<th scope=\"col\">");
    out += text;
    out += std::string_view("</th>");
}

inline void appendTd(std::string& out, std::string_view text, bool number = false) {
    out += number ? std::string_view("<td class=\"n\">") : std::string_view("<td>");
    out += text;
    out += std::string_view("</td>");
}

}  // namespace tenpin
