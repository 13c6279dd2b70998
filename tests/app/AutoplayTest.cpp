#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "app/GameData.h"
#include "app/GameRun.h"
#include "content/home/HomeScene.h"
#include "engine/backend/EngineSystems.h"
#include "game/room/Purchasable.h"
#include "game/room/RoomPurchaseManager.h"
#include "engine/core/World.h"
#include "engine/core/PrefsFile.h"
#include "game/SavedKeys.h"
#include "support/TempDir.h"

namespace {

// Runs the built game and returns what it printed; `status` gets its exit status.
std::string RunGame(const std::string& arguments, int& status) {
    const GameRun run = ::RunGame(arguments);
    status = run.status;
    return run.out;
}

}  // namespace

// From a fresh data folder the bot picks a child, taps through the story and plays whole chore sets headless through the touch input and the game exits 0;
// a second launch on the same data folder carries on where the first one stopped.
TEST(Autoplay, PlaysThreeSetsThenTheNextLaunchCarriesOn) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("scrubbo-autoplay-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    int status = -1;
    const std::string first = RunGame("--headless --autoplay --sets 3 --data-dir " + data.string(), status);
    EXPECT_EQ(status, 0) << first;
    // The five rubbing chores come first, each finished by the bot.
    for (const char* line : {"chore 1 done: EAR_HYGIENE", "chore 2 done: NOSE_HYGIENE", "chore 3 done: TEETH_HYGIENE",
                             "chore 4 done: SNOW_REMOVE", "chore 5 done: CAR_WASHING"})
        EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << first;
    EXPECT_NE(first.find("set 3 done"), std::string::npos) << first;
    // Each set is paid once, on its collection screen.
    int payments = 0;
    for (size_t at = first.find("coins +"); at != std::string::npos; at = first.find("coins +", at + 1)) ++payments;
    EXPECT_EQ(payments, 3) << first;
    {  // from the fresh folder the bot chose a child by a tap and was told the story
        eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(data / "prefs.db"), nullptr});
        EXPECT_TRUE(SavedKeys::IsIntroCharacterSelected.Get());
        EXPECT_EQ(SavedKeys::Ftue.Get(), 1);
    }

    const std::string second = RunGame("--headless --autoplay --sets 1 --data-dir " + data.string(), status);
    EXPECT_EQ(status, 0) << second;
    EXPECT_NE(second.find("chore 1 done: WINDOWS_CLEANING"), std::string::npos) << second;  // the tenth kind
    std::filesystem::remove_all(data);
}

// A run stopped in the middle of a set: the next launch's bot plays only the set's chores not
// done, and the payout counts the coins the first launch earned too.
TEST(Autoplay, ASetCutShortGoesOnAtTheNextLaunch) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const std::string data = " --data-dir " + (dir / "data").string();
    const auto report = [&](const char* name) {
        return nlohmann::json::parse(ReadText((dir / name).string()), nullptr, false);
    };
    int status = -1;
    const std::string first = RunGame("--headless --autoplay --seconds 20 --report " + (dir / "1.json").string() + data, status);
    const nlohmann::json cut = report("1.json");
    ASSERT_TRUE(cut.is_object()) << first;
    ASSERT_EQ(cut["level"], 1) << first;  // one chore done when the run stopped
    EXPECT_EQ(cut["chores"][0]["kind"], "EAR_HYGIENE");
    EXPECT_EQ(cut["coins"], 0);

    const std::string second = RunGame("--headless --autoplay --sets 1 --report " + (dir / "2.json").string() + data, status);
    EXPECT_EQ(status, 0) << second;
    const nlohmann::json rest = report("2.json");
    ASSERT_TRUE(rest.is_object()) << second;
    ASSERT_EQ(rest["chores"].size(), 2u) << second;
    EXPECT_EQ(rest["chores"][0]["kind"], "NOSE_HYGIENE");
    EXPECT_EQ(rest["chores"][1]["kind"], "TEETH_HYGIENE");
    EXPECT_EQ(rest["sets"], 1);
    EXPECT_EQ(rest["level"], 3);
    const int earned = cut["chores"][0]["coins"].get<int>() + rest["chores"][0]["coins"].get<int>() +
                       rest["chores"][1]["coins"].get<int>();
    const int paid = rest["coins"].get<int>();  // the wallet held nothing before
    ASSERT_GT(earned, 0);
    EXPECT_TRUE(paid >= earned && paid % earned == 0) << "paid " << paid << " for " << earned << " earned (a video multiplies it)";
}

