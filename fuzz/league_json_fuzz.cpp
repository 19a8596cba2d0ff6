// SPDX-License-Identifier: MIT
// The league's JSON both ways. Bytes the league file reader accepts go to
// JSON and back to the very same bytes; any other bytes are taken as a JSON,
// which is refused with a path and a reason or gives a league file that the
// reader accepts and that comes back from its own JSON unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "commands/league_conversion.hpp"
#include "league/league_file.hpp"

namespace {

using namespace tenpin;

void check(bool ok) {
    if (!ok) std::abort();
}

// The league file's bytes go to JSON and come back the same.
void roundTrip(const std::string& bytes, const League& league) {
    LeagueFileFromJson back = leagueFileFromJson(leagueFileJson(league, "FUZZ.LGD", bytes));
    check(back.fileBytes.has_value());
    check(*back.fileBytes == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    League league;
    if (parseLeagueFile(bytes, league) == 0) {
        roundTrip(bytes, league);
        return 0;
    }
    LeagueFileFromJson made = leagueFileFromJson(bytes);
    if (!made.fileBytes) {
        check(!made.path.empty() && made.path[0] == '/' && !made.reason.empty());
        return 0;
    }
    League read;
    check(parseLeagueFile(*made.fileBytes, read) == 0);
    roundTrip(*made.fileBytes, read);
    return 0;
}
