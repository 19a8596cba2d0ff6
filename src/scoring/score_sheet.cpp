// Not built yet: placeholder until this function lands.
#include "scoring/score_sheet.hpp"

namespace tenpin {

void enterScoreSheet(Program&, int) {}

}  // namespace tenpin
