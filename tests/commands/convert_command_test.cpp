// SPDX-License-Identifier: MIT
// tenpin convert: league file to JSON and back by the names' extensions; a
// JSON refused leaves nothing written.
#include <gtest/gtest.h>

#include "commands/command_fixture.hpp"
#include "commands/convert_command.hpp"
#include "output/output_fixtures.hpp"

namespace tenpin {
namespace {

// Runs convertCommand on files in the fixture's folder and checks its status, its error text and
// what it leaves in that folder. run empties both streams first, so a check sees the latest
// command alone. at gives the full path of a name in the folder, the same file that put writes and
// get reads.
class ConvertCommand : public test::CommandTest {
   protected:
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return convertCommand(args, io);
    }
    std::string at(const std::string& name) { return (dir / name).string(); }
};

TEST_F(ConvertCommand, ALeagueFileGoesToJsonAndBackTheSameBytes) {
    const std::string league = test::fileBytes(test::goldenPath("handicap_league.LGD"));
    put("JAN05.LGD", league);
    ASSERT_EQ(run({at("JAN05.LGD"), "-o", at("jan05.json")}), 0) << err.str();
    EXPECT_NE(get("jan05.json").find("\"format\": \"tenpin-league\""), std::string::npos);
    // The lower-case .lgd is taken as a league file's extension too, and --output does the same as
    // -o.
    ASSERT_EQ(run({at("jan05.json"), "--output", at("AGAIN.lgd")}), 0) << err.str();
    EXPECT_EQ(get("AGAIN.lgd"), league);
    EXPECT_EQ(err.str(), "");
    // A league file replaced is kept in the backups first, as a save keeps it.
    put("OLD.LGD", "the old week\r\n");
    ASSERT_EQ(run({at("jan05.json"), "-o", at("OLD.LGD")}), 0) << err.str();
    EXPECT_EQ(get("OLD.LGD"), league);
    ASSERT_TRUE(std::filesystem::is_directory(dir / ".tenpin-backup"));
    // JSON and AGAIN.lgd were new files, so the one entry in the backups is the old OLD.LGD.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / ".tenpin-backup"), {}), 1);
}

TEST_F(ConvertCommand, ARefusedJsonWritesNothing) {
    put("JAN05.LGD", "the old week\r\n");
    // The format and the version are there, so reading goes on to the fields and stops at the
    // absent pageEject, which the message names by its path in the JSON.
    put("bad.json", "{\"format\": \"tenpin-league\", \"version\": 1}");
    EXPECT_EQ(run({at("bad.json"), "-o", at("JAN05.LGD")}), 1);
    EXPECT_EQ(err.str(), "tenpin: " + at("bad.json") + ": /pageEject: missing\n");
    EXPECT_EQ(get("JAN05.LGD"), "the old week\r\n");
    EXPECT_EQ(run({at("bad.json"), "-o", at("NEW.LGD")}), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"JAN05.LGD", "bad.json"}));
}

TEST_F(ConvertCommand, AWrongCommandLineIsTheUsage) {
    put("A.LGD", test::fileBytes(test::goldenPath("handicap_league.LGD")));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // Status 2 is for a command line that cannot be carried out. The last row is well formed and
    // gives 1, because its input does not exist.
    const Case cases[] = {
        {{}, 2, "tenpin: convert: which file? (convert IN -o OUT)\n"},
        {{"A.LGD"}, 2, "tenpin: convert: where to? (-o OUT)\n"},
        {{"A.LGD", "-o", "B.LGD"}, 2, "tenpin: convert: from a .LGD to a .json or from a .json to a .LGD\n"},
        {{"A.txt", "-o", "B.json"}, 2, "tenpin: convert: from a .LGD to a .json or from a .json to a .LGD\n"},
        {{"A.LGD", "B.LGD", "-o", "C.json"}, 2, "tenpin: convert: one file only: 'B.LGD'\n"},
        {{at("MISSING.LGD"), "-o", at("M.json")}, 1, "tenpin: " + at("MISSING.LGD") + ": no such file\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), c.status);
        // The start of the error text is compared, so more may follow the message.
        EXPECT_EQ(err.str().substr(0, c.says.size()), c.says);
    }
    EXPECT_EQ(names(), std::vector<std::string>{"A.LGD"});
}

}  // namespace
}  // namespace tenpin
