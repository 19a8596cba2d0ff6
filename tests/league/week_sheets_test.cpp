// SPDX-License-Identifier: MIT
// The week's sheets kept beside the league file: written with every save of
// a bowled week (Save Data, the rescue file), left alone by a save of none,
// read back as they were written.
#include <gtest/gtest.h>

#include <functional>

#include "core/week_sheets_file.hpp"
#include "league/league_file.hpp"
#include "league/league_fixtures.hpp"
#include "league/rescue.hpp"
#include "league/save_quit.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// A week of the handicap league: team 1 beat team 2 in two games, tied one.
WeekSheets aWeek(bool ended) {
    // Teams count from 0 here and from 1 in the file: lanes {1, 0} is written as teams 2 and 1,
    // which is why the file tests refuse a team 0. The week has one sheet, that of team index 1,
    // and pairs are filled in only when it has ended.
    WeekSheets week;
    week.dateBowled = "JAN 12 1988";
    week.lanes = {1, 0};
    PostedSheet sheet;
    sheet.team = 1;
    sheet.teamName = "Strikers";
    // The rows add up to 180 + 0 + 201 = 381 and 150 + 140 + 130 = 420. The totals below add both
    // rows game by game, 180 + 150 = 330 for the first, and the handicaps, 12 + 30 = 42. So the
    // first game is 330 + 42 = 372 and the series 801 + 126 = 927. The sub's blind game of 140
    // counts like the others.
    PostedRow regular{"JOHN SMITH", false, 0, 12, {180, 0, 201}, {false, false, false}, 381};
    PostedRow sub{"MARY JONES", true, 2, 30, {150, 140, 130}, {false, true, false}, 420};
    sheet.rows = {regular, sub};
    sheet.totals.scratch = {330, 140, 331};
    sheet.totals.handicapPins = {42, 42, 42};
    sheet.totals.withHandicap = {372, 182, 373};
    sheet.totals.seriesScratch = 801;
    sheet.totals.handicapPinsSeries = 126;
    sheet.totals.seriesHandicap = 927;
    week.sheets = {sheet};
    if (ended) {
        week.pairs = {{1, 0, {GameWinner::firstTeam, GameWinner::tie, GameWinner::firstTeam}}};
        week.ended = true;
    }
    return week;
}

TEST(WeekSheetsFile, ReadsBackAsItWasWritten) {
    // A week still being bowled and an ended one are stored differently: gamesWon is null in the
    // first, and no pairs come back from it.
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended);
        const WeekSheets week = aWeek(ended);
        std::string json = weekSheetsJson(week, handicapLeague(), "JAN12.LGD");
        std::string why;
        std::optional<WeekSheets> back = weekSheetsFromJson(json, why);
        ASSERT_TRUE(back) << why;
        EXPECT_EQ(back->dateBowled, week.dateBowled);
        EXPECT_EQ(back->lanes, week.lanes);
        EXPECT_EQ(back->ended, ended);
        ASSERT_EQ(back->sheets.size(), 1u);
        const PostedSheet& s = back->sheets[0];
        EXPECT_EQ(s.team, 1);
        EXPECT_EQ(s.rows[1].name, "MARY JONES");
        EXPECT_TRUE(s.rows[1].sub);
        EXPECT_EQ(s.rows[1].subEntry, 2);
        EXPECT_EQ(s.rows[1].blind, (std::array<bool, 3>{false, true, false}));
        // Whole numbers this small are exact in a float, so comparing for equality holds.
        EXPECT_EQ(s.rows[0].games, (std::array<float, 3>{180, 0, 201}));
        EXPECT_EQ(s.totals.withHandicap, week.sheets[0].totals.withHandicap);
        EXPECT_EQ(s.totals.seriesHandicap, 927);
        ASSERT_EQ(back->pairs.size(), ended ? 1u : 0u);
        if (ended) {
            EXPECT_EQ(back->pairs[0].games, week.pairs[0].games);
        }
        // The team on lane 1 won 1 + 0.5 + 1; a week not ended has no games won yet.
        EXPECT_NE(json.find(ended ? "\"won\": 2.5" : "\"gamesWon\": null"), std::string::npos) << json;
    }
    std::string why;
    // Two refusals are told apart: valid JSON of another format, and text that cannot be parsed at
    // all.
    EXPECT_FALSE(weekSheetsFromJson("{\"format\": \"tenpin-league\"}", why));
    EXPECT_EQ(why, "not a sheets file");
    EXPECT_FALSE(weekSheetsFromJson("[1,", why));
    EXPECT_EQ(why, "not JSON");
}

