// SPDX-License-Identifier: MIT
#include "reports/printer_output.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "reports/handicap_sheet.hpp"
#include "reports/report_fixtures.hpp"
#include "reports/standing_sheet.hpp"
#include "platform/screen_printer.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// A printer that fails with `error` at its `failAt`-th send.
class FailingPrinter : public Printer {
   public:
    // The count goes up before the comparison, so the first send is number 1 and a `failAt` of 0
    // never matches. The bytes of the failing send are dropped, and sends after it succeed again.
    int send(const std::string& bytes) override {
        if (++sends == failAt) return error;
        current += bytes;
        return 0;
    }
    int endJob() override {
        jobs.push_back(current);
        current.clear();
        return 0;
    }
    void abandonJob() override {
        ++abandoned;
        current.clear();
    }
    // `error` is the number that the handler's text is expected to show.
    int failAt = 0, error = 27, sends = 0, abandoned = 0;
    std::string current;
    std::vector<std::string> jobs;
};

using Sheet = Place (*)(Program&);

// `failAtSend` counts from 1; 0 leaves the sends alone, so that the end of the job is what fails.
struct FailureCase {
    const char* name;
    Sheet sheet;
    int failAtSend;
    bool failEndJob;
};
const FailureCase kFailures[] = {
    {"standing sheet, first heading line", printStandingSheet, 1, false},
    {"standing sheet, third heading line", printStandingSheet, 3, false},
    {"standing sheet, in the rosters", printStandingSheet, 120, false},
    {"standing sheet, the job end", printStandingSheet, 0, true},
    {"handicap sheet, heading", printHandicapSheet, 1, false},
    {"handicap sheet, a bowler line", printHandicapSheet, 20, false},
    {"handicap sheet, the job end", printHandicapSheet, 0, true},
};

TEST(PrinterOutput, APrinterThatFailsShowsPrinterNotOnlineAndTheMainMenu) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        TestProgram t;
        handicapLeague(t.p);
        t.printer.failAtSend = c.failAtSend;
        t.printer.failEndJob = c.failEndJob;
        // Starts at a value the echo flag is not expected to have, so a handler that never reads a
        // key fails the check for 0.
        int16_t echoAtHandler = -1;
        std::string retryRow;
        int reads = 0;
        t.terminal.onRead = [&] {
            // The first read is the printer check, answered by Enter; the second is the retry
            // prompt, answered by "x". The state is taken at that moment because it has to be
            // right while the user is still being asked.
            if (++reads != 2) return;
            echoAtHandler = t.p.printerEcho;
            retryRow = textAt(t.p, 14, 30, 22);
        };
        t.terminal.keys({"\r", "x"});
        // A failed sheet does not return its place in the usual way, so the call goes through
        // `jumpOf`; the repeat further down returns normally.
        EXPECT_EQ(jumpOf([&] { c.sheet(t.p); }), Place::mainMenu);
        EXPECT_EQ(textAt(t.p, 13, 30, 18), "Printer not online");
        EXPECT_EQ(retryRow, "Press any key to retry");
        EXPECT_EQ(echoAtHandler, 0);
        EXPECT_EQ(t.p.printerEcho, 0);
        EXPECT_TRUE(t.printer.jobs.empty());
        EXPECT_EQ(t.printer.current, "");
        if (c.failAtSend != 0) {
            // Nothing more may be sent after the failure: if send 3 fails, the count stays at 3.
            EXPECT_EQ(t.printer.sends, c.failAtSend);
        }

        // The next report starts afresh: a whole sheet, from column 1.
        t.printer.failAtSend = 0;
        t.printer.failEndJob = false;
        t.terminal.keys({"\r"});
        EXPECT_EQ(c.sheet(t.p), Place::mainMenu);
        ASSERT_EQ(t.printer.jobs.size(), 1u);
        const std::string& job = t.printer.jobs[0];
        // The standing sheet is compared byte for byte, so a leftover column or leftover text from
        // the failed run would show. For the handicap sheet just the opening word is checked.
        if (c.sheet == printStandingSheet) {
            EXPECT_EQ(job, golden("standing_sheet_handicap.txt", job));
        } else {
            EXPECT_EQ(job.substr(0, 6), "BOWLER");
        }
    }
}

