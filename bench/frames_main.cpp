// SPDX-License-Identifier: MIT
// The frames of the benchmark journey and what tenpin's frame writer sends
// for them on a terminal type (xterm-256color unless named) in a UTF-8 locale.
//
// Usage: tenpin_frames record OUT [TYPE]  the frames file (read by
//                                    ncurses_reference and floor.py)
//        tenpin_frames cost REPEATS  writes the full-screen changes between the
//                                    main menu and the high-game screen REPEATS
//                                    times each (for callgrind)
//        tenpin_frames week-keys     the keys of the benchmark's whole week, one
//                                    a line in hex
//
// The frames file, one record a line, fields split by tabs:
//   T  the terminal type, and what its description offers the floor, as JSON
//   G  256 glyphs: the UTF-8 each code page 437 byte is sent as, in hex, by commas
//   P  256 pens: the bytes that set each pen (`penIndex`) from the normal one, in hex
//   F  kind, cursor row, cursor column (from 1), the 2000 cells (two hex digits
//      of the byte, two of `penIndex`), the writer's bytes in hex
// The writer starts as the program does: nothing known of the screen.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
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

TerminalDescription describe(const std::string& type) {
    std::setlocale(LC_ALL, "C.UTF-8");
    auto d = describeTerminal(type, true);
    if (!d) {
        std::fprintf(stderr, "tenpin_frames: terminfo has no %s\n", type.c_str());
        std::exit(1);
    }
    return *d;
}

// The lengths of a counted sequence for 1 to 80, as JSON (null: none).
std::string lengths(const std::function<std::string(int)>& counted) {
    if (!counted) return "null";
    std::string out = "[0";
    for (int n = 1; n <= SCREEN_COLUMNS; ++n) out += "," + std::to_string(counted(n).size());
    return out + "]";
}

std::string length(const std::string& sequence) {
    return sequence.empty() ? "null" : std::to_string(sequence.size());
}

// What the floor may use: the erasing sequences (where they leave the pen's
// background, or on a terminal without colours), and the repeat.
std::string offers(const TerminalDescription& d) {
    const TerminalStrings& t = d.strings;
    return "{\"colours\":" + std::string(d.colours ? "true" : "false") +
           ",\"rep\":" + lengths(t.repeatLast) + ",\"ech\":" + lengths(t.eraseCharacters) +
           ",\"el\":" + length(t.clearToLineEnd) + ",\"el1\":" + length(t.clearToLineStart) +
           ",\"ed\":" + length(t.clearToScreenEnd) + "}";
}

FrameWriter writerFor(const TerminalDescription& d) {
    return FrameWriter(d.strings, d.glyphs, d.pens);
}

int record(const char* path, const std::string& type) {
    TerminalDescription d = describe(type);
    std::vector<bench::RecordedFrame> frames = bench::recordJourney();
    std::ofstream out(path, std::ios::binary);
    out << "T\t" << type << "\t" << offers(d) << "\n";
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
    w.forget();  // as the program starts: curses draws nothing first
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
    TerminalDescription d = describe("xterm-256color");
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
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "record") == 0)
        return record(argv[2], argc == 4 ? argv[3] : "xterm-256color");
    if (argc == 3 && std::strcmp(argv[1], "cost") == 0) return cost(std::atoi(argv[2]));
    if (argc == 2 && std::strcmp(argv[1], "week-keys") == 0) return weekKeys();
    std::fprintf(stderr, "usage: tenpin_frames record OUT [TYPE] | cost REPEATS | week-keys\n");
    return 2;
}
