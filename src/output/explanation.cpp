// SPDX-License-Identifier: MIT
#include "output/explanation.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "output/plain_text.hpp"
#include "rules/average_rules.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

// Explains in words and numbers how each bowler's and substitute's average and handicap come
// about. explainAverages walks the teams and then the substitutes, and explainRecord has the
// rules' own functions work out each record before putting the result into labelled lines under
// the league's rules. The Decimal functions redo the handicap sum exactly, as on paper, so that
// handicapText can say where the program's binary arithmetic gives a different whole number. The
// league itself is only read.
constexpr int WIDTH = 78;
// Labels are padded to this width in the league's rules and in each bowler's lines, so their texts
// line up; a longer label would have to fit it.
constexpr int LABEL_WIDTH = 10;

// An exact decimal, units / 10^scale: the arithmetic as done by hand. A
// number too large to follow by hand is marked, never overflowed: every step
// below checks its 128-bit arithmetic.
struct Decimal {
    __int128 units = 0;
    int scale = 0;
    bool exact = true;  // false: too large to follow by hand (units then mean nothing)
};

// Written as a product because C++ has no 128-bit literal. A 128-bit integer reaches about 1.7 x
// 10^38, which leaves room for a few more digits above this limit.
constexpr __int128 LIMIT = __int128(1000000000000000000) * 1000000000000;  // 10^30
constexpr int MOST_DIGITS = 34;  // scales and powers of ten kept well inside 128 bits

// Does not check for overflow itself: n must stay within MOST_DIGITS, which the callers see to.
// For n of 0 or less the result is 1.
__int128 tenTo(int n) {
    __int128 v = 1;
    while (n-- > 0) v *= 10;
    return v;
}

// a * b, or false when it leaves 128 bits.
bool timesChecked(__int128 a, __int128 b, __int128& product) {
    return !__builtin_mul_overflow(a, b, &product);
}

// The decimal of a text such as "-150.5", ".9", "171" or "1.5E-05".
Decimal decimalOf(const std::string& text) {
    Decimal d;
    size_t i = 0;
    bool negative = false;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            point = true;
        } else if (c >= '0' && c <= '9') {
            // Tested before the multiplication, so the units are at most 10^30 when another digit
            // is added. Once the number is too large its other digits are passed over, but the
            // scan still goes on to the exponent.
            if (d.units > LIMIT) d.exact = false;
            if (!d.exact) continue;
            d.units = d.units * 10 + (c - '0');
            if (point) ++d.scale;
        } else {
            break;
        }
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        // The exponent only moves the point: "1.5E-05" has units 15 and scale 1, and taking away
        // -5 makes the scale 6, which is 0.000015.
        long exponent = std::strtol(text.c_str() + i + 1, nullptr, 10);
        if (exponent > MOST_DIGITS || exponent < -MOST_DIGITS) d.exact = false;
        else d.scale -= int(exponent);
    }
    // A negative scale is turned into zeros, since the other functions expect 0 or more: "2E3"
    // comes here as units 2 and scale -3 and leaves as units 2000 and scale 0.
    if (d.exact && d.scale < 0) {
        if (d.scale < -MOST_DIGITS || !timesChecked(d.units, tenTo(-d.scale), d.units))
            d.exact = false;
        d.scale = 0;
    }
    if (d.scale > MOST_DIGITS) d.exact = false;
    if (!d.exact) d = {0, 0, false};
    if (negative) d.units = -d.units;
    return d;
}

// Writes the same value with more decimals: 1.5 at scale 3 is 1500 / 10^3. It never goes to a
// smaller scale, as that could drop digits, and an inexact number is passed on as it is.
Decimal atScale(Decimal d, int scale) {
    if (!d.exact || d.scale >= scale) return d;
    if (scale > MOST_DIGITS || !timesChecked(d.units, tenTo(scale - d.scale), d.units))
        return {0, 0, false};
    d.scale = scale;
    return d;
}

// Both sides are brought to the finer scale first: 200 - 150.5 becomes 2000 - 1505 = 495 at scale
// 1, which is 49.5. An inexact side makes the result inexact.
Decimal minus(Decimal a, Decimal b) {
    int scale = std::max(a.scale, b.scale);
    a = atScale(a, scale);
    b = atScale(b, scale);
    Decimal d{0, scale, a.exact && b.exact};
    if (!d.exact || __builtin_sub_overflow(a.units, b.units, &d.units)) return {0, 0, false};
    return d;
}

// Units multiply and scales add: 49.5 x 0.8 is 495 x 8 = 3960 at scale 2, which is 39.6. Trailing
// zeros stay in the units, so the scale grows with each product and is checked along with the
// size.
Decimal times(const Decimal& a, const Decimal& b) {
    Decimal d{0, a.scale + b.scale, a.exact && b.exact};
    if (!d.exact || !timesChecked(a.units, b.units, d.units) || d.scale > MOST_DIGITS ||
        d.units > LIMIT * 1000 || d.units < -LIMIT * 1000)
        return {0, 0, false};
    return d;
}

