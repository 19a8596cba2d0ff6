// SPDX-License-Identifier: MIT
// A terminal that hands out a prepared list of keys and shows nothing: the
// program's own work, without a test fake's copying of every screen.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ports.hpp"

namespace tenpin::bench {

// Thrown when the keys have run out and nothing refills them.
struct KeysDone : std::runtime_error {
    KeysDone() : std::runtime_error("the replay's keys have run out") {}
};

class ReplayTerminal : public Terminal {
   public:
    void present(const ScreenCells&) override { ++presents; }
    std::string readKey() override {
        if (next == keys.size() && refill) refill();
        if (next == keys.size()) throw KeysDone();
        return keys[next++];
    }
    void bell() override { ++bells; }

    void load(std::vector<std::string> replay) {
        keys = std::move(replay);
        next = 0;
    }
    bool finished() const { return next == keys.size(); }

    std::vector<std::string> keys;
    size_t next = 0;
    long presents = 0;
    long bells = 0;
    // Called when the keys run out: may load more.
    std::function<void()> refill;
};

}  // namespace tenpin::bench
