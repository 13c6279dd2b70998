// The room decoration catalogue: the shipped file (every name it shows has a text), and a
// clear line for each kind of bad entry, with nothing kept from a bad file.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "content/room/DecorationCatalogue.h"
#include "game/localisation/TextTable.h"
#include "game/utility/DataFile.h"
#include "support/Replaced.h"

namespace {

// Checks a catalogue parser in two ways: against a small JSON text held here and against the
// shipped data file. Both tests of the small text start from it, one reading it as it stands and
// the other making one edit per case, so changing a value or its spacing here also means changing
// the search strings of those edits. Parsing returns an error text, empty on success, and fills
// the catalogue passed in. The last test loads the real file and looks its keys up in the English
// text table.
const char* kGood = R"({
    "DefaultWallColor": "#F2D1AD",
    "Slots": {"Wallpaper": {"Surface": true}, "Lamp": {"At": [-1.4, 0, 1.9], "Turn": 20}},
    "Categories": [
        {"Tab": "deco_tab_walls", "Items": [
            {"Name": "Wallpaper", "Index": 0, "Name_Key": "deco_wallpaper", "Cost": 600, "Wall": "#A8DCCB", "OtherWalls": "#CFEDE3"},
            {"Name": "Wallpaper", "Index": 1, "Name_Key": "deco_wallpaper", "IsWatchOne": true, "Wall": "#FF0000", "OtherWalls": "#00FF00"}
        ]},
        {"Tab": "deco_tab_lights", "Items": [
            {"Name": "Lamp", "Index": 0, "Name_Key": "deco_lamp", "Cost": 300, "YAngleForCamera": -25,
             "Model": "FloorLamp", "Colors": ["#F6C453", "#5A4636"], "Animation": "FromTopPosition"}
        ]}
    ]
})";

}  // namespace

TEST(DecorationCatalogue, ReadsSlotsCategoriesAndVariants) {
    DecorationCatalogue c;
    // An empty string means success. The assert stops the test here on a failure, because the
    // lines below index into the parsed lists.
    ASSERT_EQ(ParseDecorationCatalogue(kGood, "deco.json", c), "");
    // The hex pairs F2, D1 and AD are 242, 209 and 173, each divided by 255, with alpha set to 1
    // since the text gives none. The comparison is exact, so a parser that rounds differently
    // fails.
    EXPECT_EQ(c.DefaultWallColor, glm::vec4(242 / 255.0f, 209 / 255.0f, 173 / 255.0f, 1.0f));
    ASSERT_EQ(c.Slots.size(), 2u);
    EXPECT_TRUE(c.Slots.at("Wallpaper").surface);
    EXPECT_EQ(c.Slots.at("Lamp").at, glm::vec3(-1.4f, 0.0f, 1.9f));
    EXPECT_EQ(c.Slots.at("Lamp").turn, 20.0f);
    ASSERT_EQ(c.Categories.size(), 2u);
    const DecorationItem& video = c.Categories[0].Items[1];
    EXPECT_TRUE(video.IsWatchOne);
    // This variant has no Cost in the text, so it reads as 0. Giving a video variant a price is an
    // error, as a case in the next test shows.
    EXPECT_EQ(video.Cost, 0);
    EXPECT_EQ(video.Wall, glm::vec4(1, 0, 0, 1));
    const DecorationItem& lamp = c.Categories[1].Items[0];
    EXPECT_EQ(lamp.Cost, 300);
    EXPECT_EQ(lamp.YAngleForCamera, -25.0f);
    EXPECT_EQ(lamp.Model, "FloorLamp");
    EXPECT_EQ(lamp.Colors.size(), 2u);
    EXPECT_EQ(lamp.animation, AnimationType::FromTopPosition);
}

