// XPManager: experience levels and the tool cupboard. Every finished chore set earns a
// fraction of a level; a full level unlocks the new look of one chore's tool, which the
// player claims with a rewarded video on the level-up page or later in the cupboard, where
// each upgradable chore has a row to choose between its old and its new tool.
//
// The experience screen opens once per set and always hands back to the flow exactly once
// (XPScreenClosed, which the flow answers with GameManager::FinishChoreButton), by a button
// or by itself when nobody touches it.
// Experience is stored before any animation, so leaving at any moment keeps what was earned.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/CHORES_TASK.h"
#include "game/utility/MakeSingleton.h"

class XPCupboardItem;

class XPManager : public MakeSingleton<XPManager> {
public:
    static constexpr float kScreenSeconds = 15.0f;  // the screen closes itself when untouched
    static constexpr float kFillSeconds = 1.0f;     // the cover bar's move, and the pause before it
    static constexpr float kDeclineAfterNoRewardSeconds = 3.0f;
    static constexpr float kClaimedCloseSeconds = 2.0f;
    static constexpr float kCupboardScrollSeconds = 0.5f;
    static constexpr float kHomeBarSeconds = 0.5f;
    static constexpr const char* kBonusPlacement = "Add_More_XP_Watched";
    static constexpr const char* kClaimPlacement = "XP_Item_Claimed";
    static constexpr const char* kCupboardClaimPlacement = "XP_Item_Claimed_Cupboard";
    // Past the end of XPObjectsOrder, the next item is the first of these still locked; the
    // positions index XPObjectsOrder, which lists the same chores in the same order.
    static constexpr std::array kFallbackOrder{
        CHORES_TASK::STOVE_CLEANING, CHORES_TASK::IRONING,           CHORES_TASK::WINDOWS_CLEANING,
        CHORES_TASK::CARPET_CLEANING, CHORES_TASK::SHOE_POLISH,      CHORES_TASK::WASHROOM_CLEANING,
        CHORES_TASK::DISH_WASHING,    CHORES_TASK::FLOOR_CLEANING,   CHORES_TASK::SOFA_CAM,
        CHORES_TASK::RAKE_LEAVES,     CHORES_TASK::LAWN_MOVER,       CHORES_TASK::WATER_PLANTS};

    // Scene data, all indexed alike by the item index (0 = the item of level 1).
    std::vector<CHORES_TASK> XPObjectsOrder = std::vector<CHORES_TASK>(kFallbackOrder.begin(), kFallbackOrder.end());
    std::vector<eng::Sprite> ColoredXPItems;  // the new look of each item
    std::vector<eng::Sprite> OldItems;
    eng::Sprite AllUnlockedPicture;  // on the progress page once every item is unlocked
    std::vector<std::string> XPItemsNamesKeys{"item_stove",  "item_iron",  "item_window", "item_carpet",
                                              "item_shoes",  "item_washroom", "item_dishes", "item_floor",
                                              "item_sofa",   "item_rake",  "item_mower",  "item_watering_can"};
    std::vector<std::string> XPItemsChoreNamesKeys{"chore_stove", "chore_ironing",  "chore_windows", "chore_carpet",
                                                   "chore_shoes", "chore_washroom", "chore_dishes",  "chore_floor",
                                                   "chore_sofa",  "chore_leaves",   "chore_lawn",    "chore_plants"};
    std::vector<float> XPIncreaseValues{0.5f, 0.35f, 0.2f};  // a set's gain at level 1, 2, 3 and above
    std::string CupboardRowTemplate = "XPCupboardItem";     // resource name of a row (XPCupboardItem)

    std::vector<eng::Ref<XPCupboardItem>> CupboardItems;  // one row per item, built at start
    CHORES_TASK ClaimableItem = CHORES_TASK::NONE;        // the item on the level-up page
    std::string ClaimableItemString;                      // and its name, in the player's language
    float XPtoAdd = 0.2f;                                 // what this set added; the bonus doubles it
    bool IsAdWatched = false;                             // a rewarded video was watched on this screen
    bool IsOpeningXP = false;                             // the screen is open
    bool IsInteractedOnce = false;                        // a button of the screen was pressed
    using Tap2XMore = eng::Event<>;
    Tap2XMore TappedOn2XMore;  // the bonus experience was granted
    eng::Event<> NewItemShown;        // the level-up page opened (the flow plays confetti)
    eng::Event<bool> XPScreenClosed;  // once per opening, with IsAdWatched

