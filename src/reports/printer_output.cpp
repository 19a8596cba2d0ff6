// Not built yet: placeholder until this function lands.
#include "reports/printer_output.hpp"

namespace tenpin {

bool checkPrinter(Program&) {
    return false;
}
void printSheetHeading(Program&) {}
void ejectPage(Program&) {}

}  // namespace tenpin
