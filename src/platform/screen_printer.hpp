// SPDX-License-Identifier: MIT
// Reports kept for the screen: each finished report waits for the program's
// viewer instead of going to paper or a file.
#pragma once

#include <string>

#include "platform/ports.hpp"

namespace tenpin {

// The destination named "screen" on the command line and in TENPIN_PRINT_TO.
constexpr const char* SCREEN_DESTINATION = "screen";

class ScreenPrinter : public Printer {
   public:
    void beginJob(const PrintJob& job) override;
    int send(const std::string& bytes) override;
    int endJob() override;
    void abandonJob() override;
    bool takeReportToShow(PrintJob& job, std::string& text) override;

   private:
    PrintJob current;
    std::string job;
    bool finished = false;
};

}  // namespace tenpin
