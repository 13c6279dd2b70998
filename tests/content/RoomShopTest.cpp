// The decorate screen on a small catalogue, in a room built as the home scene builds it:
// buying (paid once and placed once, whatever is tapped twice), refusing too few coins,
// switching the variants of a slot, previewing and declining a wall finish, the decorate
// button's rule, the walls' colour whatever starts first, and the store keeping a purchase
// whole when the game is killed right after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>

#include "TestWorld.h"
#include "content/home/Room.h"
#include "content/room/RoomShopView.h"
#include "engine/backend/EngineSystems.h"
#include "engine/core/PrefsFile.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/economy/CoinsAndKeys.h"
#include "game/effects/MoveAndDestroyParticle.h"
#include "game/popups/PopupManager.h"
#include "game/room/AnimateMeWorld.h"
#include "game/room/Purchasable.h"
#include "game/room/RoomPurchaseManager.h"
#include "game/room/UI_Upgrade.h"
#include "support/ShippedTexts.h"
#include "support/TempDir.h"

namespace {

// The lamps and the carpet on the first tab; the wallpapers on the second, whose buttons
// start only once that tab is opened.
const char* kCatalogue = R"({
    "DefaultWallColor": "#808080",
    "Slots": {"Lamp": {"At": [-1, 0, 1]}, "Carpet": {"At": [0, 0, 0]}, "Wallpaper": {"Surface": true}},
    "Categories": [
        {"Tab": "deco_tab_lights", "Items": [
            {"Name": "Lamp", "Index": 0, "Name_Key": "deco_lamp", "Cost": 150, "Model": "FloorLamp", "Colors": ["#FFFF00", "#000000"]},
            {"Name": "Lamp", "Index": 1, "Name_Key": "deco_lamp", "Cost": 500, "Model": "GlobeLamp", "Colors": ["#FFFFFF", "#000000"]},
            {"Name": "Carpet", "Index": 0, "Name_Key": "deco_carpet", "Cost": 50, "Model": "RectCarpet", "Colors": ["#0000FF", "#FFFFFF"]},
            {"Name": "Carpet", "Index": 1, "Name_Key": "deco_carpet", "IsWatchOne": true, "Model": "RoundCarpet", "Colors": ["#FF00FF", "#FFFFFF"]}
        ]},
        {"Tab": "deco_tab_walls", "Items": [
            {"Name": "Wallpaper", "Index": 0, "Name_Key": "deco_wallpaper", "Cost": 100, "Wall": "#FF0000", "OtherWalls": "#FF8080"},
            {"Name": "Wallpaper", "Index": 1, "Name_Key": "deco_wallpaper", "Cost": 200, "Wall": "#00FF00", "OtherWalls": "#80FF80"}
        ]}
    ]
})";

const glm::vec4 kGrey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};

struct Shop {
    eng::World& world;
    room::RoomShop shop{};
    home::RoomWalls walls{};
    eng::SceneObject* room = nullptr;
    CoinsAndKeys* wallet = nullptr;
    int purchased = 0;

    explicit Shop(eng::World& w, int coins) : world(w) {
        LoadShippedTexts();
        DecorationCatalogue catalogue;
        EXPECT_EQ(ParseDecorationCatalogue(kCatalogue, "deco.json", catalogue), "");
        room::RegisterRoomShopTemplates(world.resources);
        room = &world.scene.CreateObject("Room");
        walls = home::BuildRoom(room->transform());
        eng::SceneObject& screen = world.scene.CreateObject("Canvas");
        screen.AddComponent<eng::Canvas>();
        screen.AddComponent<eng::RectTransform>().StretchToParent();
        shop = room::BuildRoomShop(room->transform(), walls, catalogue, screen);
        wallet = &world.scene.CreateObject("Wallet").AddComponent<CoinsAndKeys>();
        wallet->Coins(coins);
        shop.manager->wallet = wallet;
        shop.manager->SomethingPurchased.Add([this](const std::string&) { ++purchased; });
        shop.layer->SetActive(true);
        world.StepFrames(2);
    }
    RoomPurchaseManager& manager() const { return *shop.manager; }
    Purchasable& Variant(const std::string& name, int index) const {
        for (Purchasable* p : manager().SlotOf(name))
            if (p->Index == index) return *p;
        ADD_FAILURE() << "no " << name << index;
        return *manager().SlotOf("Lamp").front();
    }
    bool Shown(const std::string& name, int index) const {
        const eng::SceneObject* piece = Variant(name, index).roomObject.Get();
        return piece && piece->activeInHierarchy();
    }
    eng::Material* BackWall() const { return walls.backWall->materials.front().get(); }
    void Tap(const eng::SceneObject& o) {
        std::array<glm::vec2, 4> corners{};
        o.GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
        const glm::vec2 at = (corners[0] + corners[2]) * 0.5f;
        world.input.InjectPointerDown(at);
        world.StepFrames(1);
        world.input.InjectPointerUp(at);
        world.StepFrames(1);
    }
};

