// SPDX-License-Identifier: MIT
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
#include "platform/terminal_description.hpp"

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

// The signal again, as if no handler had been there: async-signal-safe.
void raiseUnhandled(int sig) {
    signal(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(sig);
}

void onEndingSignal(int sig) {
    restoreFromSignal();
    raiseUnhandled(sig);
}

// A hang-up, SIGTERM, SIGINT or SIGQUIT is only noted here and wakes the key read: the
// program writes what is unsaved and ends in its own time (EndingSignal).
volatile sig_atomic_t endingAsked = 0;
int endingPipe[2] = {-1, -1};
constexpr unsigned ENDING_GRACE_SECONDS = 10;

void onRescuableSignal(int sig) {
    // No program on the terminal to write anything: the end at once.
    if (!inCurses) {
        onEndingSignal(sig);
        return;
    }
    if (endingAsked) return;  // a shell passes a hang-up on once more
    endingAsked = sig;
    // A program that never comes back to a wait still ends.
    alarm(ENDING_GRACE_SECONDS);
    int saved = errno;
    char byte = 'e';
    ssize_t ignored = write(endingPipe[1], &byte, 1);
    (void)ignored;
    errno = saved;
}

}  // namespace

bool endingWasAsked() {
    return endingAsked != 0;
}

namespace {

void onEndingOverdue(int) {
    onEndingSignal(endingAsked ? int(endingAsked) : SIGTERM);
}

// Set with each byte into the resize pipe: a frame looks at it, not at the
// pipe (a system call before every frame's bytes).
volatile sig_atomic_t resizeSignalled = 0;

void onResizeSignal(int) {
    int saved = errno;
    resizeSignalled = 1;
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
    action.sa_handler = onRescuableSignal;
    // Ctrl+C is a key in the terminal's raw mode: a SIGINT or SIGQUIT comes
    // from outside, and ends the program as a hang-up does, its work kept.
    for (int sig : ENDING_SIGNALS) sigaction(sig, &action, nullptr);
    action.sa_handler = onEndingOverdue;
    sigaction(SIGALRM, &action, nullptr);
    action.sa_handler = onEndingSignal;
    action.sa_flags = SA_ONSTACK;
    for (int sig : CRASH_SIGNALS) sigaction(sig, &action, nullptr);

    // Installed before curses starts, so that curses leaves resizing to us.
    struct sigaction resizeAction {};
    resizeAction.sa_handler = onResizeSignal;
    sigemptyset(&resizeAction.sa_mask);
    resizeAction.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &resizeAction, nullptr);
    // Continued after a stop, the terminal shows what the shell left there:
    // the screen is drawn whole again, as after a resize.
    sigaction(SIGCONT, &resizeAction, nullptr);
}

void appendCapability(const char* name) {
    std::string value = terminalSequence(name);
    if (resetLength + value.size() > sizeof resetSequence) return;
    std::memcpy(resetSequence + resetLength, value.data(), value.size());
    resetLength += value.size();
}

// The terminal driver's output processing, where it would change no byte of
// what the frames send, is turned off (and curses keeps that as the
// program's mode): it would otherwise pass each tab of a frame on to the
// terminal by itself, a frame costing the system tens of writes.
void sendsAsWritten() {
    termios modes;
    if (tcgetattr(STDOUT_FILENO, &modes) != 0 || !(modes.c_oflag & OPOST)) return;
    tcflag_t changing = ONLCR | OCRNL | ONOCR | ONLRET | OFILL | NLDLY | CRDLY | TABDLY | BSDLY |
                        VTDLY | FFDLY;
#ifdef OLCUC
    changing |= OLCUC;
#endif
    if (modes.c_oflag & changing) return;
    modes.c_oflag &= ~tcflag_t(OPOST);
    if (tcsetattr(STDOUT_FILENO, TCSANOW, &modes) == 0) def_prog_mode();
}

}  // namespace