using Doc = nlohmann::ordered_json;

// The ended week's file as written, as a document to change.
Doc writtenWeek() {
    // The ended week is used because its gamesWon holds values a case can damage. A new document
    // comes back from each call, so a change made by one case does not reach the next.
    return weekSheetsDocument(aWeek(true), handicapLeague(), "JAN12.LGD");
}

// Turns both outcomes into one string, so a test can compare with the reason for a refusal, or
// with "read" when the text was accepted.
std::string refusal(const std::string& json) {
    std::string why;
    std::optional<WeekSheets> week = weekSheetsFromJson(json, why);
    return week ? "read" : why;
}

TEST(WeekSheetsFile, RefusesAFileOutOfShape) {
    struct Case {
        const char* what;
        // Applied to a valid document, so the one change is the sole cause of the refusal.
        std::function<void(Doc&)> change;
        const char* why;
    };
    // A value of the wrong kind that has no keys, such as a number in place of a lane or a list in
    // place of a row, is reported by a key it lacks. Numbers are also held to a range: a team is a
    // whole number from 1 to MAX_TEAMS, a subEntry of 1e12 is no list entry, and team totals have
    // bounds both above and below zero.
    const Case cases[] = {
        {"another format", [](Doc& d) { d["format"] = "tenpin-league"; }, "not a sheets file"},
        {"no format", [](Doc& d) { d.erase("format"); }, "not a sheets file"},
        {"a later version", [](Doc& d) { d["version"] = 2; }, "a version this program does not read"},
        {"no date", [](Doc& d) { d.erase("dateBowled"); }, "no \"dateBowled\""},
        {"a date that is a number", [](Doc& d) { d["dateBowled"] = 1988; }, "\"dateBowled\" is not a text"},
        {"ended as text", [](Doc& d) { d["ended"] = "yes"; }, "\"ended\" is not true or false"},
        {"lanes not a list", [](Doc& d) { d["lanes"] = Doc::object(); }, "\"lanes\" is not a list"},
        {"a lane of no team", [](Doc& d) { d["lanes"][0].erase("team"); }, "no \"team\""},
        {"a lane that is a number", [](Doc& d) { d["lanes"][0] = 2; }, "no \"team\""},
        {"team 0", [](Doc& d) { d["lanes"][1]["team"] = 0; }, "\"team\" is not a team's number"},
        {"a team past the last", [](Doc& d) { d["sheets"][0]["team"] = MAX_TEAMS + 1; },
         "\"team\" is not a team's number"},
        {"a team with tenths", [](Doc& d) { d["sheets"][0]["team"] = 1.5; }, "\"team\" is not a team's number"},
        {"a team as text", [](Doc& d) { d["sheets"][0]["team"] = "2"; }, "\"team\" is not a team's number"},
        {"sheets not a list", [](Doc& d) { d["sheets"] = nullptr; }, "\"sheets\" is not a list"},
        {"a sheet of no rows", [](Doc& d) { d["sheets"][0].erase("rows"); }, "no \"rows\""},
        {"a row that is a list", [](Doc& d) { d["sheets"][0]["rows"][0] = Doc::array(); }, "no \"name\""},
        {"two games", [](Doc& d) { d["sheets"][0]["rows"][0]["games"].erase(2); }, "\"games\" is not three values"},
        {"four games", [](Doc& d) { d["sheets"][0]["rows"][0]["games"].push_back(1); },
         "\"games\" is not three values"},
        {"a game as text", [](Doc& d) { d["sheets"][0]["rows"][0]["games"][1] = "0"; },
         "\"games\" is not three numbers"},
        {"a blind as a number", [](Doc& d) { d["sheets"][0]["rows"][1]["blind"][1] = 1; },
         "\"blind\" is not three true or false"},
        {"a sub of no entry", [](Doc& d) { d["sheets"][0]["rows"][1].erase("subEntry"); }, "no \"subEntry\""},
        {"a sub's entry as text", [](Doc& d) { d["sheets"][0]["rows"][1]["subEntry"] = "2"; },
         "\"subEntry\" is not a number"},
        {"a sub's entry past any list", [](Doc& d) { d["sheets"][0]["rows"][1]["subEntry"] = 1e12; },
         "\"subEntry\" is not a list entry"},
        {"a team total past what a team holds", [](Doc& d) { d["sheets"][0]["totals"]["scratch"][0] = 655771; },
         "\"scratch\" holds a number past a team's total"},
        {"a total with handicap far below zero", [](Doc& d) { d["sheets"][0]["totals"]["withHandicap"][2] = -1e300; },
         "\"withHandicap\" holds a number past a team's total"},
        {"a series as null", [](Doc& d) { d["sheets"][0]["rows"][0]["series"] = nullptr; },
         "\"series\" is not a number"},
        {"no totals", [](Doc& d) { d["sheets"][0].erase("totals"); }, "no \"totals\""},
        {"totals as a list", [](Doc& d) { d["sheets"][0]["totals"] = Doc::array(); }, "no \"scratch\""},
        {"no series handicap", [](Doc& d) { d["sheets"][0]["totals"].erase("seriesHandicap"); },
         "no \"seriesHandicap\""},
        {"games won of a team on a lane missing", [](Doc& d) { d["sheets"][0].erase("gamesWon"); },
         "no \"gamesWon\""},
        {"two games won", [](Doc& d) { d["sheets"][0]["gamesWon"].erase(0); }, "\"gamesWon\" is not three values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc doc = writtenWeek();
        c.change(doc);
        EXPECT_EQ(refusal(doc.dump(2)), c.why);
        // The same document without line breaks or indentation must give the same reason.
        EXPECT_EQ(refusal(doc.dump()), c.why);
    }
}

// A key given twice counts with its last value, as for any JSON reader.
TEST(WeekSheetsFile, AKeyGivenTwiceCountsWithItsLastValue) {
    const std::string written = writtenWeek().dump();
    // Puts text in front of the first place where a key occurs. The compact dump has no space
    // after the colon, so the searched keys must be written without one.
    auto with = [&](const std::string& at, const std::string& before) {
        std::string text = written;
        const size_t where = text.find(at);
        EXPECT_NE(where, std::string::npos) << at;
        return text.insert(where, before);
    };
    // In a sheet, team stands before rows, so the 0 put there is the later value and wins. Adding
    // a team 2 further on, before totals, makes the sheet good again.
    EXPECT_EQ(refusal(with("\"rows\":", "\"team\":0,")), "\"team\" is not a team's number");
    std::string twice = with("\"rows\":", "\"team\":0,");
    twice.insert(twice.find("\"totals\":"), "\"team\":2,");
    EXPECT_EQ(refusal(twice), "read");
    // The document has ended after version and before lanes. A 1 put before version is overruled
    // by the real value; a 1 put before lanes comes last and is refused.
    EXPECT_EQ(refusal(with("\"version\":", "\"ended\":1,")), "read");
    EXPECT_EQ(refusal(with("\"lanes\":", "\"ended\":1,")), "\"ended\" is not true or false");
    EXPECT_EQ(refusal("[" + written + "]"), "not a sheets file");
}

TEST(WeekSheetsFile, RefusesTextThatIsNoSingleDocument) {
    const std::string written = writtenWeek().dump(2);
    const std::string handicap = "\"handicap\": 12";
    // The replacement below needs a position that was found, since replace throws when given npos.
    // The space after the colon matches the indented dump.
    ASSERT_NE(written.find(handicap), std::string::npos);
    std::string twoNumbers = written;
    // A reader that dropped spaces inside a value would join 1 and 2 into the original 12, and tr
    // ue into true, and take the file as good. Both must be refused as text that is not JSON.
    twoNumbers.replace(twoNumbers.find(handicap), handicap.size(), "\"handicap\": 1 \n 2");
    std::string twoWords = written;
    // 13 is the length of the searched text with its quotes, colon and space.
    twoWords.replace(twoWords.find("\"ended\": true"), 13, "\"ended\": tr ue");
    const std::pair<const char*, std::string> cases[] = {
        {"two numbers with a space between", twoNumbers},
        {"a word with a space in it", twoWords},
        {"a second document after it", written + "\n{}"},
        {"cut short", written.substr(0, written.size() / 2)},
        {"nothing", ""},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(refusal(text), "not JSON");
    }
}

// A file need not be laid out as this program writes it: another order of
// keys, keys it does not know, numbers with a point, spaces in the texts.
TEST(WeekSheetsFile, ReadsAFileLaidOutOtherwise) {
    Doc doc = writtenWeek();
    Doc reordered = Doc::object();
    // The version and format come last here, so the reader cannot count on meeting them before the
    // data.
    for (const char* key : {"sheets", "extra", "ended", "lanes", "dateBowled", "version", "format"})
        reordered[key] = key == std::string("extra") ? Doc::parse(R"({"a": [1, {"b": [true]}], "c": "x"})")
                                                     : doc[key];
    // A reference, so the edits below go into reordered and not into a copy.
    Doc& sheet = reordered["sheets"][0];
    sheet["teamName"] = "  THE \"PIN\"   PALS \\ ";
    // 180.0 and 2.01e2 are other spellings of 180 and 201, the games aWeek holds.
    sheet["rows"][0]["games"] = Doc::parse("[180.0, 0, 2.01e2]");
    // This row is no sub, so an object in its subEntry does no harm and comes back as 0. In a
    // sub's row the same key must be a list entry.
    sheet["rows"][0]["subEntry"] = Doc::parse(R"({"not": "a sub"})");
    sheet["rows"][1]["note"] = Doc::array({Doc::array(), Doc::object()});
    for (const std::string& text : {reordered.dump(2), reordered.dump(), reordered.dump(7)}) {
        std::string why;
        std::optional<WeekSheets> back = weekSheetsFromJson(text, why);
        ASSERT_TRUE(back) << why;
        const WeekSheets week = aWeek(true);
        EXPECT_EQ(back->dateBowled, week.dateBowled);
        EXPECT_EQ(back->lanes, week.lanes);
        ASSERT_EQ(back->sheets.size(), 1u);
        const PostedSheet& s = back->sheets[0];
        EXPECT_EQ(s.teamName, "  THE \"PIN\"   PALS \\ ");
        EXPECT_EQ(s.rows[0].games, (std::array<float, 3>{180, 0, 201}));
        EXPECT_FALSE(s.rows[0].sub);
        EXPECT_EQ(s.rows[0].subEntry, 0);
        EXPECT_TRUE(s.rows[1].sub);
        EXPECT_EQ(s.rows[1].subEntry, 2);
        EXPECT_EQ(s.rows[1].blind, week.sheets[0].rows[1].blind);
        EXPECT_EQ(s.totals.handicapPins, week.sheets[0].totals.handicapPins);
        EXPECT_EQ(s.totals.handicapPinsSeries, 126);
        ASSERT_EQ(back->pairs.size(), 1u);
        EXPECT_EQ(back->pairs[0].games, week.pairs[0].games);
    }
}

TEST(WeekSheetsFile, TheNameStandsBesideTheLeagueFile) {
    // The ending is replaced in capitals or small letters alike, and a folder in front of the name
    // is kept.
    EXPECT_EQ(sheetsFileName("JAN19.LGD"), "JAN19.sheets.json");
    EXPECT_EQ(sheetsFileName("week/jan19.lgd"), "week/jan19.sheets.json");
    EXPECT_EQ(sheetsFileName("RESCUE2.LGD"), "RESCUE2.sheets.json");
}

// Saves and rescues a league with or without a bowled week in p.weekSheets. saveAs queues the
// month and the day before it calls saveWeek, which reads them from the terminal; the tests then
// look in t.files for a sheets file with the league file's base name.
class KeptSheets : public ::testing::Test {
   protected:
    KeptSheets() {
        p.league = handicapLeague();
        p.saveState = SaveState::changed;
    }
    Place saveAs(const std::string& month, const std::string& day) {
        t.terminal.line(month);
        t.terminal.line(day);
        return saveWeek(p);
    }
    TestProgram t;
    Program& p = t.p;
};

TEST_F(KeptSheets, SaveDataOfABowledWeekWritesTheSheetsBesideIt) {
    p.weekSheets = aWeek(true);
    // A sheets file already under that name is replaced without a question, as the league file is.
    t.files.put("JAN12.sheets.json", "an older week's");
    EXPECT_EQ(saveAs("JAN", "12"), Place::mainMenu);
    EXPECT_EQ(t.files.get("JAN12.LGD"), goldenFile("handicap_league.LGD"));
    EXPECT_EQ(t.files.get("JAN12.sheets.json"), weekSheetsJson(aWeek(true), p.league, "JAN12.LGD"));
}

TEST_F(KeptSheets, ASaveOfNoBowledWeekLeavesTheSheetsAlone) {
    // A correction of an older week opened from its file: no sheets are held.
    t.files.put("JAN05.LGD", goldenFile("handicap_league.LGD"));
    t.files.put("JAN05.sheets.json", "the week as bowled");
    // Set to show that opening a league file lets go of the week held before. If it stayed, the
    // save below would write these sheets over those of JAN05.
    p.weekSheets = aWeek(true);
    ASSERT_TRUE(readLeagueFile(p, "JAN05.LGD"));
    EXPECT_FALSE(p.weekSheets.held());
    p.saveState = SaveState::changed;
    EXPECT_EQ(saveAs("JAN", "5"), Place::mainMenu);
    EXPECT_EQ(t.files.get("JAN05.sheets.json"), "the week as bowled");
    EXPECT_FALSE(t.files.has("START.sheets.json"));
}

TEST_F(KeptSheets, TheRescueFileKeepsTheSheetsPostedSoFar) {
    // A week in progress is rescued as it stands, with ended still false, and its sheets take the
    // base name the rescue file was given.
    p.weekSheets = aWeek(false);
    std::string where = writeRescueFile(p);
    ASSERT_FALSE(where.empty());
    ASSERT_TRUE(t.files.has("RESCUE.sheets.json"));
    EXPECT_EQ(t.files.get("RESCUE.sheets.json"), weekSheetsJson(aWeek(false), p.league, "RESCUE.LGD"));
    EXPECT_NE(t.files.get("RESCUE.sheets.json").find("\"ended\": false"), std::string::npos);

    // Without a week held, a rescue file has no sheets beside it.
    TestProgram other;
    other.p.league = handicapLeague();
    other.p.saveState = SaveState::changed;
    ASSERT_FALSE(writeRescueFile(other.p).empty());
    EXPECT_FALSE(other.files.has("RESCUE.sheets.json"));
}

}  // namespace
}  // namespace tenpin::test
