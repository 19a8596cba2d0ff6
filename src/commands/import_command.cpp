// SPDX-License-Identifier: MIT
#include "commands/import_command.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "commands/lane_scores.hpp"
#include "commands/lane_week.hpp"
#include "league/league_file.hpp"
#include "platform/cp437.hpp"
#include "platform/posix_file_system.hpp"
#include "rules/average_rules.hpp"
#include "rules/lane_sheet.hpp"
#include "rules/week_end.hpp"
#include "rules/week_sheets.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

constexpr int DATE_WIDTH = 15;  // the "Date Bowled" field

struct ImportRequest {
    std::string league;
    std::vector<std::string> scores;  // a later file fills in what an earlier one lacks
    std::string scoresNamed;          // how the faults of the week as a whole name them
    std::optional<std::string> out, date;
    WeekRules rules;
    bool check = false;
    bool help = false;
};

bool endsWithLgd(const std::string& name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = char(std::toupper(static_cast<unsigned char>(c)));
    return end == ".LGD";
}

std::optional<std::string> parse(const std::vector<std::string>& args, ImportRequest& request) {
    CommandWords words;
    if (std::optional<std::string> wrong = splitCommandWords("import",
                                                             {{"output", 'o', true},
                                                              {"date", 0, true},
                                                              {"absent", 0, true},
                                                              {"vacancy", 0, true},
                                                              {"check", 0, false}},
                                                             args, words))
        return wrong;
    request.help = words.help;
    if (request.help) return std::nullopt;
    for (const auto& [name, value] : words.options) {
        if (name == "output") {
            request.out = value;
        } else if (name == "date") {
            request.date = value;
        } else if (name == "check") {
            request.check = true;
        } else if (name == "absent") {
            std::optional<AbsentRule> rule = absentRuleNamed(value);
            if (!rule)
                return "import: --absent '" + value +
                       "' is not a rule (average, average-N or N, N from 0 to 300)";
            request.rules.absent = *rule;
        } else if (name == "vacancy") {
            std::optional<AbsentRule> score = absentRuleNamed(value);
            if (!score || score->kind != AbsentRule::Kind::fixed)
                return "import: --vacancy '" + value + "' is not a score from 0 to 300";
            request.rules.vacancyScore = score->pins;
        }
    }
    const std::vector<std::string>& operands = words.operands;
    if (operands.empty())
        return "import: which league file? (import LAST.LGD SCORES.csv -o NEW.LGD --date TEXT)";
    if (operands.size() < 2) return "import: which score file? (import LAST.LGD SCORES.csv ...)";
    request.league = operands[0];
    request.scores.assign(operands.begin() + 1, operands.end());
    for (const std::string& scores : request.scores)
        request.scoresNamed += (request.scoresNamed.empty() ? "" : ", ") + scores;
    if (request.check) return std::nullopt;
    if (!request.out) return "import: where to? (-o NEW.LGD, or --check to look only)";
    if (!endsWithLgd(*request.out))
        return "import: '" + *request.out + "' is no league file's name (NAME.LGD)";
    if (!request.date) return "import: the date bowled? (--date TEXT, as on the sheets)";
    std::string date = utf8ToCp437(*request.date);
    if (cp437ToUtf8(date) != *request.date)
        return "import: --date '" + *request.date + "' holds a character that code page 437 lacks";
    if (date.size() > size_t(DATE_WIDTH))
        return "import: --date '" + *request.date + "' is longer than the " +
               std::to_string(DATE_WIDTH) + " characters of the Date Bowled field";
    return std::nullopt;
}

// The score file's bytes, or false with one line why.
bool readScoreFile(CommandIo& io, const std::string& path, std::string& bytes) {
    PosixFileSystem files;
    if (int e = files.readPath(path, bytes)) {
        io.err << "tenpin: " << path << ": "
               << (e == err::TYPE_MISMATCH ? "far larger than a week's scores can be"
                                           : describeError(e))
               << "\n";
        return false;
    }
    return true;
}

