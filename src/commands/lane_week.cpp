// SPDX-License-Identifier: MIT
#include "commands/lane_week.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "platform/cp437.hpp"
#include "screen/screen_kit.hpp"

namespace tenpin {

namespace {

constexpr int HIGHEST_SCORE = 300;

// A whole number from 0 to `highest` written in digits (a zero fraction
// such as "180.0" allowed); none for anything else.
std::optional<int> wholeNumber(const std::string& text, int highest) {
    size_t end = text.find('.');
    std::string digits = text.substr(0, end);
    if (end != std::string::npos) {
        std::string fraction = text.substr(end + 1);
        if (fraction.empty() || fraction.find_first_not_of('0') != std::string::npos)
            return std::nullopt;
    }
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    int value = std::stoi(digits);
    if (value > highest) return std::nullopt;
    return value;
}

std::string shown(const std::string& cp437) {
    return cp437ToUtf8(cp437);
}

// The name as the program would store it when typed into its field: a
// comma becomes a minus sign; a substitute's name is upper case too.
std::string typedName(const std::string& name) {
    std::string typed = name;
    std::replace(typed.begin(), typed.end(), ',', '-');
    return typed;
}

// The one of `names` (indexes first..last) that `name` matches: an exact
// match first, else the first whose folded form is the same; -1 for none.
template <typename NameOf>
int matchName(const std::string& name, int first, int last, NameOf nameOf) {
    const std::string typed = typedName(name);
    for (int i = first; i <= last; ++i)
        if (!nameOf(i).empty() && nameOf(i) == typed) return i;
    const std::string folded = foldedName(typed);
    if (folded.empty()) return -1;
    for (int i = first; i <= last; ++i)
        if (foldedName(nameOf(i)) == folded) return i;
    return -1;
}

std::string gamesWord(int count) {
    return count == 1 ? "" : "s";
}

std::string joinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// A row's place: which score file, which line.
struct FileLine {
    int file = 0;
    int line = 0;
    bool operator<(const FileLine& other) const {
        return file != other.file ? file < other.file : line < other.line;
    }
};

FileLine placeOf(const LaneScoreRow& row) {
    return {row.file, row.line};
}

// Another row's place as a fault on a row of file `from` tells it: "line 9",
// or "line 9 of MONDAY.csv" when it is in another file.
std::string placeText(const FileLine& place, int from, const std::vector<std::string>& files) {
    std::string text = "line " + std::to_string(place.line);
    // From no file in particular (-1), a file is named only among several.
    if (place.file != from && (from >= 0 || files.size() > 1))
        text +=
            " of " + (size_t(place.file) < files.size() ? files[size_t(place.file)]
                                                        : "file " + std::to_string(place.file + 1));
    return text;
}

// A person of the file within one team: a regular position, or a substitute.
struct Person {
    int position = 0;   // 1..bowlersPerTeam; 0 for a substitute
    int subNumber = 0;  // a substitute of the list; 0 for a new one
    std::string name;   // as stored (a new substitute: as it will be stored)
    FileLine first;
    std::array<std::optional<int>, 3> games;
    std::array<FileLine, 3> gamePlace{};
    std::optional<int> handicap;
    FileLine handicapPlace;
};

struct TeamRows {
    std::map<int, FileLine> lanes;  // the lanes given (from 0), each with its first row
    std::vector<Person> people;     // in the order they first appear
};

// Each game of an absent bowler under the rule, as the secretary types it:
// negative, or 0 when nothing is left to give.
int blindScore(const WeekRules& rules, float average) {
    int pins = 0;
    if (!(average > 0)) {
        pins = rules.vacancyScore;
    } else {
        const int whole = int(std::min<float>(average, HIGHEST_SCORE));
        switch (rules.absent.kind) {
            case AbsentRule::Kind::average:
                pins = whole;
                break;
            case AbsentRule::Kind::averageLess:
                pins = std::max(0, whole - rules.absent.pins);
                break;
            case AbsentRule::Kind::fixed:
            case AbsentRule::Kind::refuse:
                pins = rules.absent.pins;
                break;
        }
    }
    return -pins;
}

std::string handicapPassedOver(const Person& person, const Team& team,
                               const std::vector<std::string>& files) {
    return "the handicap of " + std::to_string(*person.handicap) + " for " + shown(person.name) +
           " (" + shown(team.name) + ", " + placeText(person.handicapPlace, -1, files) +
           ") is passed over: the sheet takes the handicap of the average";
}

bool offersHandicapCell(float handicap, float average) {
    return !(handicap > 0 || average > 0);
}

// What the sheets found beyond their rows: absent bowlers with no rule to
// bowl by, and the new substitutes in the order they join the list.
struct SheetFindings {
    LaneWeekResult& result;
    const std::vector<std::string>& files;
    std::vector<std::string> unruled;
    std::vector<std::string> newSubs;
};

// A game the file lacks is an empty cell: 0, no game.
void takeGames(const Person& person, const Team& team, LaneRow& row, LaneWeekResult& result) {
    std::vector<std::string> missing;
    for (int g = 0; g < 3; ++g) {
        row.games[size_t(g)] = person.games[size_t(g)].value_or(0);
        if (!person.games[size_t(g)]) missing.push_back(std::to_string(g + 1));
    }
    if (!missing.empty())
        result.notes.push_back(shown(person.name) + " (" + shown(team.name) +
                               ") has no score for game" + gamesWord(int(missing.size())) + " " +
                               joinedNames(missing) + " in the file: posted as 0, no game");
}

// The person's handicap goes into the row's cell where the sheet offers
// one; elsewhere it is passed over, and said.
void takeHandicap(const Person& person, bool offered, const Team& team, LaneRow& row,
                  SheetFindings& findings) {
    if (person.handicap && offered)
        row.handicap = person.handicap;
    else if (person.handicap)
        findings.result.notes.push_back(handicapPassedOver(person, team, findings.files));
}

// The team's substitutes in the order they take the places left to them.
struct SubsInTurn {
    std::vector<const Person*> subs;
    size_t next = 0;
    const Person* take() { return next < subs.size() ? subs[next++] : nullptr; }
};

// The rows of the regular positions: bowled, replaced by a substitute, or
// absent; the positions of no bowler are left for the end.
std::vector<int> fillRegularRows(const Team& team, int positions,
                                 const std::vector<const Person*>& atPosition, SubsInTurn& subs,
                                 const WeekRules& rules, SheetFindings& findings,
                                 LaneSheet& sheet) {
    std::vector<int> emptyRows;
    for (int p = 1; p <= positions; ++p) {
        const Bowler& bowler = team.bowlers[p];
        LaneRow& row = sheet.rows[size_t(p - 1)];
        if (foldedName(bowler.name).empty()) {
            emptyRows.push_back(p);
            continue;
        }
        if (const Person* person = atPosition[size_t(p)]) {
            row.origin = RowOrigin::bowled;
            takeGames(*person, team, row, findings.result);
            takeHandicap(*person, offersHandicapCell(bowler.handicap, bowler.average), team, row,
                         findings);
            continue;
        }
        if (const Person* sub = subs.take()) {
            row.origin = RowOrigin::replaced;
            row.replacedBy = sub->name;
            continue;
        }
        row.origin = bowler.average > 0 ? RowOrigin::blindAbsent : RowOrigin::absentNoAverage;
        if (rules.absent.kind == AbsentRule::Kind::refuse)
            findings.unruled.push_back(shown(bowler.name) + " (" + shown(team.name) + ")");
        else
            row.games.fill(blindScore(rules, bowler.average));
    }
    return emptyRows;
}

// A substitute's own row after the regular positions, and his place on
// the sheet's list: a number of the list, or a new one by name.
void addSubRow(const League& league, const Team& team, const Person& person,
               SheetFindings& findings, LaneSheet& sheet) {
    LaneSub chosen;
    chosen.name = person.name;
    if (person.subNumber > 0) {
        chosen.number = person.subNumber;
    } else {
        findings.newSubs.push_back(shown(person.name));
    }
    LaneRow row;
    row.origin = RowOrigin::sub;
    takeGames(person, team, row, findings.result);
    const Sub& listedSub = league.subs[size_t(std::max(person.subNumber, 0))];
    const bool offered =
        person.subNumber == 0 || offersHandicapCell(listedSub.handicap, listedSub.average);
    takeHandicap(person, offered, team, row, findings);
    sheet.subs.push_back(chosen);
    sheet.rows.push_back(row);
}

// The sheet of team t as the secretary types it from the team's rows of the
// file; none when it has more substitutes than rows for them.
std::optional<LaneSheet> sheetOf(const League& league, int t, const TeamRows& rowsOf,
                                 const WeekRules& rules, SheetFindings& findings) {
    const int positions = league.bowlersPerTeam;
    const Team& team = league.teams[t];
    LaneSheet sheet;
    sheet.team = t;
    sheet.rows.resize(size_t(positions));
    SubsInTurn subs;
    std::vector<const Person*> atPosition(size_t(positions) + 1, nullptr);
    for (const Person& person : rowsOf.people) {
        if (person.position > 0)
            atPosition[size_t(person.position)] = &person;
        else
            subs.subs.push_back(&person);
    }
    if (int(subs.subs.size()) > positions) {
        const FileLine& first = subs.subs[size_t(positions)]->first;
        findings.result.faults.push_back(
            {first.file, first.line,
             shown(team.name) + " has " + std::to_string(subs.subs.size()) +
                 " substitutes; its sheet has room for " + std::to_string(positions)});
        return std::nullopt;
    }
    // Substitutes take the absent regulars' places first, then the empty rows.
    for (int p : fillRegularRows(team, positions, atPosition, subs, rules, findings, sheet)) {
        LaneRow& row = sheet.rows[size_t(p - 1)];
        if (subs.take()) {
            row.origin = RowOrigin::filled;
        } else {
            row.origin = RowOrigin::vacancy;
            row.games.fill(-rules.vacancyScore);
        }
    }
    for (const Person* person : subs.subs) addSubRow(league, team, *person, findings, sheet);
    return sheet;
}

}  // namespace

namespace {

// A letter in upper case, code page 437's accented letters with both cases too
// (a lane system's "Jos\u00e9" is the league's JOS\u00c9).
char upperLetter(char c) {
    if (c >= 'a' && c <= 'z') return char(c - 'a' + 'A');
    static constexpr std::pair<unsigned char, unsigned char> CASES[] = {
        {0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E}, {0x86, 0x8F},
        {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5}};
    for (auto [lower, upper] : CASES)
        if (static_cast<unsigned char>(c) == lower) return char(upper);
    return c;
}

}  // namespace

std::string foldedName(const std::string& name) {
    std::string folded;
    bool gap = false;
    for (char c : name) {
        if (c == ' ' || c == '\t') {
            gap = !folded.empty();
            continue;
        }
        if (gap) folded += ' ';
        gap = false;
        folded += upperLetter(c);
    }
    return folded;
}

std::optional<AbsentRule> absentRuleNamed(const std::string& text) {
    if (text == "average") return AbsentRule{AbsentRule::Kind::average, 0};
    const std::string less = "average-";
    if (text.rfind(less, 0) == 0) {
        std::optional<int> pins = wholeNumber(text.substr(less.size()), HIGHEST_SCORE);
        if (!pins || text.find('.') != std::string::npos) return std::nullopt;
        return AbsentRule{AbsentRule::Kind::averageLess, *pins};
    }
    std::optional<int> pins = wholeNumber(text, HIGHEST_SCORE);
    if (!pins || text.find('.') != std::string::npos) return std::nullopt;
    return AbsentRule{AbsentRule::Kind::fixed, *pins};
}

namespace {

void faultAt(std::vector<InputFault>& faults, const FileLine& place, std::string reason) {
    faults.push_back({place.file, place.line, std::move(reason)});
}

// A fault of the week as a whole, named after no line.
void weekFault(std::vector<InputFault>& faults, std::string reason) {
    faults.push_back({0, 0, std::move(reason)});
}

// The numbers of a score row; each none when the row's is not one, the
// faults told.
struct RowNumbers {
    std::optional<int> game;  // 1 to 3
    std::optional<int> score;
    std::optional<int> handicap;
    std::optional<int> lane;  // a lane of the league, from 1
};

// The score rows gathered team by team, with every fault they show.
class RowGatherer {
public:
    RowGatherer(const League& league, const std::vector<std::string>& files,
                std::vector<InputFault>& faults)
        : league_(league),
          files_(files),
          faults_(faults),
          teamCount_(league.lastTeam + 1),
          teams_(size_t(std::max(teamCount_, 0))),
          laneTeams_(size_t(std::max(teamCount_, 0))) {}