// A printer that notes what the terminal showed when the job was handed over.
class WatchedPrinter : public Printer {
   public:
    // Keeps a reference, so the terminal must be declared before the printer and outlive it.
    explicit WatchedPrinter(const FakeTerminal& terminal) : terminal(terminal) {}
    int send(const std::string&) override { return 0; }
    int endJob() override {
        // Reads what was last presented to the terminal, not the program's own screen model. A box
        // that was drawn but not yet presented when the job is handed over therefore fails the
        // test.
        const ScreenCells& shown = terminal.lastPresented;
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            std::string text;
            for (const Cell& cell : shown.cells[row]) text += char(cell.ch);
            screen += text + "\n";
        }
        ++jobs;
        return 0;
    }
    void abandonJob() override {}
    const FakeTerminal& terminal;
    std::string screen;
    int jobs = 0;
};

struct WaitCase {
    const char* name;
    Sheet sheet;
    std::string box;
};
// Both texts are 13 characters wide, blanks included, to match the piece cut from the screen.
const WaitCase kWaits[] = {
    {"standing sheet", printStandingSheet, "   Printing  "},
    {"handicap sheet", printHandicapSheet, "Check Printer"},
};

// The spooler may take its time; meanwhile the screen must not still ask for
// the key that starts the report.
TEST(PrinterOutput, WhileTheSpoolerTakesTheJobThePrinterBoxIsShown) {
    for (const WaitCase& c : kWaits) {
        SCOPED_TRACE(c.name);
        FakeTerminal terminal;
        MemoryFileSystem files;
        WatchedPrinter printer(terminal);
        FakeClock clock;
        Program p{terminal, files, printer, clock};
        handicapLeague(p);
        terminal.keys({"\r"});
        EXPECT_EQ(c.sheet(p), Place::mainMenu);
        ASSERT_EQ(printer.jobs, 1);
        EXPECT_EQ(printer.screen.find("Press ESC to abort"), std::string::npos) << printer.screen;
        // A saved row is SCREEN_COLUMNS characters and a newline, so row 12 starts after 11 of
        // them. Adding 33 leads to column 34.
        std::size_t row12 = 11 * (SCREEN_COLUMNS + 1);
        EXPECT_EQ(printer.screen.substr(row12 + 33, 13), c.box) << printer.screen;
    }
}

// A job the user gives up (Escape) while the spooler takes it.
class GivenUpPrinter : public FailingPrinter {
   public:
    // Replaces the base class's version, so the job is never added to `jobs`. Sending still works,
    // because `failAt` stays 0.
    int endJob() override {
        ++handedOver;
        current.clear();
        return GIVEN_UP;
    }
    int handedOver = 0;
};

TEST(PrinterOutput, AJobGivenUpWhileHandedOverGoesBackToTheMainMenu) {
    for (Sheet sheet : {printStandingSheet, printHandicapSheet}) {
        FakeTerminal terminal;
        MemoryFileSystem files;
        GivenUpPrinter printer;
        FakeClock clock;
        Program p{terminal, files, printer, clock};
        handicapLeague(p);
        // One key is enough: it starts the sheet, and giving up must not lead to a further prompt.
        terminal.keys({"\r"});
        EXPECT_EQ(jumpOf([&] { sheet(p); }), Place::mainMenu);
        EXPECT_EQ(printer.handedOver, 1);
        EXPECT_TRUE(printer.jobs.empty());
        EXPECT_EQ(screenText(p).find("Printer not online"), std::string::npos) << screenText(p);
        EXPECT_EQ(terminal.pending.size(), 0u) << "no key is waited for";
        EXPECT_EQ(p.printerEcho, 0);
    }
}