struct RoomShopTest : ::testing::Test {
    TestWorld t;
    void SetUp() override { eng::InstallEngineSystems(t.world, {false, {}}); }
};

}  // namespace

// Pressing a variant previews it and asks; a second press while it asks, a second OK and a
// late second answer pay nothing more. The piece stays, stored as owned and selected, and a
// press on it now costs nothing.
TEST_F(RoomShopTest, APurchaseIsPaidOnceAndPlacedOnceWhateverIsTappedTwice) {
    Shop s(t.world, 1000);
    RoomPurchaseManager& m = s.manager();
    m.OpenUpgrades();
    Purchasable& lamp = s.Variant("Lamp", 0);
    EXPECT_FALSE(s.Shown("Lamp", 0));
    s.Tap(lamp.myBtn->sceneObject());
    ASSERT_TRUE(m.IsPopupOpen());
    EXPECT_TRUE(s.Shown("Lamp", 0)) << "previewed while it asks";
    EXPECT_EQ(m.t_PopupText->text, "Buy Lamp?");
    EXPECT_EQ(s.wallet->Coins(), 1000);
    s.Tap(lamp.myBtn->sceneObject());  // the second tap of a double tap lands on the question's layer
    lamp.BuyItem();                    // and even a press that got through asks nothing more

    s.Tap(m.okBtn->sceneObject());
    s.Tap(m.okBtn->sceneObject());
    m.PopupOk();
    lamp.BuyOkay();  // an answer that comes twice
    EXPECT_EQ(s.wallet->Coins(), 850);
    EXPECT_EQ(s.purchased, 1);
    EXPECT_TRUE(SavedKeys::IsUnlocked("Lamp", 0).Get());
    EXPECT_TRUE(SavedKeys::IsSelected("Lamp", 0).Get());
    EXPECT_FALSE(m.IsPopupOpen());
    t.Seconds(1.0f);
    EXPECT_TRUE(s.Shown("Lamp", 0));
    EXPECT_EQ(s.Variant("Lamp", 0).roomObject->transform().localScale(), glm::vec3(1.0f)) << "grown into place";
    EXPECT_FALSE(lamp.g_CostBG->activeSelf()) << "no price on what is owned";
    EXPECT_FLOAT_EQ(m.i_ProgressBar->fillAmount, 1.0f / 6.0f);
    EXPECT_EQ(m.t_PercentageText->text, "16%");

    const auto& events = static_cast<eng::FakeAnalytics&>(*eng::Platform::Get().analytics).events;
    int done = 0;
    for (const auto& e : events)
        if (e.name == "ROOM_UPGRADE_DONE") {
            ++done;
            EXPECT_EQ(std::get<std::string>(e.params.at("item")), "Lamp1") << "variants count from 1";
        }
    EXPECT_EQ(done, 1);

    s.Tap(lamp.myBtn->sceneObject());
    EXPECT_FALSE(m.IsPopupOpen());
    EXPECT_EQ(s.wallet->Coins(), 850);
}

