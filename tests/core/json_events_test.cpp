// SPDX-License-Identifier: MIT
#include "core/json_events.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "json_events_record.hpp"

namespace tenpin {
namespace {

// Runs the quick JSON reader over short texts and checks what it tells its handler. For a text it
// takes, the events kept in a JsonEventRecord must equal those nlohmann's SAX reader gives for the
// same text; for a text it gives up on, readJsonEvents must return false; and a handler that
// returns false must end the reading.
struct Case {
    const char* what;
    // A std::string, since some texts are put together at run time, such as the hundred x's and
    // the forty nested brackets.
    std::string text;
};

// Texts the quick reader reads: the same events as the full reader's.
TEST(JsonEvents, GivesTheFullReadersEvents) {
    // The straddling text has its bracket and quote at bytes 0 and 1 and thirteen letters at 2 to
    // 14, so its three-byte character fills 15 to 17, across the edge at 16.
    const Case cases[] = {
        {"an empty object", "{}"},
        {"an empty list", "[]"},
        {"a file as written", "{\n  \"format\": \"tenpin-sheets\",\n  \"rows\": [\n    {\n      \"games\": [\n"
                              "        154,\n        160\n      ]\n    }\n  ]\n}\n"},
        {"all on one line", "{\"a\":[1,2,{\"b\":null}],\"c\":true,\"d\":false}"},
        {"blanks everywhere", " \t\r\n{ \"a\" : [ 1 , 2 ] , \"b\" :\t\"x\" } \r\n"},
        {"an indent longer than sixteen", "{\n                                    \"a\": 1}"},
        {"a carriage return inside an indent", "{\r\n        \r\n        \"a\": 1}"},
        {"whole numbers", "[0, -0, 7, -7, 18446744, 999999999999999999, -999999999999999999]"},
        {"numbers with a fraction or exponent", "[0.5, -33.25, 1e3, 1E+2, 2e-3, -0.0, 123456789.125]"},
        {"a long text", "[\"" + std::string(100, 'x') + "\"]"},
        {"UTF-8 of every length", "[\"\xC3\xA9\xE2\x98\xBA\xF0\x9F\x8E\xB3 caf\xC3\xA9\"]"},
        {"a character straddling sixteen bytes", "[\"abcdefghijklm\xE2\x98\xBA\"]"},
        {"a key twice", "{\"a\": 1, \"a\": 2}"},
        {"nesting", "[[[[[[[[1]]]]]]]]"},
    };
    for (const Case& c : cases) {
        JsonEventRecord quick, full;
        EXPECT_TRUE(readJsonEvents(c.text, quick)) << c.what;
        EXPECT_TRUE(nlohmann::json::sax_parse(c.text, &full)) << c.what;
        // The record writes "int" and "unsigned" apart and floats in hexadecimal, so the readers
        // must agree on a number's kind and on its exact value, down to the sign of -0.0.
        EXPECT_EQ(quick.events, full.events) << c.what;
    }
}

// Texts it gives up on: faults (which the full reader refuses too) and what
// it leaves to the full reader; either way nothing is taken from them.
TEST(JsonEvents, GivesUpOnFaultsAndOnWhatIsNotPlain) {
    // Two of these are near misses of texts taken above: the long whole number has 19 digits where
    // 18 pass, and the brackets go 40 deep where 8 pass.
    const Case cases[] = {
        {"nothing", ""},
        {"blanks alone", "  \n"},
        {"an object not closed", "{\"a\": 1"},
        {"a list not closed", "[1, 2"},
        {"a comma at the end", "[1, 2,]"},
        {"a comma in an object at the end", "{\"a\": 1,}"},
        {"no colon", "{\"a\" 1}"},
        {"a key not a text", "{1: 2}"},
        {"a text not closed", "[\"abc"},
        {"two values", "{} {}"},
        {"text after the value", "{}x"},
        {"a leading zero", "[01]"},
        {"a bare minus", "[-]"},
        {"a point with no digits", "[1.]"},
        {"an exponent with no digits", "[1e]"},
        {"a plus sign", "[+1]"},
        {"a word misspelt", "[tru]"},
        {"a word run on", "[truex]"},
        {"a control character in a text", "[\"a\tb\"]"},
        {"a bad UTF-8 byte", "[\"\xC3\"]"},
        {"an overlong UTF-8 form", "[\"\xC0\xAF\"]"},
        {"a UTF-8 surrogate", "[\"\xED\xA0\x80\"]"},
        {"past U+10FFFF", "[\"\xF4\x90\x80\x80\"]"},
        {"a lone continuation byte", "[\"\x80\"]"},
        // Left to the full reader, which reads them.
        {"a backslash", "[\"a\\\"b\"]"},
        {"an escaped character", "[\"\\u00e9\"]"},
        {"a byte-order mark", "\xEF\xBB\xBF{}"},
        {"a whole number too long to be sure of", "[1234567890123456789]"},
        {"a number past a double", "[1e999]"},
        {"nesting deeper than the files have", std::string(40, '[') + std::string(40, ']')},
    };
    for (const Case& c : cases) {
        JsonEventRecord quick;
        // Just the answer is checked: events met before the fault may already be in the record.
        EXPECT_FALSE(readJsonEvents(c.text, quick)) << c.what;
    }
}

// A handler's false stops the reading there.
TEST(JsonEvents, StopsWhereTheHandlerSaysNo) {
    JsonEventRecord quick;
    // The bracket, 1 and 2 are noted as events 0, 1 and 2; the number 3 then finds events.size()
    // equal to 3 and is refused without being written down.
    quick.refuseAt = 3;
    EXPECT_FALSE(readJsonEvents(std::string("[1, 2, 3, 4]"), quick));
    EXPECT_EQ(quick.events.size(), 3u);
}

}  // namespace
}  // namespace tenpin
