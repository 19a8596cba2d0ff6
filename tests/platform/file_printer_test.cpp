// SPDX-License-Identifier: MIT
#include "platform/file_printer.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/posix_file_system.hpp"

namespace tenpin {
namespace {

namespace fs = std::filesystem;

// Pages that say what they were made of, or refuse.
class EchoRenderer : public PageRenderer {
   public:
    // The document shows exactly which title and text the printer handed over. On a refusal only
    // the failure text is set, and document stays as it was.
    bool render(const std::string& text, const std::string& title, std::string& document,
                std::string& failure) override {
        if (refuse) {
            failure = "no font";
            return false;
        }
        document = "PDF[" + title + "]" + text;
        return true;
    }
    bool refuse = false;
};

// Builds a job with fixed league name and date. The title follows the report: any report other
// than standing is called Games With Handicap.
PrintJob job(const std::string& leagueFile, bool unsaved, const std::string& report = "standing") {
    PrintJob j;
    j.report = report;
    j.title = report == "standing" ? "Standing Sheet" : "Games With Handicap";
    j.leagueFile = leagueFile;
    j.unsaved = unsaved;
    j.leagueName = "MONDAY NIGHT";
    j.dateBowled = "JAN 19";
    return j;
}

class FilePrinterTest : public ::testing::Test {
   protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the path has to be a string that can be
        // written to.
        std::string pattern = (fs::temp_directory_path() / "tenpin-printed-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string get(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        // A missing file reads as a marker text, which keeps it apart from a file that exists but
        // is empty.
        if (!in) return "(none)";
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::vector<std::string> names() {
        std::vector<std::string> found;
        // Subfolders are walked as well, so a stray temporary file anywhere below the folder shows
        // up. The result is sorted because a directory gives its entries in no fixed order.
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            found.push_back(fs::relative(entry.path(), dir).string());
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path dir;
    PosixFileSystem files;
    EchoRenderer renderer;
};

TEST(ReportFiles, NamedFromTheLeagueFileAndTheReport) {
    // The extension goes in either case and the stem keeps its own case. A name that is nothing
    // but .LGD stays whole, and a league with no file yet is called league.
    struct Case {
        std::string leagueFile;
        bool unsaved;
        std::string report, stem;
    };
    const Case cases[] = {
        {"JAN19.LGD", false, "standing", "JAN19-standing"},
        {"JAN19.LGD", true, "standing", "JAN19-unsaved-standing"},
        {"jan19.lgd", false, "handicap", "jan19-handicap"},
        {"START.LGD", true, "handicap", "START-unsaved-handicap"},
        {"WEEK", false, "standing", "WEEK-standing"},
        {".LGD", false, "standing", ".LGD-standing"},
        {"", true, "standing", "league-unsaved-standing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reportFileStem(job(c.leagueFile, c.unsaved, c.report)), c.stem) << c.leagueFile;
}

TEST(ReportFiles, TheTitleSaysTheReportTheLeagueAndTheDate) {
    PrintJob j = job("JAN19.LGD", false);
    EXPECT_EQ(reportTitle(j), "Standing Sheet: MONDAY NIGHT, JAN 19");
    // A date of blanks counts as no date, so its comma goes too. With the league name empty as
    // well, the colon also disappears and only the report's title is left.
    j.dateBowled = "   ";
    EXPECT_EQ(reportTitle(j), "Standing Sheet: MONDAY NIGHT");
    j.leagueName = "CAF\x90 LEAGUE";
    EXPECT_EQ(reportTitle(j), "Standing Sheet: CAFÉ LEAGUE");
    j.leagueName = "";
    EXPECT_EQ(reportTitle(j), "Standing Sheet");
}

TEST_F(FilePrinterTest, EachReportIsAPdfAndATextFileReplacedWhole) {
    FilePrinter printer(files, dir.string(), renderer);
    printer.beginJob(job("JAN19.LGD", false));
    printer.send("CAF\x90 \xc9\xcd\xbb\r\n");
    // The form feed has a line end of its own, which shows below that only the carriage return is
    // dropped from the text file.
    printer.send("\f\r\n");
    EXPECT_EQ(printer.endJob(), 0);
    // A text file has Unix line ends; the page eject stays.
    EXPECT_EQ(get("JAN19-standing.txt"), "CAFÉ ╔═╗\n\f\n");
    // The renderer gets the text already converted from code page 437 to UTF-8, but with its
    // carriage returns still in place.
    EXPECT_EQ(get("JAN19-standing.pdf"),
              "PDF[Standing Sheet: MONDAY NIGHT, JAN 19]CAFÉ ╔═╗\r\n\f\r\n");

    printer.beginJob(job("JAN19.LGD", false));
    // The second report is shorter than the first, so any remains of the old file would show after
    // it.
    printer.send("AGAIN\r\n");
    EXPECT_EQ(printer.endJob(), 0);
    EXPECT_EQ(get("JAN19-standing.txt"), "AGAIN\n");

    printer.beginJob(job("JAN19.LGD", true, "handicap"));
    printer.send("HALF");
    printer.abandonJob();
    // Nothing is sent in this job. If HALF had survived the abandoned one, this endJob would write
    // it to a file.
    printer.beginJob(job("JAN19.LGD", true, "handicap"));
    EXPECT_EQ(printer.endJob(), 0) << "an empty report is no failure";
    EXPECT_EQ(names(), (std::vector<std::string>{"JAN19-standing.pdf", "JAN19-standing.txt"}))
        << "an abandoned or empty report leaves no file, nor any temporary one";
}

TEST_F(FilePrinterTest, ARelativeFolderIsTheOneOfTheStart) {
    fs::path before = fs::current_path();
    fs::create_directory(dir / "printed");
    fs::create_directory(dir / "leagues");
    fs::current_path(dir);
    // The relative folder has to be fixed when the printer is made, because the working folder
    // changes before the job starts. Resolved at endJob, printed/ would be looked for under
    // leagues.
    FilePrinter printer(files, "printed/", renderer);
    fs::current_path(dir / "leagues");
    printer.beginJob(job("JAN19.LGD", false));
    printer.send("SHEET\r\n");
    int result = printer.endJob();
    // The outcome is held in a variable so that the working folder is restored before anything is
    // checked, and the process is not left standing in a folder that TearDown deletes.
    fs::current_path(before);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(get("printed/JAN19-standing.txt"), "SHEET\n");
}

TEST_F(FilePrinterTest, AFolderThatCannotBeWrittenIsPrinterNotOnline) {
    std::ofstream(dir / "a-file") << "x";
    struct Case {
        std::string name, folder;
    };
    // An empty folder name is refused and does not stand for the current folder. The last folder
    // was never created; its characters alone are no reason to refuse, as a later test prints into
    // a folder with such a name.
    const Case cases[] = {
        {"missing", (dir / "missing").string()},
        {"a file", (dir / "a-file").string()},
        {"no name", ""},
        {"a name outside code page 437", (dir / "\xe2\x82\xac").string()},
    };
    for (const Case& c : cases) {
        FilePrinter printer(files, c.folder, renderer);
        printer.beginJob(job("JAN19.LGD", false));
        printer.send("SHEET\r\n");
        // beginJob and send report nothing here: the failure is expected from endJob, with a text
        // in lastFailure to explain it.
        EXPECT_EQ(printer.endJob(), err::PRINTER) << c.name;
        EXPECT_NE(printer.lastFailure(), "") << c.name;
    }

    // Refused by the system: the folder's permission, or no room for the file.
    for (int refusal : {EACCES, EROFS, ENOSPC}) {
        // Three errors at two points make six runs, each with its own file system and printer, so
        // that no run inherits a state from the one before.
        for (int failAt : {2, 4}) {
            FailingOsCalls refuses(failAt, refusal);
            PosixFileSystem failing(refuses);
            FilePrinter printer(failing, dir.string(), renderer);
            printer.beginJob(job("JAN19.LGD", false));
            printer.send("SHEET\r\n");
            EXPECT_EQ(printer.endJob(), err::PRINTER) << refusal << " at call " << failAt;
        }
    }
    if (geteuid() != 0) {  // the superuser may write anything
        fs::create_directory(dir / "read-only");
        // The owner may list and enter the folder but not create anything in it.
        fs::permissions(dir / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
        FilePrinter printer(files, (dir / "read-only").string(), renderer);
        printer.beginJob(job("JAN19.LGD", false));
        printer.send("SHEET\r\n");
        EXPECT_EQ(printer.endJob(), err::PRINTER);
        fs::permissions(dir / "read-only", fs::perms::owner_all);
    }
    EXPECT_EQ(names(), std::vector<std::string>{"a-file"}) << "nothing half-written is left";
}

TEST_F(FilePrinterTest, PagesThatCannotBeMadeArePrinterNotOnline) {
    renderer.refuse = true;
    FilePrinter printer(files, dir.string(), renderer);
    printer.beginJob(job("JAN19.LGD", false));
    printer.send("SHEET\r\n");
    EXPECT_EQ(printer.endJob(), err::PRINTER);
    // The renderer's own words must come through unchanged.
    EXPECT_EQ(printer.lastFailure(), "no font");
    // The text file needs no rendering, yet it is held back too when the pages fail.
    EXPECT_TRUE(names().empty());
}

}  // namespace
}  // namespace tenpin

namespace tenpin {
namespace {

// The folder is the system's own name, whatever its characters; a report
// never lands on a league file a link leads to, nor changes a FIFO's kind.
TEST_F(FilePrinterTest, TheFolderIsTheSystemsNameAndTheReportsOutputsAsEveryOutput) {
    // The literal is split before the d because a hex escape takes every hex digit that follows,
    // and d is one.
    const fs::path folder = dir / "\xc5\x81\xc3\xb3" "d\xc5\xba";
    fs::create_directory(folder);
    FilePrinter printer(files, folder.string(), renderer);
    printer.beginJob(job("JAN19.LGD", false));
    printer.send("SHEET\r\n");
    ASSERT_EQ(printer.endJob(), 0) << printer.lastFailure();
    EXPECT_TRUE(fs::is_regular_file(folder / "JAN19-standing.pdf"));
    EXPECT_TRUE(fs::is_regular_file(folder / "JAN19-standing.txt"));

    std::ofstream(folder / "JAN19.LGD") << "the league";
    // The link sits under the name the handicap report's text file would take and leads to the
    // league file, so writing through it would overwrite the league.
    fs::create_symlink("JAN19.LGD", folder / "JAN19-handicap.txt");
    printer.beginJob(job("JAN19.LGD", false, "handicap"));
    printer.send("SHEET\r\n");
    EXPECT_EQ(printer.endJob(), err::PRINTER);
    // The failure text has to name the output that was refused, so the user can tell which file
    // stands in the way.
    EXPECT_NE(printer.lastFailure().find("JAN19-handicap.txt"), std::string::npos)
        << printer.lastFailure();
    std::ifstream in(folder / "JAN19.LGD");
    std::string league;
    std::getline(in, league);
    EXPECT_EQ(league, "the league");
    // Only the text file's name is blocked, yet the PDF must not appear either.
    EXPECT_FALSE(fs::exists(folder / "JAN19-handicap.pdf")) << "the pair goes in together";
}

}  // namespace
}  // namespace tenpin
