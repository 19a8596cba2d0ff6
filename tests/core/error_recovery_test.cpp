// SPDX-License-Identifier: MIT
#include "core/error_recovery.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::jumpOf;
using test::screenRow;
using test::TestProgram;
using test::textAt;

// One error number, the key pressed at its screen, and where the program must then go on.
struct ScreenCase {
    int number;
    int row;
    // Only part of the row: the test searches for it, leaving the exact column to the layout test
    // below.
    std::string text;
    std::string k;
    Place place;
};

TEST(ErrorRecovery, NamedErrorsShowTheirScreenAndGoOn) {
    // Error 76 stands here twice because its screen offers a choice: ESCAPE gives up to the files
    // menu, while another key goes back to changing the directory.
    const ScreenCase cases[] = {
        {24, 13, "Printer not online", "x", Place::mainMenu},
        {61, 13, "Disk is full", "x", Place::mainMenu},
        {64, 14, "Alpha numeric only", "x", Place::saveWeek},
        {72, 13, "Disk midea error", "x", Place::mainMenu},
        {76, 11, "Path Not Found", key::ESCAPE, Place::filesMenu},
        {76, 11, "Path Not Found", "x", Place::changeDirectory},
        {7, 10, "Not enough memory to run this program,", "x", Place::endProgram},
    };
    for (const auto& c : cases) {
        TestProgram t;
        userColours(t.p);
        clearScreen(t.p);
        // Queued before the error is raised, because the handler reads a key before it leaves its
        // screen.
        t.terminal.keys({c.k});
        EXPECT_EQ(jumpOf([&] { raiseError(t.p, c.number); }), c.place) << c.number;
        EXPECT_NE(screenRow(t.p, c.row).find(c.text), std::string::npos) << c.number;
        // The general handler must be in force after the jump, so that the next error is met in
        // the usual way.
        EXPECT_EQ(t.p.errorHandler, ErrorHandler::general);
    }
}

// A text and the cell where it starts, rows and columns counted from 1.
struct Placed {
    int row, column;
    std::string text;
};

// Screen cells of a UTF-8 text: one per character.
int cellsOf(const std::string& text) {
    int cells = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted. The corner "╔" is three
    // bytes, of which only the first counts, so it is one cell.
    for (unsigned char c : text) cells += (c & 0xC0) != 0x80;
    return cells;
}

// The same number can have different screens under different handlers, so each case names the
// handler in force when the error is raised.
struct LayoutCase {
    int number;
    ErrorHandler handler;
    std::vector<Placed> shown;  // box corners and texts
    bool clears;                // false: drawn over the screen as it was
};

TEST(ErrorRecovery, EveryScreenStandsWhereItsBoxAndTextsBelong) {
    // The top left and bottom right corners together fix a box: for error 7, rows 9 to 15 and
    // columns 20 to 59. Error 76 draws two boxes, hence its four corners.
    const LayoutCase cases[] = {
        {7,
         ErrorHandler::general,
         {{9, 20, "╔"},
          {15, 59, "╝"},
          {10, 21, "Not enough memory to run this program,"},
          {11, 24, " Maybe if you remove some memory"},
          {12, 31, "Resident programs."},
          {14, 23, "Press any key to return to system."}},
         true},
        {53,
         ErrorHandler::command,
         {{10, 5, "╔"},
          {14, 74, "╝"},
          {11, 14, "You must have COMMAND.COM available to this program."},
          {12, 10, "Copy COMMAND.COM to this disk if you do not have a hard disk."},
          {13, 23, "Press any key to return to system."}},
         true},
        {24,
         ErrorHandler::general,
         {{12, 25, "╔"},
          {15, 54, "╝"},
          {13, 30, "Printer not online"},
          {14, 30, "Press any key to retry"}},
         false},
        {61,
         ErrorHandler::general,
         {{12, 25, "╔"},
          {15, 54, "╝"},
          {13, 34, "Disk is full"},
          {14, 29, "Replace disk and retry"}},
         false},
        {64,
         ErrorHandler::general,
         {{12, 25, "╔"}, {15, 54, "╝"}, {13, 34, "Bad filename"}, {14, 31, "Alpha numeric only"}},
         false},
        {72,
         ErrorHandler::general,
         {{12, 25, "╔"},
          {15, 54, "╝"},
          {13, 32, "Disk midea error"},
          {14, 29, "Replace disk and retry"}},
         false},
        {76,
         ErrorHandler::general,
         {{10, 30, "╔"},
          {12, 49, "╝"},
          {11, 33, "Path Not Found"},
          {22, 25, "╔"},
          {25, 54, "╝"},
          {23, 30, "Press <ESC> to abort"},
          {24, 29, "Press any key to retry"}},
         true},
    };
    for (const LayoutCase& c : cases) {
        TestProgram t;
        // Row 1 lies outside every box, the topmost starting at row 9, so this text disappears
        // only if the handler clears the screen.
        writeAt(t.p, 1, 1, "What was on the screen");
        t.p.errorHandler = c.handler;
        t.terminal.keys({"x"});
        // The place jumped to is not looked at here; this test is about what is left on the
        // screen.
        jumpOf([&] { raiseError(t.p, c.number); });
        for (const Placed& at : c.shown)
            EXPECT_EQ(textAt(t.p, at.row, at.column, cellsOf(at.text)), at.text)
                << c.number << " at " << at.row << "," << at.column;
        EXPECT_EQ(screenRow(t.p, 1), c.clears ? "" : "What was on the screen") << c.number;
    }
}

