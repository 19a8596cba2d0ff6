// SPDX-License-Identifier: MIT
#include "platform/lp_printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/cp437.hpp"

namespace tenpin {

LpPrinter::LpPrinter() : LpPrinter("lp", {"-s", "-t", "tenpin"}) {}

LpPrinter::LpPrinter(std::string program, std::vector<std::string> programArguments,
                     double secondsToTake)
    : command(std::move(program)),
      arguments(std::move(programArguments)),
      takeSeconds(secondsToTake) {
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

namespace {

double secondsNow() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The child's status once it has ended; false while it runs.
bool ended(pid_t child, int& status) {
    pid_t r;
    do r = waitpid(child, &status, WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r < 0) status = -1;  // gone some other way: not a job taken
    return r != 0;
}

}  // namespace

void LpPrinter::endSpooler(pid_t child) {
    // Its input is still open, so it cannot take the half-sent job as whole.
    kill(-child, SIGTERM);
    kill(child, SIGTERM);
    int status;
    for (double until = secondsNow() + 1; secondsNow() < until;) {
        if (ended(child, status)) {
            kill(-child, SIGKILL);  // what it started, in case one outlives it
            return;
        }
        poll(nullptr, 0, 10);
    }
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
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
        // A group of its own, so that the spooler and what it starts can be
        // ended together; it reads the job and says nothing on the screen.
        setpgid(0, 0);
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
    setpgid(child, child);
    close(pipeEnds[0]);
    int input = pipeEnds[1];
    fcntl(input, F_SETFL, fcntl(input, F_GETFL) | O_NONBLOCK);

    // Handed over in pieces, so that the user can give the job up and a
    // spooler that does not take it is given up on.
    const double deadline = secondsNow() + takeSeconds;
    bool written = true;
    size_t done = 0;
    int status = 0;
    for (;;) {
        if (input >= 0 && done == text.size()) {
            close(input);
            input = -1;
        }
        if (ended(child, status)) break;
        bool givenUp = giveUp && giveUp();
        if (givenUp || secondsNow() >= deadline) {
            endSpooler(child);
            if (input >= 0) close(input);
            return givenUp ? GIVEN_UP : err::PRINTER;
        }
        pollfd writable{input, POLLOUT, 0};
        poll(&writable, input >= 0 ? 1 : 0, 20);
        if (input < 0 || !(writable.revents & (POLLOUT | POLLERR | POLLHUP))) continue;
        ssize_t n = write(input, text.data() + done, text.size() - done);
        if (n > 0) {
            done += size_t(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        } else {
            // The spooler closed its input before the end of the job.
            written = false;
            close(input);
            input = -1;
        }
    }
    if (input >= 0) close(input);
    bool accepted = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return written && done == text.size() && accepted ? 0 : err::PRINTER;
}

}  // namespace tenpin
