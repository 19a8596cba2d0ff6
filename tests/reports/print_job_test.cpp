// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "league/league_file.hpp"
#include "reports/handicap_sheet.hpp"
#include "reports/printer_output.hpp"
#include "reports/report_fixtures.hpp"
#include "reports/standing_sheet.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// Keeps what each report told the printer it is.
class JobPrinter : public CapturePrinter {
   public:
    // Keeps a copy, so a test can look at the description after the report has returned. The
    // finished jobs are still collected by CapturePrinter.
    void beginJob(const PrintJob& job) override { begun.push_back(job); }
    std::vector<PrintJob> begun;
};

// The program is declared last because it is built from the four members above it, and members are
// initialised in the order of declaration.
struct JobProgram {
    FakeTerminal terminal;
    MemoryFileSystem files;
    JobPrinter printer;
    FakeClock clock;
    Program p{terminal, files, printer, clock};
};

TEST(PrintJob, EachReportTellsThePrinterWhatItIs) {
    struct Case {
        SaveState saveState;
        bool standing;
        std::string report, title;
        bool unsaved;
    };
    // Both sheets are tried with a saved and an unsaved league; changed and weekGivenUp must each
    // count as unsaved.
    const Case cases[] = {
        {SaveState::saved, true, "standing", "Standing Sheet", false},
        {SaveState::changed, true, "standing", "Standing Sheet", true},
        {SaveState::weekGivenUp, false, "handicap", "Games With Handicap", true},
        {SaveState::saved, false, "handicap", "Games With Handicap", false},
    };
    for (const Case& c : cases) {
        // A fresh program for each case keeps the counts of begun and finished jobs at one.
        JobProgram t;
        handicapLeague(t.p);
        t.p.leagueFileInUse = "JAN05.LGD";
        t.p.saveState = c.saveState;
        t.terminal.keys({"\r"});
        if (c.standing)
            printStandingSheet(t.p);
        else
            printHandicapSheet(t.p);
        // Must stop the test on failure, as the next line takes element 0.
        ASSERT_EQ(t.printer.begun.size(), 1u);
        const PrintJob& job = t.printer.begun[0];
        EXPECT_EQ(job.report, c.report);
        EXPECT_EQ(job.title, c.title);
        EXPECT_EQ(job.unsaved, c.unsaved) << "save state " << int(c.saveState);
        EXPECT_EQ(job.leagueFile, "JAN05.LGD");
        EXPECT_EQ(job.leagueName, "MONDAY NIGHT MIXED");
        EXPECT_EQ(job.dateBowled, "JAN 05 1993");
        EXPECT_EQ(t.printer.jobs.size(), 1u);
    }
}

// The report describes its job before it asks at the printer check, so after Escape one job has
// begun but none is finished.
TEST(PrintJob, EscapeAtThePrinterCheckAbandonsTheJobBegun) {
    JobProgram t;
    handicapLeague(t.p);
    t.terminal.keys({key::ESCAPE});
    printStandingSheet(t.p);
    EXPECT_EQ(t.printer.begun.size(), 1u);
    EXPECT_TRUE(t.printer.jobs.empty());
}

// The files of the reports are named after the league file last read or
// written, not the one a Save Data was about to write.
TEST(PrintJob, TheLeagueFileInUseIsTheOneLastReadOrWritten) {
    TestProgram t;
    t.files.put("JAN05.LGD", readGolden("standing_sheet_league.LGD"));
    ASSERT_TRUE(readLeagueFile(t.p, "JAN05.LGD"));
    EXPECT_EQ(t.p.leagueFileInUse, "JAN05.LGD");
    EXPECT_EQ(printJobOf(t.p, Report::standingSheet).leagueFile, "JAN05.LGD");
    // Writing under a second name must move the name in use from JAN05.LGD to JAN12.LGD, which the
    // next job description then carries.
    ASSERT_TRUE(writeLeagueFile(t.p, "JAN12.LGD"));
    EXPECT_EQ(printJobOf(t.p, Report::handicapSheet).leagueFile, "JAN12.LGD");
}

}  // namespace
}  // namespace tenpin::test
