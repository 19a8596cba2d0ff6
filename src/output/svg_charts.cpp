// SPDX-License-Identifier: MIT
#include "output/svg_charts.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "output/plain_text.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

namespace {

// Colours told apart by most readers, colour blind ones too (Okabe and Ito).
const char* const COLOURS[] = {"#0072b2", "#d55e00", "#009e73", "#cc79a7",
                               "#e69f00", "#56b4e9", "#6a3d9a"};
constexpr int COLOUR_COUNT = 7;
const char* const DASHES[] = {"", "6 3", "2 3"};

// The plot leaves room for tick labels in the phone's larger type too. The
// week labels sit low enough that the lowest tick's label (its text box, as
// a PDF keeps it) does not reach them in the largest type.
constexpr double WIDTH = 640, HEIGHT = 284, PLOT_LEFT = 64, PLOT_RIGHT = 600, PLOT_TOP = 16,
                 PLOT_BOTTOM = 236, WEEK_BASELINE = PLOT_BOTTOM + 36;
// Week labels along the bottom: at most this many, and on a phone fewer.
constexpr size_t WEEK_LABELS = 10, NARROW_WEEK_LABELS = 5;

// One decimal, as "%.1f" gives it (to_chars with a precision is printf's
// rounding without its cost: a season's charts hold tens of thousands).
std::string fixed(double v) {
    // Where tenths are not near a tie, they are the nearest whole number of
    // tenths, as printf rounds them; ties and the far range go the long way.
    const double tenths = v * 10;
    if (std::fabs(tenths) < 1e15) {
        const double whole = std::nearbyint(tenths);
        if (std::fabs(tenths - whole) < 0.499) {
            long long n = static_cast<long long>(whole);
            char digits[32];
            char* end = digits;
            if (n < 0 || (n == 0 && std::signbit(v))) *end++ = '-';
            unsigned long long magnitude = static_cast<unsigned long long>(n < 0 ? -n : n);
            end = std::to_chars(end, digits + sizeof digits, magnitude / 10).ptr;
            if (magnitude % 10 != 0) {
                *end++ = '.';
                *end++ = char('0' + magnitude % 10);
            }
            return std::string(digits, end);
        }
    }
    char buffer[512];  // the largest float written out in full fits
    char* end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 1).ptr;
    if (end - buffer > 2 && end[-2] == '.' && end[-1] == '0') end -= 2;
    return std::string(buffer, end);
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
    if (fromZero) low = std::min(low, 0.0);
    if (high == low) high = low + 1;
    double step = tickStep(high - low);
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

}  // namespace

std::string markupText(const std::string& cp437Text) {
    std::string out;
    for (unsigned char byte : cp437Text) {
        // A control code shows as the PC's glyph for it, as on the screen: a
        // raw form feed or line end in a name would break the page's XML.
        if (byte < 0x20) {
            out += "&#" + std::to_string(cp437ToUnicode(byte)) + ";";
            continue;
        }
        switch (byte) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += cp437ToUtf8(std::string(1, char(byte)));
        }
    }
    return out;
}

