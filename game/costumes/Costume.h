// Costume: one outfit of the wardrobe, on its button. It knows the parts of the child it
// puts on (built hidden on the figure), its price in keys or that a rewarded video unlocks
// it, and whether it keeps the child's own hair showing. Owned and worn are stored per
// outfit ("IsCostumeUnlocked_" and "IsCostumeSelected_" + CostumeName); a default outfit is
// always owned.
// Pressing the button previews a locked outfit and asks the CostumeManager's pop-up whether to
// buy it, asks for the video of a video outfit, or wears an owned one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Costume : public eng::Component {
public:
    static constexpr const char* kVideoPlacement = "UNLOCK_COSTUME";
    static constexpr const char* kPriceTag = "CostBG";  // the child of the button showing the price

    bool IsBoyCostume = true;
    std::string CostumeName;     // keys its stored entries; the analytics value
    std::string CostumeNameKey;  // localisation key of its display name
    int Index = 0;               // its place in its list
    std::vector<eng::Ref<eng::SceneObject>> g_CostumeObjects;  // the parts it puts on the child
    bool IsWatchOne = false;     // unlocked by a video instead of keys
    bool IsDefault = false;      // the starting outfit, always owned
    int Cost = 0;                // in keys
    eng::Ref<eng::Text> t_Cost;
    eng::Ref<eng::SceneObject> g_Selected;  // the worn mark
    bool IsHairOn = false;                  // the child's own hair stays visible under it
    eng::Ref<eng::Button> myBtn;

    bool IsUnlocked() const;
    void IsUnlocked(bool owned) const;
    bool IsSelected() const;
    void IsSelected(bool worn) const;

    void Start() override;

    void UnlockSelectCostume();  // the button
    void PopupOkay();
    void PopupNo();
    void VideoWatched();
    void Unlock();
    void ShowCostume(bool on);  // shows or hides its parts

    // The price tag ("CostBG"), when the button has one.
    eng::SceneObject* PriceTag() const;

private:
    bool videoPending_ = false;  // a video was asked for and has not paid yet
};
