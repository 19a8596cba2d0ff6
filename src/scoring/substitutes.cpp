// Not built yet: placeholder until this function lands.
#include "scoring/substitutes.hpp"

namespace tenpin {

void chooseSubstitutes(Program&, int) {}
void showSubList(Program&) {}

}  // namespace tenpin
