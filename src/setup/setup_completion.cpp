// Not built yet: placeholder until this function lands.
#include "setup/setup_completion.hpp"

namespace tenpin {

Place completeSetup(Program&) {
    return Place::filesMenu;
}
Place showSetupComplete(Program&) {
    return Place::filesMenu;
}

}  // namespace tenpin
