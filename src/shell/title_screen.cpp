// SPDX-License-Identifier: MIT
#include "shell/title_screen.hpp"

namespace tenpin {

namespace {

// The banner's block letters: "TEN" left of the pins, "PIN" right of them.
// '#' is a full block; each line is 77 columns, from column 2.
const char* const BANNER[7] = {
    "    ######  ######  ##  ##                             #####   ######  ##  ##",
    "      ##    ##      ### ##                             ##  ##    ##    ### ##",
    "      ##    ##      ######                             ##  ##    ##    ######",
    "      ##    #####   ## ###                             #####     ##    ## ###",
    "      ##    ##      ##  ##                             ##        ##    ##  ##",
    "      ##    ##      ##  ##                             ##        ##    ##  ##",
    "      ##    ######  ##  ##                             ##      ######  ##  ##",
};

struct PinCell {
    int row, column;
};
const PinCell PINS[] = {{10, 40}, {10, 42}, {10, 44}, {10, 46}, {11, 41},
                        {11, 43}, {11, 45}, {12, 42}, {12, 44}, {13, 43}};

}  // namespace

void showTitleScreen(Program& p) {
    setColours(p, 10, 0);
    clearScreen(p);
    drawBox(p, Box{1, 1, 23, 80});
    drawSeparator(p, 6);
    drawSeparator(p, 19);

    setColours(p, 15, 1);
    const char* titles[] = {"T E N P I N", "League records for the bowling secretary",
                            "Averages  -  Handicaps  -  Standings  -  High games",
                            "Every week of the season, on screen and on paper"};
    for (int i = 0; i < 4; ++i) {
        showMessageAt(p, 2 + i, titles[i]);
    }
    setColours(p, 15, 4);
    writeAt(p, 7, 39, "VERSION 1");

    setColours(p, 14, 0);
    for (int i = 0; i < 7; ++i) {
        std::string line = BANNER[i];
        line.resize(77, ' ');
        for (char& c : line) c = c == '#' ? char(219) : ' ';
        writeAt(p, 9 + i, 2, line);
    }
    for (const PinCell& pin : PINS) writeAt(p, pin.row, pin.column, std::string(1, char(236)));

    // Held for a little over 15 seconds; the clock turning to 0 at midnight
    // ends it. Shown again before every pause, so that a window resized
    // meanwhile shows the title (or the request to enlarge it) at once.
    present(p);
    float start = p.clock.secondsSinceMidnight();
    for (;;) {
        float now = p.clock.secondsSinceMidnight();
        if (now == 0 || now - 15 > start) break;
        present(p);
        p.clock.sleepBriefly();
    }
}

}  // namespace tenpin
