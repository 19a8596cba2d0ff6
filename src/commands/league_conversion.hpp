// SPDX-License-Identifier: MIT
// A league file to its JSON and back, byte for byte: what a file writes
// otherwise than the program would is kept in the JSON's "fileText".
#pragma once

#include <optional>
#include <string>

#include "rules/league.hpp"

namespace tenpin {

// The JSON of `league`, read from the file `fileName` whose bytes were
// `fileBytes`: whatever those write otherwise than the program would (a
// number's form, a line end, bytes after the last item) is kept under
// "fileText", so that the JSON gives the same file back.
std::string leagueFileJson(const League& league, const std::string& fileName, const std::string& fileBytes);

// The league file's bytes for a JSON text, or why not: the field's path and
// the reason.
struct LeagueFileFromJson {
    std::optional<std::string> fileBytes;
    std::string path;
    std::string reason;
};
LeagueFileFromJson leagueFileFromJson(const std::string& json);

}  // namespace tenpin
