// SPDX-License-Identifier: MIT
#include "platform/file_printer.hpp"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/cp437.hpp"
#include "platform/output_file.hpp"

namespace tenpin {

namespace {

std::string withoutLeagueExtension(const std::string& name) {
    const std::string extension = ".LGD";
    // A name that is nothing but ".LGD" is kept whole, so the stem never becomes empty by the cut.
    if (name.size() <= extension.size()) return name;
    std::string end = name.substr(name.size() - extension.size());
    // Only the copied ending is raised to capitals: "jan19.lgd" gives "jan19", its own letters
    // unchanged.
    for (char& c : end) c = char(std::toupper(static_cast<unsigned char>(c)));
    return end == extension ? name.substr(0, name.size() - extension.size()) : name;
}

}  // namespace

std::string reportFileStem(const PrintJob& job) {
    std::string league = withoutLeagueExtension(job.leagueFile);
    if (league.empty()) league = "league";
    return league + (job.unsaved ? "-unsaved-" : "-") + job.report;
}

std::string reportTitle(const PrintJob& job) {
    std::string title = job.title;
    std::string about;
    for (const std::string& part : {job.leagueName, job.dateBowled}) {
        // A part that is empty or all spaces adds neither text nor comma; with both blank the
        // title stands without its colon.
        if (part.find_first_not_of(' ') == std::string::npos) continue;
        about += (about.empty() ? "" : ", ") + part;
    }
    if (!about.empty()) title += ": " + about;
    return cp437ToUtf8(title);
}

std::string withUnixLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Only a CR directly before a LF is dropped: "a\r\n" becomes "a\n", while a lone CR stays.
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

FilePrinter::FilePrinter(PosixFileSystem& fileSystem, const std::string& folderName,
                         PageRenderer& pageRenderer)
    : files(fileSystem), renderer(pageRenderer) {
    // With an error code, absolute() returns an empty path instead of throwing; `folder` is then
    // empty and endJob refuses the job.
    std::error_code ignored;
    std::string absolute =
        std::filesystem::absolute(folderName, ignored).lexically_normal().string();
    while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
    if (!folderName.empty()) folder = absolute;
}

void FilePrinter::beginJob(const PrintJob& begun) {
    current = begun;
    job.clear();
}

int FilePrinter::send(const std::string& bytes) {
    // Only collects, so it cannot report a failure; whatever goes wrong shows in endJob.
    job += bytes;
    return 0;
}

int FilePrinter::endJob() {
    std::string text = cp437ToUtf8(job);
    // Emptied before anything can fail: a job that could not be filed is not kept for a second
    // try.
    job.clear();
    failure.clear();
    // A job without any text counts as done and leaves no files.
    if (text.empty()) return 0;
    if (folder.empty()) {
        failure = "the folder's name cannot be used";
        return err::PRINTER;
    }
    std::string pdf;
    if (!renderer.render(text, reportTitle(current), pdf, failure)) return err::PRINTER;
    // After rendering, so the renderer still gets the CR LF pairs and only the text file loses
    // them.
    text = withUnixLineEnds(text);
    // The folder is the system's; the report's name comes from the league
    // file's, which the program holds in code page 437.
    const std::string stem =
        folder + (folder == "/" ? "" : "/") + cp437ToUtf8(reportFileStem(current));
    std::string failedPath;
    if (int e = writeOutputFiles(files, {{stem + ".pdf", pdf}, {stem + ".txt", text}}, failedPath)) {
        failure = failedPath + " cannot be written (error " + std::to_string(e) + ")";
        return err::PRINTER;
    }
    return 0;
}

void FilePrinter::abandonJob() {
    // `failure` keeps the outcome of the last endJob.
    job.clear();
}

}  // namespace tenpin
