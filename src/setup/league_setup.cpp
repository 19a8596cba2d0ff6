// Not built yet: placeholder until this function lands.
#include "setup/league_setup.hpp"

namespace tenpin {

Place runLeagueSetup(Program&) {
    return Place::filesMenu;
}

}  // namespace tenpin
