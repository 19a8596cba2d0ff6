// SPDX-License-Identifier: MIT
#include "output/league_sheet.hpp"

#include "output/league_facts.hpp"
#include "output/plain_text.hpp"
#include "platform/cp437.hpp"
#include "rules/standings.hpp"

namespace tenpin {

namespace {

// Turns a league into the tables of its sheet, then into a PDF. leagueSheet fills one
// PdfTableDocument from top to bottom: headings, standings, high games, a roster for each team
// and, when some are in use, the substitutes. peopleTable makes the headings and personRow the
// cells under them, so the two must agree on the columns and their order. startLeagueSheetPdf
// builds the tables itself and hands only the drawing to startApart; leagueSheetPdf adds
// finishApart to that.
std::string text(const std::string& cp437) {
    return cp437ToUtf8(cp437);
}

// Takes the team's index from 0 but numbers an unnamed team from 1: index 0 gives "Team 1".
std::string teamName(const League& league, int t) {
    const std::string& name = league.teams[size_t(t)].name;
    return name.empty() ? "Team " + std::to_string(t + 1) : text(name);
}

// A person's line: name, sex in a mixed league, games, pins, average and,
// in a handicap league, handicap.
template <typename Person>
std::vector<std::string> personRow(const League& league, const Person& person,
                                   const std::optional<std::string>& sex) {
    std::vector<std::string> row{text(person.name)};
    if (sex) row.push_back(*sex);
    row.push_back(numberText(person.gamesBowled));
    row.push_back(numberText(person.totalPins));
    // The cell is blank only when there are neither games nor an average; someone with no games
    // but an average on record still shows it.
    row.push_back(person.gamesBowled > 0 || person.average != 0 ? numberText(person.average) : "");
    if (isHandicapLeague(league)) row.push_back(numberText(person.handicapCopy));
    return row;
}

// The sex column only for a mixed league's regular bowlers: the substitute
// list does not know it.
PdfTable peopleTable(const League& league, const std::string& title, const std::string& first,
                     bool withSex) {
    PdfTable table{title, {first}, {false}, {}, true};
    if (withSex) {
        // Headings and alignments are parallel lists, so each heading pushed needs its flag pushed
        // with it; Sex must come second, where personRow puts it.
        table.headings.push_back("Sex");
        table.rightAligned.push_back(false);
    }
    for (const char* heading : {"Games", "Pins", "Average"}) {
        table.headings.push_back(heading);
        table.rightAligned.push_back(true);
    }
    if (isHandicapLeague(league)) {
        table.headings.push_back("Handicap");
        table.rightAligned.push_back(true);
    }
    return table;
}

}  // namespace

PdfTableDocument leagueSheet(const League& league) {
    PdfTableDocument sheet;
    std::string name = league.leagueName.empty() ? "League" : text(league.leagueName);
    sheet.heading = name;
    sheet.title = name + (league.dateBowled.empty() ? "" : " - " + text(league.dateBowled));
    std::string officers;
    if (!league.leaguePresident.empty()) officers = "President: " + text(league.leaguePresident);
    if (!league.leagueSecretary.empty())
        officers += (officers.empty() ? "" : "    ") + std::string("Secretary: ") +
                    text(league.leagueSecretary);
    if (!officers.empty()) sheet.subheadings.push_back(officers);
    std::string under = text(league.association);
    if (!league.dateBowled.empty())
        under += (under.empty() ? "" : "    ") + std::string("Bowled: ") + text(league.dateBowled);
    if (!under.empty()) sheet.subheadings.push_back(under);

    PdfTable standings{"Standings",
                       {"Place", "Team", "Won", "Lost", "Pins", "Average"},
                       {true, false, true, true, true, true},
                       {},
                       false};
    // Places simply count the rows, so teams level in the standings still get different numbers.
    int place = 0;
    for (int t : standingsOrder(league)) {
        const Team& team = league.teams[size_t(t)];
        std::optional<float> average = teamAverage(team.grandTotal, team.gamesBowled);
        // Lost is whatever was bowled and not won: 18 won of 30 gives 12. The average cell stays
        // blank when teamAverage returns no value.
        standings.rows.push_back({std::to_string(++place), teamName(league, t),
                                  numberText(team.gamesWon),
                                  numberText(team.gamesBowled - team.gamesWon),
                                  numberText(team.grandTotal), average ? numberText(*average) : ""});
    }
    sheet.tables.push_back(standings);

    for (const HighGameGroup& group : highGameGroups(league)) {
        // Seven columns: the record, then a name and an unheaded score for each of three places;
        // the rows below must have seven cells too.
        PdfTable table{"High games: " + group.name,
                       {"Record", "First", "", "Second", "", "Third", ""},
                       {false, false, true, false, true, false, true},
                       {},
                       true};
        for (const HighGameRecord& record : group.records) {
            std::vector<std::string> row{record.name};
            for (int k = 0; k < 3; ++k) {
                // record.first is the index of the first place, and the next two follow it: 6
                // reads entries 6, 7 and 8.
                const HighGameEntry& entry = league.highGames[record.first + k];
                // A named entry with a score of 0 prints "0"; an entry with neither name nor score
                // leaves both cells blank.
                bool held = !entry.highGameName.empty() || entry.highGameScore != 0;
                row.push_back(text(entry.highGameName));
                row.push_back(held ? std::to_string(entry.highGameScore) : "");
            }
            table.rows.push_back(row);
        }
        sheet.tables.push_back(table);
    }

    for (int t = 0; t < teamCount(league); ++t) {
        PdfTable roster = peopleTable(league, teamName(league, t), "Bowler", isMixedLeague(league));
        const Team& team = league.teams[size_t(t)];
        // Bowlers count from 1 up to and including positionCount, unlike the teams, which count
        // from 0.
        for (int b = 1; b <= positionCount(league); ++b) {
            const Bowler& bowler = team.bowlers[size_t(b)];
            if (bowler.name.empty()) continue;
            std::optional<std::string> sex;
            // Any other code gives an empty text, not an unset optional, so the row keeps its Sex
            // cell and the later cells stay under their headings.
            if (isMixedLeague(league)) sex = bowler.sex == 1 ? "M" : bowler.sex == 2 ? "F" : "";
            roster.rows.push_back(personRow(league, bowler, sex));
        }
        sheet.tables.push_back(roster);
    }
    if (subsInUse(league) > 0) {
        PdfTable subs = peopleTable(league, "Substitutes", "Substitute", false);
        for (int s = 1; s <= subsInUse(league); ++s) {
            const Sub& sub = league.subs[size_t(s)];
            if (!sub.name.empty()) subs.rows.push_back(personRow(league, sub, std::nullopt));
        }
        sheet.tables.push_back(subs);
    }
    return sheet;
}

PdfApart startLeagueSheetPdf(const League& league, const std::optional<PaperSize>& paper) {
    // Made apart, as every PDF: the program's memory never holds the PDF
    // libraries, nor libpaper for the system's paper.
    PdfTableDocument sheet = leagueSheet(league);
    return startApart([&](const PdfModule& module, std::string& made, std::string& why) {
        return module.renderTables(sheet, paper ? *paper : module.systemPaper(), made, why);
    });
}

bool leagueSheetPdf(const League& league, const std::optional<PaperSize>& paper, std::string& pdf,
                    std::string& failure) {
    PdfApart apart = startLeagueSheetPdf(league, paper);
    return finishApart(apart, pdf, failure);
}

}  // namespace tenpin
