// The real terminal through ncursesw: the program's 80 x 25 cells, its keys,
// the bell, and the terminal given back as it was on every way out.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/ports.hpp"

namespace tenpin {

// The program cannot run here: the reason, in one line.
struct TerminalUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RealTerminal : public Terminal {
   public:
    // Takes over the terminal. Throws TerminalUnavailable when standard input
    // or output is not a terminal, or the terminal type is unknown. From here
    // on the end of the program, a signal that ends it (SIGINT, SIGTERM,
    // SIGHUP, SIGQUIT) and a crash give the terminal back as it was.
    RealTerminal();
    ~RealTerminal() override;
    RealTerminal(const RealTerminal&) = delete;
    RealTerminal& operator=(const RealTerminal&) = delete;

    // Draws the cells that changed since the last call and puts the cursor
    // where the screen has it. A window below 80 x 25 shows a request to
    // enlarge it instead, until it is large enough.
    void present(const ScreenCells& screen) override;
    // Waits (without using the processor) for a key the program knows.
    std::string readKey() override;
    void bell() override;

   private:
    enum class ColourMode { none, eight, sixteen };

    void setUpColours();
    void setUpGlyphs();
    short pairOf(int fore, int back) const;
    void drawCell(int row, int column, const Cell& cell);
    // Brings the terminal up to `wanted`.
    void draw();
    void showEnlargeRequest();
    // True (once) after the window's size has changed.
    bool resizePending();
    // Takes the window's new size and draws everything again.
    void resize();
    // Blocks until a key or a change of size comes in.
    void waitForInput();

    ColourMode colourMode = ColourMode::none;
    int pairCount = 0;
    bool blinks = false;
    bool tooSmall = false;

    // Per code page 437 byte: the character to draw with the wide calls, or 0
    // when the locale cannot show it and `narrowGlyph` stands in.
    wchar_t wideGlyph[256] = {};
    unsigned long narrowGlyph[256] = {};

    ScreenCells wanted;  // the program's screen as last presented
    ScreenCells shown;   // what the terminal shows of it
    bool hasWanted = false;
    bool shownValid = false;
};

}  // namespace tenpin
