// SPDX-License-Identifier: MIT
#include "platform/pager.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace tenpin {

namespace {

// The pager owns the terminal while it runs: Ctrl+C and a closed pipe are
// its business, not reasons for this program to end under it.
class SignalsHeldOff {
   public:
    // Saves the old handling of each signal as it sets the ignoring one, so that the destructor
    // can put back exactly what was there.
    SignalsHeldOff() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &interrupt);
        sigaction(SIGQUIT, &ignore, &quit);
        sigaction(SIGPIPE, &ignore, &pipe);
    }
    ~SignalsHeldOff() {
        sigaction(SIGINT, &interrupt, nullptr);
        sigaction(SIGQUIT, &quit, nullptr);
        sigaction(SIGPIPE, &pipe, nullptr);
    }
    // A copy would restore the saved handlers a second time, perhaps over newer ones.
    SignalsHeldOff(const SignalsHeldOff&) = delete;
    SignalsHeldOff& operator=(const SignalsHeldOff&) = delete;

   private:
    struct sigaction interrupt {
    }, quit{}, pipe{};
};

// What exec gives when the program cannot be started.
constexpr int NOT_STARTED = 127;

}  // namespace

std::vector<std::string> pagerCommand() {
    const char* pager = std::getenv("PAGER");
    if (pager == nullptr) return {"less"};
    std::vector<std::string> words;
    std::istringstream in(pager);
    // Quotes group nothing here: "less -R" gives the two words less and -R, and a value of blanks
    // alone gives none.
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::vector<std::vector<std::string>> pagerChoices() {
    if (std::getenv("PAGER") == nullptr) return {{"less"}, {"more"}};
    std::vector<std::string> command = pagerCommand();
    if (command.empty()) return {};
    return {command};
}

bool showThroughPager(const std::string& text, const std::vector<std::string>& command) {
    if (command.empty()) return false;
    std::vector<std::string> arguments = command;
    std::vector<char*> argv;
    // These pointers lead into `arguments`, which must neither change nor go away before execvp.
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);

    SignalsHeldOff held;
    int pipeEnds[2];
    // Close-on-exec keeps the write end out of the pager, which would otherwise never see its
    // input end; dup2 clears the flag on the copy made as standard input.
    if (pipe2(pipeEnds, O_CLOEXEC) < 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return false;
    }
    if (child == 0) {
        dup2(pipeEnds[0], STDIN_FILENO);
        // Ignored signals stay ignored across exec, so the pager would start deaf to them without
        // these resets.
        signal(SIGINT, SIG_DFL);
        signal(SIGQUIT, SIG_DFL);
        signal(SIGPIPE, SIG_DFL);
        setenv("LESS", "FRX", 0);
        execvp(argv[0], argv.data());
        _exit(NOT_STARTED);
    }
    // With no reader left here, a write after the pager has gone fails with EPIPE, and the loop
    // below stops.
    close(pipeEnds[0]);
    // The user may leave the pager before reading it all: the rest is dropped.
    for (size_t done = 0; done < text.size();) {
        ssize_t n = write(pipeEnds[1], text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    // The end of the text for the pager; it has to come before the wait.
    close(pipeEnds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return true;
    // Only exit status 127 counts as not started; a pager ended by a signal, or with another
    // status, has had its turn.
    return !(WIFEXITED(status) && WEXITSTATUS(status) == NOT_STARTED);
}

}  // namespace tenpin
