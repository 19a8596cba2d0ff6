#include "platform/real_terminal.hpp"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <exception>
#include <memory>

#include "platform/cp437.hpp"
#include "platform/key_map.hpp"

namespace tenpin {

namespace {

// What a signal handler needs to give the terminal back lives here: a handler
// can reach nothing else.
termios savedModes;
bool modesSaved = false;
char resetSequence[512];
size_t resetLength = 0;
volatile sig_atomic_t inCurses = 0;
int resizePipe[2] = {-1, -1};

const int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
const int CRASH_SIGNALS[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Only async-signal-safe calls: the sequences that leave the full-screen
// mode, written as they were worked out at start, and the saved modes.
void restoreFromSignal() {
    if (!inCurses) return;
    inCurses = 0;
    if (resetLength > 0) {
        ssize_t ignored = write(STDOUT_FILENO, resetSequence, resetLength);
        (void)ignored;
    }
    if (modesSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
}

void onEndingSignal(int sig) {
    restoreFromSignal();
    signal(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(sig);
}

void onResizeSignal(int) {
    int saved = errno;
    char byte = 'w';
    ssize_t ignored = write(resizePipe[1], &byte, 1);
    (void)ignored;
    errno = saved;
}

void sendAll(const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t sent = write(STDOUT_FILENO, bytes, length);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && errno == EAGAIN) {
            pollfd writable{STDOUT_FILENO, POLLOUT, 0};
            poll(&writable, 1, 100);
            continue;
        }
        if (sent <= 0) return;  // the terminal has gone: a hang-up follows
        bytes += sent;
        length -= size_t(sent);
    }
}

// The frames leave the terminal in whatever pen drew last; curses believes
// it normal.
char normalSequence[64];
size_t normalLength = 0;

void restoreNormally() {
    if (!inCurses) return;
    inCurses = 0;
    sendAll(normalSequence, normalLength);
    endwin();
}

[[noreturn]] void onTerminate() {
    restoreNormally();
    if (std::exception_ptr failure = std::current_exception()) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tenpin: unexpected failure: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "tenpin: unexpected failure\n");
        }
    }
    std::abort();
}

void installSignalHandlers() {
    // Crash handlers run on a stack of their own: a stack overflow leaves none.
    static char crashStack[1 << 16];
    stack_t alternate{};
    alternate.ss_sp = crashStack;
    alternate.ss_size = sizeof crashStack;
    sigaltstack(&alternate, nullptr);

    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : ENDING_SIGNALS) sigaddset(&action.sa_mask, sig);
    for (int sig : ENDING_SIGNALS) sigaction(sig, &action, nullptr);
    action.sa_flags = SA_ONSTACK;
    for (int sig : CRASH_SIGNALS) sigaction(sig, &action, nullptr);

    // Installed before curses starts, so that curses leaves resizing to us.
    struct sigaction resizeAction {};
    resizeAction.sa_handler = onResizeSignal;
    sigemptyset(&resizeAction.sa_mask);
    resizeAction.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &resizeAction, nullptr);
}

