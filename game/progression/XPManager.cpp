/*
 * Turns XP gains into levels, offers each level's new tool and runs the XP screen, the tool
 * cupboard and the home bar. OpenXPScreen starts an opening and hands the gain to ProgressPage,
 * which animates it or, when it completes a level, goes on to LevelUp. Both video offers pass
 * through AskForVideo and return to GrantBonus or ItemClaimed. Delayed steps carry the number of
 * their opening, so one left from an earlier opening does not act on a later one. XP and level are
 * saved before their animations, and GetIndex ties the level to an item in the parallel lists.
 */
#include "game/progression/XPManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/progression/ToolUnlocks.h"
#include "game/progression/XPCupboardItem.h"
#include "game/sound/SoundManager.h"
#include "game/story/DialougeSys.h"
#include "game/utility/EProz.h"
#include "game/utility/SaturatingAdd.h"
#include "game/utility/Show.h"

namespace {

// Float sums of gains can land a hair under a whole level (a set of 0.2 on 0.79999995, where
// earlier sets left 0.8, makes 0.99999994); that still makes the level.
constexpr float kLevelTolerance = 1e-4f;

bool LevelReached(float xp) { return xp >= 1.0f - kLevelTolerance; }

// "45%": whole percent, rounded down, without the float noise that would show 0.1 as 9%.
std::string Percent(float xp) {
    return std::to_string(static_cast<int>(std::floor(xp * 100.0f + 1e-3f))) + "%";
}

std::string Localised(const std::string& key) { return LocalizationManager::Instance()->GetText(key); }

void SetPressable(const eng::Ref<eng::SceneObject>& object, bool on) {
    if (eng::SceneObject* o = object.Get())
        if (auto* button = o->GetComponent<eng::Button>()) button->interactable = on;
}

void SetLabel(const eng::Ref<eng::SceneObject>& button, const std::string& text) {
    if (eng::SceneObject* o = button.Get())
        if (auto* label = o->GetComponentInChildren<eng::Text>(true)) label->text = text;
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (eng::Text* t = label.Get()) t->text = text;
}

// Bounds-checked lookup: GetIndex's -1, or an index past a list shorter than the others, gives
// null and lets the caller fall back. The pointer leads into the list, so it must not be kept
// across a change to it.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

void ShowPicture(eng::Image* picture, const eng::Sprite* sprite) {
    if (!picture) return;
    const bool shown = sprite && sprite->texture;  // a missing picture is left out, not drawn as a box
    picture->sceneObject().SetActive(shown);
    if (shown) picture->sprite = *sprite;
}

}  // namespace

void XPManager::Awake() {
    SetHomeScreenBar(false);
}

void XPManager::Start() {
    // Comes before CheckForDot, which looks through the rows built here.
    BuildCupboard();
    CheckForDot();
}

// A stored level below 1 reads as 1, which keeps the level - 1 in GetIndex from going negative.
int XPManager::CurrentXPLevel() const { return std::max(1, SavedKeys::CurrentXPLevel.Get()); }
void XPManager::CurrentXPLevel(int level) const { SavedKeys::CurrentXPLevel.Set(level); }
float XPManager::CurrentXP() const { return SavedKeys::CurrentXP.Get(); }
void XPManager::CurrentXP(float xp) const { SavedKeys::CurrentXP.Set(xp); }

float XPManager::GainForLevel() const {
    const int level = CurrentXPLevel();
    // Level 1 uses the first gain, level 2 the second and each later level the third; a missing
    // entry gives no XP.
    const float* gain = At(XPIncreaseValues, level <= 1 ? 0 : level == 2 ? 1 : 2);
    return gain ? *gain : 0.0f;
}

// The item now being worked for. While the level is within the list it is level - 1, so level 1
// works for item 0. After that it is the first fallback position whose tool is still locked, and
// -1 means there is nothing left to win, which callers must check before indexing.
int XPManager::GetIndex() const {
    const int level = CurrentXPLevel();
    if (static_cast<size_t>(level) <= XPObjectsOrder.size()) return level - 1;
    for (size_t i = 0; i < kFallbackOrder.size() && i < XPObjectsOrder.size(); ++i)
        if (!IsToolUnlocked(kFallbackOrder[i])) return static_cast<int>(i);
    return -1;
}

