// SPDX-License-Identifier: MIT
// A handler for both the quick JSON reader and nlohmann's SAX reader that
// writes down their events, so that the two can be compared event by event.
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace tenpin {

struct JsonEventRecord {
    std::vector<std::string> events;
    size_t refuseAt = std::numeric_limits<size_t>::max();  // say no at this event

    bool note(std::string event) {
        if (events.size() == refuseAt) return false;
        events.push_back(std::move(event));
        return true;
    }

    // Both readers'.
    bool null() { return note("null"); }
    bool boolean(bool v) { return note(v ? "true" : "false"); }
    bool number_integer(int64_t v) { return note("int " + std::to_string(v)); }
    bool number_unsigned(uint64_t v) { return note("unsigned " + std::to_string(v)); }
    bool end_object() { return note("}"); }
    bool end_array() { return note("]"); }

    // The quick reader's.
    bool number_float(double v) {
        char bits[40];
        std::snprintf(bits, sizeof bits, "%a", v);
        return note(std::string("float ") + bits);
    }
    bool string(std::string_view v) { return note("text " + std::string(v)); }
    bool key(std::string_view v) { return note("key " + std::string(v)); }
    bool start_object() { return note("{"); }
    bool start_array() { return note("["); }

    // nlohmann's.
    bool number_float(double v, const std::string&) { return number_float(v); }
    bool string(std::string& v) { return string(std::string_view(v)); }
    bool key(std::string& v) { return key(std::string_view(v)); }
    bool binary(nlohmann::json::binary_t&) { return note("binary"); }
    bool start_object(std::size_t) { return start_object(); }
    bool start_array(std::size_t) { return start_array(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

}  // namespace tenpin
