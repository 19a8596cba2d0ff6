// SPDX-License-Identifier: MIT
#include "commands/schedule_command.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "commands/season_reading.hpp"
#include "output/league_facts.hpp"
#include "output/pdf_pages.hpp"
#include "output/schedule.hpp"
#include "platform/cp437.hpp"
#include "platform/paper.hpp"
#include "rules/average_rules.hpp"
#include "rules/standings.hpp"

namespace tenpin {

namespace {

// Makes a league's schedule as text, CSV or PDF, or, with --check, compares the weeks already
// bowled with the schedule. parse() serves both uses and decides which options go together, and
// both get their pairings from makeSchedule. Making a schedule reads one league file and hands
// over its present standings for the position rounds. Checking reads a folder of weeks and pairs
// each position round by the file of the week before. The limit below bounds --weeks and also
// stands in for it when a check names no number.
constexpr int MOST_WEEKS = 520;

struct ScheduleLine {
    std::string file;
    int weeks = 0;
    std::optional<long> start;
    int every = 7;
    // Tells a written --every from the default of 7, which the number alone cannot do.
    bool everyGiven = false;
    std::vector<int> positionWeeks;
    std::optional<std::string> out;
    std::optional<std::string> paper;
    std::optional<std::string> checkDir;  // --check DIR: the weeks bowled against the schedule
    bool help = false;
};

// A whole number from 1 to `most`, all of the text; none otherwise.
std::optional<int> wholeNumber(const std::string& text, int most) {
    // The limit of six characters keeps `value` far from overflowing an int while the digits are
    // added up; the range is tested only afterwards.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > most) return std::nullopt;
    return value;
}

std::optional<std::string> parse(const std::vector<std::string>& args, ScheduleLine& line) {
    CommandWords words;
    if (std::optional<std::string> wrong = splitCommandWords(
            "schedule",
            {{"weeks", 0, true},
             {"start", 0, true},
             {"every", 0, true},
             {"position", 0, true},
             {"output", 'o', true},
             {"paper", 0, true},
             {"check", 0, true}},
            args, words))
        return wrong;
    line.help = words.help;
    if (line.help) return std::nullopt;
    bool weeksGiven = false;
    std::string positions;
    for (const auto& [name, value] : words.options) {
        if (name == "weeks") {
            std::optional<int> weeks = wholeNumber(value, MOST_WEEKS);
            if (!weeks)
                return "schedule: --weeks needs a number of weeks from 1 to " +
                       std::to_string(MOST_WEEKS) + ", not '" + value + "'";
            line.weeks = *weeks;
            weeksGiven = true;
        } else if (name == "start") {
            line.start = parseDate(value);
            if (!line.start) return "schedule: --start needs a date as YYYY-MM-DD, not '" + value + "'";
        } else if (name == "every") {
            std::optional<int> days = wholeNumber(value, 366);
            if (!days) return "schedule: --every needs a number of days from 1 to 366, not '" + value + "'";
            line.every = *days;
            line.everyGiven = true;
        } else if (name == "position") {
            // Several --position options are joined into one list and split after the loop, when
            // the number of weeks that bounds them is known whatever the order of the options.
            positions += (positions.empty() ? "" : ",") + value;
        } else if (name == "output") {
            line.out = value;
        } else if (name == "check") {
            if (value.empty()) return "schedule: --check needs a folder";
            line.checkDir = value;
        } else {
            line.paper = value;
        }
    }
    const std::vector<std::string>& operands = words.operands;
    // The two uses exclude each other's words: a check takes its weeks from the folder and refuses
    // a league file and the output options, while a schedule needs exactly one file and --weeks.
    if (line.checkDir) {
        if (!operands.empty())
            return "schedule: --check reads the folder's weeks, not a league file: '" + operands[0] + "'";
        if (line.start || line.everyGiven || line.out || line.paper)
            return "schedule: --check lists to standard output and takes only --weeks and --position";
        // Without --weeks a check lays out the longest schedule allowed, so a bowled week up to
        // 520 has a plan to be held against. This must come before the position weeks are read, as
        // line.weeks is their upper bound.
        if (!weeksGiven) line.weeks = MOST_WEEKS;
    } else {
        if (operands.empty()) return "schedule: which league file? (schedule FILE.LGD --weeks N)";
        if (operands.size() > 1) return "schedule: one league file only: '" + operands[1] + "'";
        line.file = operands[0];
        if (!weeksGiven) return "schedule: how many weeks? (--weeks N)";
    }
    if (line.everyGiven && !line.start) return "schedule: --every needs --start";
    if (!positions.empty()) {
        size_t from = 0;
        // Each turn takes the text up to the next comma, or the rest when there is none, and then
        // leaves. With --weeks 30, "10,20" gives 10 and 20, while "10,31" is refused at its second
        // part.
        for (;;) {
            size_t comma = positions.find(',', from);
            std::string part = positions.substr(from, comma == std::string::npos ? comma : comma - from);
            std::optional<int> week = wholeNumber(part, line.weeks);
            if (!week)
                return "schedule: --position needs weeks from 1 to " + std::to_string(line.weeks) +
                       ", not '" + part + "'";
            line.positionWeeks.push_back(*week);
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        // unique drops only equal neighbours, so the sort has to come first: 10, 5, 10 becomes 5,
        // 10, 10 and then 5, 10.
        std::sort(line.positionWeeks.begin(), line.positionWeeks.end());
        line.positionWeeks.erase(std::unique(line.positionWeeks.begin(), line.positionWeeks.end()),
                                 line.positionWeeks.end());
    }
    if (line.out && line.out->empty()) return "schedule: an empty output file name";
    if (line.out && hasExtension(*line.out, ".lgd"))
        return "schedule: '" + *line.out +
               "' is a league file's name; write the schedule to .txt, .csv or .pdf";
    return std::nullopt;
}

// Teams are numbered from 0 inside the program and from 1 for the reader, so an unnamed team at
// index 3 is shown as "TEAM 4". Names are held in code page 437 and are converted for the UTF-8
// output.
std::string pairText(const League& league, std::pair<int, int> pair) {
    auto name = [&](int t) {
        const std::string& n = league.teams[size_t(t)].name;
        return n.empty() ? "TEAM " + std::to_string(t + 1) : cp437ToUtf8(n);
    };
    return name(pair.first) + " v " + name(pair.second);
}

// Puts the lower number first, so that 5 v 2 and 2 v 5 are one and the same entry in the sets
// compared below.
std::pair<int, int> unordered(int a, int b) {
    return {std::min(a, b), std::max(a, b)};
}

// The weeks of DIR whose kept sheets show other pairings than the schedule.
int checkSchedule(const ScheduleLine& line, CommandIo& io) {
    Season season;
    if (!readSeasonFolder(io, *line.checkDir, season)) return EXIT_FILE_FAILURE;
    const League& newest = season.weeks.back().league;
    int teams = teamCount(newest);
    // No standings are handed over: a position round's pairs are worked out in the loop from the
    // week's own forerunner, and only its `position` mark is used from here.
    std::vector<ScheduledWeek> schedule =
        makeSchedule({teams, line.weeks, line.positionWeeks, {}, -1});
    std::string out;
    int checked = 0, differing = 0;
    for (size_t k = 0; k < season.weeks.size(); ++k) {
        const SeasonWeek& week = season.weeks[k];
        int w = weeksBowled(week.league);
        // A file with no week bowled, such as a season's start file, has no pairings to compare.
        // It can still serve as the week before for week 1.
        if (w < 1) continue;
        const std::string& label = week.systemName;  // as the system has it
        if (!week.sheets) {
            io.err << "tenpin: " << label << ": no kept sheets of the week; its pairings cannot be checked\n";
            continue;
        }
        // Besides telling the user, this keeps the index w - 1 within the schedule, which is taken
        // to have one entry for each of line.weeks weeks.
        if (w > line.weeks) {
            io.err << "tenpin: " << label << ": week " << w << " is past the schedule's " << line.weeks
                   << " weeks\n";
            continue;
        }
        std::set<std::pair<int, int>> bowled, scheduled;
        const std::vector<int>& lanes = week.sheets->lanes;
        // Neighbouring entries of `lanes` are opponents: 3, 0, 1, 2 gives the pairs 0-3 and 1-2.
        // The step of two with l + 1 in the condition leaves out a last entry that has no partner.
        for (size_t l = 0; l + 1 < lanes.size(); l += 2) bowled.insert(unordered(lanes[l], lanes[l + 1]));
        const ScheduledWeek& planned = schedule[size_t(w - 1)];
        if (planned.position) {
            // Paired by the standings after the week before, as that week's file has them.
            const SeasonWeek* before = k > 0 ? &season.weeks[k - 1] : nullptr;
            // The file just before must stand at exactly one week less: a position round in week 8
            // needs the standings after week 7. If week 7 is missing, the standings of week 6
            // could give other pairs, so the week is skipped with a note.
            if (!before || weeksBowled(before->league) != w - 1) {
                io.err << "tenpin: " << label << ": a position round, and the folder has no file of week "
                       << w - 1 << " to pair it by\n";
                continue;
            }
            std::vector<int> order = standingsOrder(before->league);
            // First meets second, third meets fourth and so on down the standings. With an odd
            // number of teams the last one stays unpaired.
            for (size_t i = 0; i + 1 < order.size(); i += 2) scheduled.insert(unordered(order[i], order[i + 1]));
        } else {
            for (const ScheduledMatch& m : planned.matches)
                if (m.kind != RoundKind::bye) scheduled.insert(unordered(m.team, m.opponent));
        }
        // Counted only once every reason to skip has been passed, so the closing line speaks of
        // weeks that were really compared.
        ++checked;
        // Sets compare by content alone, so the same matches on other lanes still follow the
        // schedule.
        if (bowled == scheduled) continue;
        ++differing;
        out += "Week " + std::to_string(w) + " (" + label + ")" + (planned.position ? ", a position round" : "") +
               ":\n";
        // Differences are listed from both sides: first what was bowled without being planned,
        // then what was planned and not bowled. One swap between two matches therefore gives four
        // lines. Both use the newest file's team names, whichever week is being checked.
        for (const auto& pair : bowled)
            if (!scheduled.count(pair)) out += "  bowled " + pairText(newest, pair) + ", not in the schedule\n";
        for (const auto& pair : scheduled)
            if (!bowled.count(pair)) out += "  the schedule has " + pairText(newest, pair) + "\n";
    }
    if (differing == 0)
        out += checked == 1 ? "The week checked follows the schedule.\n"
                            : "The " + std::to_string(checked) + " weeks checked follow the schedule.\n";
    else
        out += std::to_string(differing) + " of " + std::to_string(checked) +
               (checked == 1 ? " week checked differs" : " weeks checked differ") + " from the schedule.\n";
    showLongText(io, out);
    // Differing weeks are a finding and not a failure, so the exit status is 0 for them as well.
    return 0;
}

}  // namespace

int scheduleCommand(const std::vector<std::string>& args, CommandIo& io) {
    ScheduleLine line;
    if (std::optional<std::string> wrong = parse(args, line)) return usageError(io, *wrong);
    if (line.help)
        return SHOW_HELP;
    // Leaves before the file is read, since parse() fills line.file only when no check is asked
    // for.
    if (line.checkDir) return checkSchedule(line, io);
    // The paper is looked up only for a PDF: text never loads the PDF module.
    std::optional<PaperSize> paper;
    if (line.paper) {
        paper = paperNamed(*line.paper);
        if (!paper) return usageError(io, "schedule: unknown paper '" + *line.paper + "'");
    }

    League league;
    if (!readLeagueForCommand(io, line.file, league)) return EXIT_FILE_FAILURE;
    workOutAllAverages(league);
    int teams = teamCount(league);
    // Fewer than two teams give no match at all, so the command stops here with a message before
    // makeSchedule is called.
    if (teams < 2) {
        io.err << "tenpin: " << line.file << ": the league has " << teams
               << (teams == 1 ? " team" : " teams") << "; a schedule needs two or more\n";
        return EXIT_FILE_FAILURE;
    }

    // Here the standings as they are now and the number of weeks bowled go along, unlike in
    // checkSchedule, so that position rounds can be paired from them.
    ScheduleRequest request{teams, line.weeks, line.positionWeeks, standingsOrder(league),
                            weeksBowled(league)};
    ScheduleSheet sheet{&league, makeSchedule(request), {}};
    // Every week gets an entry, an empty one when no start date was given, so that dates[w]
    // belongs to week w + 1. With --every 14, week 3 lies 28 days after the start.
    for (int w = 0; w < line.weeks; ++w)
        sheet.dates.push_back(line.start ? dateText(*line.start + long(w) * line.every) : "");

    bool csv = line.out && hasExtension(*line.out, ".csv");
    bool pdf = line.out && hasExtension(*line.out, ".pdf");
    // The plain text is also what the PDF is made from; only a name ending in ".csv" gets the
    // other form. "-" has no such ending, so standard output gets the text form.
    std::string text = csv ? scheduleCsv(sheet) : scheduleText(sheet);
    if (!line.out || *line.out == "-") {
        showLongText(io, text);
        return 0;
    }
    if (pdf) {
        std::string document, why;
        std::string title = cp437ToUtf8(league.leagueName) + " schedule";
        std::string printed;  // the printer's line ends
        for (char c : text) printed += c == '\n' ? std::string("\r\n") : std::string(1, c);
        PdfPageRenderer pages = paper ? PdfPageRenderer(*paper) : PdfPageRenderer(std::string());
        if (!pages.render(printed, title, document, why)) {
            io.err << "tenpin: " << *line.out << ": " << why << "\n";
            return EXIT_FILE_FAILURE;
        }
        // The finished document takes the text's place, so that one write below serves all three
        // kinds of output.
        text = document;
    }
    return writeOutputFile(io, *line.out, text) ? 0 : EXIT_FILE_FAILURE;
}

}  // namespace tenpin
