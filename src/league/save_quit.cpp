// Not built yet: placeholder until this function lands.
#include "league/save_quit.hpp"

namespace tenpin {

Place saveWeek(Program& p) {
    bell(p);
    return Place::mainMenu;
}
Place quitProgram(Program& p) {
    clearScreen(p);
    return Place::endProgram;
}
bool askDiscardChanges(Program&) {
    return true;
}

}  // namespace tenpin