// Has a meaning only for an exact number: an inexact one has units 0 and would pass as whole, so
// exact must be looked at first.
bool isWhole(const Decimal& d) {
    return d.units % tenTo(d.scale) == 0;
}

// Cuts towards zero, as integer division does, so 3960 at scale 2 gives 39.
__int128 wholePart(const Decimal& d) {
    return d.units / tenTo(d.scale);
}

// Takes the digits from the last to the first, because std::to_string has no form for 128-bit
// integers.
std::string digitsOf(__int128 v) {
    if (v == 0) return "0";
    std::string s;
    bool negative = v < 0;
    if (negative) v = -v;
    while (v > 0) {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    }
    return negative ? "-" + s : s;
}

std::string decimalText(const Decimal& d) {
    __int128 magnitude = d.units < 0 ? -d.units : d.units;
    std::string digits = digitsOf(magnitude);
    // Zeros in front make sure that a digit stands before the point: units 5 at scale 2 become
    // "005", which is split into "0" and "05" and gives 0.05.
    if (int(digits.size()) <= d.scale) digits.insert(0, size_t(d.scale + 1 - int(digits.size())), '0');
    std::string whole = digits.substr(0, digits.size() - size_t(d.scale));
    std::string fraction = digits.substr(digits.size() - size_t(d.scale));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = fraction.empty() ? whole : whole + "." + fraction;
    return d.units < 0 ? "-" + text : text;
}

// The factor as the league file writes it: up to 16 significant digits.
Decimal factorDecimal(const League& league) {
    return decimalOf(plainNumber64(league.handicapFactor));
}

// A factor of 0.8 gives "80 %". The multiplication is done in decimal, so the percentage shows no
// binary rounding.
std::string percentText(const League& league) {
    Decimal percent = times(factorDecimal(league), decimalOf("100"));
    if (percent.exact) return decimalText(percent) + " %";
    // Too large or too fine to follow by hand: the factor's shortest digits
    // with the exponent moved by two, so that even the largest factor's
    // percentage (beyond a double) is written as it is.
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, league.handicapFactor,
                              std::chars_format::scientific)
                    .ptr;
    std::string digits(buffer, end);
    // The scientific form always has an e, so the split cannot miss it. A factor of 1e+300 is
    // written as 1e+302 %, and an exponent of one digit gets a 0 in front.
    size_t e = digits.find('e');
    int exponent = std::atoi(digits.c_str() + e + 1) + 2;
    return digits.substr(0, e) + (exponent < 0 ? "e-" : "e+") + (std::abs(exponent) < 10 ? "0" : "") +
           std::to_string(std::abs(exponent)) + " %";
}

// A quotient of pins and games with as many decimals as show that it is not
// whole, at least two.
std::string quotientText(float pins, float games) {
    double q = double(pins) / double(games);
    double whole = std::trunc(q);
    for (int decimals = 2; decimals <= 9; ++decimals) {
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, q);
        double shown = std::strtod(buffer, nullptr);
        // A rounding that reaches a whole number would hide why the average is lower. 45299 / 300
        // is 151.00 with two decimals, which is refused, and 150.997 with three, which is taken.
        // The test also guarantees a decimal other than 0, so cutting the zeros stops before the
        // point.
        if (std::trunc(shown) == whole && shown != whole) {
            std::string text = buffer;
            while (text.back() == '0') text.pop_back();
            return text;
        }
    }
    // Reached when nine decimals still cannot tell the quotient from a whole number, or when it is
    // whole.
    return numberText(q);
}

std::string line(const std::string& label, const std::string& text) {
    return hangingLines("  " + padRight(label, LABEL_WIDTH), text, WIDTH);
}

// The games must not be 0, as they are divided by. When the division comes out even one number is
// enough; otherwise both are shown, as in "150.97, so 150" for 4529 pins in 30 games.
std::string pinsOverGames(float pins, float games) {
    std::string text = numberText(pins) + " pins / " + numberText(games) +
                       (games == 1 ? " game = " : " games = ");
    float average = averageOfPins(pins, games);
    double exact = double(pins) / double(games);
    if (exact == double(average)) return text + numberText(average);
    return text + quotientText(pins, games) + ", so " + numberText(average);
}

