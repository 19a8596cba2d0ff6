// SPDX-License-Identifier: MIT
#include "output/pdf_pages.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/cp437.hpp"
#include "reports/report_fixtures.hpp"
#include "support/scoped_env.hpp"

namespace tenpin::test {
namespace {

namespace fs = std::filesystem;

// DejaVu Sans Mono's advance at 10 points: 1233/2048 of the size.
const char* const PITCH = "6.0205";

// The PDF, written to a file of its own for poppler's tools.
class PdfFile {
   public:
    explicit PdfFile(const std::string& pdf) {
        std::string pattern = (fs::temp_directory_path() / "tenpin-pdf-XXXXXX").string();
        // The X's are replaced in place by the name of a file that now exists. The descriptor is
        // not needed, as the stream below opens the file by name.
        int fd = mkstemp(pattern.data());
        EXPECT_GE(fd, 0);
        close(fd);
        path = pattern;
        std::ofstream(path, std::ios::binary) << pdf;
    }
    // The file lives as long as the object, so every tool must be run before it goes out of scope.
    ~PdfFile() { fs::remove(path); }

    // What `tool ARGS FILE -` (or `tool FILE`) writes; the test fails when
    // the tool is missing.
    std::string run(const std::string& tool, const std::string& args, bool dash = false) const {
        // With "-bbox" and the dash this becomes: pdftotext -bbox 'FILE' - 2>&1. The quotes keep a
        // temporary path with blanks in one piece, and the dash sends the text to standard output.
        std::string command = tool + " " + args + " '" + path + "'" + (dash ? " -" : "") + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr);
        std::string output;
        std::array<char, 4096> buffer;
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
            output.append(buffer.data(), n);
        // pclose waits for the tool and gives its status; a tool that cannot be found makes the
        // shell return a status other than 0.
        int status = pclose(pipe);
        EXPECT_EQ(status, 0) << command << " failed (poppler-utils installed?):\n" << output;
        return output;
    }
    // pdfinfo's value for `field` ("Pages", "Title", "Page size").
    std::string info(const std::string& field) const {
        // Each line is a field name, a colon, padding and the value. The colon is part of the
        // match, so "Page" does not find "Pages".
        std::istringstream lines(run("pdfinfo", ""));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(field + ":", 0) == 0) {
                // Skips the colon and the padding: for "Pages:   2" the search starts at index 6
                // and stops at the 2.
                size_t start = line.find_first_not_of(' ', field.size() + 1);
                return start == std::string::npos ? "" : line.substr(start);
            }
        // No real value looks like this, so a missing field fails its comparison and names itself
        // in the message.
        return "(no " + field + ")";
    }

   private:
    std::string path;
};

std::string render(const std::string& text, const PaperSize& paper = a4Paper(),
                   const std::string& title = "A Report") {
    std::string pdf, failure;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so works only in void
    // functions. After a failure the caller gets whatever is in the string.
    EXPECT_TRUE(renderPdfPages(text, {paper, title}, pdf, failure)) << failure;
    return pdf;
}

// Carriage returns go too, so lines of a CR LF report cut at the line feed compare equal to
// pdftotext's.
std::string rightTrimmed(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

// The report's lines as they stand on each page: cut at line ends and form
// feeds, trailing blanks and trailing empty lines left out.
std::vector<std::vector<std::string>> expectedPages(const std::string& text) {
    // Starts with one open page, so there is always a last page to add lines to.
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            pages.back().push_back(rightTrimmed(line));
            line.clear();
        } else if (c == '\f') {
            // A form feed also ends an open line: "ONE\fTWO" gives ONE and TWO on two pages. After
            // a line end nothing is open, and no empty line is added.
            if (!line.empty()) pages.back().push_back(rightTrimmed(line));
            line.clear();
            pages.emplace_back();
        } else {
            line += c;
        }
    }
    if (!line.empty()) pages.back().push_back(rightTrimmed(line));
    // Pages left without text are dropped, as textOfPages drops them: "SHEET\r\n\f\r\n" comes out
    // as one page. Only form feeds part pages here, so a page too long for the paper would not
    // compare equal.
    std::vector<std::vector<std::string>> kept;
    for (auto& page : pages) {
        while (!page.empty() && page.back().empty()) page.pop_back();
        if (!page.empty()) kept.push_back(page);
    }
    return kept;
}

