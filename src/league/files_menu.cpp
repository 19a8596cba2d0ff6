// Not built yet: placeholder until this function lands.
#include "league/files_menu.hpp"

namespace tenpin {

Place showFilesMenu(Program&) {
    return Place::mainMenu;
}
Place changeDirectory(Program&) {
    return Place::filesMenu;
}

}  // namespace tenpin
