// SPDX-License-Identifier: MIT
#include "bench/frame_journey.hpp"

#include <cstring>
#include <stdexcept>

#include "bench/largest_league.hpp"
#include "league/league_file.hpp"
#include "platform/cp437.hpp"
#include "screen/screen_kit.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace tenpin::bench {

namespace {

// Runs the program over in-memory fakes and a scripted terminal, and collects the screens it
// presents. journeySteps lays out all the keys beforehand; RecordingTerminal hands them out
// through readKey and files each new screen under the label of the last key given. A step may name
// text that the latest recorded screen must show, which screenText looks up row by row, so such a
// text cannot span two rows. When the keys run out, a JourneyEnd exception unwinds out of
// startProgram, and recordJourney returns the frames.
std::string screenText(const ScreenCells& s) {
    std::string text;
    for (const auto& row : s.cells) {
        std::string line;
        for (const Cell& c : row) line += char(c.ch);
        text += cp437ToUtf8(line) + "\n";
    }
    return text;
}

// One key of the journey: the kind of change it makes, and a text the screen
// must show before the key is typed (empty: nothing checked).
struct Step {
    std::string kind;
    std::string key;
    std::string expect;
};

// Not derived from std::exception, so a handler for that type does not catch it on its way out to
// recordJourney.
struct JourneyEnd {};

class RecordingTerminal : public Terminal {
   public:
    void present(const ScreenCells& screen) override {
        // Compares the whole structure, cursor position included, so a frame in which only the
        // cursor moved is still recorded.
        if (!frames.empty() && std::memcmp(&frames.back().screen, &screen, sizeof screen) == 0)
            return;
        // After the first, the frames before any key are the title screen's way
        // to the files menu.
        if (kind == "start-up" && !frames.empty()) kind = "title screen to files menu";
        frames.push_back({kind, screen});
    }
    std::string readKey() override {
        if (next == steps.size()) throw JourneyEnd();
        const Step& step = steps[next++];
        if (!step.expect.empty() &&
            (frames.empty() || screenText(frames.back().screen).find(step.expect) ==
                                   std::string::npos))
            throw std::runtime_error("the journey expected \"" + step.expect + "\" at key " +
                                     std::to_string(next) + ", the screen shows:\n" +
                                     (frames.empty() ? "" : screenText(frames.back().screen)));
        // Set only after the check, so the label covers every frame presented from here until the
        // next key is read.
        kind = step.kind;
        return step.key;
    }
    void bell() override {}

    std::vector<Step> steps;
    size_t next = 0;
    std::string kind = "start-up";
    std::vector<RecordedFrame> frames;
};

void typeText(std::vector<Step>& steps, const std::string& kind, const std::string& text) {
    for (char c : text) steps.push_back({kind, std::string(1, c), ""});
}

std::vector<Step> journeySteps(const League& league) {
    std::vector<Step> s;
    s.push_back({"files menu highlight", key::UP, "JAN05.LGD"});
    // Five rounds of ten UP and ten DOWN, 100 keys in all; the very first is skipped here because
    // it was pushed above with its expected text.
    for (int round = 0; round < 5; ++round)
        for (int i = 0; i < 20; ++i)
            if (round > 0 || i > 0) s.push_back({"files menu highlight", i < 10 ? key::UP : key::DOWN, ""});
    s.push_back({"files menu to main menu", key::ENTER, ""});

    // The main menu to each function and back.
    struct RoundTrip {
        const char* choice;
        const char* name;
        const char* shows;
    };
    const RoundTrip TRIPS[] = {
        {"2", "standing sheet", "ESC to abort"},  {"3", "save data", "Month"},
        {"4", "edit scores", "(1-5)"},       {"5", "games with handicap", "ESC to abort"},
        {"8", "colours", "Forground"},       {"6", "high games", "Change Hi Games Options"},
    };
    for (const RoundTrip& trip : TRIPS) {
        s.push_back({"main menu: type a choice", trip.choice, "M A I M  M E N U"});
        s.push_back({std::string("main menu to ") + trip.name, key::ENTER, ""});
        // The expected text belongs to the Escape step because it is checked before that key is
        // handed over, when the function's screen should be showing.
        s.push_back({std::string(trip.name) + " to main menu", key::ESCAPE, trip.shows});
    }

    s.push_back({"main menu: type a choice", "1", "M A I M  M E N U"});
    s.push_back({"main menu to date screen", key::ENTER, ""});
    s.push_back({"other", "Y", "Data has not been save"});
    s.push_back({"other", key::ENTER, ""});
    const std::string date = "JAN 12 1989";
    // Typed apart from the rest of the date because typeText attaches no expected text.
    s.push_back({"field: type a character", "J", "Date Bowled"});
    typeText(s, "field: type a character", date.substr(1));
    // Each round removes all 11 characters and types them again, so the field holds the full date
    // when Enter follows.
    for (int round = 0; round < 10; ++round) {
        for (size_t i = 0; i < date.size(); ++i)
            s.push_back({"field: backspace", key::BACKSPACE, ""});
        typeText(s, "field: type a character", date);
    }
    s.push_back({"other", key::ENTER, ""});
    s.push_back({"other", "Y", ""});
    s.push_back({"other", key::ENTER, ""});
    for (int lane = 1; lane <= league.lastTeam + 1; ++lane) {
        typeText(s, "lane: type a digit", std::to_string(lane));
        s.push_back({"other", key::ENTER, ""});
    }
    s.push_back({"other", "Y", "Opponents"});
    s.push_back({"subs question to score sheet", key::ENTER, "How many subs?"});
    const std::string PATTERN[] = {"1", "5", "0", key::RIGHT, "1", "6", "0", key::LEFT, key::DOWN, key::UP};
    // Digits are told from arrow keys by length, which relies on the arrow strings being longer
    // than one byte. Both "1" keys of the first round check the sheet's text.
    for (int round = 0; round < 20; ++round)
        for (const std::string& k : PATTERN)
            s.push_back({k.size() == 1 ? "sheet: type a digit" : "sheet: move a cell", k,
                         round == 0 && k == "1" ? "Handicap." : ""});
    return s;
}

}  // namespace

std::vector<RecordedFrame> recordJourney() {
    RecordingTerminal terminal;
    test::MemoryFileSystem files;
    test::CapturePrinter printer;
    test::FakeClock clock;
    League largest = largestLeague();
    std::string bytes = formatLeagueFile(largest);
    const char* const MONTHS[] = {"SEP", "OCT", "NOV", "DEC"};
    // Makes 19 names, from DEC19.LGD at i = 18 (month 3, day 1 + 6 * 3) down to SEP01.LGD at i =
    // 0; JAN05.LGD is the twentieth.
    for (int i = 18; i >= 0; --i)
        files.put(std::string(MONTHS[i / 5]) + (1 + 6 * (i % 5) < 10 ? "0" : "") +
                      std::to_string(1 + 6 * (i % 5)) + ".LGD",
                  bytes);
    files.put("JAN05.LGD", bytes);
    terminal.steps = journeySteps(largest);
    Program p(terminal, files, printer, clock);
    try {
        startProgram(p);
    } catch (const JourneyEnd&) {
    }
    // Catches a startProgram that returned by itself with keys left over.
    if (terminal.next != terminal.steps.size())
        throw std::runtime_error("the program ended before the journey did");
    // The frames are a member of a local, which a plain return would copy.
    return std::move(terminal.frames);
}

}  // namespace tenpin::bench