// A string capability of the terminal, or null when it has none.
const char* capability(const char* name) {
    const char* value = tigetstr(name);
    return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

// The bytes of a capability as the frames send them, without the delays of
// its padding; empty when the terminal has none.
std::string sequenceOf(const char* name) {
    const char* value = capability(name);
    return value ? withoutPadding(value) : std::string();
}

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

void appendCapability(const char* name) {
    std::string value = sequenceOf(name);
    if (resetLength + value.size() > sizeof resetSequence) return;
    std::memcpy(resetSequence + resetLength, value.data(), value.size());
    resetLength += value.size();
}

// PC colour numbers (blue 1, red 4) in curses' order (red 1, blue 4).
const short CURSES_COLOUR[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The line and block characters where the locale has no Unicode: curses'
// line-drawing set (named by its VT100 letters), the rest '?' unless ASCII.
struct Fallback {
    const char* bytes;
    char lineDrawing;
};
const Fallback FALLBACKS[] = {
    {"\xC9\xDA\xD5\xD6", 'l'},
    {"\xBB\xBF\xB8\xB7", 'k'},
    {"\xC8\xC0\xD4\xD3", 'm'},
    {"\xBC\xD9\xBE\xBD", 'j'},
    {"\xCD\xC4", 'q'},
    {"\xBA\xB3", 'x'},
    {"\xCC\xC3\xC6\xC7", 't'},
    {"\xB9\xB4\xB5\xB6", 'u'},
    {"\xCB\xC2\xD1\xD2", 'w'},
    {"\xCA\xC1\xCF\xD0", 'v'},
    {"\xCE\xC5\xD7\xD8", 'n'},
    {"\xB0\xB1\xB2", 'a'},
    {"\xDB\xDC\xDD\xDE\xDF", '0'},
    {"\xF8", 'f'},
    {"\xF1", 'g'},
    {"\xF9\xFA\x07", '~'},
};

chtype fallbackGlyph(int byte) {
    if (byte >= 32 && byte < 127) return chtype(byte);
    if (byte == 0 || byte == 255) return ' ';
    if (byte == 236) return 'o';  // the pin mark
    for (const Fallback& f : FALLBACKS)
        for (const char* b = f.bytes; *b; ++b)
            if (uint8_t(*b) == byte) return NCURSES_ACS(f.lineDrawing);
    return '?';
}

// What terminals send for the PC's keys whether or not they are in keypad
// mode, for the terminals whose description names only one of the forms.
struct KeySequence {
    const char* sequence;
    int key;
};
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

RealTerminal::RealTerminal() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw TerminalUnavailable("needs a terminal: standard input or output is not one");
    std::setlocale(LC_ALL, "");
    if (tcgetattr(STDIN_FILENO, &savedModes) == 0) modesSaved = true;
    if (resizePipe[0] < 0 && pipe2(resizePipe, O_CLOEXEC | O_NONBLOCK) < 0)
        throw TerminalUnavailable(std::string("cannot watch the window's size: ") +
                                  std::strerror(errno));
    installSignalHandlers();
    std::set_terminate(onTerminate);

    if (newterm(nullptr, stdout, stdin) == nullptr) {
        const char* type = std::getenv("TERM");
        throw TerminalUnavailable(std::string("unknown terminal type \"") + (type ? type : "") +
                                  "\"");
    }
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    set_escdelay(25);
    curs_set(1);
    for (const KeySequence& k : KEY_SEQUENCES)
        if (key_defined(k.sequence) == 0) define_key(k.sequence, k.key);

    resetLength = 0;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) appendCapability(name);
    inCurses = 1;
    static bool exitHookSet = false;
    if (!exitHookSet) exitHookSet = std::atexit(restoreNormally) == 0;

    setUpColours();
    normalLength = 0;
    if (std::string normal = sequenceOf("sgr0"); normal.size() < sizeof normalSequence) {
        normalLength = normal.size();
        std::memcpy(normalSequence, normal.data(), normalLength);
    }
    std::array<Glyph, 256> glyphs;
    setUpGlyphs(glyphs);
    frames = std::make_unique<FrameWriter>(terminalStrings(), glyphs,
                                           [this](const Cell& cell) { return penOf(cell); });
    frames->setSize(COLS, LINES);
    tooSmall = LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS;
    // Curses clears the screen on its first refresh; done now, it cannot
    // come later over the program's first frame. Curses writes nothing more
    // of its own while its window is left untouched.
    wrefresh(stdscr);
}

RealTerminal::~RealTerminal() {
    restoreNormally();
}

void RealTerminal::setUpColours() {
    blinks = capability("blink") != nullptr;
    if (!has_colors() || start_color() == ERR) return;
    // Curses clears the screen (at start, on a resize) in light grey on
    // black, the PC's own default; the program's cells carry their colours.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    bool ansi = capability("setaf") && capability("setab");
    if (!ansi && !(capability("setf") && capability("setb"))) return;
    colourMode = COLORS >= 16  ? ColourMode::sixteen
                 : COLORS >= 8 ? ColourMode::eight
                               : ColourMode::none;
}

void RealTerminal::setUpGlyphs(std::array<Glyph, 256>& glyphs) const {
    bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    for (int byte = 0; byte < 256; ++byte) {
        char32_t ch = cp437ToUnicode(uint8_t(byte));
        if (ch < 32) ch = ' ';
        Glyph& glyph = glyphs[size_t(byte)];
        if (unicode && wcwidth(wchar_t(ch)) == 1) {
            glyph.bytes = utf8(ch);
            continue;
        }
        // Curses marks a line-drawing character only where the terminal has it.
        chtype fallback = fallbackGlyph(byte);
        glyph.lineDrawing = (fallback & A_ALTCHARSET) != 0;
        glyph.bytes = std::string(1, char(fallback & A_CHARTEXT));
    }
}

TerminalStrings RealTerminal::terminalStrings() const {
    TerminalStrings t;
    auto text = sequenceOf;
    t.normal = text("sgr0");
    t.bold = text("bold");
    t.blink = text("blink");
    t.reverse = text("rev");
    t.lineDrawingOn = text("smacs");
    t.lineDrawingOff = text("rmacs");
    t.left = text("cub1");
    t.down = text("cud1");
    t.lineStart = text("cr");
    if (tigetflag("bce") > 0) {
        t.clearToLineEnd = text("el");
        t.clearToScreenEnd = text("ed");
    }
    // Curses numbers colours red 1, blue 4 for setaf; setf takes the PC's own.
    bool ansi = capability("setaf") != nullptr;
    std::string fore = text(ansi ? "setaf" : "setf");
    std::string back = text(ansi ? "setab" : "setb");
    int fores = colourMode == ColourMode::sixteen ? 16 : colourMode == ColourMode::eight ? 8 : 0;
    for (int colour = 0; colour < fores; ++colour) {
        int bright = colour >= 8 ? 8 : 0;
        int number = ansi ? CURSES_COLOUR[colour - bright] + bright : colour;
        t.fore[size_t(colour)] = tiparm(fore.c_str(), number);
    }
    for (int colour = 0; colour < 8 && fores > 0; ++colour)
        t.back[size_t(colour)] = tiparm(back.c_str(), ansi ? CURSES_COLOUR[colour] : colour);
    std::string cup = text("cup");
    t.moveTo = [cup](int row, int column) { return std::string(tiparm(cup.c_str(), row, column)); };
    std::string cuf = text("cuf");
    if (!cuf.empty())
        t.right = [cuf](int columns) { return std::string(tiparm(cuf.c_str(), columns)); };
    t.wrapScrollsAtCorner = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
    return t;
}