// The handicap named is always the one the rules worked out, in w; the sum by hand only explains
// it. The cases run from too large to follow, through below 0 and whole, to a fraction that is cut
// off: (200 - 150.5) x 80 % is 39.6, so 39.
std::string handicapText(const League& league, const AverageWorking& w) {
    const std::string base = numberText(float(league.handicapBase));
    const std::string average = numberText(w.average);
    const std::string percent = percentText(league);
    const std::string product = "(" + base + " - " + average + ") x " + percent;
    const std::string handicap = numberText(w.handicap);

    // Uses the numbers as they are printed, so that a reader who does the sum with the digits
    // shown gets the same result.
    Decimal difference = minus(decimalOf(base), decimalOf(average));
    Decimal byHand = times(difference, factorDecimal(league));
    // Comes before the other cases because they all read the units, which mean nothing in an
    // inexact number. The program's own product is shown instead.
    if (!byHand.exact) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.10Lg", w.product);
        return product + " = " + buffer + ", so " + handicap;
    }
    const std::string byHandText = decimalText(byHand);
    if (byHand.units < 0) return product + " = " + byHandText + ": below 0, so 0";
    // Catches the sum that is whole on paper but just under it in binary. With base 200, average
    // 150 and a factor of 0.7 the hand gives 35; a program product of 34.999... has the whole part
    // 34, and without this case the text would say 35 beside a handicap of 34.
    if (isWhole(byHand) && std::trunc(w.product) < static_cast<long double>(wholePart(byHand)))
        return product + " is " + byHandText + " by hand, but " + percent + " of " +
               decimalText(difference) + " is just under " + byHandText + ", so " + handicap +
               " (the program holds " + percent +
               " as the nearest binary fraction, a little below " +
               decimalText(factorDecimal(league)) + ")";
    if (isWhole(byHand)) return product + " = " + byHandText;
    return product + " = " + byHandText + ", so " + handicap;
}

// What differs between a bowler and a substitute. The team is not owned and points into the
// league; for a substitute it is null, which leaves out the line on missed games.
struct Subject {
    std::string title;
    const Team* team;  // for a regular bowler
};

// Takes the record by value because it may change the average mode before the working out, and the
// league's own record must stay as it was. The function passed in lets bowlers and substitutes
// share one wording.
template <typename Record>
std::string explainRecord(const League& league, Record record, const Subject& s,
                          AverageWorking (*workOut)(const League&, const Record&)) {
    std::string out = s.title + "\n";
    const bool keepPeriod = keepPeriodOn(league);
    const float keepGames = league.keepAverageGames;
    const bool keepEnded = keepPeriod && keepPeriodOver(league, record.gamesBowled);
    if (keepEnded) {
        // Has to come before the mode is set to 1 below, since it asks whether the average had
        // been a kept one.
        if (record.averageMode == 2)
            out += line("Kept", "the typed average " + numberText(record.average) +
                                    " was kept for the first " + numberText(keepGames) +
                                    " games; with " + numberText(record.gamesBowled) +
                                    " bowled it is calculated now");
        record.averageMode = 1;
    }
    // Looked at after the change above, so a bowler whose keep period is over has mode 1 here and
    // is no longer called undecided.
    const bool undecided = keepPeriod && record.averageMode == 0;
    if (undecided)
        out += line("Choice", "not decided yet: opening the league asks Calculate or Keep; "
                              "worked out here as calculated");
    AverageWorking w = workOut(league, record);

    switch (w.basis) {
        case AverageBasis::kept:
            if (keepPeriod)
                out += line("Average", "kept at " + numberText(w.average) +
                                           ", as typed: it stands until " + numberText(keepGames) +
                                           " games are bowled (" + numberText(record.gamesBowled) +
                                           " so far, " +
                                           numberText(keepGames - record.gamesBowled) + " to go)");
            else
                out += line("Average", "kept at " + numberText(w.average) +
                                           ", as the league file holds it; the league keeps no "
                                           "averages for a period, so it stays kept");
            // The pins are shown for information, though the kept average does not use them. The
            // test also keeps a division by 0 games away from pinsOverGames.
            if (record.gamesBowled > 0)
                out += line("Bowled", pinsOverGames(record.totalPins, record.gamesBowled) +
                                          ", not used while the average is kept");
            break;
        case AverageBasis::calculated:
            out += line("Average", pinsOverGames(record.totalPins, record.gamesBowled));
            break;
        case AverageBasis::noGames:
            // Without games an average of 0 means there is none yet, while any other value is
            // reported as the one the file holds.
            out += line("Average", w.average == 0
                                       ? "none yet: no games bowled"
                                       : numberText(w.average) +
                                             " as the league file holds it: no games bowled to "
                                             "work it out from");
            break;
    }

    // A scratch league's sheets use no handicap, whatever its file works out.
    if (!isHandicapLeague(league))
        out += line("Handicap", "none: a scratch league bowls without handicap");
    else if (w.handicapWorkedOut)
        out += line("Handicap", handicapText(league, w));
    else if (w.basis == AverageBasis::noGames && w.average == 0)
        out += line("Handicap", numberText(w.handicap) + ": no average to work it out from yet");
    else if (w.basis == AverageBasis::noGames)
        // A league file holds no handicap: it is what it was before opening.
        out += line("Handicap", numberText(w.handicap) +
                                    ": no games bowled, so none is worked out from the average; it "
                                    "stays as it was");
    else
        out += line("Handicap", numberText(w.handicap) + ": an average of " +
                                    numberText(w.average) + " leaves the handicap as it was");

    // The file keeps season totals only: which of these games were blind,
    // typed as 0 or bowled before this bowler had the place, it cannot tell.
    if (s.team != nullptr && s.team->gamesBowled > record.gamesBowled) {
        // The gap between the team's games and the bowler's: 30 and 27 give 3 missed. Only the
        // number is certain, so the text names the possible causes without choosing one.
        float missed = s.team->gamesBowled - record.gamesBowled;
        out += line("Missed", "the team has bowled " + numberText(s.team->gamesBowled) +
                                  " games, this bowler " + numberText(record.gamesBowled) + ": " +
                                  numberText(missed) + (missed == 1 ? " game is" : " games are") +
                                  " not in this bowler's average: a blind score (it counts "
                                  "for the team's pins only), a game typed as 0 (it counts "
                                  "for no one) or a week before this bowler joined or was swapped into the "
                                  "team");
    }
    return out;
}

