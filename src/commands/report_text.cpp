// SPDX-License-Identifier: MIT
#include "commands/report_text.hpp"

#include <deque>
#include <memory>
#include <stdexcept>

#include "platform/cp437.hpp"
#include "reports/handicap_sheet.hpp"
#include "reports/standing_sheet.hpp"
#include "scoring/averages.hpp"

namespace tenpin {

namespace {

// Thrown when the program waits for a key nobody will press.
struct NoOneToAnswer : std::runtime_error {
    NoOneToAnswer() : std::runtime_error("the program asked a question no one can answer") {}
};

// Shows nothing; hands out the keys it was given, Escape while `escaping`,
// and otherwise ends the wait with NoOneToAnswer.
class AnswerlessTerminal : public Terminal {
   public:
    void present(const ScreenCells&) override {}
    std::string readKey() override {
        if (escaping) {
            ++escapes;
            return key::ESCAPE;
        }
        if (keys.empty()) throw NoOneToAnswer();
        std::string next = keys.front();
        keys.pop_front();
        return next;
    }
    void bell() override {}

    bool escaping = false;
    int escapes = 0;
    std::deque<std::string> keys;
};

// Keeps the one report.
class ReportCapture : public Printer {
   public:
    void beginJob(const PrintJob& begun) override {
        job = begun;
        bytes.clear();
    }
    int send(const std::string& more) override {
        bytes += more;
        return 0;
    }
    int endJob() override {
        finished = true;
        return 0;
    }
    void abandonJob() override { bytes.clear(); }

    PrintJob job;
    std::string bytes;
    bool finished = false;
};

// A report reads no file and no clock.
class NoFiles : public FileSystem {
   public:
    int readFile(const std::string&, std::string&) override { return err::FILE_NOT_FOUND; }
    int writeFileAtomic(const std::string&, const std::string&) override { return err::PERMISSION; }
    int listDirectory(std::vector<DirEntry>& entries) override {
        entries.clear();
        return 0;
    }
    int changeDirectory(const std::string&) override { return err::PATH_NOT_FOUND; }
    std::string homeDirectory() override { return "/"; }
};

class StillClock : public Clock {
   public:
    float secondsSinceMidnight() override { return 0; }
    void sleepBriefly() override {}
};

}  // namespace

bool printedReport(const League& league, const std::string& leagueFile, Report report,
                   ReportText& result, std::string& failure) {
    AnswerlessTerminal terminal;
    NoFiles files;
    ReportCapture printer;
    StillClock clock;
    auto p = std::make_unique<Program>(terminal, files, printer, clock);
    p->league = league;
    p->leagueFileInUse = leagueFile;
    p->saveState = 2;
    // The sex of a bowler in a mixed league is asked at opening; no report
    // prints it, so an undecided one is taken as decided.
    if (isMixedLeague(p->league))
        for (Team& team : p->league.teams)
            for (Bowler& bowler : team.bowlers)
                if (bowler.sex != 1 && bowler.sex != 2) bowler.sex = 1;
    try {
        terminal.escaping = true;
        refreshAveragesAndHandicaps(*p);
        terminal.escaping = false;
        result.unansweredAverages = terminal.escapes;
        // Any key but Escape at the printer check prints.
        terminal.keys = {"\r"};
        if (report == Report::standingSheet)
            printStandingSheet(*p);
        else
            printHandicapSheet(*p);
    } catch (const NoOneToAnswer& e) {
        failure = e.what();
        return false;
    } catch (const Jump&) {
        failure = "the program left the report for another screen";
        return false;
    }
    if (!printer.finished) {
        failure = "the report was not finished";
        return false;
    }
    result.text = cp437ToUtf8(printer.bytes);
    result.job = printer.job;
    return true;
}

}  // namespace tenpin
