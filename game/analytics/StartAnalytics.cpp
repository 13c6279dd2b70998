/*
 * Builds the analytics objects once for a run and adds a world system that reactivates the social
 * SDK on resume.
 */
#include "game/analytics/StartAnalytics.h"

#include <memory>

#include "engine/core/World.h"
#include "game/analytics/AdjustIntegration.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"
#include "game/analytics/TovikKitAnalytics.h"

namespace {

// Back from the background, the social SDK hears that the app is active again.
class SocialSdkOnResume final : public eng::WorldSystem {
public:
    void OnPause(eng::World&, bool paused) override {
        if (!paused) FacebookAnalyticsIntegration::ActivateSocialSdk();
    }
};

}  // namespace

void StartAnalytics(eng::World& world) {
    world.AddSystem(std::make_unique<SocialSdkOnResume>());
    eng::Scene& scene = world.scene;
    scene.DontDestroyOnLoad(FacebookAnalyticsIntegration::Instance()->sceneObject());
    // The attribution object's Start can send retention events through
    // FacebookAnalyticsIntegration, which is therefore set up first.
    scene.DontDestroyOnLoad(AdjustIntegration::Instance()->sceneObject());
    eng::SceneObject& kit = scene.CreateObject("TovikKitAnalytics");
    kit.AddComponent<TovikKitAnalytics>();
    scene.DontDestroyOnLoad(kit);
    // The hub's own Start calls DontDestroyOnLoad, so it is not repeated here.
    scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();  // keeps itself
}
