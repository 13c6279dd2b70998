/*
 * Builds the missions button, the mission list and the templates for a row and a tick, then wires
 * the MissionManager to the rest of the game. BuildMissionsScreen creates the manager and stores
 * the pieces it drives in its fields; FeedMissions and FeedCostumes need that manager, so they
 * come after. Events are pushed into the manager's feed, while questions such as the current task
 * or the key count are functions the feed calls when it wants an answer. Handlers hold Refs and
 * check them, so either side may go first.
 */
#include "content/missions/MissionsScreen.h"

#include "content/common/DialogCard.h"
#include "content/hud/HudWidgets.h"
#include "content/missions/MissionList.h"
#include "content/xp/XPIcons.h"
#include "game/costumes/Costume.h"
#include "game/costumes/CostumeManager.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/flow/GameManager.h"
#include "game/gifts/GiftRewardManager.h"
#include "game/home/HomePanel.h"
#include "game/keys/KeysManager.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/missions/MissionManager.h"
#include "game/progression/HygieneManager.h"
#include "game/progression/XPManager.h"
#include "game/ui/UI_Dislouges.h"

namespace missions {
namespace {

using hud::Element;
using hud::Panel;
using hud::Tinted;
using hud::Words;

constexpr glm::vec4 kButtonBack{0.20f, 0.16f, 0.30f, 0.55f};
constexpr glm::vec4 kTitle{0.98f, 0.55f, 0.25f, 1};
constexpr glm::vec4 kRow{0.93f, 0.91f, 0.97f, 1};
constexpr glm::vec4 kInk{0.20f, 0.16f, 0.30f, 1};
constexpr glm::vec4 kBarBack{0.78f, 0.75f, 0.86f, 1};
constexpr glm::vec4 kBar{0.35f, 0.80f, 0.42f, 1};
constexpr glm::vec4 kClaim{1.0f, 0.62f, 0.18f, 1};
constexpr glm::vec4 kVideo{0.36f, 0.78f, 0.36f, 1};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1};
constexpr glm::vec4 kDotRed{0.93f, 0.2f, 0.25f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec2 kRowSize{860, 210};

// A mission's row: its title over a progress bar with the progress written on it, the
// reward at the right end (coins or keys with "+amount") and the claim button below it.
void BuildRow(eng::SceneObject& root) {
    root.AddComponent<eng::RectTransform>().sizeDelta = kRowSize;
    // Only the claim button is meant to take presses, so the row's backgrounds let them through.
    Panel(root, kRow).raycastTarget = false;
    eng::Text& title = Words(root, "Title", {-130, 50}, {560, 80}, 50, kInk);
    title.alignment = eng::UiAlign::Left;
    eng::SceneObject& back = Element("ProgressBack", root, {0.5f, 0.5f}, {-130, -45}, {560, 64});
    Panel(back, kBarBack).raycastTarget = false;
    // The fill is 12 units smaller than its back each way, which leaves a 6 unit rim, and it
    // starts empty.
    eng::SceneObject& bar = Element("Progress", root, {0.5f, 0.5f}, {-130, -45}, {548, 52});
    eng::Image& fill = Panel(bar, kBar);
    fill.type = eng::Image::Type::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.fillOrigin = eng::FillOrigin::Left;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    Words(root, "Percent", {-130, -45}, {520, 56}, 40, kInk);

    eng::SceneObject& gift = Element("Gift", root, {0.5f, 0.5f}, {290, 0}, {240, 120});
    // The coin and the key share one spot, so whoever fills the row has to leave just the one that
    // fits the reward showing.
    Tinted(gift, "GiftCoins", {-70, 0}, {90, 90}, eng::Sprites::Coin(), kWhite);
    Tinted(gift, "GiftKeys", {-70, 0}, {90, 90}, eng::Sprites::Key(), kGold);
    Words(gift, "RewardText", {45, 0}, {140, 80}, 48, kInk);

    eng::SceneObject& claim = Element("Claim", root, {0.5f, 0.5f}, {290, -60}, {220, 90});
    Panel(claim, kClaim);
    // The button gets no handler here, since a template belongs to no mission yet. It also starts
    // hidden.
    claim.AddComponent<eng::Button>();
    Words(claim, "Label", {0, 0}, {200, 76}, 44, kWhite, "claim");
    claim.SetActive(false);
}

void BuildTick(eng::SceneObject& root) {
    root.AddComponent<eng::RectTransform>().sizeDelta = {110, 110};
    auto& image = root.AddComponent<eng::Image>();
    image.sprite = eng::Sprites::Check();
    image.color = kBar;
    image.preserveAspect = true;
    // The tick flies across the screen and must not block presses on its way.
    image.raycastTarget = false;
}

// The missions button under the room button, with the red badge counting claimable missions.
eng::SceneObject& TopBarButton(eng::SceneObject& panel, MissionManager& manager) {
    // The group and the button inside it are separate switches: the group goes to the dialogues'
    // top bar, the button to the manager. Either can be hidden without undoing what the other has
    // set.
    eng::SceneObject& group = Element("MissionsTop", panel, {1, 1}, {-50, -625}, {170, 170});
    eng::SceneObject& button = Element("MissionsBtn", group, {0.5f, 0.5f}, {0, 0}, {170, 170});
    Panel(button, kButtonBack);
    hud::OnPress(button, manager, &MissionManager::OpenMissions);
    Tinted(button, "Icon", {0, 0}, {110, 110}, eng::Sprites::Check(), kWhite);
    eng::SceneObject& badge = Element("Notif", button, {1, 1}, {-10, -10}, {70, 70});
    eng::Image& dot = Panel(badge, kDotRed, eng::Sprites::Circle());
    // The circle is drawn whole; slicing is for panels whose corners must keep their shape when
    // stretched.
    dot.type = eng::Image::Type::Simple;
    dot.raycastTarget = false;
    manager.t_Notif = &Words(badge, "Count", {0, 0}, {56, 56}, 44, kWhite);
    badge.SetActive(false);
    manager.notificationObj = &badge;
    manager.g_MissionsHUDIcon = &button;
    return group;
}

void ListScreen(eng::SceneObject& panel, MissionManager& manager) {
    const DialogCard frame = BuildDialogCard(panel, "MissionsScreen", {960, 1360}, kTitle);
    Localize(*frame.title, "missions");
    hud::OnPress(*frame.close, manager, &MissionManager::CloseMissions);
    eng::SceneObject& card = *frame.card;

    // Room for three rows and the two gaps of 30 between them: 3 * 210 + 60 = 690.
    eng::SceneObject& rows = Element("Rows", card, {0.5f, 1}, {0, -260}, {kRowSize.x, 3 * kRowSize.y + 60});
    // With the pivot on the top edge, the -260 measures from the card's top to the top of the
    // rows, not to their middle.
    rows.GetComponent<eng::RectTransform>()->pivot = {0.5f, 1};
    auto& column = rows.AddComponent<eng::VerticalLayoutGroup>();
    column.spacing = 30;
    // A shorter list stays at the top instead of drifting to the middle.
    column.childAlignment = eng::UiAlign::Top;
    manager.missionObjsParent = &rows;

    eng::SceneObject& next = Element("NextMissionIn", card, {0.5f, 0}, {0, 300}, {860, 80});
    manager.t_NextMissionIn = &Words(next, "Words", {0, 0}, {860, 80}, 48, kInk);
    next.SetActive(false);
    manager.g_NextMissionIn = &next;

    eng::SceneObject& refresh = Element("RefreshMissions", card, {0.5f, 0}, {0, 150}, {620, 160});
    Panel(refresh, kVideo);
    hud::OnPress(refresh, manager, &MissionManager::ForceRefreshMissions);
    // Fetched after OnPress, because that call puts the Button on the object.
    manager.b_RefreshMissions = refresh.GetComponent<eng::Button>();
    manager.t_RefreshMissions = &Words(refresh, "Label", {-45, 0}, {440, 110}, 56, kWhite);
    Tinted(refresh, "Video", {240, 0}, {90, 90}, xp::VideoIcon(), kWhite);

    manager.g_MissionsScreen = frame.layer;
    // Hidden last, once every piece is in place and handed to the manager.
    frame.layer->SetActive(false);
}

}  // namespace

void RegisterMissionTemplates(eng::Resources& resources) {
    // Checked first because a screen built by hand may have registered the templates already.
    if (!resources.Has(kRowTemplate)) resources.Register(kRowTemplate, BuildRow);
    if (!resources.Has(kTickTemplate)) resources.Register(kTickTemplate, BuildTick);
}

MissionManager& BuildMissionsScreen(HomePanel& panel, UI_Dislouges& dialogues, eng::Resources& resources) {
    RegisterMissionTemplates(resources);
    // Its own object: the missions keep time while the home panel is hidden.
    auto& manager = panel.scene().CreateObject("MissionManager").AddComponent<MissionManager>();
    manager.Missions = MakeMissionList();
    // Rows and ticks are made by name, so these must match the names registered above.
    manager.rowTemplate = kRowTemplate;
    manager.tickTemplate = kTickTemplate;
    manager.g_HomePanel = &panel.sceneObject();
    dialogues.g_Missions = &TopBarButton(panel.sceneObject(), manager);
    ListScreen(panel.sceneObject(), manager);
    return manager;
}

// Call it once per manager and flow: the handlers are added to the signals' lists, so a second
// call would pass each event on twice.
void FeedMissions(MissionManager& missions, const MissionSignals& from) {
    const eng::Ref<MissionManager> to(&missions);
    MissionFeed& feed = missions.feed;
    // Each signal passes on for as long as the missions live.
    const auto forward = [to](auto member) {
        // `member` points to one of the feed's signals, and the generic arguments let this one
        // helper serve signals with different parameters. A CoinsAdded raised by the flow thus
        // arrives as the feed's own CoinsAdded with the same values; once the manager is gone, the
        // handler does nothing.
        return [to, member](auto... args) {
            if (MissionManager* m = to.Get()) (m->feed.*member).Raise(args...);
        };
    };
    GameManager& flow = from.flow;
    flow.CompletedAChore.Add(forward(&MissionFeed::CompletedAChore));
    flow.CompletedAChoreFull.Add(forward(&MissionFeed::CompletedAChoreFull));
    flow.SkippedAChore.Add(forward(&MissionFeed::SkippedAChore));
    flow.CompletedAHygieneTask.Add(forward(&MissionFeed::CompletedAHygieneTask));
    flow.StartedAChoreSet.Add(forward(&MissionFeed::StartedAChoreSet));
    flow.FinishedAChoreSet.Add(forward(&MissionFeed::FinishedAChoreSet));
    flow.CoinsAdded.Add(forward(&MissionFeed::CoinsAdded));
    // The sources from here on are optional, and a missing one just leaves its feed signal silent.
    if (from.gifts) from.gifts->ClaimedAGift.Add(forward(&MissionFeed::ClaimedAGift));
    if (from.keys) from.keys->ClaimedByVideo.Add(forward(&MissionFeed::KeysClaimedByVideo));
    if (from.hygiene) from.hygiene->ClaimedByVideo.Add(forward(&MissionFeed::HygieneClaimedByVideo));
    if (from.xp) from.xp->TappedOn2XMore.Add(forward(&MissionFeed::TappedOn2XMore));

    const eng::Ref<GameManager> game(&flow);
    // These answers are worked out at each call, not stored, so they are current. Without a flow
    // they fall back to no task and 0 keys.
    feed.CurrentTask = [game] { return game ? game->currTask : CHORES_TASK::NONE; };
    feed.Keys = [game] { return game ? game->Keys() : 0; };
    const eng::Ref<eng::SceneObject> hud(from.gameplayHud);
    // Counts as visible only if the HUD and all its parents are active; without a HUD the answer
    // is false.
    feed.IsGameplayHudVisible = [hud] { return hud && hud->activeInHierarchy(); };
    // The flow takes the wallet on its own object when it wakes, which is after this build
    // closes; put it there now so both share it.
    CoinsAndKeys* purse = flow.GetComponent<CoinsAndKeys>();
    // A purse already on the flow is used as it is, so no second one is added beside it.
    missions.wallet = purse ? purse : &flow.sceneObject().AddComponent<CoinsAndKeys>();
}

void FeedCostumes(MissionManager& missions, CostumeManager& wardrobe) {
    const eng::Ref<MissionManager> to(&missions);
    wardrobe.SomethingPurchased.Add([to](const std::string& name) {
        if (MissionManager* m = to.Get()) m->feed.CostumePurchased.Raise(name);
    });
    const eng::Ref<CostumeManager> from(&wardrobe);
    // The tally is counted afresh on every question. If the wardrobe is gone, the default tally
    // comes back.
    missions.feed.Costumes = [from] {
        CostumeTally tally;
        const CostumeManager* w = from.Get();
        if (!w) return tally;
        for (const auto* list : {&w->BoyCostumes, &w->GirlCostumes})
            for (const eng::Ref<Costume>& costume : *list) {
                const Costume* c = costume.Get();
                // Default costumes count on neither side: with one default and three others, two
                // of them unlocked, `all` is 3 and `unlocked` is 2.
                if (!c || c->IsDefault) continue;
                ++tally.all;
                if (!c->IsUnlocked()) continue;
                ++tally.unlocked;
                // A copy, so that lowering the case for the search leaves the costume's own name
                // alone.
                std::string name = c->CostumeName;
                // tolower is undefined for negative values other than EOF, hence the cast to
                // unsigned char first.
                for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                // Locked costumes have been skipped by now, so only an unlocked one can set this.
                if (name.find("plumber") != std::string::npos) tally.plumber = true;
            }
        return tally;
    };
}

}  // namespace missions
