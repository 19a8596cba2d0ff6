// Not built yet: placeholder until this function lands.
#include "league/league_file.hpp"

namespace tenpin {

std::string formatLeagueFile(const League&) {
    return {};
}
int parseLeagueFile(const std::string&, League&) {
    return 62;
}
Place writeLeagueFile(Program& p) {
    bell(p);
    return Place::mainMenu;
}
bool readLeagueFile(Program& p, const std::string&) {
    bell(p);
    return false;
}

}  // namespace tenpin
