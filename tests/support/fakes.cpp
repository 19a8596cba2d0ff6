// SPDX-License-Identifier: MIT
#include "support/fakes.hpp"

#include "platform/cp437.hpp"

namespace tenpin::test {

// Keeps terminal, clock, printer and file system in memory, and reads a Program's screen model
// back as text and colours. Tests queue input or set public members beforehand, then look at the
// counters and collected output. File operations of the port ask `fail` first and leave the files
// alone when it gives an error. A write stores its bytes with the next value of the counter
// `clock`, so later writes have higher times.
void FakeTerminal::present(const ScreenCells& screen) {
    ++presents;
    lastPresented = screen;
    if (onPresent) onPresent(screen);
}

std::string FakeTerminal::readKey() {
    // The hook runs before the emptiness check, so that it can supply the very key being asked
    // for.
    if (onRead) onRead();
    if (pending.empty()) throw OutOfKeys();
    std::string k = pending.front();
    pending.pop_front();
    return k;
}

void FakeTerminal::keys(std::initializer_list<std::string> ks) {
    for (const auto& k : ks) pending.push_back(k);
}

void FakeTerminal::type(const std::string& text) {
    for (char c : text) pending.push_back(std::string(1, c));
}

void FakeTerminal::line(const std::string& text) {
    type(text);
    pending.push_back(key::ENTER);
}

// Returns the time before stepping: by default 36000, then 36000.25. At 86400 the time wraps to 0;
// one subtraction is enough while step is at most a day.
float FakeClock::secondsSinceMidnight() {
    ++readings;
    float t = float(now);
    now += step;
    if (now >= 86400) now -= 86400;
    return t;
}

int CapturePrinter::send(const std::string& bytes) {
    ++sends;
    // `sends` runs on across jobs, and the test is >=: with failAtSend 3, the third send and those
    // after it fail, adding nothing to the job.
    if (failAtSend != 0 && sends >= failAtSend) return err::PRINTER;
    current += bytes;
    return 0;
}

int CapturePrinter::endJob() {
    if (failEndJob) {
        // A job that fails at its end is dropped, so its text can't leak into the next one.
        current.clear();
        return err::PRINTER;
    }
    jobs.push_back(current);
    current.clear();
    return 0;
}

void CapturePrinter::abandonJob() {
    current.clear();
}

int MemoryFileSystem::readFile(const std::string& name, std::string& bytes) {
    if (fail)
        if (int e = fail("read", name)) return e;
    // Indexing creates an empty folder entry if cwd has none, after which changeDirectory will
    // find that folder.
    auto& dir = dirs[cwd];
    auto it = dir.find(name);
    // A missing file leaves the caller's `bytes` unchanged.
    if (it == dir.end()) return err::FILE_NOT_FOUND;
    bytes = it->second.first;
    return 0;
}

int MemoryFileSystem::writeFileAtomic(const std::string& name, const std::string& bytes) {
    if (fail)
        if (int e = fail("write", name)) return e;
    // Names are plain keys within one folder, so a slash is refused rather than taken as a path.
    if (name.empty() || name.find('/') != std::string::npos) return err::BAD_FILENAME;
    dirs[cwd][name] = {bytes, ++clock};
    return 0;
}

int MemoryFileSystem::listDirectory(std::vector<DirEntry>& entries) {
    if (fail)
        if (int e = fail("list", cwd)) return e;
    entries.clear();
    for (const auto& [name, file] : dirs[cwd]) entries.push_back({name, file.second});
    return 0;
}

int MemoryFileSystem::changeDirectory(const std::string& path) {
    if (fail)
        if (int e = fail("cd", path)) return e;
    // A relative path hangs below cwd: "old" in "/home/a" gives "/home/a/old". Nothing resolves
    // "..", so the result must match a key of `dirs` exactly. On failure cwd stays as it was.
    std::string target = path.empty() || path[0] == '/' ? path : cwd + "/" + path;
    if (!dirs.count(target)) return err::PATH_NOT_FOUND;
    cwd = target;
    return 0;
}

int MemoryFileSystem::changeToHome(const std::string& below) {
    if (below.empty()) return changeDirectory(home);
    // Both "x" and "/x" end up as home + "/x".
    return changeDirectory(home + (below.front() == '/' ? "" : "/") + below);
}

int MemoryFileSystem::createNewFile(const std::string& name, const std::string& bytes, bool inHome,
                                    std::string& where) {
    if (fail)
        if (int e = fail("write", name)) return e;
    if (name.empty() || name.find('/') != std::string::npos) return err::BAD_FILENAME;
    const std::string folder = inHome ? home : cwd;
    auto& dir = dirs[folder];
    // Unlike writeFileAtomic, this refuses to replace a file; `where` is set only on success.
    if (dir.count(name)) return err::FILE_EXISTS;
    dir[name] = {bytes, ++clock};
    where = folder + "/" + name;
    return 0;
}

// Skips `fail` and the name check, so a test can lay out files even while failures are switched
// on.
void MemoryFileSystem::put(const std::string& name, const std::string& bytes) {
    dirs[cwd][name] = {bytes, ++clock};
}

bool MemoryFileSystem::has(const std::string& name) const {
    auto d = dirs.find(cwd);
    return d != dirs.end() && d->second.count(name);
}

// A missing folder or file gives the same empty string as an empty file; `has` tells them apart.
std::string MemoryFileSystem::get(const std::string& name) const {
    auto d = dirs.find(cwd);
    if (d == dirs.end()) return {};
    auto it = d->second.find(name);
    return it == d->second.end() ? std::string() : it->second.first;
}

std::string rawRow(const Program& p, int row) {
    return rowText(p, row);
}

// Blanks are cut before the conversion, while one byte is still one cell. An entirely blank row
// gives an empty string.
std::string screenRow(const Program& p, int row) {
    std::string raw = rawRow(p, row);
    while (!raw.empty() && raw.back() == ' ') raw.pop_back();
    return cp437ToUtf8(raw);
}

// Rows and columns count from 1, the cells from 0: row 1, column 1 is cells[0][0]. The range is
// not checked.
int foreAt(const Program& p, int row, int column) {
    return p.model.cells[row - 1][column - 1].fore;
}

int backAt(const Program& p, int row, int column) {
    return p.model.cells[row - 1][column - 1].back;
}

bool blinkAt(const Program& p, int row, int column) {
    return p.model.cells[row - 1][column - 1].blink;
}

std::string textAt(const Program& p, int row, int column, int length) {
    // Cut first, convert second: in UTF-8 a character may take several bytes, and `length` counts
    // cells.
    return cp437ToUtf8(rawRow(p, row).substr(column - 1, length));
}

std::string screenText(const Program& p) {
    std::string text;
    for (int r = 1; r <= SCREEN_ROWS; ++r) text += screenRow(p, r) + "\n";
    return text;
}

// Exceptions other than Jump pass through to the test; a body that returns normally ends in the
// runtime_error.
Place jumpOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const Jump& jump) {
        return jump.place;
    }
    throw std::runtime_error("expected a jump");
}

}  // namespace tenpin::test
