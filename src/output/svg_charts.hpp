// SPDX-License-Identifier: MIT
// Charts drawn as inline SVG: line charts of a season and small sparklines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "output/season.hpp"

namespace tenpin {

// A code page 437 text as UTF-8 with the five markup characters escaped.
std::string markupText(const std::string& cp437Text);
// The same, put at the end of `out`: a page is written in one piece.
void appendMarkupText(std::string& out, std::string_view cp437Text);

// One line of a chart.
struct ChartSeries {
    std::string name;  // code page 437
    WeekValues values;
};

// A line chart of `series` over the weeks named by `weekLabels` (code page
// 437): axes with ticks and a grid; a week without a value breaks the line. `id` is unique in the page; `title`
// and `description` (code page 437) name the chart for readers. The y axis
// starts at 0 when `fromZero`.
std::string svgLineChart(const std::string& id, const std::string& title,
                         const std::string& description, const std::vector<std::string>& weekLabels,
                         const std::vector<ChartSeries>& series, bool fromZero);
void appendSvgLineChart(std::string& out, const std::string& id, const std::string& title,
                        const std::string& description, const std::vector<std::string>& weekLabels,
                        const std::vector<ChartSeries>& series, bool fromZero);

// The key to a chart of several series, as a list in the page's own type
// (it reflows on a phone): each series' colour and dash, and its name. Empty
// for one series.
std::string chartLegend(const std::vector<ChartSeries>& series);
void appendChartLegend(std::string& out, const std::vector<ChartSeries>& series);

// A small line of the values' trend (about 80 x 20), with a text for readers.
std::string svgSparkline(const WeekValues& values, const std::string& label);
void appendSvgSparkline(std::string& out, const WeekValues& values, std::string_view label);

// Where each week of a sparkline of `weeks` weeks goes along it, written
// once for the many sparklines of a page.
class SparklineWeeks {
   public:
    explicit SparklineWeeks(size_t weeks);
    size_t weeks() const { return ends_.size() - 1; }
    std::string_view x(size_t week) const {
        return std::string_view(texts_).substr(ends_[week], ends_[week + 1] - ends_[week]);
    }

   private:
    std::string texts_;
    std::vector<size_t> ends_;  // where each week's x ends in texts_, after a 0
};

// The same with the weeks' places given (a sparkline of as many weeks as the values).
void appendSvgSparkline(std::string& out, const WeekValues& values, std::string_view label,
                        const SparklineWeeks& weeks);

}  // namespace tenpin
