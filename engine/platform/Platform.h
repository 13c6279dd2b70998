// Platform: every service the device offers the game, in one place per world:
//
//   eng::Platform::Get().haptics->Play(eng::HapticPattern::Success);
//   eng::Platform::Get().ads->ShowRewarded("double_coins", {...});
//
// A world that was given no platform gets one made of fakes the first time it is asked, which
// is what tests run on. The app installs the desktop services (see backend/SdlPlatform.h)
// before the first frame. As a world system, the platform lets the advertising SDK speak at the
// start of each frame, on the game thread.
#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherServices.h"
#include "engine/platform/QualityTier.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/UrlOpener.h"

namespace eng {

class Platform final : public WorldSystem {
public:
    // Every service a fake; the adverts are simulated with the default options.
    Platform();
    ~Platform() override;

    // The world's platform, made of fakes and added to it if it has none yet. Ask for it
    // first outside the world's system hooks: adding a system while they run is not allowed.
    static Platform& Of(World& world);
    // The running world's platform.
    static Platform& Get() { return Of(World::Current()); }

    void BeginFrame(World& world) override;

    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<ShareSheet> share;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<DeviceLanguage> language;
    QualityTier quality;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<PublisherServices> publisher;
};

}  // namespace eng
