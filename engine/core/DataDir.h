// DataDir: where the game keeps what it writes for the player (the preference store). The app's
// --data-dir option replaces it.
#pragma once

#include <filesystem>

namespace eng {

// $XDG_DATA_HOME/scrubbo, else $HOME/.local/share/scrubbo, else "scrubbo" in the working folder.
std::filesystem::path DefaultDataDir();

}  // namespace eng
