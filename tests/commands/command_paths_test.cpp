// SPDX-License-Identifier: MIT
// The commands' paths: the system's own bytes, inputs that are no files,
// outputs that lead to a league file, several files at once, a site's mode
// and standard output that cannot be written.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands/command_support.hpp"
#include "commands/explain_command.hpp"
#include "commands/export_command.hpp"
#include "commands/history_command.hpp"
#include "commands/print_command.hpp"
#include "commands/publish_command.hpp"
#include "output/output_fixtures.hpp"
#include "platform/posix_file_system.hpp"

namespace tenpin {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using Command = int (*)(const std::vector<std::string>&, CommandIo&);

class CommandPaths : public ::testing::Test {
   protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tenpin-paths-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // The demo's newest week in `folder`, made on the way.
    fs::path demoWeek(const fs::path& folder) {
        fs::create_directories(folder);
        fs::copy_file(std::string(TENPIN_SOURCE_DIR) + "/examples/demo/JAN19.LGD",
                      folder / "JAN19.LGD", fs::copy_options::overwrite_existing);
        return folder / "JAN19.LGD";
    }
    int run(Command command, std::vector<std::string> args) {
        out.str("");
        err.str("");
        return command(args, io);
    }

    fs::path dir;
    std::ostringstream out, err;
    CommandIo io{out, err, false, true};
};

// A folder named with characters code page 437 lacks is the folder it names.
TEST_F(CommandPaths, EveryCommandTakesThePathsOwnBytes) {
    const fs::path folder = dir /
                            "\xc5\x81\xc3\xb3"
                            "d\xc5\xba" /
                            "\xe6\x97\xa5\xe6\x9c\xac";
    const std::string week = demoWeek(folder).string();
    const struct {
        const char* name;
        Command command;
        std::vector<std::string> args;
        fs::path made;
    } cases[] = {
        {"print",
         printCommand,
         {"standing", week, "-o", (folder / "week.txt").string()},
         folder / "week.txt"},
        {"explain", explainCommand, {week}, {}},
        {"history", historyCommand, {folder.string()}, {}},
        {"export",
         exportCommand,
         {week, "--csv", (folder / "csv").string()},
         folder / "csv" / "standings.csv"},
        {"publish",
         publishCommand,
         {folder.string(), "-o", (folder / "site").string()},
         folder / "site" / "index.html"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.command, c.args), 0) << c.name << ": " << err.str();
        EXPECT_EQ(err.str().find(": a name the program cannot use"), std::string::npos) << c.name;
        if (!c.made.empty()) {
            EXPECT_TRUE(fs::is_regular_file(c.made)) << c.name;
        }
    }
}

// A FIFO given as the league file is refused at once: one line, status 1.
TEST_F(CommandPaths, AnInputThatIsNoFileIsOneLineAndNeverWaits) {
    const fs::path fifo = dir / "JAN19.LGD";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (Command command : {printCommand, explainCommand}) {
        std::vector<std::string> args = {fifo.string()};
        if (command == printCommand) args.insert(args.begin(), "standing");
        EXPECT_EQ(run(command, args), 1);
        EXPECT_EQ(err.str(),
                  "tenpin: " + fifo.string() + ": not a file that can be read or written\n");
        EXPECT_EQ(out.str(), "");
    }
}

// A report never lands on a league file, by whatever name the path leads there.
TEST_F(CommandPaths, AReportThatLeadsToALeagueFileIsRefused) {
    const fs::path week = demoWeek(dir);
    const std::string league = fileBytes(week);
    fs::create_symlink("JAN19.LGD", dir / "week.txt");
    fs::create_symlink("JAN26.LGD", dir / "next.txt");
    for (const char* out : {"week.txt", "next.txt"}) {
        const std::string path = (dir / out).string();
        EXPECT_EQ(run(printCommand, {"standing", week.string(), "-o", path}), 1) << out;
        EXPECT_EQ(err.str(),
                  "tenpin: " + path + ": leads to a league file, which a report never replaces\n");
    }
    EXPECT_EQ(fileBytes(week), league);
    EXPECT_FALSE(fs::exists(dir / "JAN26.LGD"));
    EXPECT_FALSE(fs::exists(dir / PosixFileSystem::BACKUP_FOLDER));
}

