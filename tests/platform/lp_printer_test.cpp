// SPDX-License-Identifier: MIT
#include "platform/lp_printer.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tenpin {
namespace {

namespace fs = std::filesystem;

// An `lp` of the test's own, first on PATH: it keeps each job it is given in
// job.1, job.2, ... and ends with the status in LP_STATUS.
class LpPrinterTest : public ::testing::Test {
   protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tenpin-lp-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", (dir.string() + ":" + savedPath).c_str(), 1);
        setenv("LP_JOBS", dir.c_str(), 1);
        setLp(
            "n=1; while [ -e \"$LP_JOBS/job.$n\" ]; do n=$((n + 1)); done\n"
            "cat > \"$LP_JOBS/job.$n\"\n"
            "echo \"request id is fake-$n (1 file(s))\"\n"
            "echo 'lp: a word on standard error' >&2\n"
            "exit ${LP_STATUS:-0}\n");
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        unsetenv("LP_STATUS");
        fs::remove_all(dir);
    }

    void setLp(const std::string& script) {
        std::ofstream(dir / "lp") << "#!/bin/sh\n" << script;
        fs::permissions(dir / "lp", fs::perms::owner_all);
    }
    std::string job(int n) {
        std::ifstream in(dir / ("job." + std::to_string(n)), std::ios::binary);
        if (!in) return "(no job)";
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    fs::path dir;
    std::string savedPath;
};

TEST_F(LpPrinterTest, OneReportIsOneJobInUtf8) {
    LpPrinter printer;
    EXPECT_EQ(printer.send("Caf\x82 \xc9\xcd\xbb"), 0);
    EXPECT_EQ(printer.send(" 12.5 \r\n"), 0);
    EXPECT_EQ(printer.send("\xba\xb0\xdb\r\n\f"), 0);
    EXPECT_EQ(job(1), "(no job)") << "nothing is spooled before the report ends";
    EXPECT_EQ(printer.endJob(), 0);
    EXPECT_EQ(job(1), "Café ╔═╗ 12.5 \r\n║░█\r\n\f");

    printer.send("SECOND\r\n");
    EXPECT_EQ(printer.endJob(), 0);
    EXPECT_EQ(job(2), "SECOND\r\n");
}

TEST_F(LpPrinterTest, AnAbandonedReportIsNotPrinted) {
    LpPrinter printer;
    printer.send("HALF A SHEET\r\n");
    printer.abandonJob();
    printer.send("WHOLE\r\n");
    EXPECT_EQ(printer.endJob(), 0);
    EXPECT_EQ(job(1), "WHOLE\r\n");
    EXPECT_EQ(job(2), "(no job)");
}

TEST_F(LpPrinterTest, TheSpoolerSaysNothingOnTheProgramsScreen) {
    fflush(stdout);
    fflush(stderr);
    int savedOut = dup(STDOUT_FILENO), savedErr = dup(STDERR_FILENO);
    std::string captured = (dir / "screen").string();
    int screen = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(screen, STDOUT_FILENO);
    dup2(screen, STDERR_FILENO);
    close(screen);
    LpPrinter printer;
    printer.send("X\r\n");
    int result = printer.endJob();
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(savedOut);
    close(savedErr);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(fs::file_size(captured), 0u);
}

TEST_F(LpPrinterTest, ASpoolerThatCannotTakeTheJobIsError24) {
    LpPrinter printer;
    setenv("LP_STATUS", "1", 1);  // no destination, and the like
    printer.send("X\r\n");
    EXPECT_EQ(printer.endJob(), err::PRINTER);
    unsetenv("LP_STATUS");
    printer.send("Y\r\n");
    EXPECT_EQ(printer.endJob(), 0) << "the failed job is not sent again";
    EXPECT_EQ(job(2), "Y\r\n");

    setLp("kill -9 $$\n");
    printer.send("X\r\n");
    EXPECT_EQ(printer.endJob(), err::PRINTER);
}

TEST_F(LpPrinterTest, ASpoolerThatClosesItsInputEarlyIsError24) {
    setLp("exec 0<&-\nsleep 0.2\nexit 0\n");
    LpPrinter printer;
    printer.send(std::string(1 << 20, 'x'));
    EXPECT_EQ(printer.endJob(), err::PRINTER);  // and the test is still running
}

TEST_F(LpPrinterTest, NoSpoolerIsError24) {
    fs::remove(dir / "lp");
    setenv("PATH", dir.c_str(), 1);
    LpPrinter printer;
    printer.send("X\r\n");
    EXPECT_EQ(printer.endJob(), err::PRINTER);
}

// An `lp` that blocks before it takes its job (a spooler waiting for its
// server): it keeps its process id in lp.pid and would keep the job only once
// its input ended.
const char* const HANGING_LP =
    "echo $$ > \"$LP_JOBS/lp.pid\"\n"
    "sleep 1000\n"
    "cat > \"$LP_JOBS/part\" && mv \"$LP_JOBS/part\" \"$LP_JOBS/job.1\"\n";

bool runs(pid_t pid) {
    return kill(pid, 0) == 0;
}

// Whether `pid`, not our child, is ended (or left for its new parent to
// collect) within two seconds.
bool endsSoon(pid_t pid) {
    for (int i = 0; i < 200; ++i) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string number, name, state;
        if (!(stat >> number >> name >> state) || state == "Z") return true;
        usleep(10000);
    }
    return false;
}