// pdftotext's layout of each page, in the font's own pitch, with the left
// margin taken off (the report has a line that starts at column 1).
std::vector<std::vector<std::string>> textOfPages(const PdfFile& file, const std::string& pitch = PITCH) {
    // The pitch tells pdftotext how wide a character is, so that blanks between columns come out
    // in the right number.
    std::string all = file.run("pdftotext", "-layout -fixed " + pitch, true);
    std::vector<std::vector<std::string>> pages;
    std::istringstream in(all);
    for (std::string page; std::getline(in, page, '\f');) {
        std::vector<std::string> lines;
        std::istringstream pageLines(page);
        for (std::string line; std::getline(pageLines, line);) lines.push_back(rightTrimmed(line));
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        if (!lines.empty()) pages.push_back(lines);
    }
    // The margin is the smallest indent over all pages, not page by page, so a page whose lines
    // are all indented keeps its indent.
    size_t margin = std::string::npos;
    for (const auto& page : pages)
        for (const std::string& line : page)
            if (!line.empty()) margin = std::min(margin, line.find_first_not_of(' '));
    // An empty line is shorter than the margin, and substr would throw on it.
    for (auto& page : pages)
        for (std::string& line : page) line = line.size() > margin ? line.substr(margin) : "";
    return pages;
}

TEST(PdfPages, EachSheetsTextIsTheReportLineForLine) {
    for (const char* sheet : {"standing_sheet_handicap.txt", "standing_sheet_scratch.txt",
                              "handicap_sheet.txt", "handicap_sheet_opened.txt"})
        for (const PaperSize& paper : {a4Paper(), *paperNamed("letter")}) {
            // The golden sheets are in code page 437. The same UTF-8 text is rendered and
            // expected, so a character lost in drawing shows up.
            std::string text = cp437ToUtf8(readGolden(sheet));
            PdfFile file(render(text, paper));
            EXPECT_EQ(textOfPages(file), expectedPages(text)) << sheet << " on " << paper.name;
        }
}

// Joins the pages into one list, so that the comparison does not depend on where the pages break.
std::vector<std::string> allLines(const std::vector<std::vector<std::string>>& pages) {
    std::vector<std::string> lines;
    for (const auto& page : pages) lines.insert(lines.end(), page.begin(), page.end());
    return lines;
}

// A paper narrower than the line printer's page takes the whole page in a
// smaller font: every line is there whole, every word inside the margins.
TEST(PdfPages, OnANarrowPaperEveryLineIsWholeWithinItsMargins) {
    const std::string text = cp437ToUtf8(readGolden("standing_sheet_handicap.txt"));
    for (const char* name : {"a5", "a6", "b6", "a4"}) {
        SCOPED_TRACE(name);
        const PaperSize paper = *paperNamed(name);
        const PageLayout layout = pageLayout(paper);
        PdfFile file(render(text, paper));
        char pitch[32];
        // The same advance as PITCH, scaled to the layout's font: at 10 points it gives 6.0205
        // again.
        std::snprintf(pitch, sizeof pitch, "%.4f", layout.fontSize * 1233 / 2048);
        EXPECT_EQ(allLines(textOfPages(file, pitch)), allLines(expectedPages(text)));

        // Each word's box, from pdftotext -bbox, lies inside the margins.
        std::string boxes = file.run("pdftotext", "-bbox", true);
        // Half a point is allowed for rounding. A paper 420 points wide has a side margin of 35,
        // checked as 34.5; from 432 points on the margin stays at 36.
        const double side = std::min(36.0, paper.width / 12) - 0.5;
        // The top margin shrinks with the font: 48 points at size 10, 33.6 at size 7.
        const double top = 48 * layout.fontSize / 10 - 0.5;
        // The raw string needs its own delimiter, because the pattern itself contains a bracket
        // followed by a quote.
        std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">)re");
        int words = 0;
        // The iterator points into the boxes text, which must therefore stay a named string while
        // the loop runs.
        for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator();
             ++it, ++words) {
            double xMin = std::stod((*it)[1]), yMin = std::stod((*it)[2]);
            double xMax = std::stod((*it)[3]), yMax = std::stod((*it)[4]);
            EXPECT_GE(xMin, side) << it->str();
            EXPECT_LE(xMax, paper.width - side) << it->str();
            EXPECT_GE(yMin, top - layout.fontSize) << it->str();
            EXPECT_LE(yMax, paper.height - top) << it->str();
        }
        // Without this a pattern that matched nothing would pass, as the checks above would never
        // run.
        EXPECT_GT(words, 100);
    }
    EXPECT_EQ(pageLayout(a4Paper()).fontSize, 10) << "A4 keeps the line printer's page";
    EXPECT_EQ(pageLayout(*paperNamed("letter")).fontSize, 10);
    EXPECT_LT(pageLayout(*paperNamed("a5")).fontSize, 7.5);
}

TEST(PdfPages, BoxAndAccentedCharactersAreKept) {
    // A hex escape takes in every hex digit after it, so the character following one must not be a
    // digit or a letter from a to f.
    std::string text =
        cp437ToUtf8("Caf\x82 M\x81ller \xc9\xcd\xbb \xb0\xb1\xdb\r\n\xba \x9c 12.5\r\n");
    PdfFile file(render(text));
    EXPECT_EQ(textOfPages(file), expectedPages(text));
}

