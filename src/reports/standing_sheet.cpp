// Not built yet: placeholder until this function lands.
#include "reports/standing_sheet.hpp"

namespace tenpin {

Place printStandingSheet(Program& p) {
    bell(p);
    return Place::mainMenu;
}

}  // namespace tenpin