pid_t pidIn(const fs::path& file) {
    std::ifstream in(file);
    pid_t pid = 0;
    in >> pid;
    return pid;
}

struct HangCase {
    const char* name;
    int checksBeforeEscape;  // -1: Escape never comes
    double takeSeconds;
    int result;
};
const HangCase HANGS[] = {
    {"Escape at once", 0, 60, Printer::GIVEN_UP},
    {"Escape after a while", 20, 60, Printer::GIVEN_UP},
    {"no Escape, the spooler's time runs out", -1, 0.3, err::PRINTER},
};

TEST_F(LpPrinterTest, AJobTheSpoolerDoesNotTakeIsGivenUpAndNothingOfItPrinted) {
    setLp(HANGING_LP);
    for (const HangCase& c : HANGS) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "lp.pid");
        LpPrinter printer("lp", {}, c.takeSeconds);
        int checks = 0;
        printer.setGiveUpCheck([&] {
            // Escape only once the spooler has started and is reading.
            if (!fs::exists(dir / "lp.pid")) return false;
            return c.checksBeforeEscape >= 0 && checks++ >= c.checksBeforeEscape;
        });
        // More than a pipe holds, so the spooler is still being handed the job.
        printer.send(std::string(1 << 20, 'x'));
        EXPECT_EQ(printer.endJob(), c.result);
        pid_t lp = pidIn(dir / "lp.pid");
        ASSERT_GT(lp, 0);
        EXPECT_FALSE(runs(lp)) << "the spooler was ended";
        EXPECT_FALSE(fs::exists(dir / "job.1"));
    }
    // The next report goes out whole.
    setLp("cat > \"$LP_JOBS/job.1\"\n");
    LpPrinter printer("lp", {}, 60);
    printer.setGiveUpCheck([] { return false; });
    printer.send("NEXT\r\n");
    EXPECT_EQ(printer.endJob(), 0);
    EXPECT_EQ(job(1), "NEXT\r\n");
}

TEST_F(LpPrinterTest, ASpoolerThatReadsTheJobButDoesNotEndIsNotOnline) {
    // It takes the job in, then hangs (its server does not answer).
    setLp("echo $$ > \"$LP_JOBS/lp.pid\"\ncat > /dev/null\nsleep 1000\n");
    LpPrinter printer("lp", {}, 0.3);
    printer.send("SHORT\r\n");
    EXPECT_EQ(printer.endJob(), err::PRINTER);
    pid_t lp = pidIn(dir / "lp.pid");
    ASSERT_GT(lp, 0);
    EXPECT_FALSE(runs(lp));
}

TEST_F(LpPrinterTest, WhatTheSpoolerStartedEndsWithIt) {
    // The spooler's own child keeps the job's input open and never ends.
    setLp("sleep 1000 &\necho $! > \"$LP_JOBS/lp.pid\"\nwait\n");
    LpPrinter printer("lp", {}, 60);
    int checks = 0;
    printer.setGiveUpCheck([&] { return fs::exists(dir / "lp.pid") && ++checks > 3; });
    printer.send("X\r\n");
    EXPECT_EQ(printer.endJob(), Printer::GIVEN_UP);
    pid_t started = pidIn(dir / "lp.pid");
    ASSERT_GT(started, 0);
    EXPECT_TRUE(endsSoon(started));
}

}  // namespace
}  // namespace tenpin
