// SPDX-License-Identifier: MIT
#include "platform/real_terminal.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tenpin {
namespace {

// Runs `steps` in a child process whose terminal is a pseudo-terminal of
// 80 x 25, and returns what the child wrote to it during each step (the
// last entry: what it wrote on its way out). `keys[i]` is typed before
// step i.
std::vector<std::string> runOnTerminal(const std::vector<std::function<void(RealTerminal&)>>& steps,
                                       const std::vector<std::string>& keys = {},
                                       const char* term = "xterm-256color",
                                       winsize size = {25, 80, 0, 0}) {
    int master;
    int toParent[2], toChild[2];
    if (pipe(toParent) < 0 || pipe(toChild) < 0) return {};
    pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
        setenv("TERM", term, 1);
        setenv("LANG", "C.UTF-8", 1);
        unsetenv("LC_ALL");
        char go;
        {
            RealTerminal terminal;
            if (write(toParent[1], "r", 1) != 1) _exit(2);
            for (auto& step : steps) {
                if (read(toChild[0], &go, 1) != 1) _exit(2);
                step(terminal);
                if (write(toParent[1], "s", 1) != 1) _exit(2);
            }
            if (read(toChild[0], &go, 1) != 1) _exit(2);
        }
        _exit(0);
    }
    std::vector<std::string> written(steps.size() + 1);
    fcntl(master, F_SETFL, O_NONBLOCK);
    auto drain = [&](std::string& into) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(master, buffer, sizeof buffer)) > 0) into.append(buffer, size_t(n));
    };
    // Keys go in only once the child's terminal is in raw mode.
    std::string start;
    for (;;) {
        pollfd watched[2] = {{master, POLLIN, 0}, {toParent[0], POLLIN, 0}};
        if (poll(watched, 2, 10000) <= 0) return {};
        drain(start);
        if (watched[1].revents & POLLIN) {
            char ready;
            if (read(toParent[0], &ready, 1) != 1) return {};
            break;
        }
    }
    for (size_t i = 0; i <= steps.size(); ++i) {
        if (i < keys.size() && !keys[i].empty() &&
            write(master, keys[i].data(), keys[i].size()) < 0)
            return {};
        if (write(toChild[1], "g", 1) != 1) return {};
        if (i == steps.size()) break;
        for (;;) {
            pollfd watched[2] = {{master, POLLIN, 0}, {toParent[0], POLLIN, 0}};
            if (poll(watched, 2, 10000) <= 0) return {};
            drain(written[i]);
            if (watched[1].revents & POLLIN) {
                char done;
                if (read(toParent[0], &done, 1) != 1) return {};
                drain(written[i]);
                break;
            }
        }
    }
    for (;;) {
        pollfd watched{master, POLLIN, 0};
        if (poll(&watched, 1, 10000) <= 0) break;
        size_t before = written.back().size();
        drain(written.back());
        if (written.back().size() == before) break;  // the child has gone: end of file
    }
    int status;
    waitpid(child, &status, 0);
    close(master);
    return written;
}

// A line of double-line characters drawn: written out, or one written and
// repeated (REP, where the terminal has it).
bool drawsDoubleLine(const std::string& written) {
    if (written.find("════") != std::string::npos) return true;
    size_t at = written.find("═\x1b[");
    if (at == std::string::npos) return false;
    size_t end = written.find_first_not_of("0123456789", at + 5);
    return end != std::string::npos && end > at + 5 && written[end] == 'b';
}

ScreenCells blankScreen() {
    ScreenCells s;
    for (auto& row : s.cells)
        for (Cell& c : row) c = Cell{' ', 15, 1, false};
    return s;
}

TEST(RealTerminalTest, DrawsOnlyWhatChanged) {
    ScreenCells first = blankScreen();
    for (int column = 0; column < 80; ++column) first.cells[0][column].ch = 205;  // ═
    first.cells[10][20].ch = 236;                                                 // ∞
    ScreenCells second = first;
    second.cells[12][40].ch = 'X';
    second.cursorRow = 13;
    second.cursorColumn = 42;

    auto written = runOnTerminal({
        [&](RealTerminal& t) { t.present(first); },
        [&](RealTerminal& t) { t.present(second); },
        [&](RealTerminal& t) { t.present(second); },
    });
    ASSERT_EQ(written.size(), 4u);
    EXPECT_TRUE(drawsDoubleLine(written[0])) << written[0];
    EXPECT_NE(written[0].find("∞"), std::string::npos);
    EXPECT_NE(written[1].find('X'), std::string::npos);
    EXPECT_LT(written[1].size(), 64u) << "one changed cell and the cursor: " << written[1];
    EXPECT_EQ(written[1].find("═"), std::string::npos);
    EXPECT_EQ(written[2], "") << "nothing changed";
    EXPECT_NE(written[3].find("\x1b[?1049l"), std::string::npos) << "the full screen is left";
}