// Runs a step later only if the same opening is still on screen. The step may capture a plain
// `this`, because the manager is checked through the Ref before the step is called.
void XPManager::InThisOpening(float seconds, std::function<void()> step) {
    const eng::Ref<XPManager> self(this);
    const uint64_t opening = opening_;
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(seconds, [self, opening, step = std::move(step)] {
        if (self && self->IsStillOpen(opening)) step();
    });
}

void XPManager::OpenXPScreen(float addXP) {
    // Stays set until CloseXPScreen, so a gain passed in while the screen is open is ignored and
    // not saved here.
    if (IsOpeningXP) return;
    IsOpeningXP = true;
    IsInteractedOnce = false;
    IsAdWatched = false;
    videoPending_ = false;
    // Raised before the first delayed step below, which captures the number.
    ++opening_;
    // Closes a screen the player leaves alone; asking for a video sets IsInteractedOnce and so
    // cancels this.
    InThisOpening(kScreenSeconds, [this] {
        if (!IsInteractedOnce) CloseXPScreen();
    });
    Show(g_XPScreen1, false);
    Show(g_XPScreenFinish, false);
    Show(g_XPScreen, true);
    ProgressPage(addXP);
}

void XPManager::SetCoverAndText(float xp) const {
    // The cover hides what is still missing: at 0.45 XP it fills 0.55 of the picture.
    if (eng::Image* cover = i_XPProgressBar1.Get()) cover->fillAmount = 1.0f - xp;
    SetText(i_XPProgressText1, Percent(xp));
}

// The progress page. With every item unlocked there is nothing to win: the page shows the
// full cupboard's picture uncovered and the progress, no bonus to buy, and its button closes it.
void XPManager::ProgressPage(float addXP) {
    const float before = CurrentXP();
    if (LevelReached(before + addXP)) {
        // Stored with the full level still in it, since LevelUp reads the value back and takes the
        // 1 off itself.
        CurrentXP(before + addXP);
        LevelUp();
        return;
    }
    const int index = GetIndex();
    // Kept for GrantBonus, which needs the size of this gain after the video.
    XPtoAdd = addXP;
    const eng::Sprite* picture = index >= 0 ? At(ColoredXPItems, index) : &AllUnlockedPicture;
    ShowPicture(i_coloredXPIcon1.Get(), picture);
    if (eng::Image* cover = i_XPProgressBar1.Get()) {
        cover->sceneObject().SetActive(index >= 0);
        if (picture) cover->sprite = *picture;
    }
    SetCoverAndText(before);
    std::string more = "+";  // appended, not "+" + text: GCC 12 at -O3 warns falsely on that
    // The bonus is twice the gain, on top of it: a gain of 0.2 offers "+40%" and brings 0.6 in
    // all. GrantBonus must use the same factor.
    more += Percent(2.0f * addXP);
    SetText(i_MoreXPPercentage, more);
    // Saved before the fill starts, so closing the screen early does not lose the gain; the
    // animation works from `before`.
    CurrentXP(before + addXP);
    Show(g_AddMoreBtn, index >= 0);
    Show(g_XPScreen1, true);
    // An earlier opening may have left both buttons locked after its video.
    SetPressable(g_AddMoreBtn, true);
    SetPressable(g_NoThanks1, true);
    SetLabel(g_NoThanks1, Localised(index >= 0 ? "no_thanks" : "close"));
    InThisOpening(kFillSeconds, [this, before, after = before + addXP] {
        SoundManager::Instance()->PlaySFX(SFXSounds::xp);
        FillCover(before, after, [this] {
            // Not while a video is asked for, nor once the bonus was granted.
            if (videoPending_ || IsAdWatched) return;
            SetPressable(g_AddMoreBtn, true);
            SetPressable(g_NoThanks1, true);
        });
    });
}

void XPManager::FillCover(float from, float to, std::function<void()> done) {
    eng::Tweens& tweens = world().tweens;
    eng::SceneObject* cover = i_XPProgressBar1 ? &i_XPProgressBar1->sceneObject() : nullptr;
    if (cover) tweens.KillTarget(cover->Id());  // the bonus overrides a fill still under way
    const eng::Ref<XPManager> self(this);
    // Runs even without a cover picture, so the percentage still moves and `done` is still
    // attached.
    eng::TweenHandle tween = tweens.To(from, to, kFillSeconds, [self](float xp) {
        if (self) self->SetCoverAndText(xp);
    });
    if (cover) tween.SetTarget(cover->Id());
    if (done) tween.OnComplete(std::move(done));
}