    void take(const LaneScoreRow& row) {
        const RowNumbers numbers = numbersOf(row);
        const int t = teamOf(row);
        if (t < 0) return;
        TeamRows& team = teams_[size_t(t)];
        if (numbers.lane) {
            team.lanes.emplace(*numbers.lane - 1, placeOf(row));
            laneTeams_[size_t(*numbers.lane - 1)].emplace(t, placeOf(row));
        }
        if (foldedName(row.bowler).empty()) return;
        Person* person = personOf(row, t);
        if (!person) return;
        if (numbers.game) takeGame(*person, row, *numbers.game, numbers.score);
        if (numbers.handicap) takeHandicap(*person, row, *numbers.handicap);
    }

    const std::vector<TeamRows>& teams() const { return teams_; }
    // Lane by lane (from 0): the teams given on it, each with its first row.
    const std::vector<std::map<int, FileLine>>& laneTeams() const { return laneTeams_; }

private:
    void faultAt(const FileLine& place, std::string reason) {
        tenpin::faultAt(faults_, place, std::move(reason));
    }

    RowNumbers numbersOf(const LaneScoreRow& row) {
        RowNumbers numbers;
        numbers.game = wholeNumber(row.game, 3);
        if (!numbers.game || *numbers.game < 1) {
            faultAt(placeOf(row), "game number '" + shown(row.game) + "' is not 1, 2 or 3");
            numbers.game.reset();
        }
        numbers.score = wholeNumber(row.score, HIGHEST_SCORE);
        if (!numbers.score)
            faultAt(placeOf(row),
                    "score '" + shown(row.score) + "' is not a whole number from 0 to 300");
        if (!row.handicap.empty()) {
            numbers.handicap = wholeNumber(row.handicap, HIGHEST_SCORE);
            if (!numbers.handicap)
                faultAt(placeOf(row), "handicap '" + shown(row.handicap) +
                                          "' is not a whole number from 0 to 300");
        }
        numbers.lane = wholeNumber(row.lane, 999);
        if (!numbers.lane || *numbers.lane < 1 || *numbers.lane > teamCount_) {
            if (badLanes_.insert(row.lane).second)
                faultAt(placeOf(row), "lane '" + shown(row.lane) +
                                          "' is not a lane of the league (1 to " +
                                          std::to_string(teamCount_) + ")");
            numbers.lane.reset();
        }
        if (foldedName(row.bowler).empty()) faultAt(placeOf(row), "no bowler's name");
        return numbers;
    }

