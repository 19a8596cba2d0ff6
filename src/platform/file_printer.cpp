// SPDX-License-Identifier: MIT
#include "platform/file_printer.hpp"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/cp437.hpp"

namespace tenpin {

namespace {

std::string withoutLeagueExtension(const std::string& name) {
    const std::string extension = ".LGD";
    if (name.size() <= extension.size()) return name;
    std::string end = name.substr(name.size() - extension.size());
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
        if (part.find_first_not_of(' ') == std::string::npos) continue;
        about += (about.empty() ? "" : ", ") + part;
    }
    if (!about.empty()) title += ": " + about;
    return cp437ToUtf8(title);
}

std::string withUnixLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

FilePrinter::FilePrinter(FileSystem& fileSystem, const std::string& folderName,
                         PageRenderer& pageRenderer)
    : files(fileSystem), renderer(pageRenderer) {
    std::error_code ignored;
    std::string absolute =
        std::filesystem::absolute(folderName, ignored).lexically_normal().string();
    while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
    std::string name = utf8ToCp437(absolute);
    // A folder whose name the program cannot hold can never be written.
    if (!folderName.empty() && cp437ToUtf8(name) == absolute) folder = name;
}

void FilePrinter::beginJob(const PrintJob& begun) {
    current = begun;
    job.clear();
}

int FilePrinter::send(const std::string& bytes) {
    job += bytes;
    return 0;
}

int FilePrinter::endJob() {
    std::string text = cp437ToUtf8(job);
    job.clear();
    failure.clear();
    if (text.empty()) return 0;
    if (folder.empty()) {
        failure = "the folder's name cannot be used";
        return err::PRINTER;
    }
    std::string pdf;
    if (!renderer.render(text, reportTitle(current), pdf, failure)) return err::PRINTER;
    text = withUnixLineEnds(text);
    const std::string stem = folder + (folder == "/" ? "" : "/") + reportFileStem(current);
    for (const auto& [name, bytes] : {std::pair{stem + ".pdf", &pdf}, {stem + ".txt", &text}}) {
        if (int e = files.writeFileAtomic(name, *bytes)) {
            failure = cp437ToUtf8(name) + " cannot be written (error " + std::to_string(e) + ")";
            return err::PRINTER;
        }
    }
    return 0;
}

void FilePrinter::abandonJob() {
    job.clear();
}

}  // namespace tenpin