Pen RealTerminal::penOf(const Cell& cell) const {
    Pen pen;
    int fore = cell.fore & 15, back = cell.back & 7;
    if (colourMode == ColourMode::none) {
        pen.bold = fore >= 8;
        pen.reverse = back != 0 && back != 1;
    } else {
        if (colourMode == ColourMode::eight && fore >= 8) {
            pen.bold = true;
            fore -= 8;
        }
        pen.fore = fore;
        pen.back = back;
    }
    if (cell.blink) (blinks ? pen.blink : pen.bold) = true;
    return pen;
}

void RealTerminal::present(const ScreenCells& screen) {
    wanted = screen;
    hasWanted = true;
    if (resizePending()) {
        resize();
        return;
    }
    draw();
}

void RealTerminal::draw() {
    if (tooSmall) {
        // Shown once for each size: drawn again it would flicker.
        if (!requestShown) showEnlargeRequest();
        return;
    }
    std::string out;
    frames->write(wanted, out);
    send(out);
}

void RealTerminal::send(const std::string& bytes) {
    sendAll(bytes.data(), bytes.size());
}

void RealTerminal::handToCurses() {
    sendAll(normalSequence, normalLength);
    clearok(curscr, TRUE);
    frames->forget();
}

void RealTerminal::showEnlargeRequest() {
    char request[160];
    std::snprintf(request, sizeof request,
                  "Please make this window at least %d x %d (it is %d x %d now).", SCREEN_COLUMNS,
                  SCREEN_ROWS, COLS, LINES);
    handToCurses();
    wattrset(stdscr, A_NORMAL);
    werase(stdscr);
    mvwaddnstr(stdscr, 0, 0, request, COLS);
    wrefresh(stdscr);
    requestShown = true;
}

bool RealTerminal::resizePending() {
    char drained[64];
    bool pending = false;
    while (read(resizePipe[0], drained, sizeof drained) > 0) pending = true;
    return pending;
}

void RealTerminal::resize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resizeterm(size.ws_row, size.ws_col);
    tooSmall = LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS;
    requestShown = false;
    frames->setSize(COLS, LINES);
    if (tooSmall) {
        showEnlargeRequest();
        return;
    }
    // Curses clears the window at its new size; the screen is drawn whole on it.
    handToCurses();
    werase(stdscr);
    wrefresh(stdscr);
    if (hasWanted) draw();
}

void RealTerminal::waitForInput() {
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {resizePipe[0], POLLIN, 0}};
    if (poll(watched, 2, -1) < 0) return;  // a signal came: look again
    if ((watched[1].revents & POLLIN) && resizePending()) resize();
    // The terminal has gone away: nothing more can be read, so the program
    // ends as it does on a hang-up.
    if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) raise(SIGHUP);
}

std::string RealTerminal::keyOf(int kind, wint_t code) const {
    if (kind == KEY_CODE_YES && code == KEY_RESIZE) return {};
    if (tooSmall) return {};  // keys typed at the request are not the program's
    std::string key = keyFromTerminal(kind == KEY_CODE_YES, unsigned(code));
    if (key.empty() && kind == KEY_CODE_YES)
        if (const char* name = keyname(int(code))) key = keyFromKeyName(name);
    return key;
}

std::string RealTerminal::readKey() {
    if (!typedAhead.empty()) {
        std::string key = typedAhead.front();
        typedAhead.pop_front();
        return key;
    }
    for (;;) {
        wint_t code;
        int kind = wget_wch(stdscr, &code);
        if (kind == ERR) {
            waitForInput();
            continue;
        }
        std::string key = keyOf(kind, code);
        if (!key.empty()) return key;
    }
}

bool RealTerminal::escapeTyped() {
    for (;;) {
        wint_t code;
        if (int kind = wget_wch(stdscr, &code); kind != ERR) {
            std::string key = keyOf(kind, code);
            if (key == "\x1b") return true;
            if (!key.empty()) typedAhead.push_back(key);
            continue;
        }
        return false;
    }
}

void RealTerminal::bell() {
    beep();
}

}  // namespace tenpin
