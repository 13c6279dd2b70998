// AssetsFolder: where the game reads its authored data (assets/data, assets/lang). An installed
// or built game keeps it beside the executable, so the folder can be moved anywhere; --assets
// points elsewhere.
#pragma once

#include <filesystem>
#include <string>

// `chosen` when given, else "assets" inside `executableFolder`.
std::filesystem::path FindAssetsFolder(const std::string& chosen, const std::filesystem::path& executableFolder);
// Empty when `folder` is a folder the game can read, else the line naming the path and why not.
std::string CheckAssetsFolder(const std::filesystem::path& folder);
