// ChoreParentAbstract: the holder of one chore kind. It owns the one live copy of the kind's
// template: it makes a fresh copy to play, a fresh one again for a retry, and destroys it on
// unload, so no chore state outlives a play-through except what the chore stores itself.
// When it makes a copy it hands the chore what the chore needs to know: the kind played,
// whether its new tool is chosen, and the camera its tool follows.
// ChoreParent is the holder the scene places, one per kind.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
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
    // Given by whoever places the holder: where copies are made (none: the scene's root) and
    // the chore camera (none: the scene's main camera).
    eng::Ref<eng::SceneObject> tr_ChoreSetsParent;
    eng::Ref<eng::Camera> MainCamera;
    // Set by the flow before each start: the kind's new tool is the one chosen in the cupboard.
    bool IsNewToolSelected = false;

    // Destroys the loaded copy and loads a fresh one, started as a retry (ResetLevel).
    virtual void ResetChore();
    // Loads a copy under tr_ChoreSetsParent unless one is loaded, then calls `action`.
    // A missing template, or one without a chore, is logged and `action` is not called: the
    // flow must not start a chore that is not there.
    virtual void InitializeChore(std::function<void()> action);
    // Starts the loaded chore again after a failure: StartLoadedChore as a retry, with no
    // steps of the flow's own. The caller re-arms the failure watch and the loop sounds.
    void ResetLevel();
    // The start a first start and a retry share, in this order: IsFromReset = `retry`; the
    // chore's camera record; HUD progress 0 and no move-on button; the tool; the key hunt
    // cleared; the failure rule's values; `beforeStartGame`; StartGame; `afterStartGame`; the
    // HUD's reward labels; input on. Does nothing without a loaded chore.
    void StartLoadedChore(bool retry, const std::function<void()>& beforeStartGame = {},
                          const std::function<void()>& afterStartGame = {});
    // EndGame, input off and the copy destroyed: what unloading a chore means.
    void UnloadChore();

protected:
    ChoreParentAbstract() = default;
};

class ChoreParent final : public ChoreParentAbstract {};
