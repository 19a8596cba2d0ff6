// SPDX-License-Identifier: MIT
#include "platform/pdf_module.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#ifndef TENPIN_PDF_MODULE_NAME
#define TENPIN_PDF_MODULE_NAME "tenpin-pdf.so"
#endif
// The module's folder from the program's own (bin -> LIBDIR/tenpin), so
// that an install under any prefix or DESTDIR finds its own module.
#include "pdf_module_place.hpp"

namespace tenpin {

namespace {

// The folder of the running program, symbolic links resolved.
std::string programFolder() {
    std::vector<char> buffer(4096);
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return {};
    std::string path(buffer.data(), size_t(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

struct LoadedModule {
    const PdfModule* module = nullptr;
    std::string failure;

    LoadedModule() {
        std::string folder = programFolder();
        if (folder.empty()) {
            failure = "the program's own folder cannot be found for its PDF module";
            return;
        }
        const std::string candidates[] = {
            folder + "/" TENPIN_PDF_MODULE_NAME,  // the build tree
            folder + "/" TENPIN_PDF_MODULE_FROM_BIN "/" TENPIN_PDF_MODULE_NAME,
        };
        std::string reasons;
        for (const std::string& path : candidates) {
            if (access(path.c_str(), F_OK) != 0) continue;
            // Kept open for the rest of the run: cairo's and fontconfig's
            // state lives in it.
            void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle == nullptr) {
                reasons = dlerror();
                continue;
            }
            auto entry = reinterpret_cast<PdfModuleEntry>(dlsym(handle, TENPIN_PDF_MODULE_ENTRY));
            if (entry == nullptr || (module = entry()) == nullptr) {
                reasons = path + " is not tenpin's PDF module";
                dlclose(handle);
                continue;
            }
            return;
        }
        failure = "the PDF module " TENPIN_PDF_MODULE_NAME " cannot be loaded" +
                  (reasons.empty() ? std::string(" (it is not installed)") : ": " + reasons);
    }
};

}  // namespace

const PdfModule* pdfModule(std::string& failure) {
    static const LoadedModule loaded;
    if (loaded.module == nullptr) failure = loaded.failure;
    return loaded.module;
}

// libpaper lives in the module too: a paper is looked up only when a PDF is
// made or a paper is named.

std::optional<PaperSize> paperNamed(const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::string failure;
    const PdfModule* module = pdfModule(failure);
    return module ? module->paperNamed(name) : std::nullopt;
}

PaperSize systemPaper() {
    std::string failure;
    const PdfModule* module = pdfModule(failure);
    return module ? module->systemPaper() : a4Paper();
}

}  // namespace tenpin
