// SPDX-License-Identifier: MIT
// Reports kept as files: each report a PDF and a UTF-8 text file in one folder.
#pragma once

#include <string>

#include "platform/page_renderer.hpp"
#include "platform/ports.hpp"

namespace tenpin {

// The file name of a report, without its extension: the league file's name
// before ".LGD", "-unsaved" when the league has changes not in that file,
// then "-" and the report ("JAN19-standing", "JAN19-unsaved-handicap").
std::string reportFileStem(const PrintJob& job);
// The title a report's document carries: the report, the league, the date.
std::string reportTitle(const PrintJob& job);
// A report's text as a text file on Unix holds it: each CR LF (the printer's
// line end) a LF alone; form feeds stay.
std::string withUnixLineEnds(const std::string& text);

// Writes each finished report into a folder as STEM.pdf and STEM.txt, each
// replaced at once (the text is exactly what the spooler would get). A
// folder that cannot be written, or pages that cannot be made, is error 24.
class FilePrinter : public Printer {
   public:
    // `folder` as the user gave it (UTF-8); a relative one is taken from the
    // current directory now, so that a later change of directory keeps it.
    FilePrinter(FileSystem& files, const std::string& folder, PageRenderer& renderer);

    void beginJob(const PrintJob& job) override;
    int send(const std::string& bytes) override;
    int endJob() override;
    void abandonJob() override;

    // Why the last report could not be filed; empty after one that was.
    const std::string& lastFailure() const { return failure; }

   private:
    FileSystem& files;
    std::string folder;  // code page 437, absolute; empty when it cannot be named
    PageRenderer& renderer;
    PrintJob current;
    std::string job;
    std::string failure;
};

}  // namespace tenpin
