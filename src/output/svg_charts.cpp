// SPDX-License-Identifier: MIT
#include "output/svg_charts.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "output/plain_text.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

namespace {

// Colours told apart by most readers, colour blind ones too (Okabe and Ito).
const char* const COLOURS[] = {"#0072b2", "#d55e00", "#009e73", "#cc79a7",
                               "#e69f00", "#56b4e9", "#6a3d9a"};
constexpr int COLOUR_COUNT = 7;
// The dash changes once the colours have gone round: series 0 to 6 are solid, 7 to 13 use the
// second pattern, 14 to 20 the third, and series 21 looks like series 0 again.
const char* const DASHES[] = {"", "6 3", "2 3"};

// The plot leaves room for tick labels in the phone's larger type too. The
// week labels sit low enough that the lowest tick's label (its text box, as
// a PDF keeps it) does not reach them in the largest type.
constexpr double WIDTH = 640, HEIGHT = 284, PLOT_LEFT = 64, PLOT_RIGHT = 600, PLOT_TOP = 16,
                 PLOT_BOTTOM = 236, WEEK_BASELINE = PLOT_BOTTOM + 36;
// Week labels along the bottom: at most this many, and on a phone fewer.
constexpr size_t WEEK_LABELS = 10, NARROW_WEEK_LABELS = 5;

// One decimal as "%.1f" gives it, the long way: printf's rounding of the
// exact value, a trailing ".0" dropped. Kept out of the quick way below, whose
// stack it would widen.
[[gnu::noinline]] void appendFixedExactly(std::string& out, double v) {
    char buffer[512];  // the largest float written out in full fits
    char* end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 1).ptr;
    if (end - buffer > 2 && end[-2] == '.' && end[-1] == '0') end -= 2;
    out.append(buffer, size_t(end - buffer));
}

