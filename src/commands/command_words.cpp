// SPDX-License-Identifier: MIT
#include "commands/command_words.hpp"

namespace tenpin {

// Walks the words once from left to right and sorts each into operand, help or option; the first
// wrong one ends the walk with its error, and `words` then holds what came before it. Options are
// stored under their long name whatever form was typed, so callers compare long names only.
// Results are appended, so `words` should come in empty.
std::optional<std::string> splitCommandWords(const std::string& command,
                                             const std::vector<CommandOption>& known,
                                             const std::vector<std::string>& args,
                                             CommandWords& words) {
    bool optionsEnd = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            words.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            words.help = true;
            continue;
        }
        const CommandOption* option = nullptr;
        std::optional<std::string> value;
        const bool isLong = arg[1] == '-';
        for (const CommandOption& s : known) {
            if (isLong) {
                std::string name = "--" + std::string(s.longName);
                if (arg == name)
                    option = &s;
                else if (s.takesValue && arg.rfind(name + "=", 0) == 0)
                    option = &s, value = arg.substr(name.size() + 1);
            } else if (s.shortName != 0 && arg[1] == s.shortName &&
                       (arg.size() == 2 || s.takesValue)) {
                // Letters cannot be bundled: where -o takes a value, "-oOUT" gives OUT, but a
                // longer word for an option without a value matches nothing and is unknown.
                option = &s;
                if (arg.size() > 2) value = arg.substr(2);
            }
        }
        if (option == nullptr) return command + ": unknown option '" + arg + "'";
        if (option->takesValue && !value) {
            if (i + 1 == args.size()) return command + ": option '" + arg + "' needs a value";
            // Takes the next word whatever it looks like, so in "-o -h" the value is "-h". An
            // empty "--output=" already counts as given and takes no word.
            value = args[++i];
        }
        words.options.emplace_back(option->longName, value.value_or(""));
    }
    return std::nullopt;
}

}  // namespace tenpin