// Heads the whole text with the rules that hold for everyone, so the blocks below need give only
// each bowler's own numbers. The keep period is mentioned only when the league has one.
std::string leagueRules(const League& league, const std::string& fileName) {
    std::string date = league.dateBowled.empty() ? "not bowled yet" : league.dateBowled;
    std::string out = league.leagueName + ", " + date + " (" + fileName + ")\n";
    std::string averages = "the whole part of pins / games";
    if (keepPeriodOn(league))
        averages += "; an average typed when the league is opened is kept for the bowler's "
                    "first " +
                    numberText(league.keepAverageGames) + " games";
    out += hangingLines(padRight("Averages", LABEL_WIDTH), averages, WIDTH);
    if (isHandicapLeague(league))
        out += hangingLines(padRight("Handicap", LABEL_WIDTH),
                            "the whole part of (" + numberText(float(league.handicapBase)) +
                                " - average) x " + percentText(league) + ", never below 0",
                            WIDTH);
    else
        out += hangingLines(padRight("Handicap", LABEL_WIDTH), "none: a scratch league", WIDTH);
    out += hangingLines(padRight("Blinds", LABEL_WIDTH),
                        "a blind score counts for the team, not for the bowler's average",
                        WIDTH);
    return out;
}

// With a filter only the name decides. Without one, a place with no name is still shown if games
// were bowled in it, and only places with neither are left out.
bool shown(const std::string& name, float gamesBowled, const std::string& filter) {
    if (!filter.empty()) return nameContains(name, filter);
    return !name.empty() || gamesBowled != 0;
}

}  // namespace

// Gives nothing only when a filter was set and no name matched it. Without a filter, a league with
// nobody to show still gets its rules.
std::optional<std::string> explainAverages(const League& league, const std::string& fileName,
                                           const std::string& nameFilter) {
    std::vector<std::string> blocks;
    // lastTeam is an index, so 9 means ten teams. The counts come from the league's data and are
    // held to the array limits before they are used as indexes.
    const int teams = std::min<int>(league.lastTeam + 1, MAX_TEAMS);
    const int positions = std::min<int>(league.bowlersPerTeam, MAX_BOWLERS);
    for (int t = 0; t < teams; ++t) {
        const Team& team = league.teams[t];
        // A team without a name is called by its number from 1, so index 2 becomes "Team 3".
        std::string teamName = team.name.empty() ? "Team " + std::to_string(t + 1) : team.name;
        for (int position = 1; position <= positions; ++position) {
            const Bowler& b = team.bowlers[position];
            if (!shown(b.name, b.gamesBowled, nameFilter)) continue;
            Subject s{teamName + ", bowler " + std::to_string(position) + ": " + b.name, &team};
            blocks.push_back(explainRecord<Bowler>(league, b, s, workOutBowler));
        }
    }
    // Substitutes are numbered from 1 and follow all the teams, whatever team they bowled for.
    for (int n = 1; n <= subsInUse(league); ++n) {
        const Sub& sub = league.subs[n];
        if (!shown(sub.name, sub.gamesBowled, nameFilter)) continue;
        Subject s{"Substitute " + std::to_string(n) + ": " + sub.name, nullptr};
        blocks.push_back(explainRecord<Sub>(league, sub, s, workOutSub));
    }
    if (blocks.empty() && !nameFilter.empty()) return std::nullopt;

    std::string out = leagueRules(league, fileName);
    for (const std::string& block : blocks) out += "\n" + block;
    return out;
}

}  // namespace tenpin