    // The row's team; -1 for none of the league's, told once for each name.
    int teamOf(const LaneScoreRow& row) {
        const int t = matchName(row.team, 0, league_.lastTeam,
                                [&](int i) -> const std::string& { return league_.teams[i].name; });
        if (t < 0 && unknownTeams_.insert(foldedName(row.team)).second)
            faultAt(placeOf(row), row.team.empty()
                                      ? std::string("no team's name")
                                      : "team '" + shown(row.team) + "' is not in the league");
        return t;
    }

    // Who the row's bowler is within team t: found again, or new to the
    // team; none when the name cannot be one of the team's.
    Person* personOf(const LaneScoreRow& row, int t) {
        std::vector<Person>& people = teams_[size_t(t)].people;
        const std::string key = foldedName(typedName(row.bowler));
        auto found = std::find_if(people.begin(), people.end(),
                                  [&](const Person& p) { return foldedName(p.name) == key; });
        if (found != people.end()) return &*found;
        Person person;
        person.first = placeOf(row);
        const int position = matchName(
            row.bowler, 1, league_.bowlersPerTeam,
            [&](int i) -> const std::string& { return league_.teams[t].bowlers[i].name; });
        if (position > 0) {
            person.position = position;
            person.name = league_.teams[t].bowlers[position].name;
        } else if (!takeAsSub(row, t, person)) {
            return nullptr;
        }
        people.push_back(person);
        return &people.back();
    }

