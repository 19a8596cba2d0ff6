// SPDX-License-Identifier: MIT
// A scripted user: keys typed one at a time, with texts the screen must show
// before the next key. For journeys through the whole program.
#pragma once

#include <deque>
#include <string>

#include "support/fakes.hpp"

namespace tenpin::test {

class Driver {
   public:
    // Feeds `terminal` from the script; `program` is the screen it checks.
    Driver(FakeTerminal& terminal, const Program& program);
    ~Driver();

    void key(const std::string& k);
    void keys(std::initializer_list<std::string> ks);
    void type(const std::string& text);
    // The text, then Enter.
    void line(const std::string& text);
    // The screen must show `text` before the next key is given.
    void expect(const std::string& text);

    bool finished() const { return script.empty() && failure.empty(); }
    // Empty, or what the screen showed when an expected text was missing.
    const std::string& problem() const { return failure; }
    long keysSent() const { return sent; }

   private:
    struct Step {
        std::string key;
        std::string expect;
    };
    void feed();

    FakeTerminal& terminal;
    const Program& program;
    std::deque<Step> script;
    std::string failure;
    long sent = 0;
};

}  // namespace tenpin::test
