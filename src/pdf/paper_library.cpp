// SPDX-License-Identifier: MIT
#include "pdf/paper_library.hpp"

#include <paper.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace tenpin {

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// libpaper is set up once; its table does not change while the program runs.
bool paperLibraryReady() {
    static const bool ready = paperinit() == 0;
    return ready;
}

// True when the user or the system has said which paper it uses; libpaper
// would otherwise answer with its own built-in default.
bool systemPaperIsSet() {
    if (const char* size = std::getenv("PAPERSIZE"); size && *size) return true;
    const char* conf = std::getenv("PAPERCONF");
    std::string file = conf && *conf ? conf : systempapersizefile();
    return access(file.c_str(), R_OK) == 0;
}

}  // namespace

std::optional<PaperSize> paperNamedInLibrary(const std::string& name) {
    if (name.empty() || !paperLibraryReady()) return std::nullopt;
    const struct paper* info = paperinfo(lowerCase(name).c_str());
    if (info == nullptr) return std::nullopt;
    return PaperSize{lowerCase(papername(info)), paperpswidth(info), paperpsheight(info)};
}

PaperSize systemPaperOfLibrary() {
    if (!systemPaperIsSet() || !paperLibraryReady()) return a4Paper();
    char* name = systempapername();
    if (name == nullptr) return a4Paper();
    std::optional<PaperSize> paper = paperNamedInLibrary(name);
    std::free(name);
    return paper ? *paper : a4Paper();
}

}  // namespace tenpin
