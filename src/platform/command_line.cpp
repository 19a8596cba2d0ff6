#include "platform/command_line.hpp"

#include <getopt.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace tenpin {

namespace {

// getopt_long's value for a spec: its letter, or a number past every letter.
int valueOf(const OptionSpec& spec, size_t index) {
    return spec.shortName != 0 ? static_cast<unsigned char>(spec.shortName) : 256 + int(index);
}

const OptionSpec* specOf(const std::vector<OptionSpec>& specs, int value) {
    for (size_t i = 0; i < specs.size(); ++i)
        if (valueOf(specs[i], i) == value) return &specs[i];
    return nullptr;
}

// The words GNU getopt itself would print, without the program's name.
std::string longOptionFault(const std::vector<OptionSpec>& specs, const std::string& given) {
    std::string name = given.substr(2, given.find('=') - 2);
    std::string candidates, match;
    int matches = 0;
    for (const OptionSpec& spec : specs) {
        if (name == spec.longName) return "option '--" + name + "' doesn't allow an argument";
        if (std::strncmp(spec.longName, name.c_str(), name.size()) == 0) {
            ++matches;
            match = spec.longName;
            candidates += std::string(" '--") + spec.longName + "'";
        }
    }
    if (matches > 1) return "option '--" + name + "' is ambiguous; possibilities:" + candidates;
    if (matches == 1 && given.find('=') != std::string::npos)
        return "option '--" + match + "' doesn't allow an argument";
    return "unrecognized option '" + given + "'";
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const std::vector<OptionSpec>& specs) {
    ParsedCommandLine parsed;
    std::vector<std::string> words{"tenpin"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // "+": stop at the first operand; ":": report a missing argument as ':'.
    std::string shortOptions = "+:";
    std::vector<option> longOptions;
    for (size_t i = 0; i < specs.size(); ++i) {
        const OptionSpec& spec = specs[i];
        if (spec.shortName != 0) {
            shortOptions += spec.shortName;
            if (spec.takesArgument) shortOptions += ':';
        }
        longOptions.push_back({spec.longName, spec.takesArgument ? required_argument : no_argument,
                               nullptr, valueOf(spec, i)});
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    opterr = 0;
    optind = 0;  // a fresh start of GNU getopt, also for a second command line
    int argc = int(words.size());
    for (;;) {
        // The word being read: a long option fills one word of its own.
        int before = std::max(optind, 1);
        int value =
            getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (value == -1) break;
        const std::string& word = words[size_t(std::min(before, argc - 1))];
        bool isLong = word.rfind("--", 0) == 0;
        if (value == '?' || value == ':') {
            const OptionSpec* spec = specOf(specs, optopt);
            if (isLong)
                parsed.error = value == ':' && spec ? std::string("option '--") + spec->longName +
                                                          "' requires an argument"
                                                    : longOptionFault(specs, word);
            else if (value == ':' && spec)
                parsed.error = std::string("option requires an argument -- '") + char(optopt) + "'";
            else
                parsed.error = std::string("invalid option -- '") + char(optopt) + "'";
            return parsed;
        }
        const OptionSpec* spec = specOf(specs, value);
        parsed.options.push_back({spec->id, optarg ? optarg : ""});
    }
    for (int i = optind; i < argc; ++i) parsed.operands.push_back(words[size_t(i)]);
    return parsed;
}

std::string enterFolder(const std::string& path) {
    if (path.empty()) return std::strerror(ENOENT);
    if (chdir(path.c_str()) == 0) return "";
    return std::strerror(errno);
}

std::string fullScreenRefusal() {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0')
        return "TERM is not set: it names the terminal's type (xterm, linux, ...)";
    int error = 0;
    // Read the description only, writing nothing; the terminal proper is
    // taken later.
    if (setupterm(type, STDOUT_FILENO, &error) != 0) return "";  // 0: OK
    char* cursorAddress = tigetstr(const_cast<char*>("cup"));
    bool hardCopy = tigetflag(const_cast<char*>("hc")) > 0;
    del_curterm(cur_term);
    cur_term = nullptr;
    if (cursorAddress == nullptr || cursorAddress == reinterpret_cast<char*>(-1) || hardCopy)
        return std::string("terminal \"") + type +
               "\" cannot move the cursor; set TERM to a full-screen type";
    return "";
}

bool standardOutputIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

bool localeIsUtf8() {
    std::setlocale(LC_ALL, "");
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace tenpin
