// Not built yet: placeholder until this function lands.
#include "corrections/high_game_edit.hpp"

namespace tenpin {

Place changeHighGames(Program& p) {
    bell(p);
    return Place::mainMenu;
}

}  // namespace tenpin
