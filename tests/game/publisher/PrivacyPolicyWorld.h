// PrivacyPolicyWorld: a world on a fake clock with fake publisher services and simulated
// adverts, for the privacy-policy notice. Times are UTC unless an offset is set.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "game/SavedKeys.h"
#include "game/publisher/PrivacyPolicyUpdateManager.h"
#include "game/publisher/CalendarDay.h"
#include "game/publisher/PublisherCore.h"

// A live record starting on `date`, with English and French texts.
inline std::string LiveRecord(const std::string& id = "2025-06", const std::string& date = "2025-06-01") {
    return R"({"Enable": true, "Id": ")" + id + R"(", "Date": ")" + date +
           R"(", "Url": "https://example.org/privacy",
               "Header": {"EN": "Policy changed", "FR": "Politique modifiée"},
               "Details": {"EN": "{APP_NAME} changed its policy.", "FR": "{APP_NAME} a changé."},
               "ViewPolicyButton": {"EN": "Read it", "FR": "La lire"}})";
}

inline eng::WallTime At(std::chrono::year_month_day day, std::chrono::minutes time = std::chrono::hours(12)) {
    return eng::WallTime(std::chrono::sys_days(day) + time);
}

struct PrivacyPolicyWorld {
    eng::FakeClock* clock;
    eng::World world;
    eng::Platform& platform;
    eng::FakePublisherServices& publisher;

    explicit PrivacyPolicyWorld(eng::WallTime now, std::unique_ptr<eng::Prefs> prefs = nullptr)
        : clock(new eng::FakeClock(now)),
          world(eng::WorldConfig{1, std::move(prefs), std::unique_ptr<eng::Clock>(clock)}),
          platform(eng::Platform::Of(world)),
          publisher(Publisher(platform)) {
        publisher.remoteSettings["privacyPolicy"] = LiveRecord();
        // A bare panel; content's tests register the one the game builds.
        world.resources.Register(std::string(PrivacyPolicyUpdateUI::kResourceName),
                                 [](eng::SceneObject& root) { root.AddComponent<PrivacyPolicyUpdateUI>(); });
    }
    ~PrivacyPolicyWorld() {
        PrivacyPolicyUpdateManager::OnPrivacyPolicyShown.RemoveAll(this);
        PrivacyPolicyUpdateManager::OnPrivacyPolicyDismissed.RemoveAll(this);
    }

    PrivacyPolicyUpdateManager& manager() { return *PrivacyPolicyUpdateManager::Instance(); }
    // Starts the manager and the services as the game does, and lets the adverts load.
    void Launch() {
        StartPublisherCore(world);
        platform.ads->Initialize();
        world.StepFrames(90);
    }
    bool Shown() { return manager().panel() != nullptr; }

private:
    static eng::FakePublisherServices& Publisher(eng::Platform& platform) {
        auto fake = std::make_unique<eng::FakePublisherServices>();
        eng::FakePublisherServices& made = *fake;
        platform.publisher = std::move(fake);
        return made;
    }
};