// Too few coins: a floating "not enough" label that removes itself, the not-enough-coins
// pop-up 2 s later, and nothing previewed or paid.
TEST_F(RoomShopTest, TooFewCoinsNeverReachAPurchase) {
    Shop s(t.world, 499);
    s.manager().OpenUpgrades();
    Purchasable& lamp = s.Variant("Lamp", 1);
    EXPECT_EQ(lamp.t_Cost->color, RoomPurchaseManager::kPriceTooHigh);
    s.Tap(lamp.myBtn->sceneObject());
    EXPECT_FALSE(s.manager().IsPopupOpen());
    EXPECT_FALSE(s.Shown("Lamp", 1));
    ASSERT_EQ(t.scene().FindObjectsOfType<MoveAndDestroyParticle>().size(), 1u);
    EXPECT_EQ(t.scene().FindObjectOfType<MoveAndDestroyParticle>()->sceneObject().GetComponentInChildren<eng::Text>()->text, "Not enough COINS");
    t.Seconds(1.5f);
    EXPECT_FALSE(PopupManager::Instance()->IsCoinsPopupOpen());
    EXPECT_TRUE(t.scene().FindObjectsOfType<MoveAndDestroyParticle>().empty()) << "the label is gone";
    t.Seconds(0.6f);
    EXPECT_TRUE(PopupManager::Instance()->IsCoinsPopupOpen());
    EXPECT_EQ(s.wallet->Coins(), 499);
    EXPECT_FALSE(SavedKeys::IsUnlocked("Lamp", 1).Get());
}

// The carpet's question sits in the middle of the screen; the others' low, under the piece.
TEST_F(RoomShopTest, TheCarpetIsAskedAboutInTheMiddleAndOtherPiecesLow) {
    Shop s(t.world, 1000);
    const std::pair<const char*, glm::vec2> cases[] = {{"Carpet", RoomPurchaseManager::kPopupCentre},
                                                       {"Lamp", RoomPurchaseManager::kPopupLow}};
    for (const auto& [slot, at] : cases) {
        s.Variant(slot, 0).BuyItem();
        EXPECT_EQ(s.manager().rt_popUpBG->anchoredPosition, at) << slot;
        s.manager().PopupNo();
        EXPECT_FALSE(s.Shown(slot, 0)) << slot << ": declined, the preview goes";
    }
    EXPECT_EQ(s.wallet->Coins(), 1000);
}

// Buying the second lamp hides the first; choosing the first again costs nothing and hides the second.
TEST_F(RoomShopTest, VariantsOfASlotExcludeEachOtherAndAnOwnedOneIsChosenFree) {
    Shop s(t.world, 1000);
    for (int index : {0, 1}) {
        s.Variant("Lamp", index).BuyItem();
        s.manager().PopupOk();
    }
    EXPECT_EQ(s.wallet->Coins(), 350);
    EXPECT_FALSE(s.Shown("Lamp", 0));
    EXPECT_TRUE(s.Shown("Lamp", 1));
    s.Variant("Lamp", 0).BuyItem();
    EXPECT_FALSE(s.manager().IsPopupOpen());
    EXPECT_EQ(s.wallet->Coins(), 350);
    EXPECT_TRUE(s.Shown("Lamp", 0));
    EXPECT_FALSE(s.Shown("Lamp", 1));
    EXPECT_TRUE(SavedKeys::IsSelected("Lamp", 0).Get());
    EXPECT_FALSE(SavedKeys::IsSelected("Lamp", 1).Get());
}

// A wall finish previewed and declined leaves the walls exactly as they were: the room's own
// wall, or the owned finish of the slot.
TEST_F(RoomShopTest, DecliningAWallFinishRestoresTheWallsAsTheyWere) {
    for (const bool ownFirst : {false, true}) {
        SCOPED_TRACE(ownFirst ? "an owned finish on the wall" : "the room's own wall");
        TestWorld fresh;
        eng::InstallEngineSystems(fresh.world, {false, {}});
        Shop s(fresh.world, 1000);
        s.manager().SelectCategory(1);
        fresh.Frame(2);
        if (ownFirst) {
            s.Variant("Wallpaper", 0).BuyItem();
            s.manager().PopupOk();
        }
        const eng::MaterialPtr before = s.walls.backWall->materials.front();
        const glm::vec4 othersBefore = s.walls.otherWalls->color;
        EXPECT_EQ(othersBefore, ownFirst ? glm::vec4(1, 128 / 255.0f, 128 / 255.0f, 1) : kGrey);

        s.Variant("Wallpaper", 1).BuyItem();
        EXPECT_EQ(s.BackWall()->color, glm::vec4(0, 1, 0, 1)) << "previewed on the wall";
        EXPECT_EQ(s.walls.otherWalls->color, glm::vec4(128 / 255.0f, 1, 128 / 255.0f, 1));
        s.manager().PopupNo();
        EXPECT_EQ(s.walls.backWall->materials.front(), before);
        EXPECT_EQ(s.walls.otherWalls->color, othersBefore);
    }
}

