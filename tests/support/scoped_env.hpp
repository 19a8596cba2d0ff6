// SPDX-License-Identifier: MIT
// An environment variable set (or unset) for one test, put back afterwards.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace tenpin::test {

class ScopedEnv {
   public:
    // Sets `name` to `value`; unsets it for nullptr.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        set(value);
    }
    ~ScopedEnv() { set(before ? before->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void set(const char* value) {
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

   private:
    std::string name;
    std::optional<std::string> before;
};

}  // namespace tenpin::test
