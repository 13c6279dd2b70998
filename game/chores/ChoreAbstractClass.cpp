/*
 * Implements what chores share: camera setup, the choice of layout, progress forwarding and the
 * choice of tool. The played layouts live only in the saved text of the current kind, so
 * PlayedTask must be set before ChooseLayout or either AlreadyPlayedIndex is used. ChooseLayout
 * also leaves its pick in FailManager, where a retry finds it.
 */
#include "game/chores/ChoreAbstractClass.h"

#include <algorithm>
#include <charconv>

#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/cameras/CameraSetter.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/fail/FailManager.h"

void ChoreAbstractClass::LoadAndSetCam() { CameraSetter::Instance()->Apply(MyCamAndLightProperties); }

std::vector<int> ChoreAbstractClass::AlreadyPlayedIndex() const {
    const std::string text = SavedKeys::AlreadyPlayedIndex(CurrentTask()).Get();
    std::vector<int> played;
    for (size_t start = 0; start <= text.size();) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        int value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + comma;
        // The whole piece must parse, so "2,,3x,1" reads as 2 and 1. An empty text gives one empty
        // piece and therefore an empty list.
        if (const auto [end, ec] = std::from_chars(first, last, value); first != last && ec == std::errc() && end == last)
            played.push_back(value);
        start = comma + 1;
    }
    return played;
}

void ChoreAbstractClass::AlreadyPlayedIndex(const std::vector<int>& played) const {
    std::string text;
    for (const int index : played) text += std::to_string(index) + ",";
    while (!text.empty() && text.back() == ',') text.pop_back();
    SavedKeys::AlreadyPlayedIndex(CurrentTask()).Set(text);
}

int ChoreAbstractClass::ChooseLayout(int layoutCount) {
    FailManager& fail = *FailManager::Instance();
    int layout = fail.LevelNumberToReset;
    // A retry skips the draw and leaves the played list alone, as its layout was recorded when
    // first picked.
    if (!ChoreParentAbstract::IsFromReset) {
        std::vector<int> played;
        do {
            // Clearing has to come before the draw, since with every layout in the list no draw
            // could end the loop. With three layouts, "2,0" lets only 1 through, while "2,0,1" is
            // emptied and all three are open again.
            if (AlreadyPlayedIndex().size() >= static_cast<size_t>(layoutCount)) AlreadyPlayedIndex({});
            layout = world().random.Range(0, layoutCount);
            played = AlreadyPlayedIndex();
        } while (std::find(played.begin(), played.end(), layout) != played.end());
        played.push_back(layout);
        AlreadyPlayedIndex(played);
    }
    fail.LevelNumberToReset = layout;
    return layout;
}

void ChoreAbstractClass::ForwardProgress(float progress) const {
    if (InputActive) ChoreHost::Instance()->SetProgress.Raise(progress);
}

eng::SceneObject* ChoreAbstractClass::ShowUpgradedOrDefaultItem(std::string_view choreClass) {
    const bool upgraded = IsUpgradeItemAvailable && SavedKeys::IsMyItemUpgraded(choreClass).Get() && IsNewToolSelected;
    eng::SceneObject* shown = upgraded ? myUpgradedItem.Get() : myDefaultItem.Get();
    eng::SceneObject* hidden = upgraded ? myDefaultItem.Get() : myUpgradedItem.Get();
    // Hiding comes before showing, and either item may be absent; if the chosen one is, the caller
    // gets null.
    if (hidden) hidden->SetActive(false);
    if (shown) shown->SetActive(true);
    return shown;
}