// The shared path of both video offers. It locks the offer's two buttons, asks for the video and
// calls onReward if the reward arrives in the same opening; without a reward it gives the buttons
// back.
void XPManager::AskForVideo(const char* placement, eng::Ref<eng::SceneObject> retry, eng::Ref<eng::SceneObject> decline,
                            void (XPManager::*onReward)()) {
    if (!IsOpeningXP || videoPending_) return;
    // Set before the ad, so the idle timeout cannot close the screen while the video plays.
    IsInteractedOnce = true;
    // Locked while the video is asked for, so the screen cannot close under a reward.
    SetPressable(retry, false);
    SetPressable(decline, false);
    videoPending_ = true;
    const eng::Ref<XPManager> self(this);
    const uint64_t opening = opening_;
    // Shared by the two callbacks, so the second can tell whether the first one ran.
    auto rewarded = std::make_shared<bool>(false);
    Ad_Manager::Instance()->ShowReward(
        [self, opening, rewarded, onReward] {
            *rewarded = true;
            if (self && self->IsStillOpen(opening)) (self.Get()->*onReward)();
        },
        placement,
        [self, opening, rewarded, retry, decline] {
            XPManager* xp = self.Get();
            if (!xp) return;
            xp->videoPending_ = false;
            // After a reward the buttons belong to onReward: GrantBonus keeps both locked, while
            // ItemClaimed turns the decline button into "close".
            if (*rewarded || !xp->IsStillOpen(opening)) return;
            SetPressable(retry, true);
            // No video played ("not available" said so): declining is free at once, so the
            // player's next tap on it is not lost.
            if (!Ad_Manager::Instance()->LastRewardedStarted()) {
                SetPressable(decline, true);
                return;
            }
            // Unless the player asked again meanwhile: that request holds the buttons now.
            xp->InThisOpening(kDeclineAfterNoRewardSeconds, [xp, decline] {
                if (!xp->videoPending_) SetPressable(decline, true);
            });
        });
}

void XPManager::AddMoreXP() { AskForVideo(kBonusPlacement, g_AddMoreBtn, g_NoThanks1, &XPManager::GrantBonus); }

void XPManager::GrantBonus() {
    SetPressable(g_AddMoreBtn, false);
    SetPressable(g_NoThanks1, false);
    IsAdWatched = true;
    const float shown = CurrentXP();
    // CurrentXP already holds the plain gain. Starting at 0.5 with a gain of 0.2 the page stored
    // 0.7; the bonus adds 0.4 for 1.1, the cover fills from 0.7 to 1, and LevelUp carries 0.1
    // over.
    CurrentXP(shown + 2.0f * XPtoAdd);
    SoundManager::Instance()->PlaySFX(SFXSounds::xp);
    FillCover(shown, std::min(CurrentXP(), 1.0f), nullptr);
    TappedOn2XMore.Raise();
    // Waits for the fill to finish before the page closes or gives way to the new item.
    InThisOpening(kFillSeconds, [this] {
        if (!LevelReached(CurrentXP())) {
            CloseCheering();
            return;
        }
        Show(g_XPScreen1, false);
        LevelUp();
    });
}

