// SPDX-License-Identifier: MIT
#include "pdf/pdf_tables.hpp"

#include "pdf/pdf_surface.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tenpin {

namespace {

// The sizes of a sheet, in points: set smaller on a paper too narrow for
// its widest table (A5), down to a floor, rather than cutting names short.
struct Sizes {
    double scale = 1;
    double margin = 42;        // round the page
    double cellPad = 5;        // either side of a cell's text
    double rowHeight = 13;     // a table row
    double titleHeight = 20;   // a table's title, with the space above it
    double tableGap = 8;       // below a table
    double footHeight = 18;    // the page number's line
    std::string body = "DejaVu Sans 8.5";
    std::string bold = "DejaVu Sans Bold 8.5";
    std::string title = "DejaVu Sans Bold 11";
    std::string heading = "DejaVu Sans Bold 15";
    std::string small = "DejaVu Sans 8.5";

    explicit Sizes(double s) : scale(s) {
        if (s >= 1) return;
        cellPad *= s, rowHeight *= s, titleHeight *= s, tableGap *= s;
        body = font("DejaVu Sans", 8.5), bold = font("DejaVu Sans Bold", 8.5);
        title = font("DejaVu Sans Bold", 11), small = font("DejaVu Sans", 8.5);
    }
    std::string font(const char* family, double points) const {
        // Tenths written out by hand: a locale's decimal comma would not do.
        long tenths = std::lround(points * scale * 10);
        return std::string(family) + " " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    }
};

constexpr double MIN_SCALE = 0.7;      // 6 points for a cell's text
constexpr double NARROW_MARGIN = 28;   // round a page narrower than this:
constexpr double NARROW_PAPER = 500;   // A5 and smaller

// Pango's fonts, loaded at the first sheet and kept for the next: a font
// map of the module's own, not Pango's default one, so that it can be given
// back before cairo's caches are reset.
PangoFontMap*& fontMapHeld() {
    static PangoFontMap* map = nullptr;
    return map;
}

PangoFontMap* tableFontMap() {
    PangoFontMap*& map = fontMapHeld();
    if (map == nullptr) map = pango_cairo_font_map_new();
    return map;
}

// At the end of the program, should nothing have given the fonts back before.
struct FontMapRelease {
    ~FontMapRelease() { releaseTableFonts(); }
} fontMapRelease;

// One Pango layout, its font set once, for measuring and drawing texts.
class Writer {
   public:
    explicit Writer(cairo_t* cairo)
        : cr(cairo), context(pango_font_map_create_context(tableFontMap())), layout(nullptr) {
        pango_cairo_update_context(cr, context);
        layout = pango_layout_new(context);
    }
    ~Writer() {
        g_object_unref(layout);
        g_object_unref(context);
        for (auto& [name, font] : fonts) pango_font_description_free(font);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The text's width and height in points.
    std::pair<double, double> measure(const std::string& text, const char* font) {
        set(text, font, -1);
        int w = 0, h = 0;
        pango_layout_get_size(layout, &w, &h);
        return {double(w) / PANGO_SCALE, double(h) / PANGO_SCALE};
    }
    // Draws the text with its top left at x, y; within `width` (ellipsized
    // past it) when it is above 0, right-aligned in it when `right`.
    void draw(const std::string& text, const char* font, double x, double y, double width = -1,
              PangoAlignment alignment = PANGO_ALIGN_LEFT) {
        set(text, font, width);
        pango_layout_set_alignment(layout, alignment);
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, layout);
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
    }

