// SPDX-License-Identifier: MIT
#include "commands/print_command.hpp"

#include <cctype>
#include <optional>

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "commands/report_text.hpp"
#include "output/league_sheet.hpp"
#include "output/pdf_pages.hpp"
#include "rules/average_rules.hpp"
#include "platform/file_printer.hpp"
#include "platform/paper.hpp"

namespace tenpin {

namespace {

// Prints one report of a league file to the terminal, a text file or a PDF. parse() turns the
// command line into a PrintRequest or returns a fault, which printCommand reports as a usage error
// before it reads the league. The league sheet then takes a path of its own: its averages are
// worked out here and it is drawn straight as a PDF. The other two reports are first made as text
// by printedReport, and are laid out on PDF pages only when the output name asks for that.
struct PrintRequest {
    Report report = Report::standingSheet;
    std::string file;
    std::optional<std::string> out;
    std::optional<std::string> paper;
    bool leagueSheet = false;  // "league": the sheet a league hands out, as a PDF
    bool help = false;
};

// The command line after "print": the report, the league file, -o OUT and
// --paper SIZE. Returns the fault for the usage error, or nothing.
std::optional<std::string> parse(const std::vector<std::string>& args, PrintRequest& request) {
    CommandWords words;
    if (std::optional<std::string> wrong =
            splitCommandWords("print", {{"output", 'o', true}, {"paper", 0, true}}, args, words))
        return wrong;
    request.help = words.help;
    // With only two options declared above, whatever is not "output" must be "paper". When a name
    // comes more than once, the last value in the list wins.
    for (const auto& [name, value] : words.options)
        (name == "output" ? request.out : request.paper) = value;
    const std::vector<std::string>& operands = words.operands;
    // Help is answered before the operands are looked at, so that asking for it without a report
    // or a file is no fault.
    if (request.help) return std::nullopt;
    if (operands.empty()) return "print: which report? (standing or handicap)";
    if (operands[0] == "standing")
        request.report = Report::standingSheet;
    else if (operands[0] == "handicap")
        request.report = Report::handicapSheet;
    else if (operands[0] == "league")
        request.leagueSheet = true;
    else
        return "print: unknown report '" + operands[0] + "' (standing or handicap)";
    if (operands.size() < 2) return "print: which league file?";
    if (operands.size() > 2) return "print: one league file only ('" + operands[2] + "')";
    request.file = operands[1];
    if (request.out && request.out->empty()) return "print: an empty output file name";
    // A report written over a league file would lose the league.
    if (request.out && hasExtension(*request.out, ".lgd"))
        return "print: '" + *request.out +
               "' is a league file's name; write the report to .pdf or .txt";
    // This also refuses "-o -", since "-" does not end in ".pdf". printCommand relies on it: the
    // league sheet's path dereferences request.out without testing it.
    if (request.leagueSheet && (!request.out || !hasExtension(*request.out, ".pdf")))
        return "print: the league sheet is a PDF: give -o OUT.pdf";
    return std::nullopt;
}

}  // namespace

int printCommand(const std::vector<std::string>& args, CommandIo& io) {
    PrintRequest request;
    if (std::optional<std::string> fault = parse(args, request)) return usageError(io, *fault);
    if (request.help)
        return SHOW_HELP;
    // The system's paper is looked up only in the process that makes a PDF:
    // a text report never loads the PDF module.
    std::optional<PaperSize> paper;
    // A wrong paper name ends as a usage error before the league file is opened, even when the
    // report would come out as text.
    if (request.paper) {
        paper = paperNamed(*request.paper);
        if (!paper) return usageError(io, "print: unknown paper '" + *request.paper + "'");
    }

    League league;
    if (!readLeagueForCommand(io, request.file, league)) return EXIT_FILE_FAILURE;
    if (request.leagueSheet) {
        // The sheet does not go through printedReport, which runs an averages pass itself, so the
        // averages have to be brought up to date here before drawing.
        workOutAllAverages(league);
        std::string pdf, why;
        if (!leagueSheetPdf(league, paper, pdf, why)) {
            io.err << "tenpin: " << *request.out << ": " << why << "\n";
            return EXIT_FILE_FAILURE;
        }
        return writeOutputFile(io, *request.out, pdf) ? 0 : EXIT_FILE_FAILURE;
    }
    // The reports know the file by its name alone, as the files menu shows it.
    std::string name = baseName(request.file);
    ReportText report = printedReport(league, name, request.report);
    if (request.report == Report::handicapSheet)
        io.err << "tenpin: " << request.file
               << ": a league file holds no games of the week; as on paper right after "
                  "opening it, the sheet shows the handicaps only\n";
    // Notes like this one go to the error stream, so that a report piped from standard output
    // holds nothing but its own text.
    if (report.unansweredAverages > 0)
        io.err << "tenpin: " << request.file << ": " << report.unansweredAverages
               << (report.unansweredAverages == 1 ? " bowler or substitute has"
                                                  : " bowlers or substitutes have")
               << " no calculate-or-keep choice yet; the sheet shows calculated averages\n";

    if (!request.out || *request.out == "-") {
        showLongText(io, report.text);
        return 0;
    }
    std::string bytes = withUnixLineEnds(report.text);
    if (hasExtension(*request.out, ".pdf")) {
        // For a PDF the text with Unix line ends is dropped, because the renderer is given
        // report.text with its line ends untouched and fills `bytes` with the document.
        bytes.clear();
        std::string why;
        PdfPageRenderer pages = paper ? PdfPageRenderer(*paper) : PdfPageRenderer(std::string());
        if (!pages.render(report.text, reportTitle(report.job), bytes, why)) {
            io.err << "tenpin: " << *request.out << ": " << why << "\n";
            return EXIT_FILE_FAILURE;
        }
    }
    return writeOutputFile(io, *request.out, bytes) ? 0 : EXIT_FILE_FAILURE;
}

}  // namespace tenpin
