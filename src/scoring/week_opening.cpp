// Not built yet: placeholder until this function lands.
#include "scoring/week_opening.hpp"

namespace tenpin {

Place openWeek(Program& p) {
    bell(p);
    return Place::mainMenu;
}
void showTeamList(Program&) {}

}  // namespace tenpin
