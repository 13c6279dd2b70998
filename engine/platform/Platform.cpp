// The per-world platform and its frame hook.
#include "engine/platform/Platform.h"

#include "engine/platform/SimulatedAds.h"

namespace eng {

Platform::Platform()
    : haptics(std::make_unique<FakeHaptics>()),
      share(std::make_unique<FakeShareSheet>()),
      urls(std::make_unique<FakeUrlOpener>()),
      language(std::make_unique<FakeDeviceLanguage>()),
      ads(std::make_unique<SimulatedAds>()),
      analytics(std::make_unique<FakeAnalytics>()),
      publisher(std::make_unique<FakePublisherServices>()) {}

Platform::~Platform() = default;

Platform& Platform::Of(World& world) {
    if (Platform* platform = world.GetSystem<Platform>()) return *platform;
    auto made = std::make_unique<Platform>();
    Platform& platform = *made;
    world.AddSystem(std::move(made));
    return platform;
}

// The real seconds of the frame that just ended (this one's are not measured yet): adverts
// play on while the game's time is stopped, as it usually is while one shows.
void Platform::BeginFrame(World& world) { ads->Update(world.time.unscaledDeltaTime); }

}  // namespace eng