TEST(PdfPages, PagesFollowTheFormFeedsAndAFullPage) {
    auto lines = [](int count) {
        std::string text;
        for (int n = 1; n <= count; ++n) text += "LINE " + std::to_string(n) + "\r\n";
        return text;
    };
    // A4 holds 62 lines between the margins, letter 58.
    struct Case {
        std::string name, text;
        int a4Pages, letterPages;
    };
    // The last case is 62 + 62 lines and then 1 on A4, three pages, so a form feed right after a
    // full page adds no blank one. Letter takes 58 + 58 + 8 and then 1, four pages.
    const Case cases[] = {
        {"one line", "ONE\r\n", 1, 1},
        {"a sheet ended by a form feed", "SHEET\r\n\f\r\n", 1, 1},
        {"a form feed between two sheets", "ONE\r\n\fTWO\r\n", 2, 2},
        {"a form feed in an open line", "ONE\fTWO\r\n", 2, 2},
        {"a form feed first", "\f\r\nONE\r\n", 1, 1},
        {"58 lines", lines(58), 1, 1},
        {"59 lines", lines(59), 1, 2},
        {"62 lines", lines(62), 1, 2},
        {"63 lines", lines(63), 2, 2},
        {"124 lines and a form feed", lines(124) + "\f" + lines(1), 3, 4},
    };
    for (const Case& c : cases) {
        PdfFile a4(render(c.text, a4Paper()));
        EXPECT_EQ(a4.info("Pages"), std::to_string(c.a4Pages)) << c.name;
        PdfFile letter(render(c.text, *paperNamed("letter")));
        EXPECT_EQ(letter.info("Pages"), std::to_string(c.letterPages)) << c.name;
        // The page cutting is also checked without a PDF, so a wrong count can be traced to the
        // cutting or to the drawing.
        EXPECT_EQ(pdfPageLines(c.text, a4Paper()).size(), size_t(c.a4Pages)) << c.name;
    }
}

TEST(PdfPages, APageLeftByAFormFeedStartsAtItsTop) {
    auto pages = pdfPageLines("ONE\r\n\fTWO\r\n\f\r\nTHREE", a4Paper());
    ASSERT_EQ(pages.size(), 3u);
    // No empty line comes before TWO, while the line end after the second form feed does count and
    // puts THREE on the second line. THREE is kept though no line end follows it.
    EXPECT_EQ(pages[1], std::vector<std::string>{"TWO"});
    EXPECT_EQ(pages[2], (std::vector<std::string>{"", "THREE"}));
}

TEST(PdfPages, TheFontIsEmbeddedAndTheTitleAndPaperSet) {
    PdfFile file(render(cp437ToUtf8(readGolden("standing_sheet_handicap.txt")), a4Paper(),
                        "Standing Sheet: MONDAY NIGHT MIXED, JAN 05 1993"));
    std::string fonts = file.run("pdffonts", "");
    std::istringstream rows(fonts);
    std::vector<std::string> fontRows;
    for (std::string row; std::getline(rows, row);)
        if (row.find("DejaVuSansMono") != std::string::npos) fontRows.push_back(row);
    ASSERT_EQ(fontRows.size(), 1u) << fonts;
    // Drops the font's name, up to the first blank.
    std::istringstream columns(fontRows[0].substr(fontRows[0].find(' ')));
    std::vector<std::string> words;
    for (std::string word; columns >> word;) words.push_back(word);
    // type, encoding, then "emb sub uni": embedded, as a subset.
    ASSERT_GE(words.size(), 5u) << fontRows[0];
    // Counted from the end, because the font type may be several words. The row ends with emb,
    // sub, uni and the two numbers of the object ID, so the fifth from last is emb.
    EXPECT_EQ(words[words.size() - 5], "yes") << fonts;
    EXPECT_EQ(file.info("Title"), "Standing Sheet: MONDAY NIGHT MIXED, JAN 05 1993");
    // The first 20 characters are the size and its unit; a paper name that pdfinfo may add after
    // them is left out.
    EXPECT_EQ(file.info("Page size").substr(0, 20), "595.276 x 841.89 pts");

    PdfFile letter(render("ONE\r\n", *paperNamed("Letter")));
    EXPECT_EQ(letter.info("Page size").substr(0, 11), "612 x 792 p");
}

TEST(Paper, NamesAndTheSystemsSetting) {
    EXPECT_EQ(paperNamed("A4")->name, "a4");
    EXPECT_EQ(paperNamed("letter")->width, 612);
    EXPECT_FALSE(paperNamed("a5x").has_value());
    EXPECT_FALSE(paperNamed("").has_value());

    // Points to a file that does not exist, so that the paper set on the machine running the test
    // cannot decide the results below.
    ScopedEnv conf("PAPERCONF", "/nonexistent/papersize");
    ScopedEnv size("PAPERSIZE", "letter");
    EXPECT_EQ(systemPaper().name, "letter");
    // An unknown name is not an error: the setting falls back to A4.
    size.set("no-such-paper");
    EXPECT_EQ(systemPaper().name, "a4");
    size.set(nullptr);
    EXPECT_EQ(systemPaper().name, "a4") << "A4 when nothing is set";
}

}  // namespace
}  // namespace tenpin::test
