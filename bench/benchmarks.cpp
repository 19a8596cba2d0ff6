// SPDX-License-Identifier: MIT
// Benchmarks of the largest league: its file read and written, the averages
// pass, the standings order, the high-game offers of a week and a whole week
// typed through its keys. Each case that has a natural floor runs beside it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>

#include "bench/largest_league.hpp"
#include "bench/replay_terminal.hpp"
#include "commands/import_command.hpp"
#include "league/league_file.hpp"
#include "output/schedule.hpp"
#include "platform/posix_file_system.hpp"
#include "scoring/averages.hpp"
#include "scoring/match_results.hpp"
#include "scoring/standings.hpp"
#include "shell/main_menu.hpp"
#include "support/fakes.hpp"

namespace tenpin::bench {
namespace {

const char* const FILE_NAME = "LARGEST.LGD";
const char* const OUT_NAME = "OUT.LGD";

// A Program over the replay terminal and fakes that keep nothing.
struct Bench {
    ReplayTerminal terminal;
    test::MemoryFileSystem files;
    test::CapturePrinter printer;
    test::FakeClock clock;
    Program p{terminal, files, printer, clock};
};

// The largest league as the program holds it after loading: averages refreshed.
const League& loadedLeague() {
    static const League league = [] {
        Bench b;
        b.p.league = largestLeague();
        refreshAveragesAndHandicaps(b.p);
        return b.p.league;
    }();
    return league;
}

const std::string& leagueBytes() {
    static const std::string bytes = formatLeagueFile(loadedLeague());
    return bytes;
}

// The benchmarks' files live in a directory of their own under the current one
// (the build tree, on the disk a user's league files would be on).
struct WorkDirectory {
    std::filesystem::path path;
    WorkDirectory() {
        char name[] = "tenpin-bench-XXXXXX";
        if (mkdtemp(name) == nullptr) throw std::runtime_error("cannot make a work directory");
        path = std::filesystem::absolute(name);
        std::filesystem::current_path(path);
        FILE* f = std::fopen(FILE_NAME, "wb");
        if (f == nullptr) throw std::runtime_error("cannot write the league file");
        std::fwrite(leagueBytes().data(), 1, leagueBytes().size(), f);
        std::fclose(f);
    }
    ~WorkDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(path.parent_path(), ignored);
        std::filesystem::remove_all(path, ignored);
    }
};
std::unique_ptr<WorkDirectory> workDirectory;

// --- the league file ---

void LeagueFileRead(benchmark::State& state) {
    PosixFileSystem files;
    for (auto _ : state) {
        std::string bytes;
        if (files.readFile(FILE_NAME, bytes) != 0) state.SkipWithError("read failed");
        League league;
        if (parseLeagueFile(bytes, league) != 0) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(league);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * leagueBytes().size()));
}
BENCHMARK(LeagueFileRead);

// The floor: the same bytes with open, fstat, read and close.
void PlainRead(benchmark::State& state) {
    for (auto _ : state) {
        int fd = open(FILE_NAME, O_RDONLY | O_CLOEXEC);
        struct stat st {};
        fstat(fd, &st);
        std::string bytes(size_t(st.st_size), '\0');
        ssize_t got = read(fd, bytes.data(), bytes.size());
        close(fd);
        if (got != st.st_size) state.SkipWithError("short read");
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * leagueBytes().size()));
}
BENCHMARK(PlainRead);

void LeagueFileParse(benchmark::State& state) {
    for (auto _ : state) {
        League league;
        parseLeagueFile(leagueBytes(), league);
        benchmark::DoNotOptimize(league);
    }
}
BENCHMARK(LeagueFileParse);

void LeagueFileFormat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(formatLeagueFile(loadedLeague()));
}
BENCHMARK(LeagueFileFormat);

void LeagueFileWrite(benchmark::State& state) {
    PosixFileSystem files;
    for (auto _ : state) {
        if (files.writeFileAtomic(OUT_NAME, formatLeagueFile(loadedLeague())) != 0)
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations() * leagueBytes().size()));
}
BENCHMARK(LeagueFileWrite)->UseRealTime();