TEST(ErrorRecovery, PrinterErrorStopsTheEcho) {
    TestProgram t;
    t.p.printerEcho = 1;
    t.terminal.keys({"x"});
    jumpOf([&] { raiseError(t.p, 24); });
    EXPECT_EQ(t.p.printerEcho, 0);
    EXPECT_EQ(textAt(t.p, 13, 30, 18), "Printer not online");
    EXPECT_EQ(textAt(t.p, 14, 30, 22), "Press any key to retry");
}

TEST(ErrorRecovery, UnexpectedErrorTextAndChoices) {
    // A key that is none of the choices, such as "x", ends the program just as "3" does.
    for (auto [k, place] :
         {std::pair{"2", Place::mainMenu}, {"3", Place::endProgram}, {"x", Place::endProgram}}) {
        SCOPED_TRACE(k);
        TestProgram t;
        clearScreen(t.p);
        // The message starts at the cursor, so this fixes the rows checked below: the error on row
        // 3 and the options on row 6.
        locate(t.p, 3, 1);
        t.terminal.keys({k});
        // Error 53 has a screen of its own only under the command handler. Under the general one,
        // in force here, it is an unexpected error.
        EXPECT_EQ(jumpOf([&] { raiseError(t.p, 53); }), place);
        EXPECT_EQ(screenRow(t.p, 3),
                  "An unknown error has occured in line  0 It is error number  53");
        EXPECT_EQ(
            screenRow(t.p, 6),
            "Options available now, 1...Try to continue 2... goto main menu 3... END program");
        // Ending here leaves the text for the user to note.
        EXPECT_EQ(t.p.leaveScreenOnEnd, place == Place::endProgram);
    }
    TestProgram t;
    t.terminal.keys({"1"});
    // Choice 1 makes no jump, so the call needs no jumpOf() around it. handlingError must be down
    // again by then, or the next error would count as one raised during a handler and end the
    // program.
    raiseError(t.p, 9);  // returns: the program goes on
    EXPECT_FALSE(t.p.leaveScreenOnEnd);
    EXPECT_EQ(t.p.errorHandler, ErrorHandler::general);
    EXPECT_FALSE(t.p.handlingError);
}

TEST(ErrorRecovery, TheUnexpectedErrorIsWrittenOnFromWhereTheCursorStands) {
    TestProgram t;
    writeAt(t.p, 13, 1, "What was on row 13");
    // The 18 characters already there and 23 blanks fill columns 1 to 41. The first 36 characters
    // of the message then reach column 77, and the number, which no longer fits, goes on to row
    // 14.
    locate(t.p, 13, 42);  // behind the day of "Data  from"
    t.terminal.keys({"1"});
    raiseError(t.p, 62);
    EXPECT_EQ(screenRow(t.p, 13),
              "What was on row 13" + std::string(23, ' ') + "An unknown error has occured in line");
    EXPECT_EQ(screenRow(t.p, 14), " 0 It is error number  62");
    EXPECT_EQ(screenRow(t.p, 15), "Please make a note of this error and as much information as");
    // The wrapped line pushes everything one row down: the options land on row 17, and the cursor
    // waits at the start of the row below.
    EXPECT_EQ(t.p.model.cursorRow, 18);
    EXPECT_EQ(t.p.model.cursorColumn, 1);
}

TEST(ErrorRecovery, AnErrorWhileAHandlersScreenIsShownEndsTheProgram) {
    // One of each kind of screen: the unexpected error, a box drawn over the screen, and the
    // cleared screen with two boxes.
    for (int first : {53, 61, 76}) {
        TestProgram t;
        t.terminal.onRead = [&] {
            t.terminal.onRead = nullptr;
            raiseError(t.p, 24);
        };
        // At the unexpected error's screen this key would mean going on, so an end of the program
        // shows that the second error decides, not the key.
        t.terminal.keys({"1"});
        EXPECT_EQ(jumpOf([&] { raiseError(t.p, first); }), Place::endProgram) << first;
        // The second error gets no screen of its own, although 24 normally has one.
        EXPECT_EQ(test::screenText(t.p).find("Printer not online"), std::string::npos) << first;
        EXPECT_FALSE(t.p.handlingError) << first;
        // The next failure is handled as usual.
        t.terminal.keys({"x"});
        // Shows that handlingError was really reset: left standing, it would make this error end
        // the program too, instead of leading to the main menu.
        EXPECT_EQ(jumpOf([&] { raiseError(t.p, 72); }), Place::mainMenu) << first;
        EXPECT_EQ(textAt(t.p, 13, 32, 16), "Disk midea error") << first;
    }
}

TEST(ErrorRecovery, CommandHandlerEndsTheProgram) {
    TestProgram t;
    t.p.errorHandler = ErrorHandler::command;
    t.terminal.keys({"x"});
    // Any key ends the program here; there is no choice of going on as under the general handler.
    EXPECT_EQ(jumpOf([&] { raiseError(t.p, 53); }), Place::endProgram);
    EXPECT_EQ(textAt(t.p, 11, 14, 52), "You must have COMMAND.COM available to this program.");
}

TEST(ErrorRecovery, OverflowIntoAnIntegerIsError6) {
    TestProgram t;
    // In range, so no error is raised and no key needs to be waiting.
    EXPECT_EQ(storeInt16(t.p, 12.5), 12);
    t.terminal.keys({"1"});
    // 40000 is above 32767, the largest 16-bit integer. Key "1" lets the program go on, so
    // raiseError() returns and the stored value is 0, not a wrapped number such as -25536.
    EXPECT_EQ(storeInt16(t.p, 40000), 0);
    EXPECT_NE(test::screenText(t.p).find("It is error number  6"), std::string::npos);
}

}  // namespace
}  // namespace tenpin