    // The row's bowler as a regular of a team other than t, the fault told.
    bool bowlerOfAnotherTeam(const LaneScoreRow& row, int t) {
        for (int other = 0; other <= league_.lastTeam; ++other) {
            if (other == t) continue;
            const int p = matchName(row.bowler, 1, league_.bowlersPerTeam,
                                    [&](int i) -> const std::string& {
                                        return league_.teams[other].bowlers[i].name;
                                    });
            if (p > 0) {
                faultAt(placeOf(row), shown(row.bowler) + " bowls for " +
                                          shown(league_.teams[t].name) + " but is a bowler of " +
                                          shown(league_.teams[other].name));
                return true;
            }
        }
        return false;
    }

    // A name that is none of the team's bowlers: the substitute of that name
    // on the list, or a new one; false for a bowler of another team, or a
    // substitute who bowls for another team too.
    bool takeAsSub(const LaneScoreRow& row, int t, Person& person) {
        if (bowlerOfAnotherTeam(row, t)) return false;
        const std::string key = foldedName(typedName(row.bowler));
        auto elsewhere = subTeam_.find(key);
        if (elsewhere != subTeam_.end() && elsewhere->second.first != t) {
            faultAt(placeOf(row), shown(row.bowler) + " bowls for " +
                                      shown(league_.teams[t].name) + " and, on " +
                                      placeText(elsewhere->second.second, row.file, files_) +
                                      ", for " + shown(league_.teams[elsewhere->second.first].name));
            return false;
        }
        subTeam_.emplace(key, std::make_pair(t, placeOf(row)));
        const int s = matchName(upperCase(row.bowler), 1, subsInUse(league_),
                                [&](int i) -> const std::string& { return league_.subs[i].name; });
        if (s > 0) {
            person.subNumber = s;
            person.name = league_.subs[s].name;
            return true;
        }
        person.name = upperCase(typedName(row.bowler));
        if (person.name.size() > size_t(PERSON_NAME_WIDTH))
            faultAt(placeOf(row), "the new substitute's name " + shown(row.bowler) +
                                      " is longer than " + std::to_string(PERSON_NAME_WIDTH) +
                                      " characters, the room a name has");
        return true;
    }

