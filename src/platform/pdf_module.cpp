// SPDX-License-Identifier: MIT
#include "platform/pdf_module.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <vector>

#ifndef TENPIN_PDF_MODULE_NAME
// Must be a string literal, since it is joined to the literals around it below.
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
    // readlink adds no terminating zero, so the string is built from the length it returns.
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return {};
    std::string path(buffer.data(), size_t(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Tries each candidate path in turn and ends with either `module` set or `failure` filled in. A
// candidate that is absent is skipped without a reason, so an empty `reasons` at the end means
// that neither file was there; otherwise the last reason met is the one reported.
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
            // The entry is called inside the condition: a null result leaves `module` null, so the
            // next candidate is still tried.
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

// The load happens at the first call, and its outcome, good or bad, holds for the rest of this
// process. `failure` is written only when there is no module.
const PdfModule* pdfModule(std::string& failure) {
    static const LoadedModule loaded;
    if (loaded.module == nullptr) failure = loaded.failure;
    return loaded.module;
}

namespace {

bool runHere(const PdfWork& work, std::string& document, std::string& failure) {
    const PdfModule* module = pdfModule(failure);
    return module && work(*module, document, failure);
}

void writeAll(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t n = write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        length -= size_t(n);
    }
}

}  // namespace

// Runs the work in a forked child that sends its result back through a pipe, so a crash there does
// not take this process down. When no pipe or child can be had, the work is done here at once and
// its result kept in the returned object, whose `child` then stays negative.
PdfApart startApart(const PdfWork& work) {
    PdfApart apart;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        apart.done = runHere(work, apart.document, apart.failure);
        return apart;
    }
    pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        apart.done = runHere(work, apart.document, apart.failure);
        return apart;
    }
    if (child == 0) {
        // The program's handlers would give the terminal back: not this
        // process's to do. It ends without the program's exit handlers.
        for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
        close(pipeEnds[0]);
        std::string made, why;
        // If the module is not loaded yet, it is loaded in the child alone, and the parent stays
        // without it.
        bool ok = runHere(work, made, why);
        const std::string& answer = ok ? made : why;
        // The answer is one byte for the outcome, then the document or the reason: "1" and the
        // PDF's bytes, or "0" and the message.
        writeAll(pipeEnds[1], ok ? "1" : "0", 1);
        writeAll(pipeEnds[1], answer.data(), answer.size());
        _exit(0);
    }
    // The parent's copy of the write end has to go, or the read in finishApart would never reach
    // the end of the answer.
    close(pipeEnds[1]);
    apart.child = child;
    apart.answer = pipeEnds[0];
    return apart;
}

// Collects the result of startApart, waiting for the child if there is one. It is meant for one
// call per object, since the kept strings are moved out and the pipe is closed.
bool finishApart(PdfApart& apart, std::string& document, std::string& failure) {
    if (apart.child < 0) {
        document = std::move(apart.document);
        failure = std::move(apart.failure);
        return apart.done;
    }
    // The whole answer is read before the wait: a child with more to send than the pipe holds
    // would block in its write, and waiting first would never end.
    std::string answer;
    char buffer[65536];
    for (;;) {
        ssize_t n = read(apart.answer, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(buffer, size_t(n));
    }
    close(apart.answer);
    int status = 0;
    while (waitpid(apart.child, &status, 0) < 0 && errno == EINTR) {
    }
    // The child is reaped, so the destructor must not signal or wait for that process number
    // again.
    apart.child = -1;
    // Even a success with no document sends its "1", so an empty answer means that the child never
    // reported.
    if (answer.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        failure = WIFSIGNALED(status)
                      ? std::string("the PDF could not be made: its process ended by signal ") +
                            std::to_string(WTERMSIG(status))
                      : std::string("the PDF could not be made");
        return false;
    }
    if (answer[0] != '1') {
        failure = answer.substr(1);
        return false;
    }
    document = answer.substr(1);
    return true;
}

PdfApart::PdfApart(PdfApart&& other) noexcept
    : child(other.child), answer(other.answer), done(other.done), document(std::move(other.document)),
      failure(std::move(other.failure)) {
    // Ownership of the child and the pipe passes on; without this the moved-from object's
    // destructor would end the child.
    other.child = -1;
    other.answer = -1;
}

PdfApart::~PdfApart() {
    if (child < 0) return;
    // Not waited for: its answer is not wanted, and its process is not left behind.
    close(answer);
    // The child has set its signals back to their defaults, so the program's own SIGTERM handler
    // does not run in it.
    kill(child, SIGTERM);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool makeApart(const PdfWork& work, std::string& document, std::string& failure) {
    PdfApart apart = startApart(work);
    return finishApart(apart, document, failure);
}

bool paperKnownApart(const std::string& name) {
    std::string unused, failure;
    return makeApart(
        [&](const PdfModule& module, std::string&, std::string&) {
            // The yes or no travels as the outcome byte alone: a known paper gives the answer "1"
            // with an empty document. A module that cannot be loaded also gives false.
            return module.paperNamed(name).has_value();
        },
        unused, failure);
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
