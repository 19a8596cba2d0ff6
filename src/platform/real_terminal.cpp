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

void restoreNormally() {
    if (!inCurses) return;
    inCurses = 0;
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

void appendCapability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
    size_t length = std::strlen(value);
    if (resetLength + length > sizeof resetSequence) return;
    std::memcpy(resetSequence + resetLength, value, length);
    resetLength += length;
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
    setUpGlyphs();
    tooSmall = LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS;
}

RealTerminal::~RealTerminal() {
    restoreNormally();
}

void RealTerminal::setUpColours() {
    blinks = (termattrs() & A_BLINK) != 0;
    if (!has_colors() || start_color() == ERR) return;
    if (COLORS >= 16 && COLOR_PAIRS >= 16 * 8)
        colourMode = ColourMode::sixteen;
    else if (COLORS >= 8 && COLOR_PAIRS >= 8 * 8)
        colourMode = ColourMode::eight;
    else
        return;
    int fores = colourMode == ColourMode::sixteen ? 16 : 8;
    pairCount = fores * 8;
    // Pair 0 cannot be set freely: it is made light grey on black, the PC's
    // own default, and that combination takes it where the pairs are few.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int fore = 0; fore < fores; ++fore) {
        for (int back = 0; back < 8; ++back) {
            short pair = pairOf(fore, back);
            if (pair == 0) continue;
            short curses = fore < 8 ? CURSES_COLOUR[fore] : short(CURSES_COLOUR[fore - 8] + 8);
            init_pair(pair, curses, CURSES_COLOUR[back]);
        }
    }
}

short RealTerminal::pairOf(int fore, int back) const {
    int combination = fore * 8 + back;
    if (COLOR_PAIRS > pairCount) return short(combination + 1);
    return short((combination - (7 * 8 + 0) + pairCount) % pairCount);
}

void RealTerminal::setUpGlyphs() {
    bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    for (int byte = 0; byte < 256; ++byte) {
        char32_t ch = cp437ToUnicode(uint8_t(byte));
        if (ch < 32) ch = ' ';
        if (unicode && wcwidth(wchar_t(ch)) == 1)
            wideGlyph[byte] = wchar_t(ch);
        else
            narrowGlyph[byte] = fallbackGlyph(byte);
    }
}

void RealTerminal::drawCell(int row, int column, const Cell& cell) {
    attr_t attributes = A_NORMAL;
    int fore = cell.fore & 15, back = cell.back & 7;
    short pair = 0;
    if (colourMode == ColourMode::none) {
        if (fore >= 8) attributes |= A_BOLD;
        if (back != 0 && back != 1) attributes |= A_REVERSE;
    } else {
        if (colourMode == ColourMode::eight && fore >= 8) {
            attributes |= A_BOLD;
            fore -= 8;
        }
        pair = pairOf(fore, back);
    }
    if (cell.blink) attributes |= blinks ? A_BLINK : A_BOLD;

    if (wchar_t wide = wideGlyph[cell.ch]) {
        wchar_t text[2] = {wide, L'\0'};
        cchar_t glyph;
        setcchar(&glyph, text, attributes, pair, nullptr);
        mvwadd_wch(stdscr, row, column, &glyph);
    } else {
        mvwaddch(stdscr, row, column, chtype(narrowGlyph[cell.ch]) | attributes | COLOR_PAIR(pair));
    }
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
        showEnlargeRequest();
        return;
    }
    for (int row = 0; row < SCREEN_ROWS; ++row)
        for (int column = 0; column < SCREEN_COLUMNS; ++column)
            if (!shownValid || wanted.cells[row][column] != shown.cells[row][column])
                drawCell(row, column, wanted.cells[row][column]);
    shown = wanted;
    shownValid = true;
    int cursorRow = std::clamp(wanted.cursorRow, 1, SCREEN_ROWS);
    int cursorColumn = std::clamp(wanted.cursorColumn, 1, SCREEN_COLUMNS);
    wmove(stdscr, cursorRow - 1, cursorColumn - 1);
    wrefresh(stdscr);
}

void RealTerminal::showEnlargeRequest() {
    char request[160];
    std::snprintf(request, sizeof request,
                  "Please make this window at least %d x %d (it is %d x %d now).", SCREEN_COLUMNS,
                  SCREEN_ROWS, COLS, LINES);
    wattrset(stdscr, A_NORMAL);
    werase(stdscr);
    mvwaddnstr(stdscr, 0, 0, request, COLS);
    wrefresh(stdscr);
    shownValid = false;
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
    werase(stdscr);
    clearok(curscr, TRUE);
    shownValid = false;
    if (hasWanted)
        draw();
    else if (tooSmall)
        showEnlargeRequest();
    else
        wrefresh(stdscr);
}

void RealTerminal::waitForInput() {
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {resizePipe[0], POLLIN, 0}};
    if (poll(watched, 2, -1) < 0) return;  // a signal came: look again
    if ((watched[1].revents & POLLIN) && resizePending()) resize();
    // The terminal has gone away: nothing more can be read, so the program
    // ends as it does on a hang-up.
    if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) raise(SIGHUP);
}

std::string RealTerminal::readKey() {
    for (;;) {
        wint_t code;
        int kind = wget_wch(stdscr, &code);
        if (kind == ERR) {
            waitForInput();
            continue;
        }
        if (kind == KEY_CODE_YES && code == KEY_RESIZE) continue;
        if (tooSmall) continue;  // keys typed at the request are not the program's
        std::string key = keyFromTerminal(kind == KEY_CODE_YES, unsigned(code));
        if (!key.empty()) return key;
    }
}

void RealTerminal::bell() {
    beep();
}

}  // namespace tenpin
