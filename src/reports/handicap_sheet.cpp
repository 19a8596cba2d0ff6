// Not built yet: placeholder until this function lands.
#include "reports/handicap_sheet.hpp"

namespace tenpin {

Place printHandicapSheet(Program& p) {
    bell(p);
    return Place::mainMenu;
}

}  // namespace tenpin
