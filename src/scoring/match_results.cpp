// Not built yet: placeholder until this function lands.
#include "scoring/match_results.hpp"

namespace tenpin {

Place runWeekScoring(Program&, int) {
    return Place::mainMenu;
}
void postTeamResults(Program&) {}
void offerHighGame(Program&, int, float, const std::string&) {}

}  // namespace tenpin
