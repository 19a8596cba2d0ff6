// SPDX-License-Identifier: MIT
#include "platform/screen_printer.hpp"

#include <utility>

namespace tenpin {

// Holds one report at a time in memory: the bytes gather until endJob marks them finished, and
// takeReportToShow hands them over once, clearing the flag. Beginning or abandoning a job drops
// whatever was still held.
void ScreenPrinter::beginJob(const PrintJob& job_) {
    current = job_;
    job.clear();
    finished = false;
}

int ScreenPrinter::send(const std::string& bytes) {
    job += bytes;
    return 0;
}

int ScreenPrinter::endJob() {
    finished = true;
    return 0;
}

void ScreenPrinter::abandonJob() {
    job.clear();
    finished = false;
}

bool ScreenPrinter::takeReportToShow(PrintJob& shownJob, std::string& text) {
    if (!finished) return false;
    finished = false;
    shownJob = current;
    text = std::move(job);
    job.clear();
    return true;
}

}  // namespace tenpin
