// SPDX-License-Identifier: MIT
// The reference for tenpin's frame writer: a plain ncurses program that
// replays the frames of the benchmark's journey on a terminal of 80 x 25
// (xterm-256color unless named), drawing only the cells that changed before
// each refresh, as a curses program would. Prints, for each frame, what curses
// sent for it in hex; the first frame's bytes hold all that curses sent
// before it, its clearing of the screen included, as a curses program's
// start-up does.
//
// Usage: tenpin_ncurses_reference FRAMES [TYPE]   (FRAMES: of `tenpin_frames record`)
//        tenpin_ncurses_reference --cost REPEATS FRAMES   the full-screen changes
//                          between the main menu and the high-game screen
//                          REPEATS times each (for callgrind)
#include <curses.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/terminal_description.hpp"

namespace {

using namespace tenpin;

// PC colour numbers (blue 1, red 4) in curses' order (red 1, blue 4).
const short CURSES_COLOUR[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

int hexDigit(char c) {
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

}  // namespace

int main(int argc, char** argv) {
    // --cost REPEATS: the full-screen changes only, for callgrind.
    int repeats = 0;
    if (argc >= 3 && std::strcmp(argv[1], "--cost") == 0) {
        repeats = std::atoi(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: tenpin_ncurses_reference [--cost REPEATS] FRAMES [TYPE]\n");
        return 2;
    }
    std::ifstream frames(argv[1]);
    if (!frames) {
        std::fprintf(stderr, "tenpin_ncurses_reference: cannot read %s\n", argv[1]);
        return 1;
    }
    std::setlocale(LC_ALL, "C.UTF-8");
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    FILE* out = std::tmpfile();
    FILE* in = std::fopen("/dev/null", "r");
    const char* type = argc == 3 ? argv[2] : "xterm-256color";
    if (!out || !in || newterm(type, out, in) == nullptr) {
        std::fprintf(stderr, "tenpin_ncurses_reference: no %s\n", type);
        return 1;
    }
    raw();
    noecho();
    nonl();
    start_color();
    // The screen as tenpin finds it: cleared in light grey on black.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    // Each of the program's colours as tenpin shows it on this terminal:
    // its pen's colours (bright ones bold where the terminal has 8), bold,
    // blink and reverse where it has none.
    std::setlocale(LC_ALL, "C.UTF-8");
    std::optional<TerminalDescription> described = describeTerminal(type, true);
    if (!described) return 1;
    const PenTable& pens = described->pens;
    // A colour pair for each pair of colours the pens use, pair 0 for the
    // default (light grey on black): an 8-colour terminal has 64 pairs.
    short pairOf[128] = {};
    std::map<std::pair<short, short>, short> pairs;
    for (size_t index = 0; index < 128 && COLORS > 0; ++index) {
        const Pen& pen = pens[index];
        short f = pen.fore < 0 ? COLOR_WHITE : short(CURSES_COLOUR[pen.fore & 7] + (pen.fore & 8));
        short b = pen.back < 0 ? COLOR_BLACK : CURSES_COLOUR[pen.back & 7];
        if (f == COLOR_WHITE && b == COLOR_BLACK) continue;
        auto [at, added] = pairs.try_emplace({f, b}, short(pairs.size() + 1));
        if (added) init_pair(at->second, f, b);
        pairOf[index] = at->second;
    }
    // What curses sends as it starts (its modes, at the first refresh) is
    // not a frame's: sent here, on a refresh told to clear nothing. The
    // clear a curses program starts with is the first frame's.
    clearok(curscr, FALSE);
    clearok(newscr, FALSE);
    clearok(stdscr, FALSE);
    wnoutrefresh(stdscr);
    doupdate();
    clearok(curscr, TRUE);
    fflush(out);
    struct stat st {};
    fstat(fileno(out), &st);
    long sent = long(st.st_size);

    // The cells of `cells` that differ from `previous` put into curses'
    // window, and the window refreshed: what a curses program does for a frame.
    auto draw = [&](const std::vector<std::string>& f, const std::string& previous) {
        const std::string& cells = f[4];
        for (int row = 0; row < 25; ++row) {
            for (int column = 0; column < 80; ++column) {
                size_t at = size_t(4 * (row * 80 + column));
                if (!previous.empty() && cells.compare(at, 4, previous, at, 4) == 0) continue;
                int ch = hexDigit(cells[at]) * 16 + hexDigit(cells[at + 1]);
                int pen = hexDigit(cells[at + 2]) * 16 + hexDigit(cells[at + 3]);
                wchar_t wide[2] = {wchar_t(cp437ToUnicode(uint8_t(ch))), 0};
                if (wide[0] < 32) wide[0] = ' ';
                cchar_t cell;
                const Pen& shown = pens[size_t(pen)];
                attr_t attrs = (shown.blink ? A_BLINK : A_NORMAL) | (shown.bold ? A_BOLD : A_NORMAL) |
                               (shown.reverse ? A_REVERSE : A_NORMAL);
                setcchar(&cell, wide, attrs, pairOf[pen & 127], nullptr);
                mvadd_wch(row, column, &cell);
            }
        }
        move(std::atoi(f[2].c_str()) - 1, std::atoi(f[3].c_str()) - 1);
        refresh();
    };

    std::vector<std::vector<std::string>> all;
    for (std::string line; std::getline(frames, line);) {
        std::vector<std::string> f = split(line);
        if (f.size() >= 5 && f[0] == "F") all.push_back(std::move(f));
    }
    if (repeats > 0) {
        // The full-screen changes between the main menu and the high-game
        // screen, REPEATS times each, as `tenpin_frames cost` writes them.
        const std::vector<std::string>* menu = nullptr;
        const std::vector<std::string>* highGames = nullptr;
        for (const auto& f : all) {
            if (f[1] == "main menu to high games") highGames = &f;
            if (f[1] == "high games to main menu") menu = &f;
        }
        if (!menu || !highGames) return 1;
        draw(*menu, "");
        for (int i = 0; i < repeats; ++i) {
            draw(*highGames, (*menu)[4]);
            draw(*menu, (*highGames)[4]);
        }
        endwin();
        return 0;
    }

    std::string previous;
    for (const auto& f : all) {
        draw(f, previous);
        fflush(out);
        fstat(fileno(out), &st);
        std::string bytes(size_t(st.st_size - sent), '\0');
        if (pread(fileno(out), bytes.data(), bytes.size(), sent) != ssize_t(bytes.size())) return 1;
        sent = long(st.st_size);
        static const char* const DIGITS = "0123456789abcdef";
        std::string text;
        for (unsigned char b : bytes) {
            text += DIGITS[b >> 4];
            text += DIGITS[b & 15];
        }
        std::printf("%s\n", text.c_str());
        previous = f[4];
    }
    endwin();
    return 0;
}