// Writes the new week's league file as Save Data does: at once, the file it
// replaces kept in the backup folder beside it. False with one line why.
bool writeWeekFile(CommandIo& io, const std::string& path, const std::string& bytes) {
    PosixFileSystem files;
    if (int e = files.writePathAtomic(path, bytes)) {
        // Creating a file fails with "not found" only when its folder is missing.
        io.err << "tenpin: " << path << ": "
               << describeError(e == err::FILE_NOT_FOUND ? err::PATH_NOT_FOUND : e) << "\n";
        return false;
    }
    return true;
}

// One line a fault: the score file and its line, or for a fault of the
// week as a whole the score files.
void tellFaults(CommandIo& io, const ImportRequest& request,
                const std::vector<InputFault>& faults) {
    for (const InputFault& fault : faults) {
        if (fault.line > 0)
            io.err << "tenpin: " << request.scores[size_t(fault.file)] << ":" << fault.line;
        else
            io.err << "tenpin: " << request.scoresNamed;
        io.err << ": " << fault.reason << "\n";
    }
}

std::string padRight(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string number(double value, int width) {
    return formatNumber(value, width);
}

std::string originText(const LaneRow& row, const LaneSub* sub, const WeekRules& rules) {
    switch (row.origin) {
        case RowOrigin::bowled:
            return "";
        case RowOrigin::replaced:
            return "absent, " + cp437ToUtf8(row.replacedBy) + " in the place";
        case RowOrigin::blindAbsent:
            switch (rules.absent.kind) {
                case AbsentRule::Kind::average:
                    return "absent: blind, the average";
                case AbsentRule::Kind::averageLess:
                    return "absent: blind, the average less " + std::to_string(rules.absent.pins);
                default:
                    return "absent: blind";
            }
        case RowOrigin::absentNoAverage:
            return "absent, no average: blind, the vacancy score";
        case RowOrigin::vacancy:
            return "vacancy: blind";
        case RowOrigin::filled:
            return "empty row, a substitute bowls";
        case RowOrigin::sub:
            return sub && sub->number > 0 ? "substitute " + std::to_string(sub->number)
                                          : "new substitute";
    }
    return "";
}

// The opening's questions, left unanswered as every command leaves them:
// counts what stays undecided.
class Unanswered : public AveragesAnswers {
   public:
    std::optional<float> sexOf(const Bowler&) override {
        ++unknownSex;
        return std::nullopt;
    }
    std::optional<AverageChoice> averageChoiceOf(const std::string&) override {
        ++undecided;
        return std::nullopt;
    }
    int unknownSex = 0;
    int undecided = 0;
};

struct PostedWeek {
    std::vector<PostedSheet> sheets;  // lane by lane
    WeekEnd end;                      // each lane pair's games and the standings
    int newSubsUndecided = 0;         // new subs of a keep period, their average not asked
    bool overflowed = false;          // a total did not fit its 16-bit number
};

// The week as Input Scores takes it once the date and the pairing are given:
// the subs' games of last week cleared, then lane by lane the sheet's subs
// (a new one joins the list after the last), its cells as typed and its
// posting, then the week's end.
PostedWeek postWeek(League& league, const LaneWeek& week, const std::string& date) {
    PostedWeek posted;
    const Overflow overflowed = [&posted] { posted.overflowed = true; };
    league.dateBowled = date;
    for (int s = 1; s <= subsInUse(league); ++s) {
        Sub& sub = league.subs[s];
        sub.game1 = sub.game2 = sub.game3 = 0;
    }
    // The list's count as the averages pass left it; each sheet starts from
    // it in whole numbers, as the sub question does.
    float weekSubCount = league.subCount;
    for (const LaneSheet& sheet : week.sheets) {
        league.subCount = float(subsInUse(league));
        weekSubCount = float(roundHalfEven(weekSubCount));
        TypedSheet typed;
        typed.team = sheet.team;
        for (const LaneSub& sub : sheet.subs) {
            if (sub.number > 0) {
                typed.subs.push_back(sub.number);
                continue;
            }
            weekSubCount += 1;
            const int entry = int(roundHalfEven(weekSubCount));
            enterNewSub(league, entry, sub.name, std::nullopt);
            if (keepPeriodOn(league)) ++posted.newSubsUndecided;
            typed.subs.push_back(entry);
        }
        for (const LaneRow& row : sheet.rows) {
            TypedRow cells;
            if (row.handicap) cells.handicap = float(*row.handicap);
            for (int j = 0; j < 3; ++j) cells.games[size_t(j)] = float(row.games[size_t(j)]);
            typed.rows.push_back(cells);
        }
        posted.sheets.push_back(postTypedSheet(league, typed, overflowed));
    }
    posted.end = endWeek(league, week.laneTeam, weekSubCount, overflowed);
    return posted;
}

// A row of a lane's sheet as posted: the handicap used, the games (a blind
// score with a minus sign), the series and why the row holds them.
void writeCheckedRow(std::ostream& text, const PostedRow& row, const LaneRow& cells,
                     const LaneSub* sub, bool handicapLeague, const WeekRules& rules) {
    text << "  " << padRight(cp437ToUtf8(nameShown(row.name)), 22)
         << (handicapLeague ? number(row.handicap, 8) : std::string(8, ' '));
    for (int j = 0; j < 3; ++j)
        text << number(row.blind[size_t(j)] ? -row.games[size_t(j)] : row.games[size_t(j)], 6);
    text << number(row.series, 7);
    std::string origin = originText(cells, sub, rules);
    if (sub && sub->number == 0) origin += ", number " + std::to_string(row.subEntry);
    if (!origin.empty()) text << "  " << origin;
    text << "\n";
}

// The team's totals under its rows: scratch, and in a handicap league the
// handicap and the two together.
void writeCheckedTotals(std::ostream& text, const SheetTotals& totals, bool handicapLeague) {
    text << "  " << padRight("Scratch", 30);
    for (int16_t pins : totals.scratch) text << number(pins, 6);
    text << number(totals.seriesScratch, 7) << "\n";
    if (!handicapLeague) return;
    text << "  " << padRight("Handicap", 30);
    for (float pins : totals.handicapPins) text << number(pins, 6);
    text << number(totals.handicapPinsSeries, 7) << "\n";
    text << "  " << padRight("With handicap", 30);
    for (int j = 0; j < 3; ++j)
        text << number(double(totals.scratch[size_t(j)]) + totals.handicapPins[size_t(j)], 6);
    text << number(double(totals.seriesScratch) + totals.handicapPinsSeries, 7) << "\n";
}

// One lane's sheet as posted: its heading, rows and totals, and the games
// the team won.
void writeCheckedSheet(std::ostream& text, const League& before, const League& after,
                       const LaneWeek& week, const PostedSheet& sheet, size_t lane,
                       const WeekRules& rules) {
    const LaneSheet& typed = week.sheets[lane];
    // A scratch league's sheet shows handicaps only where some were typed:
    // they count in the games won all the same.
    const bool handicapLeague = isHandicapLeague(after) || sheet.totals.handicapPinsSeries != 0;
    const size_t other = lane ^ 1;
    text << "Lane " << lane + 1 << ": " << cp437ToUtf8(sheet.teamName);
    if (other < week.laneTeam.size())
        text << ", against " << cp437ToUtf8(after.teams[week.laneTeam[other]].name)
             << " on lane " << other + 1;
    text << "\n"
         << std::string(24, ' ') << (handicapLeague ? "Handicap" : "        ")
         << "   1st   2nd   3rd  Total\n";
    const size_t positions = size_t(after.bowlersPerTeam);
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        const LaneSub* sub = r >= positions ? &typed.subs[r - positions] : nullptr;
        writeCheckedRow(text, sheet.rows[r], typed.rows[r], sub, handicapLeague, rules);
    }
    writeCheckedTotals(text, sheet.totals, handicapLeague);
    const float won = after.teams[sheet.team].gamesWon - before.teams[sheet.team].gamesWon;
    std::string games = plainNumber(won);  // " 1.5 "
    text << "  Games won: " << games.substr(1, games.size() - 2) << "\n";
}

