// Not built yet: placeholder until this function lands.
#include "scoring/averages.hpp"

namespace tenpin {

void refreshAveragesAndHandicaps(Program&) {}
void computeBowlerHandicap(Program&, int, int) {}
void computeSubHandicap(Program&, int) {}
void askBowlerAverageChoice(Program&, int, int) {}
void askSubAverageChoice(Program&, int) {}
bool askAverageChoice(Program&) {
    return false;
}
void askSex(Program&, int, int) {}

}  // namespace tenpin
