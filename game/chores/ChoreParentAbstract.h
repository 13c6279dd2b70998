// ChoreParentAbstract: the holder of one chore kind. It owns the one live copy of the kind's
// template: it makes a fresh copy to play, a fresh one again for a retry, and destroys it on
// unload, so no chore state outlives a play-through except what the chore stores itself.
// ChoreParent is the holder the scene places, one per kind.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/CHORES_TASK.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/ChoreSettings.h"

class ChoreParentAbstract : public eng::Component {
public:
    std::string ResourceTemplateName;
    eng::Ref<eng::SceneObject> mySystem;  // the loaded copy, or none
    eng::Ref<ChoreAbstractClass> MyChore;  // its chore, or none
    // True while a chore is reloaded for a retry, until the flow's next normal start.
    static inline bool IsFromReset = false;
    CHORES_TASK CurrentTask = CHORES_TASK::NONE;
    // Set on every fresh copy when present (the chore rotation data gives them).
    std::optional<ChoreSettings> settings;

    // Destroys the loaded copy and loads a fresh one, started as a retry (ResetLevel).
    virtual void ResetChore();
    // Loads a copy under the flow's chore parent unless one is loaded, then calls `action`.
    // A missing template, or one without a chore, is logged and `action` is not called: the
    // flow must not start a chore that is not there.
    virtual void InitializeChore(std::function<void()> action);
    // Starts the loaded chore again after a failure: camera, HUD, tool, the failure rule's
    // values, StartGame, reward labels, input on. The caller re-arms the failure watch.
    void ResetLevel();
    // EndGame, input off and the copy destroyed: what unloading a chore means.
    void UnloadChore();

protected:
    ChoreParentAbstract() = default;
};

class ChoreParent final : public ChoreParentAbstract {};