// Each lane's sheet as posted, a blank line between two.
std::string checkedSheets(const League& before, const League& after, const LaneWeek& week,
                          const PostedWeek& posted, const WeekRules& rules) {
    std::ostringstream text;
    for (size_t lane = 0; lane < posted.sheets.size(); ++lane) {
        if (lane > 0) text << "\n";
        writeCheckedSheet(text, before, after, week, posted.sheets[lane], lane, rules);
    }
    return text.str();
}

void tellNotes(CommandIo& io, const std::string& path, const std::vector<std::string>& notes) {
    for (const std::string& note : notes) io.err << "tenpin: " << path << ": " << note << "\n";
}

std::string people(int count) {
    return std::to_string(count) +
           (count == 1 ? " bowler or substitute" : " bowlers or substitutes");
}

}  // namespace

int importCommand(const std::vector<std::string>& args, CommandIo& io) {
    ImportRequest request;
    if (std::optional<std::string> fault = parse(args, request)) return usageError(io, *fault);
    if (request.help) return SHOW_HELP;

    League league;
    if (!readLeagueForCommand(io, request.league, league)) return EXIT_FILE_FAILURE;
    std::vector<LaneScoreRow> rows;
    bool unread = false;
    for (size_t f = 0; f < request.scores.size(); ++f) {
        std::string bytes;
        if (!readScoreFile(io, request.scores[f], bytes)) return EXIT_FILE_FAILURE;
        LaneScoreFile file = readLaneScores(bytes);
        for (LaneScoreRow& row : file.rows) row.file = int(f);
        rows.insert(rows.end(), file.rows.begin(), file.rows.end());
        // Every file's faults are told before any matching.
        for (const InputFault& fault : file.faults) {
            io.err << "tenpin: " << request.scores[f];
            if (fault.line > 0) io.err << ":" << fault.line;
            io.err << ": " << fault.reason << "\n";
        }
        unread = unread || !file.faults.empty();
    }
    if (unread) return EXIT_FILE_FAILURE;

    // Opened as the files menu opens it: the averages pass, nobody to answer.
    Unanswered answers;
    runAveragesPass(league, answers);
    LaneWeekResult matched = weekFromLaneScores(league, rows, request.rules, request.scores);
    if (!matched.faults.empty()) {
        tellFaults(io, request, matched.faults);
        return EXIT_FILE_FAILURE;
    }
    const League opened = league;
    PostedWeek posted = postWeek(league, matched.week, utf8ToCp437(request.date.value_or("")));
    if (posted.overflowed) {
        io.err << "tenpin: " << request.scoresNamed << ": a total of the week is "
               << describeError(err::OVERFLOW_) << "; nothing is written\n";
        return EXIT_FILE_FAILURE;
    }
    if (answers.undecided > 0)
        io.err << "tenpin: " << request.league << ": " << people(answers.undecided)
               << " had no calculate-or-keep choice yet; their averages are calculated\n";
    if (answers.unknownSex > 0)
        io.err << "tenpin: " << request.league << ": " << answers.unknownSex
               << (answers.unknownSex == 1 ? " bowler's" : " bowlers'")
               << " sex is not known yet; the high games take them as men's and women's, and "
                  "the program asks when the file is opened\n";
    if (posted.newSubsUndecided > 0)
        io.err << "tenpin: " << request.scoresNamed << ": " << posted.newSubsUndecided
               << (posted.newSubsUndecided == 1 ? " new substitute has" : " new substitutes have")
               << " no calculate-or-keep choice; the average is calculated from the games\n";
    tellNotes(io, request.scoresNamed, matched.notes);

    if (request.check) {
        showLongText(io, checkedSheets(opened, league, matched.week, posted, request.rules));
        return 0;
    }
    // As Save Data keeps a bowled week: the league file, and its sheets beside it.
    WeekSheets kept;
    kept.dateBowled = league.dateBowled;
    kept.lanes = matched.week.laneTeam;
    kept.sheets = posted.sheets;
    kept.pairs = posted.end.pairs;
    kept.ended = true;
    if (!writeWeekFile(io, *request.out, formatLeagueFile(league))) return EXIT_FILE_FAILURE;
    return writeWeekSheetsBeside(io, *request.out, kept, league) ? 0 : EXIT_FILE_FAILURE;
}

}  // namespace tenpin