TEST(DecorationCatalogue, BadEntriesAreNamedAndNothingIsKept) {
    // Each case breaks one thing in the good text and gives the start of the expected message,
    // including the path to the bad entry. Some edits break a second rule too: renaming the item
    // to "Lamps" also leaves the Lamp slot without a variant, yet the unknown slot name must be
    // the error reported. "Index": 0 occurs twice in the text, so the lamp's edit also matches its
    // Name_Key to hit the right entry.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "deco.json: parse error"},
        {Replaced(kGood, "\"DefaultWallColor\": \"#F2D1AD\"", "\"DefaultWallColor\": \"F2D1AD\""),
         "deco.json: DefaultWallColor: must be a colour \"#RRGGBB\""},
        {Replaced(kGood, "\"Slots\"", "\"Slot\""), "deco.json: Slot: unknown key"},
        {Replaced(kGood, "\"At\": [-1.4, 0, 1.9]", "\"At\": [-1.4, 0]"), "deco.json: Slots.Lamp.At: must be [x, y, z]"},
        {Replaced(kGood, "\"Turn\": 20", "\"Surface\": true"), "deco.json: Slots.Lamp: a surface has no At or Turn"},
        {Replaced(kGood, "\"Cost\": 300", "\"Cost\": 0"), "deco.json: Categories[1].Items[0].Cost: must be from 1 to 2147483647"},
        {Replaced(kGood, "\"Cost\": 300", "\"Cost\": 300.5"), "deco.json: Categories[1].Items[0].Cost: must be a whole number"},
        {Replaced(kGood, "\"Cost\": 300, ", ""), "deco.json: Categories[1].Items[0].Cost: missing"},
        {Replaced(kGood, "\"IsWatchOne\": true", "\"IsWatchOne\": true, \"Cost\": 5"),
         "deco.json: Categories[0].Items[1].Cost: a video variant has no price"},
        {Replaced(kGood, "\"Name\": \"Lamp\"", "\"Name\": \"Lamps\""),
         "deco.json: Categories[1].Items[0].Name: \"Lamps\" is not a slot of Slots"},
        {Replaced(kGood, "\"FloorLamp\"", "\"FloorLump\""), "deco.json: Categories[1].Items[0].Model: no model named \"FloorLump\""},
        {Replaced(kGood, "[\"#F6C453\", \"#5A4636\"]", "[\"#F6C453\"]"),
         "deco.json: Categories[1].Items[0].Colors: must be a list of 2 colours for FloorLamp"},
        {Replaced(kGood, "\"#5A4636\"", "\"#5A46ZZ\""), "deco.json: Categories[1].Items[0].Colors[1]: must be a colour"},
        {Replaced(kGood, "\"FromTopPosition\"", "\"FromTop\""), "deco.json: Categories[1].Items[0].Animation: must be one of"},
        {Replaced(kGood, "\"YAngleForCamera\": -25", "\"YAngleForCamera\": 400"),
         "deco.json: Categories[1].Items[0].YAngleForCamera: must be from -180 to 180"},
        {Replaced(kGood, "\"Wall\": \"#A8DCCB\", ", ""), "deco.json: Categories[0].Items[0].Wall: missing"},
        {Replaced(kGood, "\"Cost\": 600,", "\"Cost\": 600, \"Model\": \"FloorLamp\","),
         "deco.json: Categories[0].Items[0].Model: a surface finish has no Model"},
        {Replaced(kGood, "\"Animation\": \"FromTopPosition\"", "\"Wall\": \"#FFFFFF\""),
         "deco.json: Categories[1].Items[0].Wall: only a surface finish has Wall"},
        {Replaced(kGood, "\"Index\": 1", "\"Index\": 0"), "deco.json: Categories[0].Items[1].Index: Wallpaper 0 is given twice"},
        {Replaced(kGood, "\"Index\": 1", "\"Index\": 2"), "deco.json: Slots.Wallpaper: its variants must be numbered from 0 without gaps"},
        {Replaced(kGood, "\"Index\": 0, \"Name_Key\": \"deco_lamp\"", "\"Index\": -1, \"Name_Key\": \"deco_lamp\""),
         "deco.json: Categories[1].Items[0].Index: must be from 0 to 99"},
        {Replaced(kGood, "\"Turn\": 20}", "\"Turn\": 20}, \"Bed\": {\"At\": [0, 0, 0]}"), "deco.json: Slots.Bed: no variant is in this slot"},
        {Replaced(kGood, "\"Name_Key\": \"deco_lamp\"", "\"Name_Key\": \"deco_lamp\", \"Price\": 3"),
         "deco.json: Categories[1].Items[0].Price: unknown key"},
        {Replaced(kGood, "\"Tab\": \"deco_tab_lights\", ", ""), "deco.json: Categories[1].Tab: missing"},
    };
    for (const auto& [text, expected] : cases) {
        DecorationCatalogue kept;
        // A grey that the good text does not contain, so a colour written before the error was
        // found would show. One half is exact in a float, which makes the equality check below
        // reliable.
        kept.DefaultWallColor = {0.5f, 0.5f, 0.5f, 1};
        const std::string error = ParseDecorationCatalogue(text, "deco.json", kept);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and the message may go on after the expected part. A bad text that is
        // accepted returns an empty string and fails too.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << "got: " << error << "\nwanted: " << expected;
        EXPECT_TRUE(kept.Categories.empty() && kept.DefaultWallColor == glm::vec4(0.5f, 0.5f, 0.5f, 1)) << expected;
    }
}

// The shipped catalogue loads, fills several slots with variants, starts cheap enough for a
// first set's pay, and every tab and variant name has an English text.
TEST(DecorationCatalogue, TheShippedCatalogueLoadsAndEveryNameItShowsHasAText) {
    DecorationCatalogue c;
    ASSERT_EQ(LoadDecorationCatalogueFile(SCRUBBO_SOURCE_DIR "/assets/data/room_decorations.json", c), "");
    // If the file can't be read, the table is parsed from empty text instead of dereferencing an
    // empty optional.
    const TextTable english =
        ParseTextTable(ReadDataFile(SCRUBBO_SOURCE_DIR "/assets/lang/English.txt").value_or(""), "English.txt");
    // A set, so several variants of one slot count once.
    std::set<std::string> slots;
    // Starts at the largest int, so a catalogue without a single priced item fails the price check
    // below instead of passing it.
    int cheapest = std::numeric_limits<int>::max();
    for (const DecorationCategory& category : c.Categories) {
        EXPECT_TRUE(english.KeyValues.contains(category.Tab)) << category.Tab;
        for (const DecorationItem& item : category.Items) {
            EXPECT_TRUE(english.KeyValues.contains(item.Name_Key)) << item.Name_Key;
            slots.insert(item.Name);
            // Video variants carry a cost of 0 and would pull the minimum to 0, making the price
            // check pass whatever the real prices are.
            if (!item.IsWatchOne) cheapest = std::min(cheapest, item.Cost);
        }
    }
    EXPECT_GE(slots.size(), 6u);
    EXPECT_LE(cheapest, 300) << "a first set pays for a first piece";
    // This key is not part of the catalogue, so the loop above does not cover it.
    EXPECT_TRUE(english.KeyValues.contains("decorate"));
}
