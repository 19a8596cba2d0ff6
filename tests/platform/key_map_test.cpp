// SPDX-License-Identifier: MIT
#include "platform/key_map.hpp"

#include <curses.h>
#include <gtest/gtest.h>

namespace tenpin {
namespace {

// Checks how terminal input becomes the key strings the program reads. A key is one ordinary byte
// or, where no character exists, a zero byte and a scan code, which scan() joins by length so that
// the zero does not end the string; an empty string means no key. Three tables hold codes, names
// and byte sequences, and a test walks each table through one function, printing the row's label
// on a mismatch. A last test starts from pcKeySequences() instead and asks that its sequences are
// recognised too.
std::string scan(int code) {
    return std::string(1, '\0') + char(code);
}

// The flag is part of the input because the number alone is ambiguous: curses numbers its keys
// above 255, where Unicode has characters too.
struct KeyCase {
    const char* what;
    bool isFunctionKey;
    unsigned code;
    // A std::string and not a char pointer, because a scan key begins with a zero byte and the
    // comparison must cover both bytes.
    std::string key;
};

// Function keys come in blocks of twelve: plain, Shift, Ctrl, Ctrl+Shift, Alt, Alt+Shift. So
// KEY_F(63) is 63 - 60 = 3, Alt+Shift+F3, and expects 106 like Alt+F3. Characters expect their
// code page 437 byte, 0xE9 giving 0x82. A character that the code page draws at a control position
// expects nothing, or typing it would act as that control key.
const KeyCase KEYS[] = {
    {"up", true, KEY_UP, scan(72)},
    {"down", true, KEY_DOWN, scan(80)},
    {"left", true, KEY_LEFT, scan(75)},
    {"right", true, KEY_RIGHT, scan(77)},
    {"home", true, KEY_HOME, scan(71)},
    {"end", true, KEY_END, scan(79)},
    {"page up", true, KEY_PPAGE, scan(73)},
    {"page down", true, KEY_NPAGE, scan(81)},
    {"insert", true, KEY_IC, scan(82)},
    {"delete", true, KEY_DC, scan(83)},
    {"keypad home", true, KEY_A1, scan(71)},
    {"keypad centre", true, KEY_B2, scan(76)},
    {"keypad page down", true, KEY_C3, scan(81)},
    {"F1", true, unsigned(KEY_F(1)), scan(59)},
    {"F5", true, unsigned(KEY_F(5)), scan(63)},
    {"F10", true, unsigned(KEY_F(10)), scan(68)},
    {"F11", true, unsigned(KEY_F(11)), scan(133)},
    {"F12", true, unsigned(KEY_F(12)), scan(134)},
    {"shift F1", true, unsigned(KEY_F(13)), scan(84)},
    {"shift F12", true, unsigned(KEY_F(24)), scan(136)},
    {"ctrl F1", true, unsigned(KEY_F(25)), scan(94)},
    {"ctrl shift F1 is ctrl F1", true, unsigned(KEY_F(37)), scan(94)},
    {"ctrl shift F12 is ctrl F12", true, unsigned(KEY_F(48)), scan(138)},
    {"alt F1", true, unsigned(KEY_F(49)), scan(104)},
    {"alt F10", true, unsigned(KEY_F(58)), scan(113)},
    {"alt F12", true, unsigned(KEY_F(60)), scan(140)},
    {"alt shift F1 is alt F1", true, unsigned(KEY_F(61)), scan(104)},
    {"alt shift F3 is alt F3", true, unsigned(KEY_F(63)), scan(106)},
    {"delete line has no PC key", true, KEY_DL, ""},
    {"shift tab", true, KEY_BTAB, scan(15)},
    {"shift up", true, KEY_SR, scan(72)},
    {"shift down", true, KEY_SF, scan(80)},
    {"shift left", true, KEY_SLEFT, scan(75)},
    {"shift right", true, KEY_SRIGHT, scan(77)},
    {"shift home", true, KEY_SHOME, scan(71)},
    {"shift delete", true, KEY_SDC, scan(83)},
    {"keypad enter", true, KEY_ENTER, "\r"},
    {"backspace key", true, KEY_BACKSPACE, "\b"},
    {"mouse has no PC key", true, KEY_MOUSE, ""},
    {"print has no PC key", true, KEY_PRINT, ""},
    {"carriage return", false, '\r', "\r"},
    {"line feed", false, '\n', "\r"},
    {"delete character", false, 127, "\b"},
    {"ctrl H", false, 8, "\b"},
    {"escape", false, 27, "\x1b"},
    {"ctrl C", false, 3, "\x03"},
    {"tab", false, 9, "\t"},
    {"ctrl @", false, 0, scan(3)},
    {"letter", false, 'a', "a"},
    {"comma", false, ',', ","},
    {"space", false, ' ', " "},
    {"e acute", false, 0xE9, "\x82"},
    {"pound sign", false, 0xA3, "\x9c"},
    {"sharp s", false, 0xDF, "\xe1"},
    {"no-break space", false, 0xA0, "\xff"},
    {"box corner", false, 0x2554, "\xc9"},
    {"euro sign is not in the code page", false, 0x20AC, ""},
    {"chinese character", false, 0x4E2D, ""},
    {"emoji", false, 0x1F600, ""},
    {"C1 control", false, 0x85, ""},
    {"glyph of carriage return is not Enter", false, 0x266A, ""},
    {"glyph of ctrl A", false, 0x263A, ""},
    {"house glyph of 127", false, 0x2302, ""},
};

TEST(KeyMapTest, TerminalKeysInTheProgramsForm) {
    for (const KeyCase& c : KEYS)
        EXPECT_EQ(keyFromTerminal(c.isFunctionKey, c.code), c.key) << c.what;
}

struct NameCase {
    const char* name;
    std::string key;
};

// The digit is one more than the sum of Shift 1, Alt 2 and Ctrl 4. Alt wins over Ctrl, and Ctrl
// over Shift: kUP8 is 1 + 2 + 4 and expects 152 like kUP3, kLFT6 is 1 + 4 and expects 115 like
// kLFT5. Shift alone gives the plain key.
const NameCase NAMES[] = {
    {"kUP", scan(72)},    {"kDN", scan(80)},    {"kUP2", scan(72)},   {"kLFT5", scan(115)},
    {"kRIT5", scan(116)}, {"kUP5", scan(141)},  {"kDN5", scan(145)},  {"kHOM5", scan(119)},
    {"kEND5", scan(117)}, {"kPRV5", scan(132)}, {"kNXT5", scan(118)}, {"kIC5", scan(146)},
    {"kDC5", scan(147)},  {"kLFT6", scan(115)}, {"kUP3", scan(152)},  {"kDN3", scan(160)},
    {"kLFT3", scan(155)}, {"kRIT3", scan(157)}, {"kHOM3", scan(151)}, {"kEND3", scan(159)},
    {"kPRV3", scan(153)}, {"kNXT3", scan(161)}, {"kIC3", scan(162)},  {"kDC3", scan(163)},
    {"kRIT4", scan(157)}, {"kLFT7", scan(155)}, {"kUP8", scan(152)},
    {"kUP9", ""},         {"kUP1", ""},         {"kxOUT", ""},        {"kTAB5", ""},
    {"", ""},             {"KEY_F(1)", ""},
};

TEST(KeyMapTest, ModifiedCursorKeysByTheirNames) {
    for (const NameCase& c : NAMES) EXPECT_EQ(keyFromKeyName(c.name), c.key) << c.name;
}

struct SequenceCase {
    const char* bytes;
    std::string key;
};
// Terminals spell one key in several ways, so the same scan code stands in many rows. The \x1b
// escape ends at [ or O because neither is a hex digit; a hex digit there would be swallowed into
// it.
const SequenceCase SEQUENCES[] = {
    {"\x1b[A", scan(72)},   {"\x1bOA", scan(72)},   {"\x1b[B", scan(80)},   {"\x1bOB", scan(80)},
    {"\x1b[D", scan(75)},   {"\x1bOD", scan(75)},   {"\x1b[C", scan(77)},   {"\x1bOC", scan(77)},
    {"\x1b[H", scan(71)},   {"\x1bOH", scan(71)},   {"\x1b[1~", scan(71)},  {"\x1b[7~", scan(71)},
    {"\x1b[F", scan(79)},   {"\x1bOF", scan(79)},   {"\x1b[4~", scan(79)},  {"\x1b[8~", scan(79)},
    {"\x1b[2~", scan(82)},  {"\x1b[3~", scan(83)},  {"\x1b[5~", scan(73)},  {"\x1b[6~", scan(81)},
    {"\x1bOP", scan(59)},   {"\x1b[11~", scan(59)}, {"\x1bOS", scan(62)},   {"\x1b[15~", scan(63)},
    {"\x1b[21~", scan(68)}, {"\x1b[23~", scan(133)}, {"\x1b[24~", scan(134)}, {"\x1bOM", "\r"},
    // The keypad without Num Lock: the keys printed on it.
    {"\x1bOp", scan(82)},   {"\x1bOn", scan(83)},   {"\x1bOq", scan(79)},   {"\x1bOr", scan(80)},
    {"\x1bOs", scan(81)},   {"\x1bOt", scan(75)},   {"\x1bOu", scan(76)},   {"\x1bOv", scan(77)},
    {"\x1bOw", scan(71)},   {"\x1bOx", scan(72)},   {"\x1bOy", scan(73)},
    // Not whole sequences of the table.
    {"\x1b[", ""},        {"\x1b[A ", ""},      {"\x1b[99~", ""},     {"a", ""},
};

TEST(KeyMapTest, BytesOfTheTerminalsToTheProgramsKeys) {
    // The label starts after the first byte, so that a failure message does not send an escape to
    // the terminal.
    for (const SequenceCase& c : SEQUENCES) EXPECT_EQ(keyFromSequence(c.bytes), c.key) << c.bytes + 1;
}

// Catches a sequence listed in pcKeySequences() that keyFromSequence() does not turn into a key,
// even if nobody added a row for it above.
TEST(KeyMapTest, EveryTerminalSequenceIsAKeyOfTheProgram) {
    for (const KeySequence& k : pcKeySequences())
        EXPECT_FALSE(keyFromSequence(k.bytes).empty()) << k.bytes + 1;
}

}  // namespace
}  // namespace tenpin
