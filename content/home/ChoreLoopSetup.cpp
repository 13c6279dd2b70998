/*
 * Assembles the chore loop by building managers and screens in the order they depend on each
 * other, then joining them with pointers and callbacks. The story and the cameras first get the
 * scene's objects, then the screens are built, then the wallet and GameManager on one object, and
 * last come the links that need both sides. The callbacks hold eng::Ref handles or look an
 * instance up when they run, and capture no raw pointers. The home panel is optional, and the
 * missions are built only when there is one.
 */
#include "content/home/ChoreLoopSetup.h"

#include "content/costumes/WardrobeScreen.h"
#include "content/home/DebugScreenSetup.h"
#include "content/hud/FailScreens.h"
#include "content/gifts/GiftScreens.h"
#include "content/hud/GameplayHud.h"
#include "content/hygiene/HygieneScreens.h"
#include "content/keys/KeysScreen.h"
#include "content/missions/MissionsScreen.h"
#include "content/popups/PopupPanels.h"
#include "content/settings/SettingsScreen.h"
#include "content/xp/XPScreens.h"
#include "game/cameras/CameraSetter.h"
#include "game/chores/ChoreManager.h"
#include "game/debug/DebugBuild.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/economy/CoinsAndKeys.h"
#include "game/flow/GameManager.h"
#include "game/gifts/GiftRewardManager.h"
#include "game/keys/KeysManager.h"
#include "game/missions/MissionManager.h"
#include "game/home/HomePanel.h"
#include "game/home/HomeSceneRefs.h"
#include "game/room/RoomPurchaseManager.h"
#include "game/story/DialougeSys.h"
#include "game/ui/UIHandler.h"
#include "game/ui/UI_Dislouges.h"

