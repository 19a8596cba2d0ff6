#include "platform/key_map.hpp"

#include <curses.h>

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

}  // namespace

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
