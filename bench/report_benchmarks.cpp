// SPDX-License-Identifier: MIT
// Benchmarks of the printed reports of the largest league: the standing
// sheet's text as the printer gets it, and that text made into a PDF.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench/largest_league.hpp"
#include "commands/report_text.hpp"
#include "output/league_sheet.hpp"
#include "output/pdf_pages.hpp"
#include "rules/average_rules.hpp"
#include "platform/file_printer.hpp"

namespace tenpin::bench {
namespace {

ReportText standingSheet(const League& league) {
    return printedReport(league, "LARGEST.LGD", Report::standingSheet);
}

// The league as its file holds it, opened and printed as the command does.
void StandingSheetText(benchmark::State& state) {
    const League league = largestLeague();
    for (auto _ : state) benchmark::DoNotOptimize(standingSheet(league));
}
BENCHMARK(StandingSheetText);

// The whole way from the league to the PDF: the text, then its pages.
void StandingSheetPdf(benchmark::State& state) {
    const League league = largestLeague();
    std::string pdf, failure;
    for (auto _ : state) {
        ReportText report = standingSheet(league);
        if (!renderPdfPages(report.text, {a4Paper(), reportTitle(report.job)}, pdf, failure))
            throw std::runtime_error(failure);
        benchmark::DoNotOptimize(pdf);
    }
    state.counters["bytes"] = double(pdf.size());
}
BENCHMARK(StandingSheetPdf)->Unit(benchmark::kMillisecond);

// The league sheet a league hands out, laid out with Pango: its tables
// from the league, then the pages.
void LeagueSheetPdf(benchmark::State& state) {
    League league = largestLeague();
    workOutAllAverages(league);
    std::string pdf, failure;
    for (auto _ : state) {
        if (!leagueSheetPdf(league, a4Paper(), pdf, failure)) throw std::runtime_error(failure);
        benchmark::DoNotOptimize(pdf);
    }
    state.counters["bytes"] = double(pdf.size());
}
BENCHMARK(LeagueSheetPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenpin::bench
