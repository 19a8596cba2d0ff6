// SPDX-License-Identifier: MIT
#include "platform/terminal_description.hpp"

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "platform/cp437.hpp"

namespace tenpin {

namespace {

// A string capability of the terminal, or null when it has none.
const char* capability(const char* name) {
    const char* value = tigetstr(name);
    // tigetstr answers -1 for a name that is no string capability and null for one the terminal
    // lacks; both become null, so callers need a single test.
    return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

bool flag(const char* name) {
    // tigetflag gives -1 for a name that is no boolean capability, so only a positive answer
    // counts as set.
    return tigetflag(name) > 0;
}

// Writes at most three bytes, which is enough up to U+FFFF. U+2550, for example, becomes E2 95 90:
// the top four bits, the middle six and the low six.
std::string utf8(char32_t ch) {
    std::string bytes;
    if (ch < 0x80) {
        bytes += char(ch);
    } else if (ch < 0x800) {
        bytes += char(0xC0 | (ch >> 6));
        bytes += char(0x80 | (ch & 0x3F));
    } else {
        bytes += char(0xE0 | (ch >> 12));
        bytes += char(0x80 | ((ch >> 6) & 0x3F));
        bytes += char(0x80 | (ch & 0x3F));
    }
    return bytes;
}

// PC colour numbers (blue 1, red 4) in curses' order (red 1, blue 4).
const int CURSES_COLOUR[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                              COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The line and block characters where the locale has no Unicode: the
// line-drawing set (named by its VT100 letters) where the terminal has the
// letter, else curses' own stand-ins; the rest '?' unless ASCII.
struct Fallback {
    const char* bytes;
    char lineDrawing;
    char standIn;
};
const Fallback FALLBACKS[] = {
    {"\xC9\xDA\xD5\xD6", 'l', '+'},
    {"\xBB\xBF\xB8\xB7", 'k', '+'},
    {"\xC8\xC0\xD4\xD3", 'm', '+'},
    {"\xBC\xD9\xBE\xBD", 'j', '+'},
    {"\xCD\xC4", 'q', '-'},
    {"\xBA\xB3", 'x', '|'},
    {"\xCC\xC3\xC6\xC7", 't', '+'},
    {"\xB9\xB4\xB5\xB6", 'u', '+'},
    {"\xCB\xC2\xD1\xD2", 'w', '+'},
    {"\xCA\xC1\xCF\xD0", 'v', '+'},
    {"\xCE\xC5\xD7\xD8", 'n', '+'},
    {"\xB0\xB1\xB2", 'a', ':'},
    {"\xDB\xDC\xDD\xDE\xDF", '0', '#'},
    {"\xF8", 'f', '\''},
    {"\xF1", 'g', '#'},
    {"\xF9\xFA\x07", '~', 'o'},
};

Glyph fallbackGlyph(int byte, const std::string& acsc) {
    if (byte >= 32 && byte < 127) return Glyph{std::string(1, char(byte)), false};
    // Byte 0 has to leave here: strchr also finds a string's closing null, so the loop below would
    // take it for a match in the first row.
    if (byte == 0 || byte == 255) return Glyph{};
    if (byte == 236) return Glyph{"o", false};  // the pin mark
    for (const Fallback& f : FALLBACKS) {
        if (std::strchr(f.bytes, char(byte)) == nullptr) continue;
        for (size_t i = 0; i + 1 < acsc.size(); i += 2)
            if (acsc[i] == f.lineDrawing) return Glyph{std::string(1, acsc[i + 1]), true};
        return Glyph{std::string(1, f.standIn), false};
    }
    return Glyph{"?", false};
}

enum class ColourMode { none, eight, sixteen };

PenTable penTable(ColourMode mode, bool blinks) {
    PenTable pens;
    for (size_t index = 0; index < pens.size(); ++index) {
        // The index is a PC attribute byte: bits 0-3 the foreground, bits 4-6 the background, bit
        // 7 blink. 0x9E gives fore 14, back 1 and blink; with eight colours that becomes bold with
        // fore 6.
        int fore = int(index & 15), back = int(index >> 4 & 7);
        bool blink = (index & 128) != 0;
        Pen& pen = pens[index];
        if (mode == ColourMode::none) {
            pen.bold = fore >= 8;
            // Without colours, backgrounds 0 and 1 both count as the plain screen; every other
            // background shows as reverse.
            pen.reverse = back != 0 && back != 1;
        } else {
            if (mode == ColourMode::eight && fore >= 8) {
                pen.bold = true;
                fore -= 8;
            }
            pen.fore = fore;
            pen.back = back;
        }
        // Bold stands in where the terminal cannot blink, so a blinking cell still stands out
        // unless its bright foreground has already made it bold.
        if (blink) (blinks ? pen.blink : pen.bold) = true;
    }
    return pens;
}

}  // namespace

std::string terminalSequence(const char* name) {
    const char* value = capability(name);
    return value ? withoutPadding(value) : std::string();
}

TerminalDescription describeCurrentTerminal(bool unicode) {
    TerminalDescription d;
    TerminalStrings& t = d.strings;
    t.normal = terminalSequence("sgr0");
    t.bold = terminalSequence("bold");
    t.blink = terminalSequence("blink");
    t.reverse = terminalSequence("rev");
    t.lineDrawingOn = terminalSequence("smacs");
    t.lineDrawingOff = terminalSequence("rmacs");
    t.left = terminalSequence("cub1");
    t.right = terminalSequence("cuf1");
    t.up = terminalSequence("cuu1");
    t.down = terminalSequence("cud1");  // the terminal is set so that it adds no return
    t.lineStart = terminalSequence("cr");
    t.home = terminalSequence("home");
    t.reverseIndex = terminalSequence("ri");
    t.nextTab = terminalSequence("ht");
    // tigetnum is negative when the number is missing, and without a tab sequence the width is of
    // no use; both cases give 0.
    t.tabWidth = t.nextTab.empty() ? 0 : std::max(0, tigetnum("it"));
    // Wraps a capability that takes one number. A missing one gives an empty std::function, which
    // must be tested before it is called. The format is captured by value, so the function does
    // not depend on the terminal staying current for its text.
    auto counted = [](const char* name) -> std::function<std::string(int)> {
        std::string format = terminalSequence(name);
        if (format.empty()) return {};
        return [format](int n) {
            const char* s = tiparm(format.c_str(), n);
            return s ? std::string(s) : std::string();
        };
    };
    t.upBy = counted("cuu");
    t.downBy = counted("cud");
    t.leftBy = counted("cub");
    t.rightBy = counted("cuf");
    t.toColumn = counted("hpa");
    t.toRow = counted("vpa");
    // Erasing leaves the pen's background where the terminal erases in it
    // (bce); one without colours erases to its plain blank, which is what a
    // blank that is not reversed shows there.
    bool coloured = ((capability("setaf") && capability("setab")) ||
                     (capability("setf") && capability("setb"))) &&
                    tigetnum("colors") >= 8;
    if (flag("bce") || !coloured) {
        t.clearToLineEnd = terminalSequence("el");
        t.clearToScreenEnd = terminalSequence("ed");
        t.eraseCharacters = counted("ech");
        t.clearToLineStart = terminalSequence("el1");
    }
    // REP sends the character itself and then its repeat: what follows the
    // character is kept, the character written by the frame before it.
    if (std::string rep = terminalSequence("rep"); !rep.empty()) {
        t.repeatLast = [rep](int count) {
            // Expands the capability with a marker 'x' and count + 1, the marker being the first
            // of the characters. Where a terminal writes the character and then a repeat of one
            // less, count 5 gives "x" and ESC[5b, and only ESC[5b is returned. If the marker is
            // not first, or comes twice, it cannot be cut off cleanly, and the empty string
            // reports that no repeat is possible.
            const char* s = tiparm(rep.c_str(), 'x', count + 1);
            std::string sequence = s ? s : "";
            if (sequence.empty() || sequence[0] != 'x' || sequence.find('x', 1) != std::string::npos)
                return std::string();
            return sequence.substr(1);
        };
    }

    bool ansi = capability("setaf") && capability("setab");
    bool pc = capability("setf") && capability("setb");
    int colours = tigetnum("colors");
    // More than sixteen colours are used as sixteen; fewer than eight count as none, even when the
    // colour sequences exist.
    ColourMode mode = !(ansi || pc) ? ColourMode::none
                      : colours >= 16 ? ColourMode::sixteen
                      : colours >= 8  ? ColourMode::eight
                                      : ColourMode::none;
    d.colours = mode != ColourMode::none;
    // Curses numbers colours red 1, blue 4 for setaf; setf takes the PC's own.
    std::string fore = terminalSequence(ansi ? "setaf" : "setf");
    std::string back = terminalSequence(ansi ? "setab" : "setb");
    int fores = mode == ColourMode::sixteen ? 16 : mode == ColourMode::eight ? 8 : 0;
    for (int colour = 0; colour < fores; ++colour) {
        // The bright half keeps its offset of 8 while the low three bits are reordered. PC colour
        // 9, bright blue, has bright 8 and base 1, which curses numbers 4, so setaf gets 12; setf
        // gets 9 as it is.
        int bright = colour >= 8 ? 8 : 0;
        int number = ansi ? CURSES_COLOUR[colour - bright] + bright : colour;
        t.fore[size_t(colour)] = tiparm(fore.c_str(), number);
    }
    // Backgrounds stop at 7 in each colour mode because the attribute's top bit means blink, not a
    // bright background.
    for (int colour = 0; colour < 8 && fores > 0; ++colour)
        t.back[size_t(colour)] = tiparm(back.c_str(), ansi ? CURSES_COLOUR[colour] : colour);
    // A terminal with the ISO 6429 colours has its attribute-off sequences too.
    if (ansi && fore.rfind("\x1b[", 0) == 0) {
        t.boldOff = "\x1b[22m";
        t.blinkOff = "\x1b[25m";
        t.reverseOff = "\x1b[27m";
        t.foreDefault = "\x1b[39m";
        t.backDefault = "\x1b[49m";
    }
    std::string cup = terminalSequence("cup");
    t.moveTo = [cup](int row, int column) { return std::string(tiparm(cup.c_str(), row, column)); };
    // With automatic margins and no xenl, the cursor wraps as soon as the last column is written,
    // so filling the bottom right cell scrolls the screen. With xenl the wrap waits for the next
    // character.
    t.wrapScrollsAtCorner = flag("am") && !flag("xenl");
    t.autoMargins = flag("am");

    std::string acsc = terminalSequence("acsc");
    for (int byte = 0; byte < 256; ++byte) {
        char32_t ch = cp437ToUnicode(uint8_t(byte));
        // Control codes must not reach the terminal as themselves, since they would act instead of
        // showing; they are sent as a blank.
        if (ch < 32) ch = ' ';
        Glyph& glyph = d.glyphs[size_t(byte)];
        // Each glyph has to fill exactly one cell, or the rest of the row would shift. wcwidth
        // answers for the current locale, so a character it does not report as one column wide
        // takes the fallback even when unicode is set.
        if (unicode && wcwidth(wchar_t(ch)) == 1)
            glyph.bytes = utf8(ch);
        else
            glyph = fallbackGlyph(byte, acsc);
    }
    d.pens = penTable(mode, capability("blink") != nullptr);
    return d;
}

std::optional<TerminalDescription> describeTerminal(const std::string& type, bool unicode) {
    // setupterm replaces cur_term, so the terminal in use is remembered here and put back below.
    TERMINAL* taken = cur_term;
    int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    int error = 0;
    // With an error pointer given, setupterm returns ERR for an unknown type; with a null pointer
    // it would print a message and end the program.
    bool found = setupterm(type.c_str(), devNull, &error) == OK;
    std::optional<TerminalDescription> d;
    if (found) {
        d = describeCurrentTerminal(unicode);
        // The description must be complete before this, as capabilities are read through cur_term.
        // set_curterm puts the earlier terminal back and returns the one just read, which is then
        // freed.
        del_curterm(set_curterm(taken));
    }
    if (devNull >= 0) close(devNull);
    return d;
}

}  // namespace tenpin
