#include "game/analytics/StartAnalytics.h"

#include "engine/core/World.h"
#include "game/analytics/AdjustIntegration.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"
#include "game/analytics/TovikKitAnalytics.h"

void StartAnalytics(eng::World& world) {
    eng::Scene& scene = world.scene;
    scene.DontDestroyOnLoad(FacebookAnalyticsIntegration::Instance()->sceneObject());
    scene.DontDestroyOnLoad(AdjustIntegration::Instance()->sceneObject());
    eng::SceneObject& kit = scene.CreateObject("TovikKitAnalytics");
    kit.AddComponent<TovikKitAnalytics>();
    scene.DontDestroyOnLoad(kit);
    scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();  // keeps itself
}