// The walls take the owned finish once everything has started, whichever starts first: the
// manager before the buttons (whose tab opens later, so they start later still), or the
// buttons before the manager.
TEST(RoomShopStart, TheWallColourIsAppliedAfterTheDecorationsWhateverStartsFirst) {
    const glm::vec4 finish{0, 1, 0, 1}, others{128 / 255.0f, 1, 128 / 255.0f, 1};
    for (const bool managerFirst : {true, false}) {
        SCOPED_TRACE(managerFirst ? "the manager first" : "the buttons first");
        TestWorld t;
        eng::InstallEngineSystems(t.world, {false, {}});
        SavedKeys::IsUnlocked("Wallpaper", 1).Set(true);
        SavedKeys::IsSelected("Wallpaper", 1).Set(true);
        if (managerFirst) {
            Shop s(t.world, 0);
            EXPECT_EQ(s.BackWall()->color, finish);
            EXPECT_EQ(s.walls.otherWalls->color, others);
            s.manager().SelectCategory(1);  // the wallpaper buttons start now
            t.Frame(2);
            EXPECT_EQ(s.BackWall()->color, finish);
            EXPECT_EQ(s.walls.otherWalls->color, others);
            continue;
        }
        eng::SceneObject& wall = t.Make("Wall");
        auto& renderer = wall.AddComponent<eng::MeshRenderer>(nullptr, eng::Material::Make({1, 1, 1, 1}));
        const eng::MaterialPtr otherWalls = eng::Material::Make({1, 1, 1, 1});
        eng::SceneObject& panel = t.Make("Panel");
        for (int index : {0, 1}) {
            auto& p = t.Make("Variant", &panel.transform()).AddComponent<Purchasable>();
            p.Name = "Wallpaper";
            p.Index = index;
            p.Cost = 100;
            p.IsMaterialPurchase = true;
            p.wallRenderer = &renderer;
            p.UpgradableMaterial = eng::Material::Make(index == 1 ? finish : glm::vec4(1, 0, 0, 1));
            p.UpgradableColor = index == 1 ? others : glm::vec4(1, 0.5f, 0.5f, 1);
        }
        t.Frame(1);  // the buttons have started
        auto& manager = t.Make("Shop").AddComponent<RoomPurchaseManager>();
        manager.CategoryOptions = {&panel};
        manager.OtherWallMat = otherWalls;
        manager.DefaultWallColor = kGrey;
        t.Frame(2);
        EXPECT_EQ(renderer.materials.front()->color, finish);
        EXPECT_EQ(otherWalls->color, others);
        EXPECT_EQ(t.scene().FindObjectsOfType<RoomPurchaseManager>().size(), 1u) << "a button starting first makes no manager of its own";
    }
}

// The decorate button shows from 100 coins, with the hint hand until the screen was opened once.
TEST_F(RoomShopTest, TheDecorateButtonShowsFromAHundredCoinsWithTheHandUntilOpenedOnce) {
    Shop s(t.world, 99);
    RoomPurchaseManager& m = s.manager();
    auto* rule = s.shop.layer->GetComponent<UI_Upgrade>();
    EXPECT_FALSE(m.g_DecorateRoomButton->activeSelf());
    s.wallet->Coins(100);
    rule->CheckRoomUpgradeButton();
    EXPECT_TRUE(m.g_DecorateRoomButton->activeSelf());
    EXPECT_TRUE(m.g_HandUpgrade->activeSelf());
    EXPECT_FALSE(m.g_CloseDecorateRoomButton->activeSelf());
    s.Tap(*m.g_DecorateRoomButton);
    EXPECT_TRUE(m.IsScreenOpen());
    EXPECT_TRUE(m.g_CloseDecorateRoomButton->activeSelf());
    EXPECT_TRUE(SavedKeys::IsTutorialDoneUpgrades.Get());
    s.Tap(*m.g_CloseDecorateRoomButton);
    EXPECT_FALSE(m.IsScreenOpen());
    s.shop.layer->SetActive(false);
    s.shop.layer->SetActive(true);
    EXPECT_TRUE(m.g_DecorateRoomButton->activeSelf());
    EXPECT_FALSE(m.g_HandUpgrade->activeInHierarchy());
}