// The floor without durability: open, write, close.
void PlainWrite(benchmark::State& state) {
    const std::string& bytes = leagueBytes();
    for (auto _ : state) {
        int fd = open(OUT_NAME, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ssize_t put = write(fd, bytes.data(), bytes.size());
        close(fd);
        if (put != ssize_t(bytes.size())) state.SkipWithError("short write");
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(PlainWrite)->UseRealTime();

// The floor of a save that survives a crash: a temporary file written, flushed
// to disk and renamed over the old one, and the directory flushed.
void PlainWriteSyncRename(benchmark::State& state) {
    const std::string& bytes = leagueBytes();
    for (auto _ : state) {
        int fd = open(".out.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ssize_t put = write(fd, bytes.data(), bytes.size());
        fsync(fd);
        close(fd);
        std::rename(".out.tmp", OUT_NAME);
        int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        fsync(directory);
        close(directory);
        if (put != ssize_t(bytes.size())) state.SkipWithError("short write");
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(PlainWriteSyncRename)->UseRealTime();

// A save over a league file that keeps the old one as its backup (twenty kept,
// the oldest deleted as new ones come), timed in turn with the plain save of
// the same bytes (write, fsync, rename, directory fsync), so that both meet
// the same disk.
void SaveOverKeepingBackup(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string& bytes = leagueBytes();
    PosixFileSystem files;
    if (files.writeFileAtomic("SAVED.LGD", bytes) != 0) state.SkipWithError("save failed");
    double plainSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        int fd = open(".plain.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ssize_t put = write(fd, bytes.data(), bytes.size());
        fsync(fd);
        close(fd);
        std::rename(".plain.tmp", "PLAIN.OUT");
        int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        fsync(directory);
        close(directory);
        auto between = Clock::now();
        if (files.writeFileAtomic("SAVED.LGD", bytes) != 0) state.SkipWithError("save failed");
        auto end = Clock::now();
        if (put != ssize_t(bytes.size())) state.SkipWithError("short write");
        plainSeconds += std::chrono::duration<double>(between - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - between).count());
    }
    state.counters["plain_us"] =
        benchmark::Counter(plainSeconds * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SaveOverKeepingBackup)->UseManualTime();

// --- scoring ---

void AveragesPass(benchmark::State& state) {
    Bench b;
    b.p.league = loadedLeague();
    for (auto _ : state) {
        refreshAveragesAndHandicaps(b.p);
        benchmark::ClobberMemory();
    }
    if (b.terminal.next != 0) state.SkipWithError("the pass asked a question");
}
BENCHMARK(AveragesPass);

void SortStandings(benchmark::State& state) {
    Bench b;
    b.p.league = loadedLeague();
    for (auto _ : state) {
        b.p.standingsSorted = 0;
        sortStandings(b.p);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SortStandings);

// A season's schedule of the largest league: 36 teams over 40 weeks, the
// lanes balanced.
void Schedule36Teams40Weeks(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(makeSchedule({36, 40, {}, {}, -1}));
}
BENCHMARK(Schedule36Teams40Weeks)->Unit(benchmark::kMillisecond);

// A week of the largest league imported from the centre's score file, as
// `tenpin import` does it: 540 games read, matched and posted, the week
// ended and the new league file written.
void ImportLargestWeek(benchmark::State& state) {
    const std::string scores = weekScoreFile(loadedLeague(), 16);
    FILE* f = std::fopen("SCORES.csv", "wb");
    if (f == nullptr) throw std::runtime_error("cannot write the score file");
    std::fwrite(scores.data(), 1, scores.size(), f);
    std::fclose(f);
    std::ostringstream out, err;
    CommandIo io{out, err, false, true};
    const std::vector<std::string> args = {FILE_NAME, "SCORES.csv", "-o", "IMPORTED.LGD",
                                           "--date", "APR 20 1989"};
    for (auto _ : state)
        if (importCommand(args, io) != 0) state.SkipWithError(err.str().c_str());
    std::filesystem::remove_all(".tenpin-backup");
}
BENCHMARK(ImportLargestWeek)->Unit(benchmark::kMillisecond)->UseRealTime();

// The league after one whole week typed through its keys, and a checked replay.
struct WeekReplay {
    Bench b;
    std::vector<std::string> keys = weekKeys(loadedLeague(), 1);

    // Plays the week once from the main menu; false when it did not go as typed.
    bool play() {
        b.p.league = loadedLeague();
        b.p.saveState = SaveState::saved;
        b.p.recalcOnInput = 1;
        b.p.standingsSorted = 0;
        b.p.savedSubCount = b.p.league.subCount;
        b.terminal.next = 0;
        if (b.terminal.keys.empty()) b.terminal.keys = keys;
        Place next = showMainMenu(b.p);
        return next == Place::mainMenu && b.terminal.finished();
    }
    // The week went as typed: every key taken, no bell, every team posted.
    bool check() {
        long bells = b.terminal.bells;
        if (!play() || b.terminal.bells != bells) return false;
        const League& before = loadedLeague();
        for (int t = 0; t <= before.lastTeam; ++t)
            if (b.p.league.teams[t].gamesBowled != before.teams[t].gamesBowled + 3) return false;
        return b.p.standingsSorted == 1;
    }
};

const League& leagueAfterWeek() {
    static const League league = [] {
        WeekReplay week;
        if (!week.check()) throw std::runtime_error("the week's keys did not replay");
        return week.b.p.league;
    }();
    return league;
}

// Steps 9 and 10 of the week's end: every team and bowler result offered.
void offerWeek(Program& p) {
    const League& l = p.league;
    auto each = [&](auto offer) {
        for (int t = 0; t <= l.lastTeam; ++t) offer(l.teams[t]);
    };
    each([&](const Team& t) {
        for (float g : {t.game1, t.game2, t.game3}) offerHighGame(p, 1, g, t.name);
    });
    each([&](const Team& t) {
        offerHighGame(p, 4, t.game1 + t.handicapPins1, t.name);
        offerHighGame(p, 4, t.game2 + t.handicapPins2, t.name);
        offerHighGame(p, 4, t.game3 + t.handicapPins3, t.name);
    });
    each([&](const Team& t) { offerHighGame(p, 7, t.seriesScratch, t.name); });
    each([&](const Team& t) {
        offerHighGame(p, 10, t.seriesScratch + t.handicapPinsSeries, t.name);
    });
    for (int group = 0; group < 2; ++group) {
        int base = group == 0 ? 13 : 25;
        float excluded = group == 0 ? 2 : 1;
        for (int line = 0; line < 4; ++line) {
            for (int t = 0; t <= l.lastTeam; ++t) {
                for (int pos = 1; pos <= l.bowlersPerTeam; ++pos) {
                    const Bowler& b = l.teams[t].bowlers[pos];
                    if (b.sex == excluded) continue;
                    int g = base + 3 * line;
                    if (line == 0 || line == 1) {
                        float h = line == 1 ? b.handicap : 0;
                        for (float game : {b.game1, b.game2, b.game3})
                            offerHighGame(p, g, game + h, b.name);
                    } else {
                        float h = line == 3 ? b.seriesHandicap : 0;
                        offerHighGame(p, g, b.weekSeries + h, b.name);
                    }
                }
            }
        }
    }
}

void HighGameOffers(benchmark::State& state) {
    Bench b;
    b.p.league = leagueAfterWeek();
    const HighGameTable table = loadedLeague().highGames;
    for (auto _ : state) {
        b.p.league.highGames = table;
        offerWeek(b.p);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(HighGameOffers);

void runWeek(benchmark::State& state, bool drawing) {
    leagueAfterWeek();  // checks the keys once
    WeekReplay week;
    week.b.p.drawingOff = !drawing;
    for (auto _ : state)
        if (!week.play()) state.SkipWithError("the week did not replay");
    state.counters["keys"] = double(week.keys.size());
}
void WeekReplayed(benchmark::State& state) { runWeek(state, true); }
void WeekReplayedWithoutDrawing(benchmark::State& state) { runWeek(state, false); }
BENCHMARK(WeekReplayed)->Unit(benchmark::kMillisecond);
BENCHMARK(WeekReplayedWithoutDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenpin::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    tenpin::bench::workDirectory = std::make_unique<tenpin::bench::WorkDirectory>();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tenpin::bench::workDirectory.reset();
    return 0;
}
