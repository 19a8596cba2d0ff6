// Not built yet: placeholder until this function lands.
#include "scoring/standings.hpp"

namespace tenpin {

void sortStandings(Program&) {}

}  // namespace tenpin