// An unexpected printer error lets the user go on with the next item or leave.
struct UnexpectedCase {
    int failAt;
    std::string answer;
    bool completes;
};
// Answer 1 carries on, 2 leads to the main menu and 3 ends the program. Errors at send 1 and send
// 40 cover both the very start and a point well into the sheet.
const UnexpectedCase kUnexpected[] = {
    {1, "1", true}, {40, "1", true}, {1, "2", false}, {40, "3", false}};

TEST(PrinterOutput, AnUnexpectedPrinterErrorOffersToGoOn) {
    for (const UnexpectedCase& c : kUnexpected) {
        SCOPED_TRACE(std::to_string(c.failAt) + " answered " + c.answer);
        FakeTerminal terminal;
        MemoryFileSystem files;
        FailingPrinter printer;
        FakeClock clock;
        Program p{terminal, files, printer, clock};
        handicapLeague(p);
        printer.failAt = c.failAt;
        int16_t echoAtHandler = -1;
        std::string handlerScreen;
        int reads = 0;
        terminal.onRead = [&] {
            if (++reads != 2) return;
            echoAtHandler = p.printerEcho;
            handlerScreen = screenText(p);
        };
        terminal.keys({"\r", c.answer});
        if (c.completes) {
            EXPECT_EQ(printStandingSheet(p), Place::mainMenu);
            ASSERT_EQ(printer.jobs.size(), 1u);
            EXPECT_EQ(printer.abandoned, 0);
            // Only the failed item is missing; the sheet still ends with its page end.
            std::vector<std::string> lines = printedLines(printer.jobs[0]);
            EXPECT_EQ(lines.back().back(), '\f');
            if (c.failAt == 1) {
                // The blanks before the league name were the failed item.
                EXPECT_EQ(lines[0], "MONDAY NIGHT MIXED");
                // The second line is back at column 35, so the lost blanks shift the first line
                // and nothing after it.
                EXPECT_EQ(lines[1], lineOf({{35, "JOHN SMITH"}}));
            }
        } else {
            Place place = jumpOf([&] { printStandingSheet(p); });
            EXPECT_EQ(place, c.answer == "2" ? Place::mainMenu : Place::endProgram);
            EXPECT_TRUE(printer.jobs.empty());
            // Leaving has to drop the half-printed job exactly once; carrying on must not drop it
            // at all.
            EXPECT_EQ(printer.abandoned, 1);
        }
        EXPECT_EQ(echoAtHandler, 0);
        EXPECT_EQ(p.printerEcho, 0);
        // The handler's text went to the screen.
        EXPECT_NE(handlerScreen.find("It is error number  27"), std::string::npos) << handlerScreen;
    }
}