// The four tables go in together: one that cannot be written leaves the
// old four as they were.
TEST_F(CommandPaths, TheCsvTablesAreAllOrNothing) {
    const fs::path week = demoWeek(dir);
    const fs::path csv = dir / "csv";
    fs::create_directory(csv);
    const char* tables[] = {"standings.csv", "bowlers.csv", "subs.csv", "high-games.csv"};
    for (const char* table : tables) std::ofstream(csv / table) << "old " << table;
    fs::remove(csv / "high-games.csv");
    fs::create_symlink("gone/high-games.csv", csv / "high-games.csv");
    EXPECT_EQ(run(exportCommand, {week.string(), "--csv", csv.string()}), 1);
    EXPECT_EQ(err.str(), "tenpin: " + (csv / "high-games.csv").string() + ": no such folder\n");
    for (const char* table : {"standings.csv", "bowlers.csv", "subs.csv"})
        EXPECT_EQ(fileBytes(csv / table), std::string("old ") + table);
    size_t left = 0;
    for (const auto& entry : fs::directory_iterator(csv))
        left += entry.exists() || entry.is_symlink();
    EXPECT_EQ(left, 4u) << "no temporary file is left";
}

// A private site stays private.
TEST_F(CommandPaths, PublishKeepsTheSitesMode) {
    demoWeek(dir / "leagues");
    const fs::path site = dir / "site";
    fs::create_directory(site);
    ASSERT_EQ(::chmod(site.c_str(), 0700), 0);
    ASSERT_EQ(run(publishCommand, {(dir / "leagues").string(), "-o", site.string()}), 0)
        << err.str();
    struct stat info;
    ASSERT_EQ(::stat(site.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    ASSERT_EQ(::chmod(site.c_str(), 0750), 0);
    ASSERT_EQ(run(publishCommand, {(dir / "leagues").string(), "-o", site.string()}), 0);
    ASSERT_EQ(::stat(site.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0750u);
}

// A site behind a symbolic link is the folder it leads to: that folder is
// replaced (or made) and the link stays a link; a link to a file is refused.
TEST_F(CommandPaths, PublishFollowsALinkToTheSite) {
    demoWeek(dir / "leagues");
    const std::string leagues = (dir / "leagues").string();
    fs::create_directory(dir / "www");
    fs::create_symlink("www/league", dir / "site");  // leads nowhere yet
    for (int time = 0; time < 2; ++time) {
        ASSERT_EQ(run(publishCommand, {leagues, "-o", (dir / "site").string()}), 0) << err.str();
        EXPECT_TRUE(fs::is_symlink(dir / "site"));
        EXPECT_TRUE(fs::is_regular_file(dir / "www/league/index.html"));
    }
    std::ofstream(dir / "notes.txt") << "notes\n";
    fs::create_symlink("notes.txt", dir / "to-notes");
    EXPECT_EQ(run(publishCommand, {leagues, "-o", (dir / "to-notes").string()}), 1);
    EXPECT_EQ(fileBytes(dir / "notes.txt"), "notes\n");
    EXPECT_TRUE(fs::is_symlink(dir / "to-notes"));
}

// Standard output that cannot take the text: one line and status 1.
TEST_F(CommandPaths, AnOutputThatCannotBeWrittenWholeIsStatusOne) {
    EXPECT_EQ(finishCommand(io, 0), 0);
    out.setstate(std::ios::badbit);
    EXPECT_EQ(finishCommand(io, 0), 1);
    const std::string said = err.str();
    EXPECT_EQ(said.rfind("tenpin: standard output: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    err.str("");
    EXPECT_EQ(finishCommand(io, 1), 1);
    EXPECT_EQ(err.str(), "") << "a command that failed has said why already";
}

}  // namespace
}  // namespace tenpin