// A piece hidden with the room (a chore set is played elsewhere) stands in place at full size
// when the room shows again; only a purchase or a preview makes it grow in.
TEST_F(RoomShopTest, APieceComesBackWithTheRoomAtItsPlaceAndSize) {
    Shop s(t.world, 1000);
    s.Variant("Lamp", 0).BuyItem();
    s.manager().PopupOk();
    t.Seconds(1.0f);
    s.room->SetActive(false);
    t.Frame(1);
    s.room->SetActive(true);
    EXPECT_EQ(s.Variant("Lamp", 0).roomObject->transform().localScale(), glm::vec3(1.0f));
    t.Seconds(1.0f);
    EXPECT_EQ(s.Variant("Lamp", 0).roomObject->transform().localScale(), glm::vec3(1.0f));
}

// A video variant is owned once its advert is watched, for no coins, however often the reward
// comes; the free-coins video of the not-enough pop-up pays exactly 3000 once.
TEST_F(RoomShopTest, VideosUnlockAVariantAndPayTheFreeCoins) {
    Shop s(t.world, 0);
    Ad_Manager::Instance();
    t.Seconds(1.5f);  // the first adverts load
    int added = 0;
    s.wallet->CoinsAdded.Add([&](int coins) { added += coins; });
    Purchasable& video = s.Variant("Carpet", 1);
    video.BuyItem();
    EXPECT_FALSE(s.manager().IsPopupOpen()) << "nothing to pay: no question";
    t.Seconds(8.0f);
    EXPECT_TRUE(SavedKeys::IsUnlocked("Carpet", 1).Get());
    EXPECT_TRUE(s.Shown("Carpet", 1));
    video.VideoWatched();  // a reward that comes again
    EXPECT_EQ(s.purchased, 1);
    int logged = 0;
    for (const auto& e : static_cast<eng::FakeAnalytics&>(*eng::Platform::Get().analytics).events)
        if (e.name == "RV_ROOM_UPGRADED" || e.name == "ROOM_UPGRADE_DONE") {
            ++logged;
            EXPECT_EQ(std::get<std::string>(e.params.at("item")), "Carpet2");
        }
    EXPECT_EQ(logged, 2);
    EXPECT_EQ(s.wallet->Coins(), 0);

    s.manager().GetFreeCoins();
    t.Seconds(8.0f);
    EXPECT_EQ(s.wallet->Coins(), RoomPurchaseManager::kFreeCoins);
    EXPECT_EQ(added, 3000);
}

namespace {

// Runs `play` in a fresh process on the store in `file`, which then dies at once, as a phone
// kills a game in the background: what the end of its last frame did not commit is lost.
void PlayThenGetKilled(const std::filesystem::path& file, const std::function<void(eng::World&, Shop&)>& play) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(file), nullptr});
        eng::InstallEngineSystems(world, {false, {}});
        Shop s(world, 1000);
        play(world, s);
        kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the played part did not run to its end";
}

}  // namespace

// Killed right after a purchase: the coins taken and the piece owned are both kept once the
// frame has ended, and neither is when it had not.
TEST(RoomShopStore, AKilledPurchaseKeepsBothTheCoinsAndThePieceOrNeither) {
    for (const int framesAfter : {1, 0}) {
        SCOPED_TRACE(framesAfter ? "killed after the frame" : "killed within the frame");
        TempDir dir;
        const std::filesystem::path file = dir / "prefs.db";
        PlayThenGetKilled(file, [framesAfter](eng::World& world, Shop& s) {
            s.Variant("Lamp", 0).BuyItem();
            s.manager().PopupOk();
            world.StepFrames(framesAfter);
        });
        eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(file), nullptr});
        const bool kept = framesAfter > 0;
        EXPECT_EQ(SavedKeys::Money.Get(), kept ? 850 : 1000);
        EXPECT_EQ(SavedKeys::IsUnlocked("Lamp", 0).Get(), kept);
        EXPECT_EQ(SavedKeys::IsSelected("Lamp", 0).Get(), kept);
    }
}
