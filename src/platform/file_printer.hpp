// SPDX-License-Identifier: MIT
// Reports kept as files: each report a PDF and a UTF-8 text file in one folder.
#pragma once

#include <string>

#include "platform/page_renderer.hpp"
#include "platform/ports.hpp"
#include "platform/posix_file_system.hpp"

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

// Writes each finished report into a folder as STEM.pdf and STEM.txt, the
// pair replaced at once as every output is (the text is exactly what the
// spooler would get). A folder that cannot be written, or pages that cannot
// be made, is error 24.
class FilePrinter : public Printer {
   public:
    // `folder` as the user gave it (the system's bytes); a relative one is
    // taken from the current directory now, so that a later change of
    // directory keeps it.
    FilePrinter(PosixFileSystem& files, const std::string& folder, PageRenderer& renderer);

    void beginJob(const PrintJob& job) override;
    int send(const std::string& bytes) override;
    int endJob() override;
    void abandonJob() override;

    // Why the last report could not be filed; empty after one that was.
    const std::string& lastFailure() const { return failure; }

   private:
    PosixFileSystem& files;
    std::string folder;  // the system's bytes, absolute; empty when none was given
    PageRenderer& renderer;
    PrintJob current;
    std::string job;
    std::string failure;
};

}  // namespace tenpin
