/*
 * Each system is created, wired up while still held here, then moved into the world, which owns it
 * from there on. The pointer returned at the end is therefore borrowed.
 */
#include "engine/backend/EngineSystems.h"

#include "engine/audio/NullAudio.h"
#include "engine/backend/BulletPhysics.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/MixerAudio.h"
#include "engine/core/Log.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRaycast.h"

namespace eng {

SdlWindow* InstallEngineSystems(World& world, const EngineSystemsOptions& options) {
    world.AddSystem(std::make_unique<UiEventSystem>());

    std::unique_ptr<PhysicsBackend> physics = CreateBulletPhysics(world);
    // Set before the move below, which leaves physics empty. The callback keeps a reference to the
    // world.
    physics->pointerRouter().claimedByUi = [&world](glm::vec2 at) { return IsPointerOverUi(world, at); };
    world.AddSystem(std::move(physics));

    std::unique_ptr<SdlWindow> window;
    if (options.windowed) {
        std::string why;
        window = CreateWindowSystem(world, options.window, &why);
        if (!window) Log("no window (" + why + "): running headless");
    }
    if (window) {
        world.AddSystem(MakeAudioBackend());
    } else {
        world.AddSystem(std::make_unique<NullAudio>());
        return nullptr;
    }

    // The closure holds the list, so the pointer it returns outlives the call; each call rebuilds
    // that same list.
    window->renderer().SetUiSource([list = std::make_shared<UiDrawList>()](World& w) {
        BuildUiDrawList(w, *list);
        return static_cast<const UiDrawList*>(list.get());
    });
    // Taken before the move, which empties window.
    SdlWindow* shown = window.get();
    world.AddSystem(std::move(window));
    return shown;
}

}  // namespace eng
