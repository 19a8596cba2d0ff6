// Reports on paper through the system's print spooler: one report, one job.
#pragma once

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
    // Runs `command` (with `arguments` after it) in place of `lp -s`.
    LpPrinter(std::string command, std::vector<std::string> arguments);

    int send(const std::string& bytes) override;
    int endJob() override;
    void abandonJob() override;

   private:
    // Starts the spooler and writes the job into it; 0 or 24.
    int spool(const std::string& text);

    std::string command;
    std::vector<std::string> arguments;
    std::string job;
};

}  // namespace tenpin
