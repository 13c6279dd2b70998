/*
 * Hands the platform's publisher and ads to the privacy manager before starting the publisher, so
 * the manager is set up when the start is reported.
 */
#include "game/publisher/PublisherCore.h"

#include "engine/platform/Platform.h"
#include "game/publisher/PrivacyPolicyUpdateManager.h"

void StartPublisherCore(eng::World& world) {
    eng::Platform& platform = eng::Platform::Of(world);
    PrivacyPolicyUpdateManager& privacy = *PrivacyPolicyUpdateManager::Instance();
    world.scene.DontDestroyOnLoad(privacy.sceneObject());
    privacy.Initialize(*platform.publisher, *platform.ads);
    platform.publisher->Start();
}