void XPManager::LevelUp() {
    const float xp = CurrentXP();
    if (!LevelReached(xp)) return;
    // XP beyond the level carries over, so 1.25 leaves 0.25. A level reached through the tolerance
    // would leave slightly less than 0, hence the lower bound.
    CurrentXP(std::max(0.0f, xp - 1.0f));
    // Taken before the level is raised: finishing level 3 wins item 2, and asking afterwards would
    // give the next level's item.
    const int index = GetIndex();
    if (index < 0) {
        Show(g_XPBar, false);
        // ProgressPage then looks at what is left; if that is still a whole level it comes back
        // here, one level at a time, until less than one remains.
        CurrentXPLevel(SaturatingAdd(CurrentXPLevel(), 1));
        // Nothing to claim: the progress page, item-less, is the way out.
        ProgressPage(0.0f);
        return;
    }
    // Remembered because the level moves on below; ItemClaimed unlocks this item without asking
    // GetIndex again.
    ClaimableItem = XPObjectsOrder[static_cast<size_t>(index)];
    const std::string* nameKey = At(XPItemsNamesKeys, index);
    ClaimableItemString = nameKey ? Localised(*nameKey) : std::string(ChoreTaskName(ClaimableItem));
    NewItemShown.Raise();
    Show(g_XPScreenFinish, true);
    // Saved before any video is offered, so a declined item can still be claimed in the cupboard.
    SavedKeys::IsClaimable(ClaimableItem).Set(true);
    SetPressable(g_ClaimBtn, true);
    SetPressable(g_NoThanks, true);
    SetLabel(g_NoThanks, Localised("no_thanks"));
    SetText(t_XPScreenTitle, LocalizationManager::Instance()->GetText("new_unlocked", ClaimableItemString));
    ShowPicture(i_coloredXPIcon.Get(), At(ColoredXPItems, index));
    CurrentXPLevel(SaturatingAdd(CurrentXPLevel(), 1));
    // Redrawn last, so the bar shows the new level, the XP carried over and the next item.
    SetHomeScreenBar(false);
}

void XPManager::ClaimItem() { AskForVideo(kClaimPlacement, g_ClaimBtn, g_NoThanks, &XPManager::ItemClaimed); }

// The claim unlocks the new tool; the chore keeps its old one until the player picks the
// new one in the cupboard.
void XPManager::ItemClaimed() {
    SetPressable(g_ClaimBtn, false);
    SetLabel(g_NoThanks, Localised("close"));
    SetPressable(g_NoThanks, true);
    IsAdWatched = true;
    UnlockTool(ClaimableItem);
    SetText(t_XPScreenTitle, LocalizationManager::Instance()->GetText("claimed", ClaimableItemString));
    // The screen closes by itself after the claim; the "close" button only lets the player leave
    // sooner.
    InThisOpening(kClaimedCloseSeconds, [this] { CloseCheering(); });
}

void XPManager::CloseCheering() {
    CloseXPScreen();
    SoundManager::Instance()->PlaySFX(SFXSounds::yay);
    if (eng::Animator* child = DialougeSys::Instance()->CharacterAnim.Get()) child->CrossFade("DECOR_ROOM", 0.1f);
}

// Once per opening: a second close (a button and the timeout, two taps) hands nothing back.
void XPManager::CloseXPScreen() {
    IsInteractedOnce = true;
    if (!IsOpeningXP) return;
    // Cleared before the event is raised, so a listener that opens the screen again is not turned
    // away.
    IsOpeningXP = false;
    Show(g_XPScreen, false);
    Show(g_XPScreen1, false);
    Show(g_XPScreenFinish, false);
    if (GetIndex() < 0) Show(g_XPBar, false);
    XPScreenClosed.Raise(IsAdWatched);
}

// Makes one row for each entry of XPObjectsOrder, using the same index in the title and picture
// lists. Rows are appended to CupboardItems, so a second call would double them.
void XPManager::BuildCupboard() {
    eng::SceneObject* parent = g_cupboardItemsParent.Get();
    for (size_t i = 0; i < XPObjectsOrder.size(); ++i) {
        eng::SceneObject* copy = world().resources.Instantiate(CupboardRowTemplate, parent ? &parent->transform() : nullptr);
        XPCupboardItem* row = copy ? copy->GetComponentInChildren<XPCupboardItem>(true) : nullptr;
        if (!row) {
            eng::Log("XPManager: no cupboard: the row template \"" + CupboardRowTemplate + "\" makes no XPCupboardItem");
            // The other rows would use the same template, so building stops at the first failure.
            return;
        }
        const glm::vec3 at = copy->transform().localPosition();
        // Sets depth and scale to plain values, whatever the template brought, and keeps the x and
        // y position.
        copy->transform().SetLocalPosition({at.x, at.y, 0.0f});
        copy->transform().SetLocalScale(glm::vec3(1.0f));
        const int index = static_cast<int>(i);
        const std::string* title = At(XPItemsChoreNamesKeys, index);
        const eng::Sprite* oldItem = At(OldItems, index);
        const eng::Sprite* newItem = At(ColoredXPItems, index);
        row->Initialize(XPObjectsOrder[i], title ? Localised(*title) : std::string(ChoreTaskName(XPObjectsOrder[i])),
                        oldItem ? *oldItem : eng::Sprite{}, newItem ? *newItem : eng::Sprite{}, index);
        CupboardItems.push_back(row);
    }
}