    void takeGame(Person& person, const LaneScoreRow& row, int game, std::optional<int> score) {
        const size_t g = size_t(game - 1);
        const FileLine& first = person.gamePlace[g];
        if (!person.games[g]) {
            if (score) {
                person.games[g] = *score;
                person.gamePlace[g] = placeOf(row);
            }
        } else if (first.file == row.file) {
            faultAt(placeOf(row), "a second score for " + shown(person.name) + "'s game " +
                                      std::to_string(game) + " (the first is on " +
                                      placeText(first, row.file, files_) + ")");
        } else if (score && *score != *person.games[g]) {
            // A later file fills in the games an earlier one lacked; one
            // that gives a game again must give it alike.
            faultAt(placeOf(row), "score " + std::to_string(*score) + " for " + shown(person.name) +
                                      "'s game " + std::to_string(game) + ", and " +
                                      std::to_string(*person.games[g]) + " on " +
                                      placeText(first, row.file, files_));
        }
    }

    void takeHandicap(Person& person, const LaneScoreRow& row, int handicap) {
        if (person.handicap && *person.handicap != handicap)
            faultAt(placeOf(row), "handicap " + std::to_string(handicap) + " for " +
                                      shown(person.name) + ", and " +
                                      std::to_string(*person.handicap) + " on " +
                                      placeText(person.handicapPlace, row.file, files_));
        else if (!person.handicap) {
            person.handicap = handicap;
            person.handicapPlace = placeOf(row);
        }
    }

