/*
 * Picks the assets folder, then checks it by querying its status and opening it, returning a
 * readable message for the first test that fails.
 */
#include "app/AssetsFolder.h"

#include <system_error>

std::filesystem::path FindAssetsFolder(const std::string& chosen, const std::filesystem::path& executableFolder) {
    if (!chosen.empty()) return chosen;
    return executableFolder / "assets";
}

std::string CheckAssetsFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // With ec passed, a missing path gives a not_found status instead of an exception.
    const std::filesystem::file_status status = std::filesystem::status(folder, ec);
    if (!std::filesystem::exists(status)) return "no assets folder at " + folder.string() + " (give one with --assets DIR)";
    if (!std::filesystem::is_directory(status)) return "the assets path " + folder.string() + " is not a folder";
    // Construction resets ec, so the test below sees only this open's result.
    std::filesystem::directory_iterator list(folder, ec);  // reading it is what the game needs
    if (ec) return "the assets folder " + folder.string() + " cannot be read: " + ec.message();
    return {};
}