// Reports printed one after another: each is a job of its own that starts
// at the left margin, and nothing of one run is left over for the next. The
// standings order worked out for the first sheet is kept by the later ones.
TEST(PrinterOutput, ReportsPrintedInARowAreEachWholeJobs) {
    TestProgram t;
    handicapLeague(t.p);
    // An odd last substitute: the standing sheet's last line ends in its page end.
    t.p.league.pageEject = "";
    // Makes the order due, so the first sheet sorts. The loop then gives GUTTER GANG 20 wins,
    // which would move it to the top if a later sheet sorted again; equal jobs prove that none
    // did.
    t.p.standingsSorted = 0;
    const Sheet order[] = {printStandingSheet, printStandingSheet, printHandicapSheet,
                           printHandicapSheet, printStandingSheet};
    for (Sheet sheet : order) {
        t.terminal.keys({"\r"});
        EXPECT_EQ(sheet(t.p), Place::mainMenu);
        EXPECT_EQ(t.p.printerEcho, 0);
        EXPECT_EQ(t.p.printColumn, 1);
        // Not in the rows until the order is due again: the sheets must not sort.
        t.p.league.teams[1].gamesWon = 20;
    }
    ASSERT_EQ(t.printer.jobs.size(), 5u);
    const std::string& standing = t.printer.jobs[0];
    const std::string& handicap = t.printer.jobs[2];
    std::vector<std::string> lines = printedLines(standing);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], lineOf({{31, "MONDAY NIGHT MIXED"}}));
    EXPECT_EQ(lines[5].substr(0, 17), "ALLEY CATS UNITED");
    EXPECT_EQ(lines[8].substr(0, 11), "GUTTER GANG");
    EXPECT_EQ(standing.substr(standing.size() - 6), " 185\r\n");
    EXPECT_EQ(handicap.substr(0, 6), "BOWLER");
    EXPECT_EQ(t.printer.jobs[1], standing);
    EXPECT_EQ(t.printer.jobs[3], handicap);
    EXPECT_EQ(t.printer.jobs[4], standing);
}

// Printed to the screen: after the printer check the viewer shows the
// report's lines, the very ones the printer would get, and its Escape or Q
// goes on to the main menu with nothing left of the report on the screen.
TEST(PrinterOutput, ToTheScreenTheViewerShowsThePrintedLines) {
    struct Sheet {
        const char* title;
        Place (*print)(Program&);
    };
    for (const Sheet& sheet : {Sheet{"Standing Sheet", printStandingSheet},
                               Sheet{"Games With Handicap", printHandicapSheet}}) {
        SCOPED_TRACE(sheet.title);
        TestProgram paper;
        handicapLeague(paper.p);
        paper.terminal.keys({"\r"});
        sheet.print(paper.p);
        ASSERT_EQ(paper.printer.jobs.size(), 1u);
        std::vector<std::string> printed = printedLines(paper.printer.jobs[0]);

        FakeTerminal terminal;
        MemoryFileSystem files;
        ScreenPrinter screen;
        FakeClock clock;
        Program p{terminal, files, screen, clock};
        handicapLeague(p);
        terminal.keys({"\r", key::ESCAPE});
        std::vector<std::string> shown;
        std::string heading;
        terminal.onRead = [&] {
            if (terminal.pending.size() != 1) return;
            heading = screenRow(p, 1);
            for (int row = 2; row <= 24; ++row) shown.push_back(screenRow(p, row));
        };
        EXPECT_EQ(sheet.print(p), Place::mainMenu);
        EXPECT_TRUE(terminal.pending.empty());
        EXPECT_EQ(heading.find(std::string(" ") + sheet.title + "  MONDAY NIGHT MIXED"), 0u)
            << heading;
        for (size_t i = 0; i < shown.size() && i < printed.size(); ++i)
            EXPECT_EQ(shown[i], printed[i]) << "line " << i + 1;
        EXPECT_EQ(p.printerEcho, 0);
        for (int row = 1; row <= 25; ++row) EXPECT_EQ(screenRow(p, row), "") << "row " << row;
        PrintJob job;
        std::string text;
        EXPECT_FALSE(screen.takeReportToShow(job, text));  // shown once
    }
}

// Escape at the printer check: no viewer, nothing kept to show.
TEST(PrinterOutput, ToTheScreenEscapeAtTheCheckShowsNothing) {
    FakeTerminal terminal;
    MemoryFileSystem files;
    ScreenPrinter screen;
    FakeClock clock;
    Program p{terminal, files, screen, clock};
    handicapLeague(p);
    terminal.keys({key::ESCAPE});
    EXPECT_EQ(printStandingSheet(p), Place::mainMenu);
    EXPECT_TRUE(terminal.pending.empty());
    PrintJob job;
    std::string text;
    EXPECT_FALSE(screen.takeReportToShow(job, text));
}

}  // namespace
}  // namespace tenpin::test
