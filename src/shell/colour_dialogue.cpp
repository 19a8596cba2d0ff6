// Not built yet: placeholder until this function lands.
#include "shell/colour_dialogue.hpp"

namespace tenpin {

void runColourDialogue(Program& p) {
    bell(p);
}

}  // namespace tenpin
