// Not built yet: placeholder until this function lands.
#include "corrections/edit_scores.hpp"

namespace tenpin {

Place editScores(Program& p) {
    bell(p);
    return Place::mainMenu;
}

}  // namespace tenpin