    // The experience screen: the progress page and the level-up page.
    eng::Ref<eng::SceneObject> g_XPScreen;
    eng::Ref<eng::SceneObject> g_XPScreen1;
    eng::Ref<eng::Image> i_coloredXPIcon1;
    eng::Ref<eng::Image> i_XPProgressBar1;  // grey cover over the picture, filled from the right
    eng::Ref<eng::Text> i_XPProgressText1;
    eng::Ref<eng::Text> i_MoreXPPercentage;
    eng::Ref<eng::SceneObject> g_AddMoreBtn;
    eng::Ref<eng::SceneObject> g_NoThanks1;
    eng::Ref<eng::SceneObject> g_XPScreenFinish;
    eng::Ref<eng::Text> t_XPScreenTitle;
    eng::Ref<eng::Image> i_coloredXPIcon;
    eng::Ref<eng::SceneObject> g_ClaimBtn;
    eng::Ref<eng::SceneObject> g_NoThanks;
    // The home screen's experience bar, and the cupboard.
    eng::Ref<eng::SceneObject> g_XPBar;
    eng::Ref<eng::Text> t_XPBarLevel;
    eng::Ref<eng::Image> i_XPBarFill;
    eng::Ref<eng::Image> i_XPBarItem;  // the item the current level leads to
    eng::Ref<eng::SceneObject> g_CupboardScreen;
    eng::Ref<eng::ScrollRect> sV_scrollViewCupboard;
    eng::Ref<eng::SceneObject> g_cupboardItemsParent;
    eng::Ref<eng::SceneObject> g_CupboardDot;

    void Awake() override;
    void Start() override;

    int CurrentXPLevel() const;  // 1 and up; a stored value below 1 reads as 1
    void CurrentXPLevel(int level) const;
    float CurrentXP() const;  // towards the next level: 1.0 is a whole level
    void CurrentXP(float xp) const;
    // The experience a set earns at the current level.
    float GainForLevel() const;
    // The item index the current level leads to, or -1 when every item is unlocked.
    int GetIndex() const;

    void OpenXPScreen(float addXP);
    void CloseXPScreen();
    void AddMoreXP();  // the bonus button: double this set's experience for a video
    void ClaimItem();  // the level-up page's claim button
    void OpenCupboard();
    void CloseCupboard();
    // Whether the chore of `task` uses its new tool (its cupboard row says so).
    bool IsSelectedItem(CHORES_TASK task) const;
    // Lights the red dot when an item waits to be claimed; returns that row's index (0 if none).
    int CheckForDot();
    // Hides the home bar once every item is unlocked; otherwise shows the level and progress.
    void SetHomeScreenBar(bool animate = false);

private:
    void ProgressPage(float addXP);
    void LevelUp();
    void SetCoverAndText(float xp) const;
    void FillCover(float from, float to, std::function<void()> done);
    void GrantBonus();
    void ItemClaimed();
    void CloseCheering();
    // Runs `step` after `seconds` if this opening of the screen is still the open one.
    void InThisOpening(float seconds, std::function<void()> step);
    bool IsStillOpen(uint64_t opening) const { return IsOpeningXP && opening == opening_; }
    // A rewarded video for this opening: the buttons wait while it plays; without a reward,
    // `retry` is pressable again at once and `decline` 3 s later.
    void AskForVideo(const char* placement, eng::Ref<eng::SceneObject> retry, eng::Ref<eng::SceneObject> decline,
                     void (XPManager::*onReward)());
    void BuildCupboard();

    uint64_t opening_ = 0;  // counts openings, so a delayed step of an old one stays out
    bool videoPending_ = false;
};