// Descriptions of older terminals ask for delays ("$<2>" after a change of
// attributes); a delay is not a character, and printed it would shift the row.
TEST(RealTerminalTest, SendsNoPaddingOfTheTerminalsDescription) {
    ScreenCells s = blankScreen();
    s.cells[3][5] = Cell{'A', 14, 4, true};
    s.cells[3][6] = Cell{'B', 7, 0, false};
    s.cells[20][70].ch = 205;
    for (const char* term : {"vt100", "vt220", "xterm-256color"}) {
        auto written = runOnTerminal({[&](RealTerminal& t) { t.present(s); }}, {}, term);
        ASSERT_EQ(written.size(), 2u) << term;
        EXPECT_NE(written[0].find('A'), std::string::npos) << term;
        for (const std::string& w : written)
            EXPECT_EQ(w.find("$<"), std::string::npos) << term << ": " << w;
    }
}

// A window too small shows the request to enlarge it once; the screens
// presented meanwhile (the title screen presents many times) change nothing.
TEST(RealTerminalTest, TheRequestToEnlargeIsShownOnceForASize) {
    ScreenCells s = blankScreen();
    auto present = [&](RealTerminal& t) { t.present(s); };
    auto written = runOnTerminal({present, present, present}, {}, "xterm-256color", {20, 60, 0, 0});
    ASSERT_EQ(written.size(), 4u);
    EXPECT_NE(written[0].find("at least 80 x 25 (it is 60 x 20 now)"), std::string::npos)
        << written[0];
    EXPECT_EQ(written[1], "");
    EXPECT_EQ(written[2], "");
}

// Stopped and continued (Ctrl+Z at a job-control shell, then fg), the
// terminal shows what the shell left: the screen is drawn whole again.
TEST(RealTerminalTest, ContinuedAfterAStopTheScreenIsDrawnWhole) {
    ScreenCells s = blankScreen();
    for (int column = 0; column < 80; ++column) s.cells[0][column].ch = 205;  // ═
    s.cells[12][40].ch = 'X';
    auto written = runOnTerminal({
        [&](RealTerminal& t) { t.present(s); },
        [&](RealTerminal& t) { t.present(s); },
        [&](RealTerminal& t) {
            kill(getpid(), SIGCONT);
            t.present(s);
        },
    });
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[1], "") << "nothing changed";
    EXPECT_TRUE(drawsDoubleLine(written[2])) << written[2];
    EXPECT_NE(written[2].find('X'), std::string::npos) << written[2];
}

struct TypedCase {
    const char* what;
    std::string typed;
    std::string shown;  // the codes of the key read, in hex
};
const TypedCase TYPED[] = {
    {"letter", "a", "61"},
    {"e acute", "\xc3\xa9", "82"},
    {"euro sign dropped",
     "\xe2\x82\xac"
     "a",
     "61"},
    {"up", "\x1b[A", "0048"},
    {"up in keypad mode", "\x1bOA", "0048"},
    {"home", "\x1b[1~", "0047"},
    {"home of another terminal", "\x1b[H", "0047"},
    {"page down", "\x1b[6~", "0051"},
    {"delete", "\x1b[3~", "0053"},
    {"F1", "\x1bOP", "003B"},
    {"F10", "\x1b[21~", "0044"},
    {"F12", "\x1b[24~", "0086"},
    {"backspace", "\x7f", "08"},
    {"ctrl H", "\x08", "08"},
    {"carriage return", "\r", "0D"},
    {"line feed", "\n", "0D"},
    {"ctrl C", "\x03", "03"},
    {"escape alone", "\x1b", "1B"},
};

// The child reads one key and shows its codes on the first row.
TEST(RealTerminalTest, ReadsKeysInTheProgramsForm) {
    auto showKey = [](RealTerminal& t) {
        ScreenCells s = blankScreen();
        const char* hex = "0123456789ABCDEF";
        int column = 0;
        s.cells[0][column++].ch = '[';
        for (char c : t.readKey()) {
            s.cells[0][column++].ch = uint8_t(hex[uint8_t(c) >> 4]);
            s.cells[0][column++].ch = uint8_t(hex[uint8_t(c) & 15]);
        }
        s.cells[0][column++].ch = ']';
        t.present(s);
    };
    for (const TypedCase& c : TYPED) {
        auto written = runOnTerminal({showKey}, {c.typed});
        ASSERT_EQ(written.size(), 2u) << c.what;
        EXPECT_NE(written[0].find("[" + c.shown + "]"), std::string::npos) << c.what;
    }
}

}  // namespace
}  // namespace tenpin
