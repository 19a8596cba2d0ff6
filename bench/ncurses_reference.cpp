// SPDX-License-Identifier: MIT
// The reference for tenpin's frame writer: a plain ncurses program that
// replays the frames of the benchmark's journey on an xterm-256color of
// 80 x 25, drawing only the cells that changed before each refresh, as a
// curses program would. Prints, for each frame, what curses sent for it in hex.
//
// Usage: tenpin_ncurses_reference FRAMES   (the file of `tenpin_frames record`)
#include <curses.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.hpp"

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
    if (argc != 2) {
        std::fprintf(stderr, "usage: tenpin_ncurses_reference FRAMES\n");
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
    if (!out || !in || newterm("xterm-256color", out, in) == nullptr) {
        std::fprintf(stderr, "tenpin_ncurses_reference: no xterm-256color\n");
        return 1;
    }
    raw();
    noecho();
    nonl();
    start_color();
    // The screen as tenpin finds it: cleared in light grey on black.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (short fore = 0; fore < 16; ++fore)
        for (short back = 0; back < 8; ++back)
            init_pair(short(1 + fore * 8 + back), short(CURSES_COLOUR[fore & 7] + (fore & 8)),
                      CURSES_COLOUR[back]);
    refresh();  // the first clear, before any frame
    fflush(out);
    struct stat st {};
    fstat(fileno(out), &st);
    long sent = long(st.st_size);

    std::string line, previous;
    while (std::getline(frames, line)) {
        std::vector<std::string> f = split(line);
        if (f.size() < 5 || f[0] != "F") continue;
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
                attr_t attrs = (pen & 128) ? A_BLINK : A_NORMAL;
                setcchar(&cell, wide, attrs, short(1 + (pen & 15) * 8 + (pen >> 4 & 7)), nullptr);
                mvadd_wch(row, column, &cell);
            }
        }
        move(std::atoi(f[2].c_str()) - 1, std::atoi(f[3].c_str()) - 1);
        refresh();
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
        previous = cells;
    }
    endwin();
    return 0;
}
