// SPDX-License-Identifier: MIT
#include "support/journey.hpp"

#include "shell/place_loop.hpp"

namespace tenpin::test {

// Turns a secretary's answers into key scripts and runs the whole program on them. typeSetup and
// typeWeek only queue steps in the Driver; runScript then starts the program, whose key reads play
// them. The steps must follow the program's questions exactly, since one answer too many or too
// few shifts all later ones. The expects between them stop the run near the place where the two
// part.
void typeSetup(Driver& d, const SetupAnswers& a) {
    d.expect("F I L E S  M E N U");
    d.keys({key::LEFT, key::ENTER});  // from CHANGE DRIVE / DIRECTORY to STARTUP
    d.expect("Numbers are forground");
    d.line("15");
    d.line("1");
    d.expect("This is your color combination");
    d.key(key::ENTER);
    d.expect("[ Startup ]");
    d.line(a.leagueName);
    d.line(a.president);
    d.line(a.secretary);
    d.line(a.association);
    d.line(a.scratch ? "y" : "n");
    // Percent, base and, further down, the games to keep are typed only for a handicap league.
    if (!a.scratch) {
        d.line(std::to_string(a.percent));
        d.line(std::to_string(a.base));
    }
    d.line(a.mixed ? "y" : "n");
    if (!a.scratch) d.line(std::to_string(a.keepGames));
    d.line(std::to_string(a.teams.size()));
    // The first team's size is given for the whole league, so `bowlers` must not be empty and its
    // lists should be equally long.
    d.line(std::to_string(a.bowlers.front().size()));
    d.expect("Is this correct (Y/n)? ");
    d.key("y");
    d.expect("[ Team Name ]");
    for (const auto& team : a.teams) d.line(team);
    d.key("y");
    // Teams and bowlers are matched by index: `bowlers` needs a list for each team.
    for (size_t t = 0; t < a.teams.size(); ++t) {
        d.expect("[ " + a.teams[t] + " ]");
        for (const auto& bowler : a.bowlers[t]) d.line(bowler);
        d.key("y");
    }
    d.expect("Printer page eject (Y/n)");
    d.key(a.pageEject ? "y" : "n");
    d.expect("Startup complete");
    d.key("x");
    d.expect("START.LGD");
    d.key(key::ESCAPE);
}

void typeWeek(Driver& d, const WeekAnswers& w) {
    d.expect("F I L E S  M E N U");
    d.key(key::ENTER);
    // One answer per character; an empty string means that no such question is expected.
    for (char sex : w.sexes) {
        d.expect("Male or Female(M-F)");
        d.line(std::string(1, sex));
    }
    d.expect("M A I M  M E N U");
    d.line("1");
    d.expect("Date Bowled");
    d.line(w.date);
    d.key(key::ENTER);
    d.expect("[ Pair Teams ]");
    for (int team : w.lanes) d.line(std::to_string(team));
    d.expect("[ Opponents ]");
    d.key("y");
    for (const Sheet& sheet : w.sheets) {
        d.expect("How many subs?");
        // Without subs the answer is Enter alone, not "0".
        d.line(sheet.subs.empty() ? "" : std::to_string(sheet.subs.size()));
        for (const SubChoice& sub : sheet.subs) {
            if (w.subListShown) {
                d.expect("S U B   L I S T");
                // On the list, 0 leads to the question for a new name. With subListShown false no
                // number is typed, so each sub then needs isNew to get any answer.
                d.line(sub.isNew ? "0" : std::to_string(sub.number));
            }
            if (sub.isNew) {
                d.expect("Input new subs name");
                d.line(sub.name);
            }
        }
        d.expect("Blind scores must be a negative number");
        for (const SheetRow& row : sheet.rows) {
            // The handicap cell comes before the row's games; an empty handicap still sends Enter
            // to move past it.
            if (row.handicapCell) d.line(row.handicap);
            for (int game : row.games) d.line(std::to_string(game));
        }
        d.expect("Is this correct (Y/n)? ");
        // The default -1 means no correction, while 0 is a score that can be typed. The correction
        // retypes just the first row's first game: Enter passes its handicap cell if there is one,
        // and Escape leaves the other scores.
        if (sheet.correctedFirstGame >= 0) {
            d.key("n");
            d.expect("2...SCORES ONLY (1/2)");
            d.line("2");
            if (sheet.rows.front().handicapCell) d.key(key::ENTER);
            d.line(std::to_string(sheet.correctedFirstGame));
            d.key(key::ESCAPE);
            d.expect("Is this correct (Y/n)? ");
        }
        d.key("y");
    }
    if (w.printReports) {
        for (const char* report : {"2", "5"}) {
            d.expect("M A I M  M E N U");
            d.line(report);
            d.expect("Press ESC to abort, any other key to continue");
            d.key("x");
        }
    }
    d.expect("M A I M  M E N U");
    d.line("3");
    d.expect("Enter a three character Month");
    d.type(w.month);
    d.key(key::ENTER);
    d.line(w.day);
    d.expect("M A I M  M E N U");
    d.line("7");
}

RunResult runScript(FileSystem& files, const std::function<void(Driver&)>& script) {
    // Terminal, printer and clock are new for each run; only `files` carries over, so a later run
    // finds what an earlier one saved.
    FakeTerminal terminal;
    CapturePrinter printer;
    FakeClock clock;
    Program p(terminal, files, printer, clock);
    RunResult result;
    {
        // The script is queued in full before the program starts. The inner block ends the driver,
        // and with it the hook, while terminal and program still exist.
        Driver driver(terminal, p);
        script(driver);
        try {
            runProgram(p, Place::filesMenu);
        } catch (const OutOfKeys&) {
            result.problem = "the program asked for more keys:\n" + screenText(p);
        }
        // The driver's problem comes first: a failed expect clears the script, so the program then
        // runs out of keys, and that message would hide the cause. Steps left over after a normal
        // end also count as a problem.
        if (!driver.problem().empty())
            result.problem = driver.problem();
        else if (result.problem.empty() && !driver.finished())
            result.problem = "the program ended before the script:\n" + screenText(p);
    }
    // Filled in after a failure too, with whatever state the program had reached.
    result.league = p.league;
    result.standings = p.standings;
    result.printed = printer.jobs;
    return result;
}

}  // namespace tenpin::test
