// SdlPlatform: the desktop platform services. SDL reaches the system where one is needed (the
// browser for links, the clipboard for sharing, the preferred locale); the rest are the
// engine's desktop services: simulated adverts, analytics and publisher files in the data folder.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"

namespace eng {

// What the app fills in from its command line.
struct DesktopPlatformOptions {
    std::filesystem::path dataFolder;              // the user's data folder
    std::filesystem::path assetsFolder = "assets";
    SimulatedAdsOptions ads;
    std::optional<int> qualityTier;                // 0..2; otherwise the hardware decides
};

// Replaces every service of the world's platform with the desktop one. Call it before the
// first frame; the adverts and publisher services still wait for the game to start them.
Platform& InstallDesktopPlatform(World& world, const DesktopPlatformOptions& options);

// The folder the running executable is in (what an installed game's assets sit beside);
// empty when the system cannot tell.
std::filesystem::path ExecutableFolder();

}  // namespace eng
