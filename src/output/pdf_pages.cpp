// SPDX-License-Identifier: MIT
#include "output/pdf_pages.hpp"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace tenpin {

namespace {

const char* const FONT_FAMILY = "DejaVu Sans Mono";
constexpr double FONT_SIZE = 10;   // points: 80 columns take 6.7 inches
constexpr double LINE_PITCH = 12;  // six lines to the inch, as on a line printer
constexpr double TOP_MARGIN = 48;  // points above the first line's top
constexpr double BOTTOM_MARGIN = 48;
constexpr double SIDE_MARGIN = 36;  // at least, left and right
constexpr double ADVANCE = 1233.0 / 2048;  // the font's column, in ems
constexpr int COLUMNS = 80;

// The font, found once through fontconfig; null with a reason when missing.
struct MonospacedFont {
    cairo_font_face_t* face = nullptr;
    std::string failure;

    MonospacedFont() {
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(FONT_FAMILY));
        if (wanted == nullptr) {
            failure = "fontconfig cannot be used";
            return;
        }
        FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(nullptr, wanted, &result);
        FcPatternDestroy(wanted);
        FcChar8* family = nullptr;
        // fontconfig offers a stand-in for any name: only the font itself will do.
        if (found == nullptr || FcPatternGetString(found, FC_FAMILY, 0, &family) != FcResultMatch ||
            std::string(reinterpret_cast<const char*>(family)) != FONT_FAMILY) {
            if (found) FcPatternDestroy(found);
            failure = std::string("the font ") + FONT_FAMILY +
                      " is not installed (Debian's fonts-dejavu-core)";
            return;
        }
        face = cairo_ft_font_face_create_for_pattern(found);
        FcPatternDestroy(found);
        if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
            failure = cairo_status_to_string(cairo_font_face_status(face));
            cairo_font_face_destroy(face);
            face = nullptr;
        }
    }
    // Gives back what cairo and fontconfig keep for the program's whole run,
    // so that a leak check at exit sees only the program's own memory.
    ~MonospacedFont() {
        if (face) cairo_font_face_destroy(face);
        cairo_debug_reset_static_data();
        FcFini();
    }
};

const MonospacedFont& monospacedFont() {
    static const MonospacedFont font;
    return font;
}

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}


bool blank(const std::vector<std::string>& page) {
    return std::all_of(page.begin(), page.end(), [](const std::string& line) {
        return line.find_first_not_of(' ') == std::string::npos;
    });
}

}  // namespace

PageLayout pageLayout(const PaperSize& paper) {
    // The line printer's page where the paper is wide enough (A4, letter);
    // on a narrower one the whole page smaller, font, pitch and margins alike.
    const double side = std::min(SIDE_MARGIN, paper.width / 12);
    const double width = COLUMNS * ADVANCE * FONT_SIZE;
    const double scale = std::clamp((paper.width - 2 * side) / width, 0.01, 1.0);
    PageLayout layout;
    layout.fontSize = FONT_SIZE * scale;
    layout.linePitch = LINE_PITCH * scale;
    layout.top = TOP_MARGIN * scale;
    layout.left = std::max(0.0, (paper.width - width * scale) / 2);
    layout.linesPerPage = std::max(
        1, int((paper.height - (TOP_MARGIN + BOTTOM_MARGIN) * scale) / layout.linePitch));
    return layout;
}

std::vector<std::vector<std::string>> pdfPageLines(const std::string& text, const PaperSize& paper) {
    const size_t fullPage = size_t(pageLayout(paper).linesPerPage);
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    bool lineOpen = false;  // the line holds text, or a line end has been seen on it
    auto endLine = [&] {
        if (pages.back().size() == fullPage) pages.emplace_back();
        pages.back().push_back(line);
        line.clear();
        lineOpen = false;
    };
    for (char c : text) {
        if (c == '\r') continue;  // every carriage return comes before a line feed
        if (c == '\n') {
            endLine();
        } else if (c == '\f') {
            // The paper moves on; what is written next starts at the top.
            if (lineOpen) endLine();
            pages.emplace_back();
        } else {
            line += c;
            lineOpen = true;
        }
    }
    if (lineOpen) endLine();
    std::vector<std::vector<std::string>> kept;
    for (auto& page : pages)
        if (!blank(page)) kept.push_back(std::move(page));
    if (kept.empty()) kept.emplace_back();
    return kept;
}

bool renderPdfPages(const std::string& text, const PdfSetup& setup, std::string& pdf,
                    std::string& failure) {
    const MonospacedFont& font = monospacedFont();
    if (font.face == nullptr) {
        failure = font.failure;
        return false;
    }
    std::string document;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        appendToString, &document, setup.paper.width, setup.paper.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, setup.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "tenpin");
    cairo_t* cr = cairo_create(surface);
    const PageLayout layout = pageLayout(setup.paper);
    cairo_set_font_face(cr, font.face);
    cairo_set_font_size(cr, layout.fontSize);
    cairo_set_source_rgb(cr, 0, 0, 0);

    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    cairo_text_extents_t column;
    cairo_text_extents(cr, "0", &column);
    // The 80 columns in the middle of the page.
    double left = std::max(0.0, (setup.paper.width - COLUMNS * column.x_advance) / 2);

    for (const std::vector<std::string>& page : pdfPageLines(text, setup.paper)) {
        double baseline = layout.top + extents.ascent;
        for (const std::string& line : page) {
            if (line.find_first_not_of(' ') != std::string::npos) {
                cairo_move_to(cr, left, baseline);
                cairo_show_text(cr, line.c_str());
            }
            baseline += layout.linePitch;
        }
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        failure = cairo_status_to_string(status);
        return false;
    }
    pdf = std::move(document);
    return true;
}

}  // namespace tenpin
