// GameLoader and LoadingFirst: open the home scene as soon as their own scene starts. The
// loading scene carries a GameLoader; LoadingFirst does the same for the game's other way in.
// The load is kept so that a progress bar can follow it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/World.h"

class GameLoader : public eng::Component {
public:
    // Null until the component has started.
    const eng::SceneLoad* load() const { return load_.get(); }

    void Start() override;

private:
    std::shared_ptr<const eng::SceneLoad> load_;
};

class LoadingFirst : public GameLoader {};