// With the keys for the two cheapest outfits in the store, the bot opens the wardrobe the
// dot points to and buys them, cheapest first, before it plays; the child wears the last.
TEST(Autoplay, BuysTheOutfitsItsKeysCover) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    const TempDir dir;
    {
        eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(dir / "prefs.db"), nullptr});
        SavedKeys::IsIntroCharacterSelected.Set(true);
        SavedKeys::Ftue.Set(1);
        SavedKeys::IsBoySelected.Set(false);
        SavedKeys::Keys.Set(13);  // the gardener's 5 and the doctor's 8
        world.prefs().Commit();
    }
    int status = -1;
    const std::string out = RunGame("--headless --autoplay --sets 1 --data-dir " + dir.Path().string(), status);
    EXPECT_EQ(status, 0) << out;
    const size_t gardener = out.find("wardrobe: buying Girl_Gardener for 5 keys");
    const size_t doctor = out.find("wardrobe: buying Girl_Doctor for 8 keys");
    ASSERT_NE(gardener, std::string::npos) << out;
    ASSERT_NE(doctor, std::string::npos) << out;
    EXPECT_LT(gardener, doctor);
    EXPECT_LT(doctor, out.find("chore 1 done")) << out;
    eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(dir / "prefs.db"), nullptr});
    EXPECT_TRUE(SavedKeys::IsCostumeUnlocked("Girl_Gardener").Get());
    EXPECT_TRUE(SavedKeys::IsCostumeUnlocked("Girl_Doctor").Get());
    EXPECT_TRUE(SavedKeys::IsCostumeSelected("Girl_Doctor").Get());
    EXPECT_FALSE(SavedKeys::IsCostumeSelected("Girl_Gardener").Get());
}

// The bot buys a decoration after its first set, through the decorate screen; the report names
// it, and the next launch shows it in the room.
TEST(Autoplay, BuysADecorationAfterASetAndTheNextLaunchShowsIt) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    int status = -1;
    const std::string run = RunGame("--headless --autoplay --sets 2 --report " + (dir / "r.json").string() +
                                        " --data-dir " + (dir / "data").string(),
                                    status);
    EXPECT_EQ(status, 0) << run;
    EXPECT_NE(run.find("decoration: "), std::string::npos) << run;
    const nlohmann::json report = nlohmann::json::parse(ReadText((dir / "r.json").string()), nullptr, false);
    ASSERT_TRUE(report.is_object()) << run;
    ASSERT_EQ(report["decorations"].size(), 1u) << report.dump();
    EXPECT_TRUE(report["decorations"][0]["selected"].get<bool>());
    const std::string item = report["decorations"][0]["item"];

    eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(dir / "data" / "prefs.db"), nullptr});
    eng::InstallEngineSystems(world, {false, {}});
    GameData data;
    ASSERT_EQ(LoadGameData(world, SCRUBBO_SOURCE_DIR "/assets", data), "");
    home::Register(world.resources, &data.rotation, &data.views, &data.decorations);
    world.LoadScene(home::kSceneName);
    world.StepFrames(60);
    const RoomPurchaseManager* shop = world.scene.FindObjectOfType<RoomPurchaseManager>();
    ASSERT_NE(shop, nullptr);
    int shown = 0;
    for (const eng::Ref<Purchasable>& p : shop->purchasables) {
        const bool bought = p->Name + std::to_string(p->Index) == item;
        EXPECT_EQ(p->roomObject && p->roomObject->activeInHierarchy(), bought && !p->IsMaterialPurchase) << p->Name << p->Index;
        shown += bought;
    }
    EXPECT_EQ(shown, 1) << item;
}
