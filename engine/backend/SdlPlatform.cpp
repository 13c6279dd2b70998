// The desktop platform services that need SDL, and the function that puts them all in place.
#include "engine/backend/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/LocalPublisherServices.h"

namespace eng {
namespace {

// SDL starts the system's opener directly (no shell sees the address), and the base class has
// already refused anything that is not a plain http or https address.
class SdlUrlOpener final : public UrlOpener {
protected:
    bool Open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log(std::string("could not open a web address: ") + SDL_GetError());
        return false;
    }
};

class SdlClipboard final : public Clipboard {
public:
    bool SetText(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) == 0) return true;
        Log(std::string("clipboard: ") + SDL_GetError());
        return false;
    }
};

// Read once: the game picks its texts at start and does not follow a change made meanwhile.
class SdlDeviceLanguage final : public DeviceLanguage {
public:
    SdlDeviceLanguage() {
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            for (const SDL_Locale* l = locales; l->language && tag_.empty(); ++l)
                tag_ = TagFromLocale(std::string(l->language) + (l->country ? std::string("-") + l->country : ""));
            SDL_free(locales);
        }
        if (tag_.empty()) tag_ = TagFromEnvironment();
        if (tag_.empty()) tag_ = "en";
    }
    std::string Tag() const override { return tag_; }

private:
    std::string tag_;
};

}  // namespace

Platform& InstallDesktopPlatform(World& world, const DesktopPlatformOptions& options) {
    Platform& platform = Platform::Of(world);
    platform.haptics = std::make_unique<DesktopHaptics>();
    platform.share = std::make_unique<ClipboardShareSheet>(std::make_unique<SdlClipboard>());
    platform.urls = std::make_unique<SdlUrlOpener>();
    platform.language = std::make_unique<SdlDeviceLanguage>();
    platform.quality.Set(options.qualityTier ? *options.qualityTier : QualityTier::ForThisDevice());
    platform.ads = std::make_unique<SimulatedAds>(options.ads);
    platform.analytics = std::make_unique<JsonLinesAnalytics>(options.dataFolder / "analytics.jsonl", world.clock());
    platform.publisher = std::make_unique<LocalPublisherServices>(
        PublisherFiles::In(options.dataFolder, options.assetsFolder), kBuildVersion, world.clock());
    return platform;
}

std::filesystem::path ExecutableFolder() {
    char* base = SDL_GetBasePath();  // needs no SDL_Init; ends with a separator
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace eng
