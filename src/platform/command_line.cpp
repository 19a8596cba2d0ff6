// SPDX-License-Identifier: MIT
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

// getopt_long's value for a known option: its letter, or a number past every letter.
int valueOf(const KnownOption& wanted, size_t index) {
    // The cast keeps a letter within 1 to 255, so numbers from 256 up never collide with one: an
    // option without a letter at index 3 gets 259. No option gets 0.
    return wanted.shortName != 0 ? static_cast<unsigned char>(wanted.shortName) : 256 + int(index);
}

const KnownOption* knownOptionOf(const std::vector<KnownOption>& known, int value) {
    // Runs valueOf backwards by trying each option in turn; where two share a letter, the first in
    // the table is found.
    for (size_t i = 0; i < known.size(); ++i)
        if (valueOf(known[i], i) == value) return &known[i];
    return nullptr;
}

// The words GNU getopt itself would print, without the program's name.
std::string longOptionFault(const std::vector<KnownOption>& known, const std::string& given) {
    // For "--output=x" the '=' stands at 8, so 6 characters are taken: "output". Without '=' the
    // count stays huge and substr stops at the word's end.
    std::string name = given.substr(2, given.find('=') - 2);
    std::string candidates, match;
    int matches = 0;
    for (const KnownOption& wanted : known) {
        // A name given in full fails here only for an argument it doesn't take: the caller words a
        // missing argument (':') itself.
        if (name == wanted.longName) return "option '--" + name + "' doesn't allow an argument";
        if (std::strncmp(wanted.longName, name.c_str(), name.size()) == 0) {
            ++matches;
            match = wanted.longName;
            candidates += std::string(" '--") + wanted.longName + "'";
        }
    }
    if (matches > 1) return "option '--" + name + "' is ambiguous; possibilities:" + candidates;
    // getopt accepts an unambiguous beginning of a name, so the message gives the full name it
    // stood for.
    if (matches == 1 && given.find('=') != std::string::npos)
        return "option '--" + match + "' doesn't allow an argument";
    return "unrecognized option '" + given + "'";
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const std::vector<KnownOption>& known) {
    ParsedCommandLine parsed;
    // getopt_long starts reading at index 1, so a word must fill the program's place.
    std::vector<std::string> words{"tenpin"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of `words`, which must not grow or change from here
    // on.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // "+": stop at the first operand; ":": report a missing argument as ':'.
    std::string shortOptions = "+:";
    std::vector<option> longOptions;
    for (size_t i = 0; i < known.size(); ++i) {
        const KnownOption& wanted = known[i];
        if (wanted.shortName != 0) {
            shortOptions += wanted.shortName;
            if (wanted.takesArgument) shortOptions += ':';
        }
        longOptions.push_back({wanted.longName,
                               wanted.takesArgument ? required_argument : no_argument, nullptr,
                               valueOf(wanted, i)});
    }
    // getopt_long finds the end of the table by this entry of zeros.
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // Keeps getopt from printing to standard error; the fault goes into `parsed.error` instead.
    opterr = 0;
    optind = 0;  // a fresh start of GNU getopt, also for a second command line
    int argc = int(words.size());
    for (;;) {
        // The word being read: a long option fills one word of its own.
        int before = std::max(optind, 1);
        // This call moves optind past the word once it is used up, hence `before`, taken ahead of
        // it. In a cluster such as "-ab" optind stays until the last letter is read.
        int value =
            getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (value == -1) break;
        const std::string& word = words[size_t(std::min(before, argc - 1))];
        bool isLong = word.rfind("--", 0) == 0;
        if (value == '?' || value == ':') {
            // For a known option optopt holds the number valueOf gave it, so an abbreviated long
            // name is found too. For an unrecognized long option it is 0, which matches nothing.
            const KnownOption* wanted = knownOptionOf(known, optopt);
            if (isLong)
                parsed.error =
                    value == ':' && wanted
                        ? std::string("option '--") + wanted->longName + "' requires an argument"
                        : longOptionFault(known, word);
            else if (value == ':' && wanted)
                parsed.error = std::string("option requires an argument -- '") + char(optopt) + "'";
            else
                parsed.error = std::string("invalid option -- '") + char(optopt) + "'";
            // The options read before the fault stay in the result, but operands are still empty:
            // callers check `error` first.
            return parsed;
        }
        const KnownOption* wanted = knownOptionOf(known, value);
        // optarg is null for an option without argument. Its text is copied, as it points into
        // `words`, which ends with this function.
        parsed.options.push_back({wanted->id, optarg ? optarg : ""});
    }
    // getopt has already stepped over a "--", so optind stands at the first operand.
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
    // tigetstr answers null for a capability the terminal lacks and -1, as a pointer, for a name
    // that is no string capability; both are tested below.
    char* cursorAddress = tigetstr(const_cast<char*>("cup"));
    bool hardCopy = tigetflag(const_cast<char*>("hc")) > 0;
    // Frees the description, so `cursorAddress` may only be compared after this, not read through.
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
    // Has to come before nl_langinfo: a program starts in the "C" locale, whatever the environment
    // says.
    std::setlocale(LC_ALL, "");
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace tenpin