// Answers from the built rows, so a task without a row, or a call before Start, gives false.
bool XPManager::IsSelectedItem(CHORES_TASK task) const {
    for (const eng::Ref<XPCupboardItem>& row : CupboardItems)
        if (row && row->myTask == task) return row->IsNewItemSelected();
    return false;
}

// Shows the dot for the first row that can be claimed but is not unlocked, and returns its index.
// The result 0 means either row 0 or no row at all; OpenCupboard can treat both alike, as each
// leaves the list at the top.
int XPManager::CheckForDot() {
    for (const eng::Ref<XPCupboardItem>& row : CupboardItems)
        if (row && row->IsClaimable() && !row->IsNewItemUnlocked()) {
            Show(g_CupboardDot, true);
            return row->Index;
        }
    Show(g_CupboardDot, false);
    return 0;
}

void XPManager::OpenCupboard() {
    Show(g_CupboardScreen, true);
    // Refreshed before the dot is looked for, since SetUI can mark further rows as claimable.
    for (const eng::Ref<XPCupboardItem>& row : CupboardItems)
        if (row) row->SetUI();
    const int dot = CheckForDot();
    eng::ScrollRect* scroll = sV_scrollViewCupboard.Get();
    if (!scroll) return;
    // Laid out now, so the scroll position means the same from the first frame.
    if (eng::SceneObject* screen = g_CupboardScreen.Get()) eng::ApplyLayouts(*screen);
    // Ends any movement left from an earlier visit, which would otherwise work against the scroll
    // below.
    scroll->StopMovement();
    scroll->SetNormalizedPosition({0.0f, 1.0f});
    const float rows = static_cast<float>(std::max<size_t>(CupboardItems.size(), 1));
    // Position 1 is the top and 0 the bottom. With 10 rows and the dot on index 4 the target is 1
    // - 5/10 = 0.5; on the last row it is 0.
    const float target = dot != 0 ? 1.0f - static_cast<float>(dot + 1) / rows : 1.0f;
    eng::Tweens& tweens = world().tweens;
    tweens.KillTarget(scroll->sceneObject().Id());
    const eng::Ref<eng::ScrollRect> view(scroll);
    tweens.To(1.0f, target, kCupboardScrollSeconds, [view](float y) {
              if (view) view->SetNormalizedPosition({0.0f, y});
          })
        .SetEase(eng::Ease::OutQuad)
        .SetTarget(scroll->sceneObject().Id());
}

// The dot follows what was claimed in the cupboard.
void XPManager::CloseCupboard() {
    Show(g_CupboardScreen, false);
    CheckForDot();
}

// Shows the level, the item being worked for and the XP on the home screen, or hides the bar when
// no item is left. With `animate` the fill rolls from where it stands now.
void XPManager::SetHomeScreenBar(bool animate) {
    eng::SceneObject* bar = g_XPBar.Get();
    if (!bar) return;
    const int index = GetIndex();
    bar->SetActive(index >= 0);
    if (index < 0) return;
    SetText(t_XPBarLevel, LocalizationManager::Instance()->GetText("level_x", std::to_string(CurrentXPLevel())));
    if (eng::Image* item = i_XPBarItem.Get())
        if (const eng::Sprite* sprite = At(ColoredXPItems, index)) item->sprite = *sprite;
    eng::Image* fill = i_XPBarFill.Get();
    if (!fill) return;
    // Stored XP can be above 1 between a bonus and the level-up that follows it.
    const float to = std::clamp(CurrentXP(), 0.0f, 1.0f);
    eng::Tweens& tweens = world().tweens;
    // Needed for the direct path too, or a roll still under way would overwrite the value set
    // below.
    tweens.KillTarget(fill->sceneObject().Id());
    if (!animate) {
        fill->fillAmount = to;
        return;
    }
    const eng::Ref<eng::Image> shown(fill);
    tweens.To(fill->fillAmount, to, kHomeBarSeconds, [shown](float amount) {
              if (shown) shown->fillAmount = amount;
          })
        .SetEase(eng::Ease::OutQuad)
        .SetTarget(fill->sceneObject().Id());
}
