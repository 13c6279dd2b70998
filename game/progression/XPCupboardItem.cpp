/*
 * Draws one cupboard row from saved entries and changes them when the player claims or picks a
 * tool. Initialize ties the row to a chore and SetUI redraws it from the save; ClaimItem asks for
 * a video whose reward leads to ItemClaimed, and SelectItem switches between the old and new tool
 * once the new one is unlocked.
 */
#include "game/progression/XPCupboardItem.h"

#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/progression/ToolUnlocks.h"
#include "game/progression/XPManager.h"
#include "game/popups/PopupManager.h"
#include "game/utility/Show.h"

namespace {

constexpr glm::vec4 kFullColour{1, 1, 1, 1};
constexpr glm::vec4 kSilhouette{0, 0, 0, 1};

}  // namespace

bool XPCupboardItem::IsClaimable() const { return SavedKeys::IsClaimable(myTask).Get(); }
void XPCupboardItem::IsClaimable(bool value) const { SavedKeys::IsClaimable(myTask).Set(value); }
bool XPCupboardItem::IsNewItemSelected() const { return SavedKeys::IsNewItemSelected(myTask).Get(); }
void XPCupboardItem::IsNewItemSelected(bool value) const { SavedKeys::IsNewItemSelected(myTask).Set(value); }
bool XPCupboardItem::IsNewItemUnlocked() const { return IsToolUnlocked(myTask); }

// Must run before the row is used: the saved entries are looked up by myTask, which is NONE until
// then.
void XPCupboardItem::Initialize(CHORES_TASK task, std::string title, eng::Sprite oldItemSprite, eng::Sprite newItemSprite,
                                int index) {
    myTask = task;
    Index = index;
    if (eng::Text* t = t_ItemTitle.Get()) t->text = std::move(title);
    if (eng::Image* old = i_OldItem.Get()) old->sprite = std::move(oldItemSprite);
    if (eng::Image* fresh = i_NewItem.Get()) fresh->sprite = std::move(newItemSprite);
}

void XPCupboardItem::SetUI() {
    // At level 3 with an item for that level GetIndex gives 2, so rows 0 and 1 become claimable
    // here even if the player declined them earlier.
    if (Index < XPManager::Instance()->GetIndex()) IsClaimable(true);
    eng::Image* fresh = i_NewItem.Get();
    // Tested before the claimable state, because claiming does not clear IsClaimable and the
    // button would otherwise come back.
    if (IsNewItemUnlocked()) {
        if (fresh) fresh->color = kFullColour;
        Show(g_ClaimButton, false);
        MarkSelected(IsNewItemSelected());
        return;
    }
    const bool claimable = IsClaimable();
    Show(g_ClaimButton, claimable);
    if (fresh) fresh->color = claimable ? kFullColour : kSilhouette;
    MarkSelected(false);
}

void XPCupboardItem::MarkSelected(bool isNew) const {
    Show(g_SelectNew, isNew);
    Show(g_SelectOld, !isNew);
}

void XPCupboardItem::ClaimItem() {
    const eng::Ref<XPCupboardItem> self(this);
    Ad_Manager::Instance()->ShowReward(
        [self] {
            if (XPCupboardItem* row = self.Get()) row->ItemClaimed();
        },
        XPManager::kCupboardClaimPlacement, nullptr);
}

// Won in the cupboard, the new tool is put to use at once.
void XPCupboardItem::ItemClaimed() {
    UnlockTool(myTask);
    LocalizationManager& texts = *LocalizationManager::Instance();
    const std::vector<std::string>& names = XPManager::Instance()->XPItemsNamesKeys;
    // The chore's own name stands in when the names list has no entry for this row.
    const std::string name = Index >= 0 && static_cast<size_t>(Index) < names.size()
                                 ? texts.GetText(names[static_cast<size_t>(Index)])
                                 : std::string(ChoreTaskName(myTask));
    PopupManager::Instance()->ShowPopup(name, texts.GetText("new_unlocked", name));
    IsNewItemSelected(true);
    // Comes last, because it reads both the unlock and the selection saved above.
    SetUI();
}

void XPCupboardItem::SelectItem(bool IsNew) {
    // Taps on a locked row are ignored, so a tool that has not been won cannot be saved as the one
    // in use.
    if (!IsNewItemUnlocked()) return;
    MarkSelected(IsNew);
    IsNewItemSelected(IsNew);
}
