// SPDX-License-Identifier: MIT
// The PDF module: everything that needs cairo, fontconfig or libpaper, in a
// shared library of its own (tenpin-pdf.so) that the program loads at the
// first PDF or paper lookup, so that it starts and runs without them.
//
// The program reaches it only through the table below; a new PDF function is
// a member here, its body in src/pdf/, and a forwarder on the program's side.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/paper.hpp"

namespace tenpin {

// A document of tables (UTF-8 texts), for the sheets a league hands out:
// the heading on every page, each table under its title with its column
// headings, the pages numbered "page 2 of 3" at their foot.
struct PdfTable {
    std::string title;
    std::vector<std::string> headings;
    std::vector<bool> rightAligned;  // per column: numbers line up on the right
    std::vector<std::vector<std::string>> rows;
    // Never split across a page (a roster): a table that does not fit the
    // rest of a page starts the next one. Others go on over the page with
    // their headings again.
    bool keepTogether = false;
};

struct PdfTableDocument {
    std::string title;                // the document's title, as a viewer shows it
    std::string heading;              // on every page, large
    std::vector<std::string> subheadings;  // under it, small
    std::vector<PdfTable> tables;
};

struct PdfModule {
    // Draws `text` (UTF-8, CR LF or LF line ends, a form feed for a page
    // eject) as pages on `paper`; true with the document in `pdf`, or false
    // with the reason in `failure`.
    bool (*renderPages)(const std::string& text, const PaperSize& paper, const std::string& title,
                        std::string& pdf, std::string& failure);
    // libpaper's paper of that name (any letter case); none when it knows none.
    std::optional<PaperSize> (*paperNamed)(const std::string& name);
    // The system's paper, A4 when nothing says.
    PaperSize (*systemPaper)();
    // Lays out and draws the tables with Pango; as renderPages.
    bool (*renderTables)(const PdfTableDocument& document, const PaperSize& paper, std::string& pdf,
                         std::string& failure);
};

// The module's one exported symbol.
#define TENPIN_PDF_MODULE_ENTRY "tenpin_pdf_module"
using PdfModuleEntry = const PdfModule* (*)();

// The module, loaded once: found beside the program (the build tree), else in
// the private library folder of the installed program. Null with the reason
// in `failure` when it cannot be loaded.
const PdfModule* pdfModule(std::string& failure);

// Runs `work` with the module in a process of its own, so that cairo,
// fontconfig and the pages never take the program's memory: true with what
// it made in `document`, or false with the reason in `failure`. (In the
// program's own process where no process can be started.)
using PdfWork = std::function<bool(const PdfModule& module, std::string& document,
                                   std::string& failure)>;
bool makeApart(const PdfWork& work, std::string& document, std::string& failure);

// makeApart in two steps, for a caller with other work meanwhile: the
// process is started, and later waited for by finishApart (or, unfinished,
// stopped when its PdfApart goes).
struct PdfApart {
    int child = -1;     // the process making it, or -1 when it was made here
    int answer = -1;    // the pipe its answer comes on
    bool done = false;  // made here: whether it was, with what or why
    std::string document, failure;

    PdfApart() = default;
    PdfApart(PdfApart&& other) noexcept;
    PdfApart& operator=(PdfApart&&) = delete;
    ~PdfApart();
};
PdfApart startApart(const PdfWork& work);
bool finishApart(PdfApart& apart, std::string& document, std::string& failure);

// Whether libpaper knows a paper of that name, asked apart (for the
// full-screen program, which never loads the module itself).
bool paperKnownApart(const std::string& name);

}  // namespace tenpin
