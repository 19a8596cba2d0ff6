#include "commands/explain_command.hpp"

#include "commands/command_support.hpp"
#include "output/explanation.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

namespace {

// The base name of a path, as the explanation names the file.
std::string fileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int explainCommand(const std::vector<std::string>& args, CommandIo& io) {
    std::vector<std::string> operands;
    bool optionsEnd = false;
    for (const std::string& arg : args) {
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
            return usageError(io, "explain: unknown option '" + arg + "'");
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.empty()) return usageError(io, "explain: which league file? (explain FILE.LGD [NAME])");
    if (operands.size() > 2) return usageError(io, "explain: too many names: '" + operands[2] + "'");

    League league;
    if (!readLeagueForCommand(io, operands[0], league)) return EXIT_FILE_FAILURE;
    const std::string filter = operands.size() == 2 ? utf8ToCp437(operands[1]) : "";
    std::optional<std::string> text =
        explainAverages(league, utf8ToCp437(fileNameOf(operands[0])), filter);
    if (!text) {
        io.err << "tenpin: " << operands[0] << ": no bowler or substitute whose name holds '"
               << operands[1] << "'\n";
        return EXIT_FILE_FAILURE;
    }
    showLongText(io, cp437ToUtf8(*text));
    return 0;
}

}  // namespace tenpin