RealTerminal::RealTerminal() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw TerminalUnavailable("needs a terminal: standard input or output is not one");
    std::setlocale(LC_ALL, "");
    if (tcgetattr(STDIN_FILENO, &savedModes) == 0) modesSaved = true;
    if (resizePipe[0] < 0 && pipe2(resizePipe, O_CLOEXEC | O_NONBLOCK) < 0)
        throw TerminalUnavailable(std::string("cannot watch the window's size: ") +
                                  std::strerror(errno));
    if (endingPipe[0] < 0 && pipe2(endingPipe, O_CLOEXEC | O_NONBLOCK) < 0)
        throw TerminalUnavailable(std::string("cannot watch for a hang-up: ") +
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
    for (const KeySequence& k : pcKeySequences())
        if (key_defined(k.bytes) == 0) define_key(k.bytes, k.key);

    sendsAsWritten();

    resetLength = 0;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) appendCapability(name);
    inCurses = 1;
    static bool exitHookSet = false;
    if (!exitHookSet) exitHookSet = std::atexit(restoreNormally) == 0;

    setUpColours();
    normalLength = 0;
    if (std::string normal = terminalSequence("sgr0"); normal.size() < sizeof normalSequence) {
        normalLength = normal.size();
        std::memcpy(normalSequence, normal.data(), normalLength);
    }
    TerminalDescription description =
        describeCurrentTerminal(std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0);
    frames = std::make_unique<FrameWriter>(description.strings, description.glyphs,
                                           description.pens);
    frames->setSize(COLS, LINES);
    tooSmall = LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS;
    // Curses would clear the screen on its first refresh (a read of a key
    // refreshes), only for the first frame to paint over it; on a terminal
    // without back-colour erase that is every cell in spaces. It is told the
    // screen is as its window, blank, so that it never draws: the first
    // frame draws the whole screen from nothing known. Curses writes nothing
    // of its own while its window is left untouched.
    clearok(curscr, FALSE);
    clearok(newscr, FALSE);
    clearok(stdscr, FALSE);
    wnoutrefresh(stdscr);
    doupdate();
    frames->forget();
}

RealTerminal::~RealTerminal() {
    restoreNormally();
}

void RealTerminal::setUpColours() {
    if (!has_colors() || start_color() == ERR) return;
    // Curses clears the screen (at start, on a resize) in light grey on
    // black, the PC's own default; the program's cells carry their colours.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
}

void RealTerminal::present(const ScreenCells& screen) {
    if (endingAsked) throw EndingSignal{endingAsked};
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
    frameBytes.clear();
    frames->write(wanted, frameBytes);
    send(frameBytes);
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
    ScreenCells screen;  // light grey on black, as the terminal is given back
    int length = std::min<int>(int(std::strlen(request)), std::min(COLS, SCREEN_COLUMNS));
    for (int column = 0; column < length; ++column)
        screen.cells[0][column].ch = uint8_t(request[column]);
    screen.cursorColumn = length + 1;
    // Curses clears the window at its new size and so holds nothing of its
    // own to draw when it next reads a key. What a shrunk window shows is not
    // trusted even so: the request is drawn on a screen cleared whole by the
    // frames, the margin past 80 x 25 too.
    handToCurses();
    werase(stdscr);
    wrefresh(stdscr);
    frames->forget();
    frames->setSize(std::min(COLS, SCREEN_COLUMNS), std::min(LINES, SCREEN_ROWS));
    std::string out;
    frames->write(screen, out);
    send(out);
    requestShown = true;
}

bool RealTerminal::resizePending() {
    if (!resizeSignalled) return false;
    resizeSignalled = 0;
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
    frames->cleared();
    if (hasWanted) draw();
}

void RealTerminal::waitForInput() {
    pollfd watched[3] = {
        {STDIN_FILENO, POLLIN, 0}, {resizePipe[0], POLLIN, 0}, {endingPipe[0], POLLIN, 0}};
    if (poll(watched, 3, -1) < 0) return;  // a signal came: look again
    if (endingAsked) return;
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
    if (endingAsked) throw EndingSignal{endingAsked};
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
            if (endingAsked) throw EndingSignal{endingAsked};
            continue;
        }
        std::string key = keyOf(kind, code);
        if (!key.empty()) return key;
    }
}

bool RealTerminal::escapeTyped() {
    if (endingAsked) return true;  // the job is given up, and the end follows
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

[[noreturn]] void endBySignal(int number) {
    restoreNormally();
    raiseUnhandled(number);
    _exit(128 + number);
}

}  // namespace tenpin