   private:
    void set(const std::string& text, const char* font, double width) {
        auto found = std::find_if(fonts.begin(), fonts.end(),
                                  [&](const auto& f) { return f.first == font; });
        if (found == fonts.end()) {
            fonts.push_back({font, pango_font_description_from_string(font)});
            found = fonts.end() - 1;
        }
        pango_layout_set_font_description(layout, found->second);
        // Rounded, not cut: a column as wide as its text, its padding taken
        // off again, can come back a hair short of the text.
        pango_layout_set_width(layout, width > 0 ? int(std::lround(width * PANGO_SCALE)) : -1);
        pango_layout_set_ellipsize(layout, width > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
        pango_layout_set_text(layout, text.c_str(), int(text.size()));
    }

    cairo_t* cr;
    PangoContext* context;
    PangoLayout* layout;
    std::vector<std::pair<std::string, PangoFontDescription*>> fonts;
};

// Where a piece of a table goes: rows [first, last) at `top` of page `page`.
struct Placed {
    size_t table = 0;
    size_t first = 0, last = 0;
    int page = 0;
    double top = 0;
    bool continued = false;
};

// Each column as wide as its heading and its widest text.
std::vector<double> columnWidths(Writer& writer, const PdfTable& table, const Sizes& z) {
    size_t columns = table.headings.size();
    std::vector<double> widths(columns, 0);
    for (size_t c = 0; c < columns; ++c) {
        widths[c] = writer.measure(table.headings[c], z.bold.c_str()).first;
        // Only the longest few texts of a column can be its widest: laying
        // out every cell twice would double the work for nothing.
        std::vector<const std::string*> longest;
        for (const std::vector<std::string>& row : table.rows)
            if (c < row.size()) longest.push_back(&row[c]);
        size_t kept = std::min<size_t>(longest.size(), 4);
        std::partial_sort(longest.begin(), longest.begin() + long(kept), longest.end(),
                          [](const std::string* a, const std::string* b) { return a->size() > b->size(); });
        for (size_t k = 0; k < kept; ++k)
            widths[c] = std::max(widths[c], writer.measure(*longest[k], z.body.c_str()).first);
        widths[c] += 2 * z.cellPad;
    }
    return widths;
}

double totalWidth(const std::vector<double>& widths) {
    double total = 0;
    for (double w : widths) total += w;
    return total;
}

// Too wide for the page: the widest columns give way first.
void fitColumns(std::vector<double>& widths, double room) {
    double total = totalWidth(widths);
    while (total > room && total > 0) {
        auto widest = std::max_element(widths.begin(), widths.end());
        double cut = std::min(*widest / 4, total - room);
        *widest -= std::max(1.0, cut);
        total -= std::max(1.0, cut);
    }
}

}  // namespace

void releaseTableFonts() {
    PangoFontMap*& map = fontMapHeld();
    if (map) g_object_unref(map);
    map = nullptr;
}

bool renderTables(const PdfTableDocument& document, const PaperSize& paper, std::string& pdf,
                  std::string& failure) {
    std::string bytes;
    cairo_surface_t* surface = pdfSurfaceInto(bytes, paper, document.title);
    cairo_t* cr = cairo_create(surface);
    {
        Writer writer(cr);
        const double margin = paper.width < NARROW_PAPER ? NARROW_MARGIN : Sizes(1).margin;
        double room = paper.width - 2 * margin;
        std::vector<std::vector<double>> widths;
        widths.reserve(document.tables.size());
        double widest = 0;
        for (const PdfTable& table : document.tables) {
            widths.push_back(columnWidths(writer, table, Sizes(1)));
            widest = std::max(widest, totalWidth(widths.back()));
        }
        const Sizes z(widest > room ? std::max(MIN_SCALE, room / widest) : 1.0);
        for (size_t t = 0; t < widths.size(); ++t) {
            if (z.scale < 1) widths[t] = columnWidths(writer, document.tables[t], z);
            fitColumns(widths[t], room);
        }
        const char* const BODY_FONT = z.body.c_str();
        const char* const BOLD_FONT = z.bold.c_str();
        const char* const TITLE_FONT = z.title.c_str();
        const char* const HEADING_FONT = z.heading.c_str();
        const char* const SMALL_FONT = z.small.c_str();
        const double MARGIN = margin, CELL_PAD = z.cellPad, ROW_HEIGHT = z.rowHeight;
        const double TITLE_HEIGHT = z.titleHeight, TABLE_GAP = z.tableGap, FOOT_HEIGHT = z.footHeight;
        double headingHeight = writer.measure(document.heading, HEADING_FONT).second + 4;
        for (const std::string& line : document.subheadings)
            headingHeight += writer.measure(line, SMALL_FONT).second;
        headingHeight += 10;  // the rule under the heading and the space after it
        double bodyTop = MARGIN + headingHeight;
        double bodyBottom = paper.height - MARGIN - FOOT_HEIGHT;

        // First the places of every table's rows, page by page.
        std::vector<Placed> placed;
        int page = 0;
        double y = bodyTop;
        for (size_t t = 0; t < document.tables.size(); ++t) {
            const PdfTable& table = document.tables[t];
            double whole = TITLE_HEIGHT + ROW_HEIGHT * double(table.rows.size() + 1);
            double fresh = bodyBottom - bodyTop;
            bool fitsHere = y + whole <= bodyBottom;
            // A table kept together starts a new page when it would be split;
            // any table does when not even its title, headings and a row fit.
            if ((table.keepTogether && !fitsHere && whole <= fresh) ||
                y + TITLE_HEIGHT + 2 * ROW_HEIGHT > bodyBottom) {
                ++page;
                y = bodyTop;
            }
            size_t first = 0;
            bool continued = false;
            do {
                size_t fit = size_t(std::max(1.0, (bodyBottom - y - TITLE_HEIGHT) / ROW_HEIGHT - 1));
                size_t last = std::min(table.rows.size(), first + fit);
                placed.push_back({t, first, last, page, y, continued});
                y += TITLE_HEIGHT + ROW_HEIGHT * double(last - first + 1) + TABLE_GAP;
                first = last;
                if (first < table.rows.size()) {
                    ++page;
                    y = bodyTop;
                    continued = true;
                }
            } while (first < table.rows.size());
        }
        int pages = page + 1;

        // Then the pages: heading, the tables placed on it, the page number.
        size_t next = 0;
        for (int p = 0; p < pages; ++p) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            double top = MARGIN;
            // Centred, and cut short where a hand-made name is wider than the page.
            double hh = writer.measure(document.heading, HEADING_FONT).second;
            writer.draw(document.heading, HEADING_FONT, MARGIN, top, room, PANGO_ALIGN_CENTER);
            top += hh + 4;
            for (const std::string& line : document.subheadings) {
                double h = writer.measure(line, SMALL_FONT).second;
                writer.draw(line, SMALL_FONT, MARGIN, top, room, PANGO_ALIGN_CENTER);
                top += h;
            }
            cairo_set_line_width(cr, 0.8);
            cairo_move_to(cr, MARGIN, top + 4);
            cairo_line_to(cr, paper.width - MARGIN, top + 4);
            cairo_stroke(cr);

            for (; next < placed.size() && placed[next].page == p; ++next) {
                const Placed& piece = placed[next];
                const PdfTable& table = document.tables[piece.table];
                const std::vector<double>& w = widths[piece.table];
                double ty = piece.top;
                cairo_set_source_rgb(cr, 0, 0, 0);
                writer.draw(table.title + (piece.continued ? " (continued)" : ""), TITLE_FONT, MARGIN,
                            ty + 4, room);
                ty += TITLE_HEIGHT;
                double tableWidth = 0;
                for (double cw : w) tableWidth += cw;
                cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
                cairo_rectangle(cr, MARGIN, ty, tableWidth, ROW_HEIGHT);
                cairo_fill(cr);
                cairo_set_source_rgb(cr, 0, 0, 0);
                double x = MARGIN;
                for (size_t c = 0; c < table.headings.size(); ++c) {
                    bool right = c < table.rightAligned.size() && table.rightAligned[c];
                    writer.draw(table.headings[c], BOLD_FONT, x + CELL_PAD, ty + 1.5 * z.scale,
                                w[c] - 2 * CELL_PAD, right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
                    x += w[c];
                }
                ty += ROW_HEIGHT;
                for (size_t r = piece.first; r < piece.last; ++r) {
                    if ((r - piece.first) % 2 == 1) {
                        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
                        cairo_rectangle(cr, MARGIN, ty, tableWidth, ROW_HEIGHT);
                        cairo_fill(cr);
                        cairo_set_source_rgb(cr, 0, 0, 0);
                    }
                    x = MARGIN;
                    const std::vector<std::string>& row = table.rows[r];
                    for (size_t c = 0; c < table.headings.size(); ++c) {
                        bool right = c < table.rightAligned.size() && table.rightAligned[c];
                        if (c < row.size())
                            writer.draw(row[c], BODY_FONT, x + CELL_PAD, ty + 1.5 * z.scale, w[c] - 2 * CELL_PAD,
                                        right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
                        x += w[c];
                    }
                    ty += ROW_HEIGHT;
                }
                cairo_set_line_width(cr, 0.5);
                cairo_move_to(cr, MARGIN, ty);
                cairo_line_to(cr, MARGIN + tableWidth, ty);
                cairo_stroke(cr);
            }

            std::string number = "page " + std::to_string(p + 1) + " of " + std::to_string(pages);
            auto [nw, nh] = writer.measure(number, SMALL_FONT);
            cairo_set_source_rgb(cr, 0, 0, 0);
            writer.draw(number, SMALL_FONT, (paper.width - nw) / 2, paper.height - MARGIN - nh);
            cairo_show_page(cr);
        }
    }
    return finishPdf(cr, surface, bytes, pdf, failure);
}

}  // namespace tenpin
