// SPDX-License-Identifier: MIT
// Answers for the setup's dialogues, as a list of keys for the fake terminal.
#pragma once

#include <string>
#include <vector>

#include "support/fakes.hpp"

namespace tenpin::test {

// One key on its own (a one-key question, "Press Any Key"), not a typed field.
inline std::string single(const std::string& k) {
    return "\x01" + k;
}
// Answers "Press Any Key".
inline const std::string ANY_KEY = key::special(68);

// Text typed into a field and ended with `end` (an arrow, Escape) instead of Enter.
inline std::string typedThen(const std::string& text, const std::string& end) {
    return "\x02" + end + text;
}

// A plain string is typed and ended with Enter; Escape or a special key is
// sent alone, and so are single() and typedThen() answers.
inline void answer(FakeTerminal& terminal, const std::vector<std::string>& answers) {
    for (const std::string& a : answers) {
        if (!a.empty() && a[0] == '\x01') {
            terminal.keys({a.substr(1)});
        } else if (!a.empty() && a[0] == '\x02') {
            std::size_t endLength = a[1] == '\0' ? 2 : 1;
            terminal.type(a.substr(1 + endLength));
            terminal.keys({a.substr(1, endLength)});
        } else if (a == key::ESCAPE || (a.size() == 2 && a[0] == '\0')) {
            terminal.keys({a});
        } else {
            terminal.line(a);
        }
    }
}

// `count` copies of a UTF-8 character, as screen rows are compared.
inline std::string repeated(const std::string& character, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += character;
    return out;
}

}  // namespace tenpin::test
