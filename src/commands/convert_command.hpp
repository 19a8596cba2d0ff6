// SPDX-License-Identifier: MIT
// tenpin convert: a league file to its JSON and a JSON back to the league file.
#pragma once

#include <string>
#include <vector>

#include "commands/command_io.hpp"

namespace tenpin {

// `convert IN -o OUT`: the way is told by the names' extensions (.LGD and
// .json, in any case). A JSON that does not fit the schema or the league's
// limits is refused with the field's path and why; nothing is written then.
int convertCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace tenpin
