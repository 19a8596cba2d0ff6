// SPDX-License-Identifier: MIT
// The league's JSON and the way back: every readable league file comes back
// byte for byte, a hand-made one too; a JSON that does not fit is refused
// with the field's path and why.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "league/league_file.hpp"
#include "commands/league_conversion.hpp"
#include "output/json_league.hpp"
#include "output/output_fixtures.hpp"

namespace tenpin {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using Json = nlohmann::ordered_json;

// Every league file the tests and the fuzzer start from, by path.
std::vector<std::string> leagueFiles() {
    std::vector<std::string> paths;
    for (const char* folder : {"/tests/golden", "/examples/demo", "/fuzz/seeds"})
        for (const auto& entry : fs::directory_iterator(std::string(TENPIN_SOURCE_DIR) + folder))
            if (entry.path().extension() == ".LGD") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string jsonOf(const std::string& bytes, const std::string& name = "X.LGD") {
    League league;
    EXPECT_EQ(parseLeagueFile(bytes, league), 0);
    return leagueFileJson(league, name, bytes);
}

std::string backAgain(const std::string& json) {
    LeagueFileFromJson made = leagueFileFromJson(json);
    EXPECT_TRUE(made.fileBytes) << made.path << ": " << made.reason;
    return made.fileBytes.value_or("");
}

// Ways a hand-made file differs from the program's writing, each kept.
std::string lfOnly(std::string b) {
    std::string out;
    for (char c : b)
        if (c != '\r') out += c;
    return out;
}
std::string noLastLineEnd(std::string b) {
    while (!b.empty() && (b.back() == '\n' || b.back() == '\r')) b.pop_back();
    return b;
}
std::string bytesAfter(std::string b) {
    return b + "NOTES\x00\xff\r\n" + std::string("\n\n");
}
// A name with a tab, a form feed and a carriage return inside: bytes a
// hand-made file's line may hold.
std::string controlBytesInAName(std::string b) {
    size_t second = b.find("\r\n", b.find("\r\n") + 2) + 2;  // the high-game table's first name
    return b.insert(second, "TAB\tFF\fCR\rX");
}
std::string numbersWrittenOtherwise(std::string b) {
    // Every " 0 " line as "0.00", every whole number line with blanks in front.
    std::string out, line;
    size_t pos = 0;
    while (pos < b.size()) {
        size_t lf = b.find('\n', pos);
        line = b.substr(pos, lf == std::string::npos ? std::string::npos : lf - pos + 1);
        pos = lf == std::string::npos ? b.size() : lf + 1;
        if (line == " 0 \r\n") line = "0.00\r\n";
        else if (line.size() > 2 && line[0] == ' ' && isdigit(static_cast<unsigned char>(line[1]))) line = "   " + line;
        out += line;
    }
    return out;
}

TEST(LeagueJson, EveryReadableLeagueFileComesBackByteForByte) {
    const std::pair<const char*, std::function<std::string(std::string)>> ways[] = {
        {"as it is", [](std::string b) { return b; }},
        {"LF line ends", lfOnly},
        {"no line end after the last line", noLastLineEnd},
        {"bytes after the last item", bytesAfter},
        {"numbers written otherwise", numbersWrittenOtherwise},
        {"control bytes in a name", controlBytesInAName},
        {"all of those", [](std::string b) { return bytesAfter(lfOnly(numbersWrittenOtherwise(b))); }},
    };
    int readable = 0;
    for (const std::string& path : leagueFiles()) {
        const std::string original = fileBytes(path);
        League league;
        if (parseLeagueFile(original, league) != 0) continue;  // the reader refuses it: nothing to convert
        ++readable;
        for (const auto& [what, way] : ways) {
            SCOPED_TRACE(path + ", " + what);
            std::string bytes = way(original);
            League again;
            ASSERT_EQ(parseLeagueFile(bytes, again), 0);
            std::string json = jsonOf(bytes, fs::path(path).filename().string());
            EXPECT_EQ(backAgain(json), bytes);
            // A file the program wrote needs nothing of its own writing kept.
            if (bytes == formatLeagueFile(again)) {
                EXPECT_FALSE(Json::parse(json).contains("fileText"));
            }
        }
    }
    EXPECT_GT(readable, 10);
}

TEST(LeagueJson, CodesStandAsStoredWithTheirMeanings) {
    League league = test::storedGolden("handicap_league.LGD");
    league.pageEject = "y";
    league.leagueKind = 1.5f;
    Json doc = Json::parse(leagueJson(league, "handicap_league.LGD"));
    EXPECT_EQ(doc["format"], "tenpin-league");
    EXPECT_EQ(doc["version"], 1);
    EXPECT_EQ(doc["pageEject"], (Json{{"code", "y"}, {"meaning", "no page eject after the standing sheet"}}));
    EXPECT_EQ(doc["leagueKind"], (Json{{"code", 1.5}, {"meaning", "scratch"}}));
    EXPECT_EQ(doc["mixed"]["meaning"], "mixed");
    EXPECT_EQ(doc["foreColour"]["code"], league.foreColour);
    // Nothing is left out: all 36 entries of the table, the handicap entries of any league.
    EXPECT_EQ(doc["highGameTable"].size(), 36u);
    EXPECT_EQ(doc["teams"][1]["bowlers"][0]["averageMode"], (Json{{"code", 2}, {"meaning", "keep"}}));
    EXPECT_EQ(doc["teams"][1]["bowlers"][0]["opened"]["averageMode"], "kept");
}

// A value changed in the JSON is written the program's way; the lines the
// change does not touch keep the file's own writing.
TEST(LeagueJson, AChangedValueIsWrittenTheProgramsWay) {
    const std::string original = numbersWrittenOtherwise(fileBytes(test::goldenPath("handicap_league.LGD")));
    Json doc = Json::parse(jsonOf(original));
    doc["teams"][0]["bowlers"][0]["totalPins"] = 2600;
    doc["leagueName"] = "Wednesday Mixed";
    std::string bytes = backAgain(doc.dump());
    League league;
    ASSERT_EQ(parseLeagueFile(bytes, league), 0);
    EXPECT_EQ(league.teams[0].bowlers[1].totalPins, 2600);
    EXPECT_EQ(league.leagueName, "Wednesday Mixed");
    EXPECT_NE(bytes.find("\r\n 2600 \r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n0.00\r\n"), std::string::npos);  // kept where the value stands
}

TEST(LeagueJson, AJsonThatDoesNotFitIsRefusedWithThePathAndWhy) {
    const std::string good = jsonOf(fileBytes(test::goldenPath("handicap_league.LGD")));
    struct Case {
        std::function<void(Json&)> edit;
        std::string path, reason;
    };
    const Case cases[] = {
        {[](Json& d) { d.erase("leagueName"); }, "/leagueName", "missing"},
        {[](Json& d) { d["format"] = "other"; }, "/format", "not \"tenpin-league\""},
        {[](Json& d) { d["version"] = 2; }, "/version", "not a version this program reads (1)"},
        {[](Json& d) { d["lastTeam"] = 36; }, "/lastTeam", "a league has teams 0 to 35"},
        {[](Json& d) { d["lastTeam"] = 2; }, "/teams", "2 entries where lastTeam says 3"},
        {[](Json& d) { d["bowlersPerTeam"] = 6; }, "/bowlersPerTeam", "a team has 0 to 5 bowlers"},
        {[](Json& d) { d["subCount"] = 31; }, "/subCount", "the substitute list holds 0 to 30"},
        {[](Json& d) { d["handicapBase"] = 200.5; }, "/handicapBase", "not a whole number"},
        {[](Json& d) { d["handicapBase"] = 40000; }, "/handicapBase", "outside -32768 to 32767"},
        {[](Json& d) { d["teams"][1]["bowlers"][0]["totalPins"] = 1e39; }, "/teams/1/bowlers/0/totalPins",
         "beyond the largest number the file holds"},
        {[](Json& d) { d["teams"][0]["bowlers"][1]["name"] = 7; }, "/teams/0/bowlers/1/name", "not a text"},
        {[](Json& d) { d["teams"][0]["name"] = "TEAM\u20ac"; }, "/teams/0/name",
         "a character code page 437 does not have"},
        {[](Json& d) { d["subs"][0]["name"] = "TWO\nLINES"; }, "/subs/0/name",
         "a line end: a text is one line of the file"},
        {[](Json& d) { d["subs"][0]["name"] = " BLANK"; }, "/subs/0/name",
         "starts with a blank, which the file cannot keep"},
        {[](Json& d) { d["association"] = "A, B"; }, "/association",
         "a comma, which parts the texts of the file's first line"},
        {[](Json& d) { d["highGameTable"].erase(0); }, "/highGameTable",
         "35 entries where the high-game table says 36"},
        {[](Json& d) { d["highGameTable"][3]["entry"] = 9; }, "/highGameTable/3/entry", "not 4, its place in the list"},
        {[](Json& d) { d["teams"][0]["bowlers"][0].erase("sex"); }, "/teams/0/bowlers/0/sex", "missing"},
        {[](Json& d) { d["mixed"] = 1; }, "/mixed", "not an object"},
        {[](Json& d) { d = Json::array(); }, "/", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Json doc = Json::parse(good);
        c.edit(doc);
        LeagueFileFromJson made = leagueFileFromJson(doc.dump());
        EXPECT_FALSE(made.fileBytes);
        EXPECT_EQ(made.path, c.path);
        EXPECT_EQ(made.reason, c.reason);
    }
    LeagueFileFromJson broken = leagueFileFromJson("{\"format\": ");
    EXPECT_FALSE(broken.fileBytes);
    EXPECT_EQ(broken.path, "/");
    EXPECT_EQ(broken.reason.rfind("not JSON: parse error at line 1, column 12", 0), 0u) << broken.reason;
    // A number beyond a double is no JSON the program can read either.
    LeagueFileFromJson huge = leagueFileFromJson("{\"format\": 1E+400}");
    EXPECT_FALSE(huge.fileBytes);
    EXPECT_EQ(huge.reason.rfind("not JSON: number overflow", 0), 0u) << huge.reason;
}

}  // namespace
}  // namespace tenpin
