// SPDX-License-Identifier: MIT
// The "Modify scores" dialogue: one correction at a time, back to its menu.
#include "corrections/edit_scores.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "corrections/prompts.hpp"
#include "scoring/averages.hpp"
#include "scoring/substitutes.hpp"
#include "scoring/week_opening.hpp"

namespace tenpin {

using namespace corrections;

namespace {

// Lets the operator correct names and scores directly in the records of p.league. editScores shows
// the menu and passes the choice to changeTeam, changeBowler, changeSub or swapSubForBowler, which
// ask for a number, then a field, then the new value. Each answer travels through Program: the
// read leaves its text in p.fieldText, and typedChoice and typedValue judge it, so they have to be
// called before the next read. A read that returns false means Escape, and a record changes only
// once a value has been accepted. Teams are indexed from 0, but bowlers' positions and subs from
// 1.
const char* const TEAM_SCORE_LINES[] = {
    "1....Grand total", "2....Series scratch", "3....Series handicap", "4....Game 1",
    "5....Game 2",      "6....Game 3",         "7....Games won",       "8....Games bowled",
};

// The number on each line is the choice that scoreField maps to a field, so the two must keep the
// same order.
const char* const BOWLER_SCORE_LINES[] = {
    "1..Game 1",  "2..Game 2",       "3..Game 3",   "4..Series",
    "5..Average", "6..No. of games", "7..Handicap", "8..Grand total",
};

// Must match the average's line in the menu and its case in scoreField. It is singled out because
// a league with a keep period asks for the average in another way.
constexpr int AVERAGE_CHOICE = 5;

// Returns a reference into the team, so assigning to it changes the record. The numbers follow
// TEAM_SCORE_LINES; the default takes 8 and anything out of range, so callers check the choice
// first.
float& teamField(Team& team, int choice) {
    switch (choice) {
        case 1:
            return team.grandTotal;
        case 2:
            return team.seriesScratch;
        case 3:
            return team.seriesHandicap;
        case 4:
            return team.game1;
        case 5:
            return team.game2;
        case 6:
            return team.game3;
        case 7:
            return team.gamesWon;
        default:
            return team.gamesBowled;
    }
}

// The bowler and sub score menu names the same fields of both.
template <typename Person>
float& scoreField(Person& who, int choice) {
    // Works for Bowler and Sub alike, as long as both have fields of these names. A choice outside
    // 1 to 8 would end at totalPins, so askScoreChoice lets none through.
    switch (choice) {
        case 1:
            return who.game1;
        case 2:
            return who.game2;
        case 3:
            return who.game3;
        case 4:
            return who.weekSeries;
        case 5:
            return who.average;
        case 6:
            return who.gamesBowled;
        case 7:
            return who.handicapCopy;
        default:
            return who.totalPins;
    }
}

// lastTeam is an index from 0: a lastTeam of 11 means 12 teams, and 1 to 12 may be typed.
int teamCount(const Program& p) {
    return p.league.lastTeam + 1;
}
// `t` counts from 0 but `position` from 1, just as drawRoster shows it, so a typed position is
// used without taking 1 off.
Bowler& bowler(Program& p, int t, int position) {
    return p.league.teams[t].bowlers[position];
}

void writeNumberAt(Program& p, int row, int column, const std::string& label, double value) {
    writeAt(p, row, column, label);
    writeNumber(p, value);
}

// Step 1: the menu; returns the choice 1 to 5, or nothing on Escape.
std::optional<int> askMenuChoice(Program& p) {
    userColours(p);
    clearScreen(p);
    // Set as soon as the menu is drawn, before any choice, so leaving by Escape without a
    // correction still counts as a change and clears standingsSorted.
    p.saveState = SaveState::changed;
    p.standingsSorted = 0;
    drawBox(p, Box{2, 30, 3, 50});
    centredHighlighted(p, 3, "Modify scores");
    drawBox(p, Box{5, 20, 10, 62});
    writeAt(p, 6, 23, "1....Change a team name or score");
    writeAt(p, 7, 23, "2....Change a bowler's name or score");
    writeAt(p, 8, 23, "3....Change a sub's name or score ");
    writeAt(p, 9, 23, "4....Swap a sub for a regular bowler ");
    writeAt(p, 10, 23, "5....Return to main menu");
    escPrompt(p, "Enter choice (1-5)");
    // The place is kept once, so after a wrong choice the answer is read again at the same spot
    // without drawing the menu anew.
    FieldPlace field = fieldHere(p);
    for (;;) {
        if (!readFieldAt(p, field, 1)) return std::nullopt;
        if (std::optional<int> choice = typedChoice(p, 1, 5)) return choice;
        bell(p);
    }
}

// Step 3: the team's roster, as the position question and after a swap.
void drawRoster(Program& p, int t) {
    // The box grows with the roster: five bowlers stand on rows 11 to 15, and the bottom is row
    // 15.
    int bottom = p.league.bowlersPerTeam + 10;
    drawBox(p, Box{10, 25, bottom, 55});
    for (int position = 1; position <= p.league.bowlersPerTeam; ++position) {
        locate(p, position + 10, 30);
        writeNumber(p, position);
        writeText(p, ".. " + nameShown(bowler(p, t, position).name));
    }
}

// Returns a position from 1 to bowlersPerTeam, ready for bowler(), or nothing on Escape. A wrong
// number rings and asks again over the same roster.
std::optional<int> pickPosition(Program& p, int t) {
    drawRoster(p, t);
    for (;;) {
        escPrompt(p, "Bowlers No.");
        if (!readField(p, 2)) return std::nullopt;
        if (std::optional<int> position = typedChoice(p, 1, p.league.bowlersPerTeam))
            return position;
        bell(p);
    }
}

// The team number asked over the team list; a wrong number rings or redraws the list.
std::optional<int> askTeamNumber(Program& p, const std::string& question, bool ringOnWrong) {
    showTeamList(p, "[ Teams ]");
    for (;;) {
        escPrompt(p, question);
        if (!readField(p, 2)) return std::nullopt;
        // The list counts from 1 and league.teams from 0, so team 1 is returned as 0.
        if (std::optional<int> team = typedChoice(p, 1, teamCount(p))) return *team - 1;
        if (ringOnWrong) {
            bell(p);
        } else {
            showTeamList(p, "[ Teams ]");
        }
    }
}

// The new value of a bowler or sub field: whole and within the 16-bit range.
std::optional<float> storableWhole(double typed) {
    std::optional<int16_t> whole = toInt16(typed);
    if (!whole) return std::nullopt;
    return float(*whole);
}

// A team's pins and games bowled are whole, its games won whole or half; none
// beyond the whole numbers a 32-bit number holds exactly.
bool storableTeamValue(double typed, bool halvesAllowed) {
    constexpr double LARGEST = 16777216;
    // Doubling turns halves into whole numbers, so one test serves both cases: 2.5 becomes 5 and
    // passes, 2.25 becomes 4.5 and does not. Zero is refused in either case.
    const double units = halvesAllowed ? typed * 2 : typed;
    return typed != 0 && std::fabs(typed) <= LARGEST && units == std::trunc(units);
}

// Step 2, choice 1: a team's name or one of its values.
void changeTeamName(Program& p, Team& team) {
    clearScreen(p);
    drawBox(p, Box{9, 30, 10, 50});
    centredHighlighted(p, 10, teamNameShown(team.name));
    escPrompt(p, "Team Name");
    drawBox(p, Box{14, 24, 15, 56});
    for (;;) {
        writeAt(p, 15, 26, "New Name ");
        if (!readField(p, 20)) return;
        // A team name needs at least two characters, while a bowler or sub gets by with one.
        // Escape leaves the old name in place.
        if (p.fieldText.size() >= 2) break;
        bell(p);
    }
    team.name = p.fieldText;
}

void drawTeamScoreScreen(Program& p, const Team& team) {
    clearScreen(p);
    drawBox(p, Box{4, 25, 5, 55});
    centredHighlighted(p, 5, teamNameShown(team.name));
    drawBox(p, Box{7, 25, 15, 55});
    for (int line = 0; line < 8; ++line) writeAt(p, 8 + line, 30, TEAM_SCORE_LINES[line]);
}

void changeTeamValue(Program& p, Team& team, int choice) {
    // A reference into the league's own record, so the old score shown stays the stored one until
    // a typed value has passed.
    float& field = teamField(team, choice);
    for (;;) {
        drawBox(p, Box{18, 25, 20, 55});
        escPrompt(p, "Enter Choice 1-8 ");
        highlightColours(p);
        writeNumberAt(p, 19, 32, "Old score ", field);
        writeAt(p, 20, 32, "New score ");
        if (!readField(p, 5)) return;
        double typed = typedValue(p);
        // Comparing addresses tells whether the chosen field is games won, the one team value that
        // may end in a half.
        if (storableTeamValue(typed, &field == &team.gamesWon)) {
            field = float(typed);
            return;
        }
        bell(p);
    }
}

// Choice 8 has its own prompts and takes whole numbers only; 20.5 rings and is asked again.
void changeTeamGamesBowled(Program& p, Team& team) {
    drawBox(p, Box{18, 25, 20, 55});
    escPrompt(p, "Enter new score ");
    for (;;) {
        writeNumberAt(p, 19, 32, "Games Bowled ", team.gamesBowled);
        writeAt(p, 20, 32, "New Games Bowled ");
        if (!readField(p, 5)) return;
        double typed = typedValue(p);
        if (storableTeamValue(typed, false)) {
            team.gamesBowled = float(typed);
            return;
        }
        bell(p);
    }
}

void changeTeamScore(Program& p, Team& team) {
    drawTeamScoreScreen(p, team);
    for (;;) {
        escPrompt(p, "Enter Choice 1-8 ");
        if (!readField(p, 1)) return;
        // A 9 is not on the menu. It draws the screen again and asks once more, without the bell
        // that other wrong input gets.
        if (typedChoice(p, 9, 9)) {
            drawTeamScoreScreen(p, team);
            continue;
        }
        std::optional<int> choice = typedChoice(p, 1, 8);
        if (!choice) {
            bell(p);
            continue;
        }
        if (*choice == 8) {
            changeTeamGamesBowled(p, team);
        } else {
            changeTeamValue(p, team, *choice);
        }
        // Ends after one value, also when the value prompt was left by Escape, and so leads back
        // to the dialogue's menu.
        return;
    }
}

void changeTeam(Program& p) {
    showTeamList(p, "[ Edit Teams ]");
    int t = 0;
    for (;;) {
        drawBox(p, Box{22, 24, 24, 58});
        highlightColours(p);
        showMessageAt(p, 23, "[ Press ESC to abort ]");
        showMessageAt(p, 24, "Team which needs correcting ");
        userColours(p);
        // Typing 0 leaves just as Escape does. Another number that names no team draws the box
        // again and asks once more, without a bell.
        if (!readField(p, 2) || typedValue(p) == 0) return;
        if (std::optional<int> team = typedChoice(p, 1, teamCount(p))) {
            t = *team - 1;
            break;
        }
    }
    Team& team = p.league.teams[t];

    clearScreen(p);
    drawBox(p, Box{2, 30, 3, 50});
    centredHighlighted(p, 3, teamNameShown(team.name));
    drawBox(p, Box{10, 25, 12, 55});
    writeAt(p, 11, 33, "1...Name");
    writeAt(p, 12, 33, "2...Score");
    escPrompt(p, "<1) Name Or <2> Score (1-2)");
    FieldPlace field = fieldHere(p);
    for (;;) {
        if (!readFieldAt(p, field, 1)) return;
        std::optional<int> choice = typedChoice(p, 1, 2);
        // Pressing Enter on an empty field means the name. An optional without a value equals
        // neither 1 nor 2, so wrong input falls through to the bell.
        if (p.fieldText.empty() || choice == 1) return changeTeamName(p, team);
        if (choice == 2) return changeTeamScore(p, team);
        bell(p);
    }
}

// The old value, the new one and its storing, for a bowler or sub field.
template <typename Person>
void changeWholeValue(Program& p, Person& who, int choice, bool zeroAllowed, int row) {
    float& field = scoreField(who, choice);
    for (;;) {
        writeNumberAt(p, row, 32, "Old score ", field);
        writeAt(p, row + 1, 32, "New score ");
        if (!readField(p, 5)) return;
        double typed = typedValue(p);
        std::optional<float> whole = storableWhole(typed);
        // Zero is taken only where the caller allows it: changeSubScore does and changeBowlerScore
        // does not. A value that storableWhole turns down rings and leaves the field as it was.
        if ((typed != 0 || zeroAllowed) && whole) {
            field = *whole;
            return;
        }
        bell(p);
    }
}

// The bowler and sub score menu under the name.
void drawScoreMenu(Program& p, const std::string& name) {
    drawBox(p, Box{8, 30, 16, 50});
    centredHighlighted(p, 6, name);
    for (int line = 0; line < 8; ++line) writeAt(p, 9 + line, 33, BOWLER_SCORE_LINES[line]);
}

std::optional<int> askScoreChoice(Program& p, const std::string& question) {
    for (;;) {
        escPrompt(p, question);
        if (!readField(p, 1)) return std::nullopt;
        if (std::optional<int> choice = typedChoice(p, 1, 8)) return choice;
        bell(p);
    }
}

// The sex question of a corrected bowler. Escape here goes back to the menu
// like every other prompt of the dialogue (the sex stays as it was): leaving
// for the files menu would strand the unsaved week there.
// Returns false on Escape.
bool askSexOfCorrected(Program& p, int t, int position) {
    Bowler& who = bowler(p, t, position);
    for (;;) {
        userColours(p);
        clearScreen(p);
        drawBox(p, Box{12, 28, 13, 52});
        showMessageAt(p, 13, nameShown(who.name));
        escPrompt(p, "Male or Female(M-F)");
        if (!readField(p, 1)) return false;
        // Either case of the letter will do; M is stored as 1 and F as 2. Anything else, an empty
        // field included, rings and draws the question again.
        if (p.fieldText == "M" || p.fieldText == "m") {
            who.sex = 1;
            return true;
        }
        if (p.fieldText == "F" || p.fieldText == "f") {
            who.sex = 2;
            return true;
        }
        bell(p);
    }
}

// Step 4, choice 2: a bowler's name or one of the bowler's values.
void changeBowlerName(Program& p, int t, int position) {
    Bowler& who = bowler(p, t, position);
    clearScreen(p);
    for (;;) {
        escPrompt(p, "Enter New Name");
        showMessageAt(p, 10, nameShown(who.name));
        drawBox(p, Box{11, 25, 12, 58});
        writeAt(p, 12, 27, "New Name ");
        if (!readField(p, 20)) return;
        if (!p.fieldText.empty()) break;
        bell(p);
    }
    // The name is stored before the sex is asked, so Escape at that question keeps the new name.
    // The answer's return value is not needed, as nothing follows it.
    who.name = p.fieldText;
    if (isMixedLeague(p.league)) askSexOfCorrected(p, t, position);
}

void changeBowlerScore(Program& p, int t, int position) {
    Bowler& who = bowler(p, t, position);
    clearScreen(p);
    showMessageAt(p, 6, nameShown(who.name));
    drawScoreMenu(p, who.name);
    std::optional<int> choice = askScoreChoice(p, "Score To Correct");
    if (!choice) return;
    // With a keep period on, the average is left to askBowlerAverageChoice and is not typed
    // straight into the field. Without one it is changed like any other value below.
    if (*choice == AVERAGE_CHOICE && keepPeriodOn(p.league)) {
        askBowlerAverageChoice(p, t, position);
        return;
    }
    clearScreen(p);
    escPrompt(p, "Enter new score");
    showMessageAt(p, 10, nameShown(who.name));
    drawBox(p, Box{11, 30, 13, 50});
    changeWholeValue(p, who, *choice, false, 12);
}

void changeBowler(Program& p) {
    std::optional<int> t = askTeamNumber(p, "Bowlers Team Number", true);
    if (!t) return;
    clearScreen(p);
    std::optional<int> position = pickPosition(p, *t);
    if (!position) return;
    clearScreen(p);
    showMessageAt(p, 8, nameShown(bowler(p, *t, *position).name));
    for (;;) {
        escPrompt(p, "Enter Choice ");
        drawBox(p, Box{9, 30, 11, 50});
        writeAt(p, 10, 32, "1..Change name");
        writeAt(p, 11, 32, "2..Change score");
        escPrompt(p, "Enter Choice ");
        if (!readField(p, 1)) return;
        std::optional<int> choice = typedChoice(p, 1, 2);
        // A value below zero leads to the name, as choice 1 does. What is neither that nor 1 or 2
        // rings.
        if (choice == 1 || typedValue(p) < 0) return changeBowlerName(p, *t, *position);
        if (choice == 2) return changeBowlerScore(p, *t, *position);
        bell(p);
    }
}

// Step 5, choice 3: a sub's name or one of the sub's values.
std::optional<int> askSubNumber(Program& p) {
    // Two loops for two kinds of wrong answer: a 0 rings and asks again over the same list, while
    // a number naming no sub in use draws the list anew. The number returned counts from 1 and
    // indexes league.subs as it is.
    for (;;) {
        clearScreen(p);
        showSubList(p, 1);
        for (;;) {
            escPrompt(p, "Subs Number ");
            if (!readField(p, 2)) return std::nullopt;
            if (typedValue(p) != 0) break;
            bell(p);
        }
        if (std::optional<int> s = typedChoice(p, 1, subsInUse(p.league))) return s;
    }
}

void changeSubName(Program& p, Sub& sub) {
    drawBox(p, Box{14, 24, 15, 56});
    for (;;) {
        writeAt(p, 15, 26, "New Name ");
        if (!readField(p, 20)) return;
        if (!p.fieldText.empty()) break;
        bell(p);
    }
    sub.name = p.fieldText;
}

void changeSubScore(Program& p, int s) {
    Sub& sub = p.league.subs[s];
    clearScreen(p);
    showMessageAt(p, 6, nameShown(sub.name));
    drawScoreMenu(p, sub.name);
    std::optional<int> choice = askScoreChoice(p, "Enter Choice");
    if (!choice) return;
    drawBox(p, Box{18, 25, 20, 55});
    // The old score and the label for the new one are written first, then askSubAverageChoice
    // takes over, as for a bowler with a keep period on.
    if (*choice == AVERAGE_CHOICE && keepPeriodOn(p.league)) {
        writeNumberAt(p, 19, 32, "Old score ", scoreField(sub, *choice));
        writeAt(p, 20, 32, "New score ");
        askSubAverageChoice(p, s);
        return;
    }
    // A sub's value may be set to 0, unlike a regular bowler's.
    changeWholeValue(p, sub, *choice, true, 19);
}

void changeSub(Program& p) {
    std::optional<int> s = askSubNumber(p);
    if (!s) return;
    Sub& sub = p.league.subs[*s];
    clearScreen(p);
    showMessageAt(p, 8, nameShown(sub.name));
    drawBox(p, Box{10, 25, 12, 55});
    writeAt(p, 11, 33, "1...Name");
    writeAt(p, 12, 33, "2...Score");
    for (;;) {
        escPrompt(p, "<1) Name Or <2> Score (1-2)");
        if (!readField(p, 1)) return;
        std::optional<int> choice = typedChoice(p, 1, 2);
        if (choice == 1 || typedValue(p) < 0) return changeSubName(p, sub);
        if (choice == 2) return changeSubScore(p, *s);
        bell(p);
    }
}

// Step 6, choice 4: the sub takes the position's place and record, and the
// bowler goes to the sub list; what belongs to the place itself stays.
void exchangeRecords(Bowler& regular, Sub& sub) {
    // Bowler and Sub are different types, so the fields change places one by one, and a field
    // added to both has to be added here too. The bowler's sex is not exchanged, which is why
    // swapSubForBowler asks for it in a mixed league.
    std::swap(regular.name, sub.name);
    std::swap(regular.handicap, sub.handicap);
    std::swap(regular.game1, sub.game1);
    std::swap(regular.game2, sub.game2);
    std::swap(regular.game3, sub.game3);
    std::swap(regular.weekSeries, sub.weekSeries);
    std::swap(regular.average, sub.average);
    std::swap(regular.gamesBowled, sub.gamesBowled);
    std::swap(regular.handicapCopy, sub.handicapCopy);
    std::swap(regular.totalPins, sub.totalPins);
}

void swapSubForBowler(Program& p) {
    std::optional<int> t = askTeamNumber(p, "Bowlers team number ", false);
    if (!t) return;
    // The roster is drawn under the team list, which stays in view.
    std::optional<int> position = pickPosition(p, *t);
    if (!position) return;
    showSubList(p, 1);
    int s = 0;
    for (;;) {
        escPrompt(p, "Subs number ");
        if (!readField(p, 2)) return;
        if (std::optional<int> typed = typedChoice(p, 1, subsInUse(p.league))) {
            s = *typed;
            break;
        }
        bell(p);
    }

    // Up to here Escape leaves both records alone. From here on the exchange stands: leaving one
    // of the later questions skips the remaining steps but does not swap back.
    exchangeRecords(bowler(p, *t, *position), p.league.subs[s]);
    // Both averages have just changed places, so both are asked about, the bowler's first. If the
    // first call returns false, the second is not made.
    if (keepPeriodOn(p.league) &&
        (!askBowlerAverageChoice(p, *t, *position) || !askSubAverageChoice(p, s)))
        return;
    if (isMixedLeague(p.league) && !askSexOfCorrected(p, *t, *position)) return;

    // Shows the roster with the sub now in the bowler's place and holds it until a key is pressed,
    // since the menu clears the screen.
    userColours(p);
    clearScreen(p);
    drawRoster(p, *t);
    escPrompt(p, "Press Any Key ");
    waitAnyKey(p);
}

}  // namespace

Place editScores(Program& p) {
    for (;;) {
        std::optional<int> choice = askMenuChoice(p);
        // Escape and choice 5 both leave, but for different places: only choice 5 asks for the
        // refresh on the way to the main menu.
        if (!choice) return Place::mainMenu;
        switch (*choice) {
            case 1:
                changeTeam(p);
                break;
            case 2:
                changeBowler(p);
                break;
            case 3:
                changeSub(p);
                break;
            case 4:
                swapSubForBowler(p);
                break;
            // Only 5 can arrive here, since askMenuChoice returns nothing outside 1 to 5. A new
            // menu line needs its own case and a wider range there.
            default:
                return Place::refreshThenMainMenu;
        }
    }
}

}  // namespace tenpin
