// SPDX-License-Identifier: MIT
// The kept sheets' quick reader against the full one. Any bytes: where the
// quick JSON reader reads a text, nlohmann's reads it too with the very same
// events; and a week read from the bytes is the same week as the full JSON
// reader alone makes of them, or both refuse them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/json_events.hpp"
#include "core/json_events_record.hpp"
#include "core/week_sheets_file.hpp"

namespace {

using namespace tenpin;

void check(bool ok) {
    if (!ok) std::abort();
}

template <typename T, size_t N>
bool same(const std::array<T, N>& a, const std::array<T, N>& b) {
    // Bit for bit: a float read two ways must be the same float.
    return std::memcmp(a.data(), b.data(), sizeof(T) * N) == 0;
}

bool same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameRow(const PostedRow& a, const PostedRow& b) {
    return a.name == b.name && a.sub == b.sub && a.subEntry == b.subEntry && same(a.handicap, b.handicap) &&
           same(a.games, b.games) && a.blind == b.blind && same(a.series, b.series);
}

bool sameSheet(const PostedSheet& a, const PostedSheet& b) {
    if (a.team != b.team || a.teamName != b.teamName || a.rows.size() != b.rows.size()) return false;
    for (size_t r = 0; r < a.rows.size(); ++r)
        if (!sameRow(a.rows[r], b.rows[r])) return false;
    const SheetTotals &s = a.totals, &t = b.totals;
    return s.scratch == t.scratch && same(s.handicapPins, t.handicapPins) && s.withHandicap == t.withHandicap &&
           same(s.seriesScratch, t.seriesScratch) && same(s.handicapPinsSeries, t.handicapPinsSeries) &&
           same(s.seriesHandicap, t.seriesHandicap);
}

bool sameWeek(const WeekSheets& a, const WeekSheets& b) {
    if (a.dateBowled != b.dateBowled || a.lanes != b.lanes || a.ended != b.ended ||
        a.sheets.size() != b.sheets.size() || a.pairs.size() != b.pairs.size())
        return false;
    for (size_t s = 0; s < a.sheets.size(); ++s)
        if (!sameSheet(a.sheets[s], b.sheets[s])) return false;
    for (size_t p = 0; p < a.pairs.size(); ++p)
        if (a.pairs[p].firstTeam != b.pairs[p].firstTeam || a.pairs[p].secondTeam != b.pairs[p].secondTeam ||
            a.pairs[p].games != b.pairs[p].games)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    JsonEventRecord quick;
    if (readJsonEvents(bytes, quick)) {
        JsonEventRecord full;
        check(nlohmann::json::sax_parse(bytes, &full));
        check(quick.events == full.events);
    }
    std::string why, fullWhy;
    std::optional<WeekSheets> week = weekSheetsFromJson(bytes, why);
    std::optional<WeekSheets> fullWeek = weekSheetsFromJsonDocument(bytes, fullWhy);
    check(week.has_value() == fullWeek.has_value());
    if (week) check(sameWeek(*week, *fullWeek));
    else check(why == fullWhy && !why.empty());
    return 0;
}
