// HygieneManager: the hygiene meter, 0..1, stored as "CurrentHygiene". The flow reads the
// meter and the hygiene-task flag; the meter has no screen or tasks of its own yet.
#pragma once

#include <algorithm>

#include "engine/core/Ref.h"
#include "game/SavedKeys.h"
#include "game/utility/MakeSingleton.h"

class HygieneManager : public MakeSingleton<HygieneManager> {
public:
    static constexpr float kPerSet = 0.35f;  // a finished set costs this; a hygiene task gives it back

    bool IsHygieneTaskActive = false;
    eng::Ref<eng::SceneObject> g_HygieneHand;  // the hint on the home panel's hygiene button

    float CurrentHygiene() const { return SavedKeys::CurrentHygiene.Get(); }
    void CurrentHygiene(float value) const { SavedKeys::CurrentHygiene.Set(std::clamp(value, 0.0f, 1.0f)); }

    // A hygiene task was finished; `before` is the meter before its gain. No result screen
    // shows yet, so this only ends the task.
    void CompleteTask(float /*before*/) { IsHygieneTaskActive = false; }
};
