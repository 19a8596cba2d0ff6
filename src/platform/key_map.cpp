// SPDX-License-Identifier: MIT
#include "platform/key_map.hpp"

#include <curses.h>

#include <cctype>

#include "platform/cp437.hpp"

namespace tenpin {

namespace {

std::string scan(int code) {
    return std::string(1, '\0') + char(code);
}

struct FunctionKey {
    int curses;
    int scanCode;
};

// Keypad keys give the scan codes of the keys they stand for.
const FunctionKey FUNCTION_KEYS[] = {
    {KEY_UP, 72},   {KEY_DOWN, 80}, {KEY_LEFT, 75},  {KEY_RIGHT, 77},
    {KEY_HOME, 71}, {KEY_END, 79},  {KEY_PPAGE, 73}, {KEY_NPAGE, 81},
    {KEY_IC, 82},   {KEY_DC, 83},   {KEY_A1, 71},    {KEY_A3, 73},
    {KEY_B2, 76},   {KEY_C1, 79},   {KEY_C3, 81},    {KEY_BTAB, 15},
    // With Shift the PC's cursor keys give their plain codes.
    {KEY_SR, 72},   {KEY_SF, 80},   {KEY_SLEFT, 75}, {KEY_SRIGHT, 77},
    {KEY_SHOME, 71}, {KEY_SEND, 79}, {KEY_SPREVIOUS, 73}, {KEY_SNEXT, 81},
    {KEY_SIC, 82},  {KEY_SDC, 83},
};

// The cursor keys by their names in terminal descriptions, with the PC's
// codes plain (and with Shift), with Ctrl and with Alt.
struct CursorKey {
    const char* name;
    int plain, ctrl, alt;
};
const CursorKey CURSOR_KEYS[] = {
    {"UP", 72, 141, 152},  {"DN", 80, 145, 160},  {"LFT", 75, 115, 155}, {"RIT", 77, 116, 157},
    {"HOM", 71, 119, 151}, {"END", 79, 117, 159}, {"PRV", 73, 132, 153}, {"NXT", 81, 118, 161},
    {"IC", 82, 146, 162},  {"DC", 83, 147, 163},
};

// F1..F10, then F11 and F12, plain and with Shift, Ctrl and Alt. Curses
// counts the others on as F13.. in groups of twelve: Shift, Ctrl, Ctrl+Shift,
// Alt, Alt+Shift. As on the PC, Ctrl outweighs Shift and Alt outweighs Shift.
int functionKeyScanCode(int n) {
    static const int FIRST_TEN[4] = {59, 84, 94, 104};
    static const int ELEVEN[4] = {133, 135, 137, 139};
    static const int PC_GROUP[6] = {0, 1, 2, 2, 3, 3};
    int group = (n - 1) / 12, key = (n - 1) % 12;
    if (group > 5) return 0;
    int pc = PC_GROUP[group];
    return key < 10 ? FIRST_TEN[pc] + key : ELEVEN[pc] + (key - 10);
}

const KeySequence KEY_SEQUENCES[] = {
    {"\x1b[A", KEY_UP},      {"\x1b[B", KEY_DOWN},    {"\x1b[C", KEY_RIGHT},
    {"\x1b[D", KEY_LEFT},    {"\x1bOA", KEY_UP},      {"\x1bOB", KEY_DOWN},
    {"\x1bOC", KEY_RIGHT},   {"\x1bOD", KEY_LEFT},    {"\x1b[H", KEY_HOME},
    {"\x1b[F", KEY_END},     {"\x1bOH", KEY_HOME},    {"\x1bOF", KEY_END},
    {"\x1b[1~", KEY_HOME},   {"\x1b[4~", KEY_END},    {"\x1b[7~", KEY_HOME},
    {"\x1b[8~", KEY_END},    {"\x1b[2~", KEY_IC},     {"\x1b[3~", KEY_DC},
    {"\x1b[5~", KEY_PPAGE},  {"\x1b[6~", KEY_NPAGE},  {"\x1bOP", KEY_F(1)},
    {"\x1bOQ", KEY_F(2)},    {"\x1bOR", KEY_F(3)},    {"\x1bOS", KEY_F(4)},
    {"\x1b[11~", KEY_F(1)},  {"\x1b[12~", KEY_F(2)},  {"\x1b[13~", KEY_F(3)},
    {"\x1b[14~", KEY_F(4)},  {"\x1b[15~", KEY_F(5)},  {"\x1b[17~", KEY_F(6)},
    {"\x1b[18~", KEY_F(7)},  {"\x1b[19~", KEY_F(8)},  {"\x1b[20~", KEY_F(9)},
    {"\x1b[21~", KEY_F(10)}, {"\x1b[23~", KEY_F(11)}, {"\x1b[24~", KEY_F(12)},
    {"\x1bOM", KEY_ENTER},
    // The keypad in application mode, as its keys stand without Num Lock.
    {"\x1bOp", KEY_IC},     {"\x1bOq", KEY_C1},     {"\x1bOr", KEY_DOWN},
    {"\x1bOs", KEY_C3},     {"\x1bOt", KEY_LEFT},   {"\x1bOu", KEY_B2},
    {"\x1bOv", KEY_RIGHT},  {"\x1bOw", KEY_A1},     {"\x1bOx", KEY_UP},
    {"\x1bOy", KEY_A3},     {"\x1bOn", KEY_DC},
};

}  // namespace

std::span<const KeySequence> pcKeySequences() {
    return KEY_SEQUENCES;
}

std::string keyFromSequence(std::string_view bytes) {
    for (const KeySequence& k : KEY_SEQUENCES)
        if (bytes == k.bytes) return keyFromTerminal(true, unsigned(k.key));
    return "";
}

std::string keyFromKeyName(const std::string& name) {
    // "k", the key, and a digit for the modifiers: 2 Shift, 3 Alt, 5 Ctrl,
    // adding up; no digit is Shift. Alt outweighs Ctrl, Ctrl Shift.
    if (name.size() < 3 || name[0] != 'k') return "";
    std::string base = name.substr(1);
    int modifiers = 2;
    if (std::isdigit((unsigned char)base.back())) {
        modifiers = base.back() - '0';
        base.pop_back();
    }
    if (modifiers < 2 || modifiers > 8) return "";
    int bits = modifiers - 1;  // 1 Shift, 2 Alt, 4 Ctrl
    for (const CursorKey& k : CURSOR_KEYS) {
        if (base != k.name) continue;
        if (bits & 2) return scan(k.alt);
        if (bits & 4) return scan(k.ctrl);
        return scan(k.plain);
    }
    return "";
}

std::string keyFromTerminal(bool isFunctionKey, unsigned code) {
    if (isFunctionKey) {
        if (code == KEY_ENTER) return "\r";
        if (code == KEY_BACKSPACE) return "\b";
        for (const FunctionKey& k : FUNCTION_KEYS)
            if (code == unsigned(k.curses)) return scan(k.scanCode);
        if (code >= unsigned(KEY_F(1)) && code <= unsigned(KEY_F(63)))
            return scan(functionKeyScanCode(int(code - KEY_F0)));
        return "";
    }
    switch (code) {
        case '\r':
        case '\n':
            return "\r";
        case 8:
        case 127:
            return "\b";
        case 0:
            return scan(3);  // Ctrl+@ is a special key on the PC
    }
    if (code < 127) return std::string(1, char(code));  // control keys and ASCII as they are
    // A typed glyph of a control code (a pasted "♪") is not that control key.
    int byte = unicodeToCp437(char32_t(code));
    if (byte < 32 || byte == 127) return "";
    return std::string(1, char(byte));
}

}  // namespace tenpin
