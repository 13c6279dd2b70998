// XPCupboardItem: one row of the tool cupboard: a chore's name, its old and new tool side
// by side with a mark on the one the chore uses, and a claim button while the new tool
// waits to be won. A row whose level has passed can always be claimed; a locked one shows
// the new tool as a black silhouette.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CHORES_TASK.h"

class XPCupboardItem : public eng::Component {
public:
    eng::Ref<eng::Text> t_ItemTitle;
    eng::Ref<eng::Image> i_OldItem;
    eng::Ref<eng::Image> i_NewItem;
    CHORES_TASK myTask = CHORES_TASK::NONE;
    eng::Ref<eng::SceneObject> g_ClaimButton;
    eng::Ref<eng::SceneObject> g_SelectOld;  // the marks on the two pictures
    eng::Ref<eng::SceneObject> g_SelectNew;
    int Index = 0;  // the item index, as in XPManager's lists

    // The stored "IsClaimable_" and "IsNewItemSelected_" entries of myTask.
    bool IsClaimable() const;
    void IsClaimable(bool value) const;
    bool IsNewItemSelected() const;
    void IsNewItemSelected(bool value) const;

    void Initialize(CHORES_TASK task, std::string title, eng::Sprite oldItemSprite, eng::Sprite newItemSprite, int index);
    void SetUI();
    bool IsNewItemUnlocked() const;
    void ClaimItem();             // the claim button: the new tool for a video, used at once
    void SelectItem(bool IsNew);  // a tap on a picture of an unlocked row

private:
    void ItemClaimed();
    void MarkSelected(bool isNew) const;
};