namespace home {
namespace {

// A decoration bought: confetti, the success feel, the child's delight and a sparkle on it;
// the missions hear of it and read how much of the room is decorated.
void ConnectRoomShop(RoomPurchaseManager& shop, GameManager& gm, CoinsAndKeys& wallet, MissionManager* missions) {
    shop.wallet = &wallet;
    if (missions) {
        shop.SomethingPurchased.Add([to = eng::Ref<MissionManager>(missions)](const std::string& name) {
            if (MissionManager* m = to.Get()) m->feed.DecorationPurchased.Raise(name);
        });
        // The missions pull this value when they want it instead of being sent it; once the shop
        // is gone it reads as 0, an undecorated room.
        missions->feed.RoomFill = [from = eng::Ref<RoomPurchaseManager>(&shop)] { return from ? from->OwnedShare() : 0.0f; };
    }
    // The one test of the flow guards the whole celebration: without a live GameManager there is
    // no haptic and no animation either.
    shop.Celebrate.Add([flow = eng::Ref<GameManager>(&gm)](glm::vec3 at) {
        GameManager* live = flow.Get();
        if (!live) return;
        live->OnlyConfetti();
        HapticTouchManager::HapticSuccess();
        // The animator is read from the story at the moment of purchase, so a later change of
        // `CharacterAnim` is followed. The name must match a state of that animator; on figures
        // from BuildFigure it plays once and goes back to IDLE by itself.
        if (eng::Animator* child = DialougeSys::Instance()->CharacterAnim.Get()) child->CrossFade("DECOR_ROOM", 0.1f);
        live->GenerateShinesBrush(at, nullptr, 0.4f);
    });
}

}  // namespace

GameManager& SetUpChoreLoop(eng::World& world, const ChoreRotation& rotation) {
    eng::Scene& scene = world.scene;
    // HomeSceneRefs has to be in the scene before this call, since the result is dereferenced at
    // once and the steps below read from it.
    HomeSceneRefs& refs = *scene.FindObjectOfType<HomeSceneRefs>(true);

    DialougeSys& story = *DialougeSys::Instance();
    story.camP = refs.camP;
    story.charP = refs.charP;
    story.boyRoomView = refs.boyRoomView;
    story.roomShop = refs.roomShop;
    story.mom = refs.mom;
    story.MomAnim = refs.mom ? refs.mom->GetComponent<eng::Animator>() : nullptr;
    story.g_Boy = refs.g_Boy;
    story.g_Girl = refs.g_Girl;
    story.sun = refs.sun;
    story.MainCamera = refs.MainCamera;
    story.g_CharacterSelectScreen = refs.g_CharacterSelectScreen;
    story.t_CharacterSelectText = refs.t_CharacterSelectText;
    story.g_PointLight = refs.g_PointLight;
    if (refs.MainCamera) story.DefaultCameraColor = refs.MainCamera->backgroundColor;
    if (refs.hasViews) {
        story.thisviewProps = refs.thisviewProps;
        story.boyRoomProps = refs.boyRoomProps;
    } else {  // the camera as the scene placed it stands for both views
        story.getThisviewProps();
        story.getBoyviewProps();
    }
    // The boy counts only while he is active; in every other case the girl is taken, whether she
    // is active or not. If both are active the boy wins, and if neither can be used
    // `CharacterAnim` keeps its value.
    eng::SceneObject* child = refs.g_Boy && refs.g_Boy->activeSelf() ? refs.g_Boy.Get() : refs.g_Girl.Get();
    if (child) story.CharacterAnim = child->GetComponent<eng::Animator>();

    CameraSetter& cameras = *CameraSetter::Instance();
    cameras.targetCam = refs.MainCamera;
    cameras.dirLight = refs.sun.Get();

    ChoreManager::Instance()->ChoreOrder = rotation.ChoreOrder;
    ChoreManager::Instance()->Outing = rotation.Outing;
    ChoreManager::Instance()->charP = refs.childRig;

    UI_Settings& settings = BuildSettingsScreen(scene);  // before the hub, which sets it up when created
    UIHandler& ui = BuildGameplayHud(scene);
    ui._settings = &settings;
    if (UI_CollectionScreen* collection = ui.collection.Get()) collection->tr_CoinCounter = refs.tr_CoinCounter;
    GiftRewardManager& gifts = BuildGiftScreens(ui.sceneObject(), ui.mGameUI->sceneObject(), world.resources);
    KeysManager& keys = BuildKeysScreen(ui.sceneObject(), world.resources);
    // The gift and keys screens have just been added under the same parent, so the fade has to
    // move behind them in the child list. The last index is the count minus one, so 5 with six
    // children. A screen added to the hub after this step would come after the fade.
    if (UI_panelEffect* fade = ui.mPanel.Get())  // the flash stays over everything
        fade->transform().SetSiblingIndex(static_cast<int>(ui.transform().children().size()) - 1);
    BuildFailScreens(scene);
    XPManager& experience = xp::BuildXPScreens(world, refs.homePanel.Get());
    BuildPopups(scene);
    const hygiene::HygieneScreens meter = hygiene::BuildHygieneScreens(scene, refs.homePanel.Get());
    // Stays null without a home panel, and the feeds, the wardrobe link and the room shop below
    // then leave the missions out.
    MissionManager* missions = nullptr;
    if (HomePanel* panel = refs.homePanel.Get()) {
        // A panel that already carries the component keeps it, so the hub, the story and the
        // missions all share one instance.
        UI_Dislouges* dialogues = panel->GetComponent<UI_Dislouges>();
        if (!dialogues) dialogues = &panel->sceneObject().AddComponent<UI_Dislouges>();
        dialogues->HygieneBtn = meter.button;  // the story shows it with Ready
        ui.mDialogues = dialogues;
        story.mDialogues = dialogues;
        dialogues->onGoToRoom.Add([] { DialougeSys::Instance()->GoToRoom(); });
        dialogues->onGoToHome.Add([] { DialougeSys::Instance()->GoToHome(); });
        missions = &missions::BuildMissionsScreen(*panel, *dialogues, world.resources);
    }

    eng::SceneObject& gmObject = scene.CreateObject("GameManager");
    // The order of these two lines matters: the wallet has to be on the object before GameManager
    // is added.
    CoinsAndKeys& wallet = gmObject.AddComponent<CoinsAndKeys>();  // GameManager takes this one
    auto& gm = gmObject.AddComponent<GameManager>();
    gm.MainCamera = refs.MainCamera;
    gm.confetti = refs.confetti;
    gm.tr_ChoreSetsParent = refs.tr_ChoreSetsParent;
    gm.ChoreSystemParents = CreateChoreHolders(rotation, scene, &refs.tr_ChoreSetsParent->transform());
    gifts.wallet = &wallet;
    keys.wallet = &wallet;
    const eng::Ref<KeysManager> keysRef(&keys);
    const eng::Ref<GameManager> flow(&gm);
    // One handler serves both events below, so a finished hygiene task counts for the keys just as
    // a finished chore does.
    const auto choreEnded = [keysRef] {
        if (KeysManager* k = keysRef.Get()) k->ChoreEnded();
    };
    gm.CompletedAChore.Add(choreEnded);
    gm.CompletedAHygieneTask.Add(choreEnded);
    keys.ScreenShown.Add([flow] {
        if (GameManager* g = flow.Get()) g->OnlyConfetti();
    });
    // The feed takes its sources together, so this waits until GameManager, the gifts, the keys,
    // the hygiene meter and the experience have been built.
    if (missions)
        missions::FeedMissions(*missions, {gm, &gifts, &keys, meter.manager, &experience, ui.mGameUI ? &ui.mGameUI->sceneObject() : nullptr});
    for (const eng::Ref<ChoreParentAbstract>& holder : gm.ChoreSystemParents)
        if (holder) holder->MainCamera = refs.MainCamera;

    // This could not be done where the dialogues were made, because the wallet they and the
    // wardrobe need did not exist yet.
    if (UI_Dislouges* dialogues = story.mDialogues.Get()) {
        dialogues->wallet = &wallet;
        CostumeManager& wardrobe = costumes::BuildWardrobe(world, refs, *dialogues, wallet);
        if (missions) missions::FeedCostumes(*missions, wardrobe);
    }
    if (HomePanel* panel = refs.homePanel.Get()) {
        const eng::Ref<HomePanel> shown(panel);
        // The wallet hands over finished text and needs to know nothing of the panel. Panel and
        // label are tested on each call, so a missing label just shows nothing.
        wallet.SetCoinsText = [shown](const std::string& text) {
            if (shown && shown->Coins) shown->Coins->text = text;
        };
        wallet.SetKeysText = [shown](const std::string& text) {
            if (shown && shown->Keys) shown->Keys->text = text;
        };
        panel->onReady.Add([] {
            if (GameManager* live = GameManager::INSTANCE.Get()) live->GamePlayEnter();
        });
        panel->onSettings.Add([] {
            if (UIHandler* hub = UIHandler::_instance.Get()) hub->Setting();
        });
    }
    // Comes late because the shop needs GameManager, the wallet and the missions; a scene without
    // a shop skips it.
    if (RoomPurchaseManager* shop = scene.FindObjectOfType<RoomPurchaseManager>(true)) ConnectRoomShop(*shop, gm, wallet, missions);
    // Outside a template the discarded branch is still type-checked, but it does not odr-use what
    // it names, so with `kIsDebugBuild` false this call needs no definition of SetUpDebugScreen to
    // link.
    if constexpr (kIsDebugBuild) SetUpDebugScreen(world, gm, wallet, refs.homePanel.Get(), &ui.sceneObject());
    return gm;
}

}  // namespace home
