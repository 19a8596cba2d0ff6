// SPDX-License-Identifier: MIT
#include "setup/league_setup.hpp"

#include <algorithm>
#include <cmath>

#include "core/error_recovery.hpp"
#include "screen/field_editor.hpp"
#include "screen/numbers.hpp"
#include "setup/colour_dialogue.hpp"
#include "setup/setup_completion.hpp"

namespace tenpin {

namespace {

// Walks a new league's setup through its pages: colours, settings form, team names, then one page
// of bowler names per team. Answers go straight into p.league, and later pages depend on them: the
// team count bounds both name loops, and the bowler count ends each bowler page. The form keeps
// its place as a field number, moved by takeSettingsAnswer on Enter and by upTarget on the up
// arrow. Escape on a name page leads back to the form; on the form it ends the setup. All
// questions share fieldText, so an answer must be used before the next is asked.
constexpr int MAX_KEEP_GAMES = 12;
constexpr int TEAM_FIELD_WIDTH = 30;
// One column more than the field. From column 8 the room ends at 38, short of the right team's
// number at 40; from column 45 it ends at 75, inside the box.
constexpr int TEAM_ROOM = 31;
constexpr int BOWLER_FIELD_WIDTH = 20;
constexpr int FIRST_TEAM_ROW = 2;
constexpr int FIRST_BOWLER_ROW = 13;

const char* const CONFIRM_QUESTION = "Is this correct (Y/n)? ";

void blankAt(Program& p, int row, int column, int width) {
    writeAt(p, row, column, std::string(std::size_t(width), ' '));
}

// Asks one field at row, column; the answer is in fieldText.
FieldEnd askField(Program& p, int row, int column, int width) {
    locate(p, row, column);
    userColours(p);
    return editField(p, width);
}

// Both cases are tested because this serves field answers; askKey gives capitals, so its answers
// are compared with "N" alone. Anything else, an empty answer included, counts as no.
bool isYes(const std::string& answer) {
    return answer == "Y" || answer == "y";
}

// The typed percentage over 100, rounded once: the answer has at most four
// characters, so it is a decimal with at most three places, and dividing its
// exact digits by the matching power of ten rounds only once.
double percentOf(double typed) {
    // For 7.5, scale 1 rounds to 8, which does not give 7.5 back; scale 10 gives 75, and 75 / 10
    // is 7.5 again, so the result is 75 / 1000 = 0.075. A whole 80 matches at once and gives 80 /
    // 100.
    double scale = 1;
    for (int places = 0; places <= 3; ++places, scale *= 10) {
        double digits = std::nearbyint(typed * scale);
        if (std::fabs(digits) < 1e15 && digits / scale == typed) return digits / (scale * 100);
    }
    // Reached when no scale up to 1000 gives the number back exactly.
    return typed / 100;
}

// --- page 2: the settings form ---

struct SettingsField {
    // Where the answer is typed, not where the label stands.
    int row, column, width;
    const char* label;  // at column 27 of the row; field 9 is asked under the centred lines
};

// Indexed by field number, so the order must match the constants below and the cases of
// takeSettingsAnswer. Entry 0 is a filler, which leaves 0 free to mean that no field is asked
// next.
const SettingsField SETTINGS_FIELDS[] = {
    {0, 0, 0, ""},
    {5, 46, 30, "League Name"},
    {6, 46, 20, "League President "},
    {7, 46, 20, "League Secretary "},
    {8, 46, 30, "Association"},
    {9, 58, 1, "Is this a scratch league (Y/N) "},
    {10, 46, 3, "The Handicap is % ."},
    {11, 44, 3, "Subtracted From"},
    {12, 56, 1, "Is this a mixed league (Y/N)"},
    {17, 68, 2, nullptr},
    {19, 49, 2, "How many teams (1-36)"},
    {20, 59, 2, "How many bowlers per team (1-5)"},
};
constexpr int LEAGUE_NAME = 1, SCRATCH = 5, HANDICAP = 6, MIXED = 8, KEEP_GAMES = 9, TEAMS = 10,
              BOWLERS = 11;

// The foot of the settings form, again after the odd-teams message.
const char* const SETTINGS_PROMPT = "Use up arrow to back up";

void drawSettingsForm(Program& p) {
    userColours(p);
    clearScreen(p);
    drawBox(p, Box{2, 1, 23, 79});
    showMessageAt(p, 2, "[ Startup ]");
    // Entry 0 is skipped by its row and field 9 by its null label. The null test must stay: a
    // std::string cannot be built from a null pointer.
    for (const SettingsField& field : SETTINGS_FIELDS)
        if (field.label && field.row > 0) writeAt(p, field.row, 27, field.label);
    showMessageAt(p, 15, "Some leagues keep the bowlers average for several games");
    showMessageAt(p, 16, "and calculate them when this period is over");
    showMessageAt(p, 17, "I wish to keep the average for how many games (0-12) ");
    showEscPrompt(p, SETTINGS_PROMPT);
}

int upTarget(const Program& p, int field) {
    // A league without handicap goes from MIXED straight to TEAMS, so the way back has to skip
    // KEEP_GAMES too.
    if (field == TEAMS) return isHandicapLeague(p.league) ? KEEP_GAMES : MIXED;
    return field - 1;  // 0: the colour page
}

void showOddTeamMessage(Program& p) {
    bell(p);
    highlightColours(p);
    showMessageAt(p, 23, "  You may not have an   ");
    showMessageAt(p, 24, "  odd number of teams  ");
    waitAnyKey(p);
    userColours(p);
    showEscPrompt(p, SETTINGS_PROMPT);
}

enum class FormEnd { colourPage, abandoned, confirmed };

// Takes the answer of `field` given with Enter; returns the field asked next,
// or 0 when the form is confirmed.
int takeSettingsAnswer(Program& p, int field) {
    League& league = p.league;
    const std::string& text = p.fieldText;
    switch (field) {
        case 1:
            league.leagueName = text;
            return 2;
        case 2:
            league.leaguePresident = text;
            return 3;
        case 3:
            league.leagueSecretary = text;
            return 4;
        case 4:
            league.association = text;
            return SCRATCH;
        case SCRATCH:
            // Stored before the next line, which picks the following question from the league: the
            // handicap fields or MIXED.
            league.leagueKind = isYes(text) ? 2 : 1;
            return isHandicapLeague(league) ? HANDICAP : MIXED;
        case HANDICAP: {
            double typed = readNumber(text);
            // Only a positive percentage is scaled, so 80 is stored as 0.8; zero or less is kept
            // as read.
            league.handicapFactor = typed > 0 ? percentOf(typed) : typed;
            return 7;
        }
        case 7:
            league.handicapBase = storeInt16(p, readNumber(text));
            return MIXED;
        case MIXED:
            league.mixed = isYes(text) ? 2 : 1;
            return isHandicapLeague(league) ? KEEP_GAMES : TEAMS;
        case KEEP_GAMES: {
            double games = readNumber(text);
            // Above the limit nothing is stored, and the form steps back to the mixed question
            // instead of asking this one again.
            if (games > MAX_KEEP_GAMES) return MIXED;
            league.keepAverageGames = float(games);
            return TEAMS;
        }
        case TEAMS: {
            // A league needs at least one pair of teams.
            double teams = roundHalfEven(readNumber(text));
            // Tested after rounding, so range and parity apply to the whole number that would be
            // stored. A refused count stores nothing and the question is asked again.
            if (teams > MAX_TEAMS || teams < 1) {
                bell(p);
            } else if (std::fmod(teams, 2) != 0) {
                showOddTeamMessage(p);
            } else {
                // An index counted from 0: 8 teams are stored as 7. The even count makes it odd,
                // which the pairs on the team page rely on.
                league.lastTeam = storeInt16(p, teams - 1);
                return BOWLERS;
            }
            return TEAMS;
        }
        case BOWLERS: {
            double bowlers = roundHalfEven(readNumber(text));
            if (bowlers > MAX_BOWLERS || bowlers < 1) {
                bell(p);
                return BOWLERS;
            }
            // Must come before askKey, which overwrites fieldText, the very string that `text`
            // refers to.
            league.bowlersPerTeam = storeInt16(p, bowlers);
            askKey(p, CONFIRM_QUESTION);
            if (p.fieldText == "N") return BOWLERS;
            // Derived from the games answer: 0 games gives 1, any other number gives 2.
            league.keepAverageOn = league.keepAverageGames == 0 ? 1 : 2;
            return 0;
        }
    }
    return field;
}

FormEnd runSettingsForm(Program& p) {
    drawSettingsForm(p);
    int field = LEAGUE_NAME;
    for (;;) {
        const SettingsField& at = SETTINGS_FIELDS[field];
        const FieldEnd end = askField(p, at.row, at.column, at.width);
        switch (end) {
            case FieldEnd::escape:
                return FormEnd::abandoned;
            case FieldEnd::enter:
                field = takeSettingsAnswer(p, field);
                if (field == 0) return FormEnd::confirmed;
                break;
            case FieldEnd::up:
            case FieldEnd::down:
            case FieldEnd::left:
            case FieldEnd::right:
            case FieldEnd::otherKey:
                // A leading minus may have widened the field: blank all it took.
                blankAt(p, at.row, at.column, std::max<int>(at.width, p.fieldWidth));
                // Only the up arrow changes the field. After the other keys here the same question
                // is asked again, with the typed text dropped.
                if (end == FieldEnd::up) {
                    field = upTarget(p, field);
                    if (field == 0) return FormEnd::colourPage;
                }
                break;
        }
    }
}

// --- page 3: team names, two to a row ---

void drawTeamPage(Program& p) {
    userColours(p);
    clearScreen(p);
    drawBox(p, Box{1, 1, 24, 79});
    showMessageAt(p, 1, "[ Team Name ]");
    showEscPrompt(p, "Use Up arrow to back up");
}

// Shows a team's name in its room, clearing what the field left there.
void showTeamName(Program& p, int row, int column, int team) {
    blankAt(p, row, column, TEAM_ROOM);
    writeAt(p, row, column, p.league.teams[std::size_t(team)].name);
}

// False when the page was left with Escape.
bool enterTeamNames(Program& p) {
    League& league = p.league;
    for (;;) {
        drawTeamPage(p);
        int team = 0;  // the pair's left team
        bool left = true;
        // Steps by pairs: 4 teams have lastTeam 3, so the loop runs with team 0 on row 2 and team
        // 2 on row 3, then stops at 4.
        while (team < league.lastTeam) {
            int row = FIRST_TEAM_ROW + team / 2;
            int column = left ? 8 : 45;
            int shown = left ? team : team + 1;
            writeAt(p, row, left ? 3 : 40, formatNumber(shown + 1, FMT_2) + "...");
            const FieldEnd end = askField(p, row, column, TEAM_FIELD_WIDTH);
            if (end == FieldEnd::escape) return false;
            // Puts the stored name back over the typed text. On the up arrow that text is lost,
            // because the loop continues before it is stored.
            if (end != FieldEnd::otherKey) showTeamName(p, row, column, shown);
            if (end == FieldEnd::up) {
                if (left && team == 0) {
                    bell(p);
                } else if (left) {
                    // The step back from a left team goes to the right team of the pair above:
                    // from team 2, `team` becomes 0 and `left` false, so team 1 is asked next.
                    team -= 2;
                    writeAt(p, row - 1, 8, league.teams[std::size_t(team)].name);
                    left = false;
                } else {
                    writeAt(p, row, column, league.teams[std::size_t(shown)].name);
                    left = true;
                }
                continue;
            }
            // An empty answer keeps the name already stored, so a new round after N need not
            // retype every name.
            if (!p.fieldText.empty()) league.teams[std::size_t(shown)].name = p.fieldText;
            showTeamName(p, row, column, shown);
            if (left) {
                left = false;
            } else {
                left = true;
                team += 2;
            }
        }
        askKey(p, CONFIRM_QUESTION);
        if (p.fieldText != "N") return true;
    }
}

// --- page 4: one page of bowler names per team ---

void drawBowlerPage(Program& p, int team) {
    userColours(p);
    clearScreen(p);
    drawBox(p, Box{12, 25, 17, 55});
    showMessageAt(p, 12, "[ " + p.league.teams[std::size_t(team)].name + " ]");
    showEscPrompt(p, "Enter Bowler");
}

// False when a page was left with Escape.
bool enterBowlerNames(Program& p) {
    League& league = p.league;
    // lastTeam is an index, hence <=. The up arrow works only within a page; there is no way back
    // to the previous team.
    for (int team = 0; team <= league.lastTeam; ++team) {
        Team& names = league.teams[std::size_t(team)];
        drawBowlerPage(p, team);
        int position = 1;
        for (;;) {
            int row = FIRST_BOWLER_ROW + position - 1;
            const FieldEnd end = askField(p, row, 30, BOWLER_FIELD_WIDTH);
            // Positions count from 1: bowlers[1] is asked on row 13, and a fifth bowler would
            // stand on row 17, the last row inside the box.
            Bowler& bowler = names.bowlers[std::size_t(position)];
            // Stored before the key is looked at, so a typed name is kept even when the key is
            // Escape, the up arrow or a refused one.
            if (!p.fieldText.empty()) bowler.name = p.fieldText;
            bool refused = false;
            switch (end) {
                case FieldEnd::escape:
                    return false;
                case FieldEnd::up:
                    refused = position == 1;
                    break;
                case FieldEnd::enter:
                case FieldEnd::down:
                    break;
                case FieldEnd::left:
                case FieldEnd::right:
                case FieldEnd::otherKey:
                    refused = true;
                    break;
            }
            if (refused) {
                bell(p);
                continue;
            }
            const bool up = end == FieldEnd::up;
            blankAt(p, row, 30, std::max<int>(BOWLER_FIELD_WIDTH, p.fieldWidth));
            writeAt(p, row, 30, bowler.name);
            if (up) {
                --position;
            } else if (position < league.bowlersPerTeam) {
                ++position;
            } else {
                askKey(p, CONFIRM_QUESTION);
                // Leaves the key loop and goes on to the next team. After N the last bowler is
                // asked again, and the foot box needs its prompt back because askKey replaced it.
                if (p.fieldText != "N") break;
                showEscPrompt(p, "Enter Bowler");
            }
        }
    }
    return true;
}

}  // namespace

Place runLeagueSetup(Program& p) {
    for (;;) {
        // Comes first because the later pages are drawn in the chosen colours. False means Escape
        // at the confirmation; Escape at a colour number jumps to the files menu without returning
        // here.
        if (!runColourDialogue(p, Place::filesMenu)) return Place::filesMenu;
        FormEnd end;
        for (;;) {
            end = runSettingsForm(p);
            if (end != FormEnd::confirmed) break;
            // Escape on the team page skips the bowler pages. Escape on either runs the form again
            // from its first field, with the names entered so far still in the league.
            if (enterTeamNames(p) && enterBowlerNames(p)) return completeSetup(p);
        }
        if (end == FormEnd::abandoned) return Place::filesMenu;
    }
}

}  // namespace tenpin
