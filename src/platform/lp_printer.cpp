#include "platform/lp_printer.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/cp437.hpp"

namespace tenpin {

LpPrinter::LpPrinter() : LpPrinter("lp", {"-s", "-t", "tenpin"}) {}

LpPrinter::LpPrinter(std::string command, std::vector<std::string> arguments)
    : command(std::move(command)), arguments(std::move(arguments)) {
    signal(SIGPIPE, SIG_IGN);
}

int LpPrinter::send(const std::string& bytes) {
    job += bytes;
    return 0;
}

int LpPrinter::endJob() {
    std::string text = cp437ToUtf8(job);
    job.clear();
    if (text.empty()) return 0;
    return spool(text);
}

void LpPrinter::abandonJob() {
    job.clear();
}

int LpPrinter::spool(const std::string& text) {
    std::vector<char*> argv;
    argv.push_back(command.data());
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) < 0) return err::PRINTER;
    pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return err::PRINTER;
    }
    if (child == 0) {
        // The spooler reads the job and says nothing on the program's screen.
        dup2(pipeEnds[0], STDIN_FILENO);
        int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        signal(SIGPIPE, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[0]);
    bool written = true;
    for (size_t done = 0; done < text.size();) {
        ssize_t n = write(pipeEnds[1], text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            written = false;
            break;
        }
        done += size_t(n);
    }
    close(pipeEnds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return err::PRINTER;
    bool accepted = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return written && accepted ? 0 : err::PRINTER;
}

}  // namespace tenpin