// One decimal, as "%.1f" gives it (a season's charts hold tens of thousands).
void appendFixed(std::string& out, double v) {
    // Where tenths are not near a tie, they are the nearest whole number of
    // tenths, as printf rounds them. Near a tie the exact tenths decide: from
    // 1 up, v * 10 less its whole tenths is exact in a fused multiply-add, and
    // an exact half goes to the even one, as printf has it. Ties below 1 and
    // the far range go the long way.
    const double tenths = v * 10;
    if (!(std::fabs(tenths) < 1e15)) return appendFixedExactly(out, v);
    double whole = std::nearbyint(tenths);
    if (std::fabs(tenths - whole) >= 0.499) {
        if (!(std::fabs(v) >= 1)) return appendFixedExactly(out, v);
        const double below = std::floor(tenths);
        const double above = std::fma(v, 10, -below);
        whole = above > 0.5 ? below + 1 : above < 0.5 ? below : std::fmod(below, 2) == 0 ? below : below + 1;
    }
    // The digits from the last: the tenth (none for a whole number), then the whole part.
    char digits[24];
    char* const end = digits + sizeof digits;
    char* first = end;
    unsigned long long magnitude = static_cast<unsigned long long>(std::fabs(whole));
    if (magnitude % 10 != 0) {
        *--first = char('0' + magnitude % 10);
        *--first = '.';
    }
    magnitude /= 10;
    do {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (whole < 0 || (whole == 0 && std::signbit(v))) *--first = '-';
    out.append(first, size_t(end - first));
}

// A tick's value with as many decimals as its step has.
std::string tickText(double v, double step) {
    char buffer[512];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed,
                              step >= 1 ? 0 : step >= 0.1 ? 1 : 2).ptr;
    std::string text(buffer, end);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// A step of 1, 2 or 5 times a power of ten that gives about five ticks.
double tickStep(double span) {
    if (span <= 0) return 1;
    // For a span of 38 the raw step is 7.6 and the power 1; 1, 2 and 5 are too small, so the step
    // is 10.
    double raw = span / 5;
    double power = std::pow(10, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

struct Range {
    double low, high, step;
};

Range rangeOf(const std::vector<ChartSeries>& series, bool fromZero) {
    bool any = false;
    double low = 0, high = 0;
    for (const ChartSeries& s : series)
        for (const auto& v : s.values) {
            if (!v) continue;
            low = any ? std::min(low, double(*v)) : *v;
            high = any ? std::max(high, double(*v)) : *v;
            any = true;
        }
    if (!any) low = high = 0;
    // Zero joins the range rather than replacing its low end, so negative values stay visible.
    if (fromZero) low = std::min(low, 0.0);
    // Equal values would leave no span, and the y scale divides by it.
    if (high == low) high = low + 1;
    double step = tickStep(high - low);
    // Both ends move outward to whole steps, so ticks fall on the plot's edges: 143 to 181 with
    // step 10 becomes 140 to 190.
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

}  // namespace

std::string markupText(const std::string& cp437Text) {
    std::string out;
    appendMarkupText(out, cp437Text);
    return out;
}

void appendMarkupText(std::string& out, std::string_view cp437Text) {
    size_t run = 0;  // the start of the bytes that go as they are
    for (size_t i = 0; i < cp437Text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(cp437Text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '&' && byte != '<' && byte != '>' && byte != '"' &&
            byte != '\'')
            continue;
        out.append(cp437Text.data() + run, i - run);
        run = i + 1;
        // A control code shows as the PC's glyph for it, as on the screen: a
        // raw form feed or line end in a name would break the page's XML.
        if (byte < 0x20) {
            char digits[16];
            char* end = std::to_chars(digits, digits + sizeof digits, uint32_t(cp437ToUnicode(byte))).ptr;
            out += std::string_view("&#");
            out.append(digits, size_t(end - digits));
            out += ';';
            continue;
        }
        switch (byte) {
            case '&': out += std::string_view("&amp;"); break;
            case '<': out += std::string_view("&lt;"); break;
            case '>': out += std::string_view("&gt;"); break;
            case '"': out += std::string_view("&quot;"); break;
            case '\'': out += std::string_view("&#39;"); break;
            default: appendCp437AsUtf8(out, cp437Text.substr(i, 1));
        }
    }
    out.append(cp437Text.data() + run, cp437Text.size() - run);
}

std::string svgLineChart(const std::string& id, const std::string& title,
                         const std::string& description, const std::vector<std::string>& weekLabels,
                         const std::vector<ChartSeries>& series, bool fromZero) {
    std::string out;
    appendSvgLineChart(out, id, title, description, weekLabels, series, fromZero);
    return out;
}

void appendSvgLineChart(std::string& out, const std::string& id, const std::string& title,
                        const std::string& description, const std::vector<std::string>& weekLabels,
                        const std::vector<ChartSeries>& series, bool fromZero) {
    using std::string_view;
    const size_t weeks = weekLabels.size();
    const double height = HEIGHT;
    const Range r = rangeOf(series, fromZero);
    auto x = [&](size_t w) {
        return weeks <= 1 ? (PLOT_LEFT + PLOT_RIGHT) / 2
                          : PLOT_LEFT + (PLOT_RIGHT - PLOT_LEFT) * double(w) / double(weeks - 1);
    };
    auto y = [&](double v) {
        return PLOT_BOTTOM - (PLOT_BOTTOM - PLOT_TOP) * (v - r.low) / (r.high - r.low);
    };
    // Each week's x, written once for every series.
    std::string xTexts;
    std::vector<size_t> xEnds;
    xEnds.reserve(weeks + 1);
    xEnds.push_back(0);
    for (size_t w = 0; w < weeks; ++w) {
        appendFixed(xTexts, x(w));
        xEnds.push_back(xTexts.size());
    }
    auto xText = [&](size_t w) { return string_view(xTexts).substr(xEnds[w], xEnds[w + 1] - xEnds[w]); };

    out += string_view("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" id=\"");
    out += id;
    out += string_view("\" viewBox=\"0 0 ");
    appendFixed(out, WIDTH);
    out += ' ';
    appendFixed(out, height);
    out += string_view("\" role=\"img\" aria-labelledby=\"");
    out += id;
    out += string_view("-title ");
    out += id;
    out += string_view("-desc\"><title id=\"");
    out += id;
    out += string_view("-title\">");
    appendMarkupText(out, title);
    out += string_view("</title><desc id=\"");
    out += id;
    out += string_view("-desc\">");
    appendMarkupText(out, description);
    out += string_view("</desc>");

    // Grid and y axis ticks.
    out += string_view("<g class=\"grid\">");
    const int ticks = int(std::lround((r.high - r.low) / r.step));
    std::string yy;
    for (int k = 0; k <= ticks; ++k) {
        const double v = r.low + k * r.step;
        out += string_view("<line x1=\"");
        appendFixed(out, PLOT_LEFT);
        out += string_view("\" y1=\"");
        yy.clear();
        appendFixed(yy, y(v));
        out += yy;
        out += string_view("\" x2=\"");
        appendFixed(out, PLOT_RIGHT);
        out += string_view("\" y2=\"");
        out += yy;
        out += string_view("\"/><text class=\"tick\" x=\"");
        appendFixed(out, PLOT_LEFT - 6);
        out += string_view("\" y=\"");
        appendFixed(out, y(v) + 4);
        out += string_view("\" text-anchor=\"end\">");
        out += tickText(v, r.step);
        out += string_view("</text>");
    }
    out += string_view("</g>");
    // The weeks along the bottom, as many labels as fit: a phone's larger
    // type takes fewer (the page's style shows one set or the other).
    auto labelled = [&](size_t w, size_t most) {
        size_t every = std::max<size_t>(1, (weeks + most - 1) / most);
        // The last week too, unless it would run into the label before it.
        return w % every == 0 || (w + 1 == weeks && (w % every) * 2 > every);
    };
    out += string_view("<g class=\"weeks\">");
    for (size_t w = 0; w < weeks; ++w) {
        const bool wide = labelled(w, WEEK_LABELS), narrow = labelled(w, NARROW_WEEK_LABELS);
        if (!wide && !narrow) continue;
        const string_view which = wide && narrow ? "tick" : wide ? "tick wide" : "tick narrow";
        out += string_view("<text class=\"");
        out += which;
        out += string_view("\" x=\"");
        out += xText(w);
        out += string_view("\" y=\"");
        appendFixed(out, WEEK_BASELINE);
        out += string_view("\" text-anchor=\"middle\">");
        appendMarkupText(out, weekLabels[w]);
        out += string_view("</text>");
    }
    out += string_view("</g><path class=\"axis\" d=\"M");
    appendFixed(out, PLOT_LEFT);
    out += ' ';
    appendFixed(out, PLOT_TOP);
    out += 'V';
    appendFixed(out, PLOT_BOTTOM);
    out += 'H';
    appendFixed(out, PLOT_RIGHT);
    out += string_view("\"/>");

    std::string points;
    for (size_t i = 0; i < series.size(); ++i) {
        const ChartSeries& s = series[i];
        const string_view colour = COLOURS[i % COLOUR_COUNT];
        const string_view dash = DASHES[(i / COLOUR_COUNT) % 3];
        out += string_view("<g class=\"series\" stroke=\"");
        out += colour;
        out += string_view("\" fill=\"");
        out += colour;
        out += string_view("\"><title>");
        appendMarkupText(out, s.name);
        out += string_view("</title>");
        points.clear();
        auto flush = [&] {
            if (points.empty()) return;
            out += string_view("<polyline fill=\"none\" stroke-width=\"2.5\"");
            if (!dash.empty()) {
                out += string_view(" stroke-dasharray=\"");
                out += dash;
                out += '"';
            }
            out += string_view(" points=\"");
            out += points;
            out += string_view("\"/>");
            points.clear();
        };
        for (size_t w = 0; w < weeks && w < s.values.size(); ++w) {
            if (!s.values[w]) {
                flush();
                continue;
            }
            if (!points.empty()) points += ' ';
            points += xText(w);
            points += ',';
            const size_t yFrom = points.size();
            appendFixed(points, y(*s.values[w]));
            if (weeks <= 20) {
                out += string_view("<circle cx=\"");
                out += xText(w);
                out += string_view("\" cy=\"");
                out.append(points, yFrom, points.size() - yFrom);
                out += string_view("\" r=\"3\"/>");
            }
        }
        flush();
        out += string_view("</g>");
    }
    out += string_view("</svg>");
}

std::string chartLegend(const std::vector<ChartSeries>& series) {
    std::string out;
    appendChartLegend(out, series);
    return out;
}

void appendChartLegend(std::string& out, const std::vector<ChartSeries>& series) {
    using std::string_view;
    if (series.size() < 2) return;
    out += string_view("<ul class=\"legend\">");
    for (size_t i = 0; i < series.size(); ++i) {
        const string_view dash = DASHES[(i / COLOUR_COUNT) % 3];
        out += string_view("<li><svg xmlns=\"http://www.w3.org/2000/svg\" class=\"swatch\" viewBox=\"0 0 24 8\" "
                           "width=\"24\" height=\"8\" aria-hidden=\"true\"><line x1=\"0\" y1=\"4\" x2=\"24\" "
                           "y2=\"4\" stroke=\"");
        out += string_view(COLOURS[i % COLOUR_COUNT]);
        out += string_view("\" stroke-width=\"3\"");
        if (!dash.empty()) {
            out += string_view(" stroke-dasharray=\"");
            out += dash;
            out += '"';
        }
        out += string_view("/></svg>");
        appendMarkupText(out, series[i].name);
        out += string_view("</li>");
    }
    out += string_view("</ul>");
}

std::string svgSparkline(const WeekValues& values, const std::string& label) {
    std::string out;
    appendSvgSparkline(out, values, label);
    return out;
}

namespace {

constexpr double SPARK_W = 80, SPARK_H = 20, SPARK_PAD = 2;

}  // namespace

SparklineWeeks::SparklineWeeks(size_t weeks) {
    ends_.reserve(weeks + 1);
    ends_.push_back(0);
    for (size_t w = 0; w < weeks; ++w) {
        appendFixed(texts_, weeks <= 1 ? SPARK_W / 2
                                       : SPARK_PAD + (SPARK_W - 2 * SPARK_PAD) * double(w) / double(weeks - 1));
        ends_.push_back(texts_.size());
    }
}

void appendSvgSparkline(std::string& out, const WeekValues& values, std::string_view label) {
    appendSvgSparkline(out, values, label, SparklineWeeks(values.size()));
}

void appendSvgSparkline(std::string& out, const WeekValues& values, std::string_view label,
                        const SparklineWeeks& weeks) {
    using std::string_view;
    if (weeks.weeks() != values.size()) return appendSvgSparkline(out, values, label);
    constexpr double H = SPARK_H, PAD = SPARK_PAD;
    out += string_view("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"spark\" viewBox=\"0 0 80 20\" "
                       "width=\"80\" height=\"20\" role=\"img\" aria-label=\"");
    appendMarkupText(out, label);
    out += string_view("\">");
    bool any = false;
    float low = 0, high = 0;
    size_t lastWeek = 0;
    for (size_t w = 0; w < values.size(); ++w) {
        if (!values[w]) continue;
        const float v = *values[w];
        low = any ? std::min(low, v) : v;
        high = any ? std::max(high, v) : v;
        any = true;
        lastWeek = w;
    }
    if (!any) {
        out += string_view("</svg>");
        return;
    }
    auto y = [&](float v) {
        return high > low ? H - PAD - (H - 2 * PAD) * (double(v) - low) / (double(high) - low) : H / 2;
    };
    out += string_view("<polyline fill=\"none\" stroke-width=\"1.5\" points=\"");
    bool first = true;
    for (size_t w = 0; w < values.size(); ++w) {
        if (!values[w]) continue;
        if (!first) out += ' ';
        first = false;
        out += weeks.x(w);
        out += ',';
        appendFixed(out, y(*values[w]));
    }
    out += string_view("\"/><circle cx=\"");
    out += weeks.x(lastWeek);
    out += string_view("\" cy=\"");
    appendFixed(out, y(*values[lastWeek]));
    out += string_view("\" r=\"2\"/></svg>");
}

}  // namespace tenpin
