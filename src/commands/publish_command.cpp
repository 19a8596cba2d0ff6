#include "commands/publish_command.hpp"

#include <optional>

#include "commands/command_support.hpp"
#include "commands/season_reading.hpp"
#include "output/html_pages.hpp"
#include "platform/output_folder.hpp"

namespace tenpin {

namespace {

struct PublishLine {
    std::string dir = ".";
    std::string site;
};

// getopt_long's forms: -o SITE, -oSITE, --output SITE, --output=SITE.
std::optional<std::string> parse(const std::vector<std::string>& args, PublishLine& line) {
    std::vector<std::string> operands;
    std::optional<std::string> site;
    bool optionsEnd = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "-o" || arg == "--output") {
            if (i + 1 == args.size()) return "publish: " + arg + " needs a folder";
            site = args[++i];
        } else if (arg.rfind("--output=", 0) == 0) {
            site = arg.substr(9);
        } else if (arg.rfind("-o", 0) == 0) {
            site = arg.substr(2);
        } else {
            return "publish: unknown option '" + arg + "'";
        }
    }
    if (!site) return "publish: where to? (publish [DIR] -o SITE)";
    if (site->empty()) return "publish: -o needs a folder";
    if (operands.size() > 1) return "publish: one folder of league files only: '" + operands[1] + "'";
    if (!operands.empty()) line.dir = operands[0];
    line.site = *site;
    return std::nullopt;
}

}  // namespace

int publishCommand(const std::vector<std::string>& args, CommandIo& io) {
    PublishLine line;
    if (std::optional<std::string> wrong = parse(args, line)) return usageError(io, *wrong);

    Season season;
    if (!readSeasonFolder(io, line.dir, season)) return EXIT_FILE_FAILURE;
    std::vector<std::pair<std::string, std::string>> files;
    for (SitePage& page : sitePages(season)) files.emplace_back(page.name, std::move(page.bytes));

    int e = replaceFolderWhole(line.site, files);
    if (e == NOT_OUR_FOLDER) {
        io.err << "tenpin: " << line.site << ": a folder that tenpin publish did not make (no "
               << FOLDER_MARK << " in it); not replaced\n";
        return EXIT_FILE_FAILURE;
    }
    if (e == NOT_A_FOLDER) {
        io.err << "tenpin: " << line.site << ": not a folder (a file or a link); not replaced\n";
        return EXIT_FILE_FAILURE;
    }
    if (e) {
        io.err << "tenpin: " << line.site << ": " << describeError(e) << "\n";
        return EXIT_FILE_FAILURE;
    }
    return 0;
}

}  // namespace tenpin