    const League& league_;
    const std::vector<std::string>& files_;
    std::vector<InputFault>& faults_;
    const int teamCount_;
    std::vector<TeamRows> teams_;
    std::vector<std::map<int, FileLine>> laneTeams_;
    std::set<std::string> unknownTeams_;  // folded names, told once each
    std::map<std::string, std::pair<int, FileLine>>
        subTeam_;                     // a sub's folded name: team, first row
    std::set<std::string> badLanes_;  // lanes as written, told once each
};

std::vector<std::pair<int, FileLine>> inFileOrder(const std::map<int, FileLine>& given) {
    std::vector<std::pair<int, FileLine>> order(given.begin(), given.end());
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    return order;
}

// Lane by lane (from 0), the team that bowls on it, -1 for none; one team a
// lane, one lane a team, and every lane has its team, or the faults say why.
std::vector<int> laneTeamsOf(const League& league, const RowGatherer& gathered,
                             const std::vector<std::string>& files,
                             std::vector<InputFault>& faults) {
    const int teamCount = league.lastTeam + 1;
    const std::vector<TeamRows>& teams = gathered.teams();
    for (int t = 0; t < teamCount; ++t) {
        auto order = inFileOrder(teams[size_t(t)].lanes);
        for (size_t k = 1; k < order.size(); ++k)
            faultAt(faults, order[k].second,
                    "team " + shown(league.teams[t].name) + " is on two lanes: " +
                        std::to_string(order[0].first + 1) + " (" +
                        placeText(order[0].second, order[k].second.file, files) + ") and " +
                        std::to_string(order[k].first + 1));
    }
    std::vector<int> laneTeam(size_t(std::max(teamCount, 0)), -1);
    for (int l = 0; l < teamCount; ++l) {
        auto order = inFileOrder(gathered.laneTeams()[size_t(l)]);
        if (order.empty()) {
            weekFault(faults, "lane " + std::to_string(l + 1) + " has no team");
            continue;
        }
        laneTeam[size_t(l)] = order[0].first;
        for (size_t k = 1; k < order.size(); ++k)
            faultAt(faults, order[k].second,
                    "lane " + std::to_string(l + 1) + " has two teams: " +
                        shown(league.teams[order[0].first].name) + " (" +
                        placeText(order[0].second, order[k].second.file, files) + ") and " +
                        shown(league.teams[order[k].first].name));
    }
    std::vector<std::string> missing;
    for (int t = 0; t < teamCount; ++t)
        if (teams[size_t(t)].lanes.empty()) missing.push_back(shown(league.teams[t].name));
    // Even a team none of whose bowlers bowled is not guessed onto a lane:
    // a file cut short looks the same.
    if (!missing.empty())
        weekFault(faults, "no scores for " + joinedNames(missing) +
                              ", so the file does not say which lane " +
                              (missing.size() == 1 ? "it bowls" : "they bowl") + " on");
    return laneTeam;
}

// The sheets, lane by lane; new substitutes are numbered in that order.
void addSheets(const League& league, const RowGatherer& gathered, const WeekRules& rules,
               const std::vector<std::string>& files, LaneWeekResult& result) {
    SheetFindings findings{result, files, {}, {}};
    for (int t : result.week.laneTeam) {
        if (t < 0) continue;
        if (std::optional<LaneSheet> sheet =
                sheetOf(league, t, gathered.teams()[size_t(t)], rules, findings))
            result.week.sheets.push_back(std::move(*sheet));
    }
    if (!findings.unruled.empty())
        weekFault(result.faults, "absent with no substitute in their place: " +
                                     joinedNames(findings.unruled) +
                                     " (--absent says what they bowl)");
    const int listCount = subsInUse(league);
    const std::vector<std::string>& newSubs = findings.newSubs;
    if (listCount + int(newSubs.size()) > MAX_SUBS)
        weekFault(result.faults, "the substitute list holds " + std::to_string(listCount) +
                                     " and the file adds " + std::to_string(newSubs.size()) +
                                     " (" + joinedNames(newSubs) + "): more than the " +
                                     std::to_string(MAX_SUBS) + " a list has room for");
}

}  // namespace

LaneWeekResult weekFromLaneScores(const League& league, const std::vector<LaneScoreRow>& rows,
                                  const WeekRules& rules, const std::vector<std::string>& files) {
    LaneWeekResult result;
    RowGatherer gathered(league, files, result.faults);
    for (const LaneScoreRow& row : rows) gathered.take(row);
    result.week.laneTeam = laneTeamsOf(league, gathered, files, result.faults);
    addSheets(league, gathered, rules, files, result);
    // In the files' order; the week's own faults after every line's.
    std::stable_sort(result.faults.begin(), result.faults.end(),
                     [](const InputFault& a, const InputFault& b) {
                         return std::make_pair(a.line == 0, FileLine{a.file, a.line}) <
                                std::make_pair(b.line == 0, FileLine{b.file, b.line});
                     });
    return result;
}

}  // namespace tenpin
