// SPDX-License-Identifier: MIT
// The frames of the benchmark journey and what tenpin's frame writer sends
// for them on an xterm-256color in a UTF-8 locale.
//
// Usage: tenpin_frames record OUT    the frames file (read by ncurses_reference
//                                    and floor.py)
//        tenpin_frames cost REPEATS  writes the full-screen changes between the
//                                    main menu and the high-game screen REPEATS
//                                    times each (for callgrind)
//        tenpin_frames week-keys     the keys of the benchmark's whole week, one
//                                    a line in hex
//
// The frames file, one record a line, fields split by tabs:
//   G  256 glyphs: the UTF-8 each code page 437 byte is sent as, in hex, by commas
//   P  256 pens: the bytes that set each pen (`penIndex`) from the normal one, in hex
//   F  kind, cursor row, cursor column (from 1), the 2000 cells (two hex digits
//      of the byte, two of `penIndex`), the writer's bytes in hex
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/frame_journey.hpp"
#include "bench/largest_league.hpp"
#include "platform/frame_writer.hpp"
#include "platform/terminal_description.hpp"
#include "scoring/averages.hpp"
#include "support/fakes.hpp"

namespace {

using namespace tenpin;

std::string hex(const std::string& bytes) {
    static const char* const DIGITS = "0123456789abcdef";
    std::string out;
    out.reserve(2 * bytes.size());
    for (unsigned char b : bytes) {
        out += DIGITS[b >> 4];
        out += DIGITS[b & 15];
    }
    return out;
}

TerminalDescription xterm() {
    std::setlocale(LC_ALL, "C.UTF-8");
    auto d = describeTerminal("xterm-256color", true);
    if (!d) {
        std::fprintf(stderr, "tenpin_frames: terminfo has no xterm-256color\n");
        std::exit(1);
    }
    return *d;
}

FrameWriter writerFor(const TerminalDescription& d) {
    return FrameWriter(d.strings, d.glyphs, d.pens);
}

// The screen as the terminal shows it once cleared: blank, light grey on black.
void startCleared(FrameWriter& w) {
    w.cleared();
}

int record(const char* path) {
    TerminalDescription d = xterm();
    std::vector<bench::RecordedFrame> frames = bench::recordJourney();
    std::ofstream out(path, std::ios::binary);
    out << "G";
    for (size_t i = 0; i < 256; ++i) out << (i ? "," : "\t") << hex(d.glyphs[i].bytes);
    out << "\nP";
    for (size_t i = 0; i < 256; ++i) {
        const Pen& pen = d.pens[i];
        std::string set;
        if (pen.bold) set += d.strings.bold;
        if (pen.blink) set += d.strings.blink;
        if (pen.reverse) set += d.strings.reverse;
        if (pen.fore >= 0) set += d.strings.fore[size_t(pen.fore)];
        if (pen.back >= 0) set += d.strings.back[size_t(pen.back)];
        out << (i ? "," : "\t") << hex(set);
    }
    out << "\n";
    FrameWriter w = writerFor(d);
    startCleared(w);
    for (const bench::RecordedFrame& f : frames) {
        std::string cells;
        cells.reserve(4 * SCREEN_ROWS * SCREEN_COLUMNS);
        for (const auto& row : f.screen.cells)
            for (const Cell& c : row) cells += hex(std::string{char(c.ch), char(penIndex(c))});
        std::string bytes;
        w.write(f.screen, bytes);
        out << "F\t" << f.kind << "\t" << f.screen.cursorRow << "\t" << f.screen.cursorColumn
            << "\t" << cells << "\t" << hex(bytes) << "\n";
    }
    return out ? 0 : 1;
}

int cost(int repeats) {
    TerminalDescription d = xterm();
    std::vector<bench::RecordedFrame> frames = bench::recordJourney();
    const ScreenCells* menu = nullptr;
    const ScreenCells* highGames = nullptr;
    for (const bench::RecordedFrame& f : frames) {
        if (f.kind == "main menu to high games") highGames = &f.screen;
        if (f.kind == "high games to main menu") menu = &f.screen;
    }
    if (!menu || !highGames) return 1;
    FrameWriter w = writerFor(d);
    std::string out;
    w.write(*menu, out);
    size_t sent = 0;
    for (int i = 0; i < repeats; ++i) {
        out.clear();
        w.write(*highGames, out);
        w.write(*menu, out);
        sent += out.size();
    }
    std::printf("%zu\n", sent);
    return 0;
}

int weekKeys() {
    test::TestProgram t;
    t.p.league = bench::largestLeague();
    refreshAveragesAndHandicaps(t.p);
    for (const std::string& key : bench::weekKeys(t.p.league, 1)) std::printf("%s\n", hex(key).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "record") == 0) return record(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "cost") == 0) return cost(std::atoi(argv[2]));
    if (argc == 2 && std::strcmp(argv[1], "week-keys") == 0) return weekKeys();
    std::fprintf(stderr, "usage: tenpin_frames record OUT | cost REPEATS | week-keys\n");
    return 2;
}
