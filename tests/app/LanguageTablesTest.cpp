// The shipped language tables: every one reads cleanly, says everything English says with the
// same markers, and covers every key the game and the screens being built use; and the game
// starts in the stored language.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "TestWorld.h"
#include "support/StoryTold.h"
#include "content/costumes/CostumeCatalogue.h"
#include "app/GameData.h"
#include "content/home/HomeScene.h"
#include "engine/backend/EngineSystems.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/SavedKeys.h"
#include "game/home/HomePanel.h"
#include "game/localisation/LanguageFiles.h"
#include "game/localisation/Languages.h"
#include "game/localisation/LocalizationManager.h"
#include "game/localisation/TextTable.h"
#include "game/ui/UIHandler.h"

namespace {

// Keeps the order in which the files are read, as callers match a table's position to a language
// id and take the first as English. An unreadable file fails the test but still adds an empty
// table, so those after it keep their places. EXPECT is used because ASSERT cannot return from a
// function that gives back a value.
std::vector<TextTable> ShippedTables() {
    std::vector<TextTable> tables;
    for (const LanguageFile& file : ReadLanguageFiles(SCRUBBO_SOURCE_DIR "/assets/lang")) {
        EXPECT_TRUE(file.text) << file.name;
        tables.push_back(ParseTextTable(file.text.value_or(""), file.name));
    }
    return tables;
}

// The markers a text holds, as their letters in lower case and in order: "<x> of <Y>" -> "xy".
std::string Markers(const std::string& text) {
    std::string letters;
    // The search resumes one character after each '<', so "<<x>" still finds its marker. The
    // length check keeps a text ending in "<x" from being read past its end.
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
        if (at + 2 < text.size() && text[at + 2] == '>' && std::string_view("xXyY").find(text[at + 1]) != std::string_view::npos)
            letters.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1]))));
    // Sorting lets a translation change the word order: "<y>: <x>" gives "xy" just as "<x> of <y>"
    // does. Repeats are kept, so using a marker twice where English has it once is still a
    // difference.
    std::sort(letters.begin(), letters.end());
    return letters;
}

}  // namespace

TEST(LanguageTables, EveryLanguageHasExactlyTheEnglishKeysWithTheSameMarkers) {
    const std::vector<TextTable> tables = ShippedTables();
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(tables.size(), kLanguages.size());
    const TextTable& english = tables.front();
    for (size_t id = 0; id < tables.size(); ++id) {
        SCOPED_TRACE(kLanguages[id].name);
        const TextTable& table = tables[id];
        // Compared with an empty list, not tested for emptiness, so a failure prints the problems
        // themselves.
        EXPECT_EQ(table.problems, std::vector<std::string>{});
        for (const auto& [key, text] : english.KeyValues) {
            const auto found = table.KeyValues.find(key);
            if (found == table.KeyValues.end()) {
                ADD_FAILURE() << "no \"" << key << "\"";
                // There is no entry to look into, so the checks below would read past the end of
                // the map; the other keys are still checked.
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << key;
            EXPECT_EQ(Markers(found->second), Markers(text)) << key << ": " << found->second;
        }
        // The loop above finds keys missing from this language; this one finds those English
        // lacks.
        for (const auto& [key, text] : table.KeyValues)
            EXPECT_TRUE(english.KeyValues.contains(key)) << "\"" << key << "\" is not in English";
    }
}

TEST(LanguageTables, EveryKeyTheGameAndItsScreensUseIsThere) {
    // The keys listed by hand must be kept in step with the code that uses them. Those held in
    // data are gathered from it below, so a new outfit or word of praise is checked without a
    // change here.
    std::set<std::string> used = {
        // set by the game's code
        "ad_not_available", "check_connection", "awesome", "got_free_coins", "free_coins_message", "get_free_coins",
        "claimed", "close", "new_unlocked", "no_thanks", "coins", "completed_mission", "got_coins", "got_key",
        "got_keys", "costume", "keys", "full_hygiene", "get_x", "mission_next_mission", "mission_next_video",
        "refresh_missions", "mom_message_hygiene", "mom_message_ready", "not_enough", "purchase_x", "rate_message",
        "rate_title", "shoe1", "shoe2", "finish", "next",
        // the experience screen, the cupboard, the collection screen and the home bar
        "claim", "xp_title", "xp_bonus", "level_x", "cupboard", "cupboard_old", "cupboard_new", "item_stove",
        "item_iron", "item_window", "item_carpet", "item_shoes", "item_washroom", "item_dishes", "item_floor",
        "item_sofa", "item_rake", "item_mower", "item_watering_can", "chore_stove", "chore_ironing", "chore_windows",
        "chore_carpet", "chore_shoes", "chore_washroom", "chore_dishes", "chore_floor", "chore_sofa", "chore_leaves",
        "chore_lawn", "chore_plants", "please_mom", "you_earned",
        // the displays of the scenes
        "ready", "exit", "skip", "elf", "done", "oh_no", "try_again_video", "give_up", "game_title", "make_it_dirty",
        "clean_x_percent",
    };
    TestWorld t;
    // The words are read from a freshly added component, so they are the ones it holds without any
    // scene setting them.
    for (const std::string& word : t.Make("UI").AddComponent<UIHandler>().AppreciationTextKeys) used.insert(word);
    used.insert("wardrobe");
    for (const auto outfits : {costumes::BoyOutfits(), costumes::GirlOutfits()})
        for (const costumes::Outfit& outfit : outfits) used.insert(outfit.nameKey);

    // A copy, not a reference: the list it comes from is gone at the end of this statement.
    const TextTable english = ShippedTables().front();
    // Only English is checked, as the test above holds the other languages to the same keys.
    for (const std::string& key : used) EXPECT_TRUE(english.KeyValues.contains(key)) << key;
}

TEST(LanguageTables, TheGameStartsInTheStoredLanguageAndChangesInPlace) {
    TestWorld t;
    eng::InstallEngineSystems(t.world, {false, {}});
    // Stored before the game data is loaded, so that the load has a language to find. 5 is the id
    // that "ru" gives on the command line.
    SavedKeys::CurrentLanguageId.Set(5);  // as --language ru leaves it
    GameData data;
    // Has to exist before the load, whose messages it is there to catch; one mentioning the
    // language folder fails the test.
    eng::LogCapture log;
    ASSERT_EQ(LoadGameData(t.world, SCRUBBO_SOURCE_DIR "/assets", data), "");
    EXPECT_FALSE(log.Contains("assets/lang")) << log.Text();
    StoreStoryTold();
    home::Register(t.world.resources, &data.rotation);
    t.world.LoadScene(home::kSceneName);
    t.Frame(2);
    t.Seconds(kReadyShowsSeconds);

    const HomePanel* panel = t.scene().FindObjectOfType<HomePanel>();
    ASSERT_NE(panel, nullptr);
    // The same label is read before and after the change, so it must be updated where it stands.
    const eng::Text* ready = panel->ReadyBtn->sceneObject().FindChild("Label")->GetComponent<eng::Text>();
    EXPECT_EQ(ready->text, "ПОЕХАЛИ!");
    // No frame runs between the change and the check: the label has to be rewritten within this
    // call.
    LocalizationManager::Instance()->ChangeLanguage(0);
    EXPECT_EQ(ready->text, "READY");
}