std::string svgLineChart(const std::string& id, const std::string& title,
                         const std::string& description, const std::vector<std::string>& weekLabels,
                         const std::vector<ChartSeries>& series, bool fromZero) {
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

    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" id=\"" + id +
                      "\" viewBox=\"0 0 " + fixed(WIDTH) + " " + fixed(height) +
                      "\" role=\"img\" aria-labelledby=\"" + id + "-title " + id + "-desc\">";
    out += "<title id=\"" + id + "-title\">" + markupText(title) + "</title>";
    out += "<desc id=\"" + id + "-desc\">" + markupText(description) + "</desc>";

    // Grid and y axis ticks.
    out += "<g class=\"grid\">";
    const int ticks = int(std::lround((r.high - r.low) / r.step));
    for (int k = 0; k <= ticks; ++k) {
        const double v = r.low + k * r.step;
        std::string yy = fixed(y(v));
        out += "<line x1=\"" + fixed(PLOT_LEFT) + "\" y1=\"" + yy + "\" x2=\"" + fixed(PLOT_RIGHT) +
               "\" y2=\"" + yy + "\"/>";
        out += "<text class=\"tick\" x=\"" + fixed(PLOT_LEFT - 6) + "\" y=\"" + fixed(y(v) + 4) +
               "\" text-anchor=\"end\">" + tickText(v, r.step) + "</text>";
    }
    out += "</g>";
    // The weeks along the bottom, as many labels as fit: a phone's larger
    // type takes fewer (the page's style shows one set or the other).
    auto labelled = [&](size_t w, size_t most) {
        size_t every = std::max<size_t>(1, (weeks + most - 1) / most);
        // The last week too, unless it would run into the label before it.
        return w % every == 0 || (w + 1 == weeks && (w % every) * 2 > every);
    };
    out += "<g class=\"weeks\">";
    for (size_t w = 0; w < weeks; ++w) {
        const bool wide = labelled(w, WEEK_LABELS), narrow = labelled(w, NARROW_WEEK_LABELS);
        if (!wide && !narrow) continue;
        const char* which = wide && narrow ? "tick" : wide ? "tick wide" : "tick narrow";
        out += "<text class=\"" + std::string(which) + "\" x=\"" + fixed(x(w)) + "\" y=\"" +
               fixed(WEEK_BASELINE) + "\" text-anchor=\"middle\">" + markupText(weekLabels[w]) +
               "</text>";
    }
    out += "</g>";
    out += "<path class=\"axis\" d=\"M" + fixed(PLOT_LEFT) + " " + fixed(PLOT_TOP) + "V" +
           fixed(PLOT_BOTTOM) + "H" + fixed(PLOT_RIGHT) + "\"/>";

    for (size_t i = 0; i < series.size(); ++i) {
        const ChartSeries& s = series[i];
        const std::string colour = COLOURS[i % COLOUR_COUNT];
        const std::string dash = DASHES[(i / COLOUR_COUNT) % 3];
        out += "<g class=\"series\" stroke=\"" + colour + "\" fill=\"" + colour + "\"><title>" +
               markupText(s.name) + "</title>";
        std::string points;
        auto flush = [&] {
            if (points.empty()) return;
            out += "<polyline fill=\"none\" stroke-width=\"2.5\"" +
                   (dash.empty() ? std::string() : " stroke-dasharray=\"" + dash + "\"") +
                   " points=\"" + points + "\"/>";
            points.clear();
        };
        for (size_t w = 0; w < weeks && w < s.values.size(); ++w) {
            if (!s.values[w]) {
                flush();
                continue;
            }
            points += std::string(points.empty() ? "" : " ") + fixed(x(w)) + "," + fixed(y(*s.values[w]));
            if (weeks <= 20)
                out += "<circle cx=\"" + fixed(x(w)) + "\" cy=\"" + fixed(y(*s.values[w])) +
                       "\" r=\"3\"/>";
        }
        flush();
        out += "</g>";
    }

    return out + "</svg>";
}

std::string chartLegend(const std::vector<ChartSeries>& series) {
    if (series.size() < 2) return "";
    std::string out = "<ul class=\"legend\">";
    for (size_t i = 0; i < series.size(); ++i) {
        const std::string dash = DASHES[(i / COLOUR_COUNT) % 3];
        out += "<li><svg xmlns=\"http://www.w3.org/2000/svg\" class=\"swatch\" viewBox=\"0 0 24 8\" "
               "width=\"24\" height=\"8\" aria-hidden=\"true\"><line x1=\"0\" y1=\"4\" x2=\"24\" "
               "y2=\"4\" stroke=\"" +
               std::string(COLOURS[i % COLOUR_COUNT]) + "\" stroke-width=\"3\"" +
               (dash.empty() ? std::string() : " stroke-dasharray=\"" + dash + "\"") + "/></svg>" +
               markupText(series[i].name) + "</li>";
    }
    return out + "</ul>";
}

std::string svgSparkline(const WeekValues& values, const std::string& label) {
    constexpr double W = 80, H = 20, PAD = 2;
    std::vector<std::pair<size_t, float>> points;
    for (size_t w = 0; w < values.size(); ++w)
        if (values[w]) points.push_back({w, *values[w]});
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"spark\" viewBox=\"0 0 80 20\" "
                      "width=\"80\" height=\"20\" role=\"img\" aria-label=\"" +
                      markupText(label) + "\">";
    if (points.empty()) return out + "</svg>";
    float low = points.front().second, high = low;
    for (const auto& [w, v] : points) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    auto x = [&](size_t w) {
        return values.size() <= 1 ? W / 2 : PAD + (W - 2 * PAD) * double(w) / double(values.size() - 1);
    };
    auto y = [&](float v) {
        return high > low ? H - PAD - (H - 2 * PAD) * (double(v) - low) / (double(high) - low) : H / 2;
    };
    std::string line;
    for (const auto& [w, v] : points) line += std::string(line.empty() ? "" : " ") + fixed(x(w)) + "," + fixed(y(v));
    out += "<polyline fill=\"none\" stroke-width=\"1.5\" points=\"" + line + "\"/>";
    const auto& [lw, lv] = points.back();
    out += "<circle cx=\"" + fixed(x(lw)) + "\" cy=\"" + fixed(y(lv)) + "\" r=\"2\"/>";
    return out + "</svg>";
}

}  // namespace tenpin
