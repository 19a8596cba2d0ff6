// SPDX-License-Identifier: MIT
#include "support/driver.hpp"

namespace tenpin::test {

// Plays a scripted user against the program. The typing methods and expect only queue steps;
// nothing reaches the terminal until readKey calls the onRead hook, which runs feed to check the
// screen and hand over one key. The hook holds `this`, so the driver must not be moved and the
// terminal must outlive it.
Driver::Driver(FakeTerminal& terminal, const Program& program)
    : terminal(terminal), program(program) {
    terminal.onRead = [this] { feed(); };
}

Driver::~Driver() {
    terminal.onRead = nullptr;
}

void Driver::key(const std::string& k) {
    script.push_back({k, ""});
}

void Driver::keys(std::initializer_list<std::string> ks) {
    for (const auto& k : ks) key(k);
}

void Driver::type(const std::string& text) {
    for (char c : text) key(std::string(1, c));
}

void Driver::line(const std::string& text) {
    type(text);
    key(key::ENTER);
}

void Driver::expect(const std::string& text) {
    script.push_back({"", text});
}

void Driver::feed() {
    if (!terminal.pending.empty() || !failure.empty()) return;
    // Expects are checked when the program asks for a key, so one at the script's end needs a
    // further read to be checked.
    while (!script.empty() && !script.front().expect.empty()) {
        std::string screen = screenText(program);
        if (screen.find(script.front().expect) == std::string::npos) {
            failure = "after key " + std::to_string(sent) + " the screen should show \"" +
                      script.front().expect + "\":\n" + screen;
            script.clear();
            return;
        }
        script.pop_front();
    }
    if (script.empty()) return;
    terminal.pending.push_back(script.front().key);
    script.pop_front();
    ++sent;
}

}  // namespace tenpin::test
