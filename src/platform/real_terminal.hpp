// SPDX-License-Identifier: MIT
// The real terminal: keys and the terminal's description through ncursesw,
// the 80 x 25 cells written by a FrameWriter of our own, the bell, and the
// terminal given back as it was on every way out.
#pragma once

#include <array>
#include <cwchar>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/frame_writer.hpp"
#include "platform/ports.hpp"

namespace tenpin {

// The program cannot run here: the reason, in one line.
struct TerminalUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether SIGTERM, SIGHUP, SIGINT or SIGQUIT has asked the full-screen
// program to end (a wait elsewhere gives up then).
bool endingWasAsked();

class RealTerminal : public Terminal {
   public:
    // Takes over the terminal. Throws TerminalUnavailable when standard input
    // or output is not a terminal, or the terminal type is unknown. From here
    // on the end of the program and a crash give the terminal back as it
    // was; SIGTERM, SIGHUP, SIGINT and SIGQUIT make the next present or
    // readKey throw EndingSignal (the program ends by itself then, or ten
    // seconds later in any case).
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
    bool escapeTyped() override;

   private:
    void setUpColours();
    // Brings the terminal up to `wanted`.
    void draw();
    void send(const std::string& bytes);
    // Before curses draws on the terminal itself: the pen back to normal,
    // and the next frame drawn whole.
    void handToCurses();
    void showEnlargeRequest();
    // True (once) after the window's size has changed.
    bool resizePending();
    // Takes the window's new size and draws everything again.
    void resize();
    // Blocks until a key or a change of size comes in.
    void waitForInput();
    // The program's key for what curses read; empty for one it does not know.
    std::string keyOf(int kind, wint_t code) const;

    bool tooSmall = false;
    bool requestShown = false;  // the request to enlarge, for the size at hand

    std::unique_ptr<FrameWriter> frames;
    ScreenCells wanted;  // the program's screen as last presented
    std::string frameBytes;  // the bytes of the last frame, the buffer kept
    bool hasWanted = false;
    std::deque<std::string> typedAhead;  // keys read while looking for Escape
};

// Ends the program as `number` (SIGHUP, SIGTERM, SIGINT or SIGQUIT) would have, once it has
// written what was unsaved: the terminal given back, the same exit status.
[[noreturn]] void endBySignal(int number);

}  // namespace tenpin
