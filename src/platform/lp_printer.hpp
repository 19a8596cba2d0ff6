// SPDX-License-Identifier: MIT
// Reports on paper through the system's print spooler: one report, one job.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ports.hpp"

namespace tenpin {

// Collects a report's code page 437 bytes and spools them at its end through
// the `lp` command found on PATH, as UTF-8 with the line ends and form feeds
// as they stand. Any failure of the spooler is error 24.
class LpPrinter : public Printer {
   public:
    // Ignores SIGPIPE, so that a spooler that closes its input early is an
    // error and never ends the program.
    LpPrinter();
    // Runs `command` (with `arguments` after it) in place of `lp -s`; a
    // spooler that has not taken the job within `takeSeconds` is error 24.
    LpPrinter(std::string command, std::vector<std::string> arguments, double takeSeconds = 60);

    int send(const std::string& bytes) override;
    // While the spooler takes the job, `giveUp` is asked every few
    // milliseconds; when it says so the spooler is ended (GIVEN_UP).
    int endJob() override;
    void abandonJob() override;

    // Asked while a job is handed over: true gives the job up.
    void setGiveUpCheck(std::function<bool()> check) { giveUp = std::move(check); }

   private:
    // Starts the spooler and writes the job into it; 0, 24 or GIVEN_UP.
    int spool(const std::string& text);
    // Ends the spooler and whatever it started, before it has read the whole job.
    static void endSpooler(pid_t child);

    std::string command;
    std::vector<std::string> arguments;
    double takeSeconds;
    std::function<bool()> giveUp;
    std::string job;
};

}  // namespace tenpin
