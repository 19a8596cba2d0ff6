// SPDX-License-Identifier: MIT
// The PDF module's pages: cairo draws them, fontconfig finds the font.
#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "output/pdf_pages.hpp"
#include "pdf/pdf_surface.hpp"
#include "pdf/paper_library.hpp"
#include "pdf/pdf_tables.hpp"
#include "platform/pdf_module.hpp"

namespace tenpin {

namespace {

const char* const FONT_FAMILY = "DejaVu Sans Mono";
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
        releaseTableFonts();
        cairo_debug_reset_static_data();
        FcFini();
    }
};

const MonospacedFont& monospacedFont() {
    static const MonospacedFont font;
    return font;
}

bool renderPages(const std::string& text, const PaperSize& paper, const std::string& title,
                 std::string& pdf, std::string& failure) {
    const PdfSetup setup{paper, title};
    const MonospacedFont& font = monospacedFont();
    if (font.face == nullptr) {
        failure = font.failure;
        return false;
    }
    std::string document;
    cairo_surface_t* surface = pdfSurfaceInto(document, setup.paper, setup.title);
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
    return finishPdf(cr, surface, document, pdf, failure);
}

const PdfModule MODULE = {renderPages, paperNamedInLibrary, systemPaperOfLibrary, renderTables};

}  // namespace

}  // namespace tenpin

extern "C" __attribute__((visibility("default"))) const tenpin::PdfModule* tenpin_pdf_module() {
    return &tenpin::MODULE;
}
