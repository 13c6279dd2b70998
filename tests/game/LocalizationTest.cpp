// Localisation: reading the text tables, lookups with their fallbacks and markers, the spacing
// of Chinese and Japanese, the device's language, and displays following a change of language.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "game/SavedKeys.h"
#include "game/localisation/Languages.h"
#include "game/localisation/LocalizationManager.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/localisation/TextTable.h"
#include "support/TempDir.h"

// Line numbers in the messages count every line of the text, the header and the empty third line
// included, so they match what an editor shows.
TEST(TextTable, SkipsAndNamesEachBadLineAndLoadsAllTheRest) {
    const TextTable table = ParseTextTable(
        "key\tEnglish\r\n"                           // 1: the header
        "next\tNext\r\n"                             // 2: saved with CRLF
        "\r\n"                                       // 3: empty
        "finish\tFinish\tsaid on the last chore\n"   // 4: a note in a third column
        "no tab here\n"                              // 5
        "next\tNext again\n"                         // 6: the key of line 2
        "\torphan\n"                                 // 7
        "blank\t\n"                                  // 8: an empty text is a text
        "last\tNo line feed at the end",             // 9
        "English.txt");
    // The whole map is compared, so a stray entry fails too. "Next" must have lost its carriage
    // return, the note in the third column is not part of "Finish", and the later text for next
    // has not replaced the first.
    EXPECT_EQ(table.KeyValues, (std::unordered_map<std::string, std::string>{
                                   {"next", "Next"}, {"finish", "Finish"}, {"blank", ""}, {"last", "No line feed at the end"}}));
    EXPECT_EQ(table.problems, (std::vector<std::string>{
                                  "English.txt: line 5: no TAB between key and text; line skipped",
                                  "English.txt: line 6: key \"next\" is already on line 2; the first text is kept",
                                  "English.txt: line 7: no key before the TAB; line skipped",
                              }));
    EXPECT_TRUE(ParseTextTable("next\tNext", "x.txt").KeyValues.empty());  // a first line is always the header
}

TEST(Languages, CodesAndTheDeviceLanguageChooseOneOfOurs) {
    // A code is matched without regard to case, and an unknown one gives no id. The device lookup
    // below differs: it answers with 0, English, for whatever it can't place.
    EXPECT_EQ(LanguageIdFromCode("ja"), 4);
    EXPECT_EQ(LanguageIdFromCode("ES"), 6);
    EXPECT_EQ(LanguageIdFromCode("pt"), std::nullopt);

    struct Case {
        const char* tag;
        int id;
    };
    // For most tags the part before the first hyphen decides. Chinese needs more: a script (Hans
    // or Hant) or one of the regions CN, TW and HK leads to 1, while plain zh and zh-US stay
    // English. The tags et and fo check that an unlisted language is not taken for a neighbour.
    const Case cases[] = {
        {"en-US", 0},  {"et", 0},      {"fo", 0},         {"fi-FI", 0},     {"fr-CA", 2},     {"de-AT", 3},
        {"ja-JP", 4},  {"ru", 5},      {"es-419", 6},     {"zh-CN", 1},     {"zh-Hans", 1},   {"zh-hans-sg", 1},
        {"zh-TW", 1},  {"zh-HK", 1},   {"zh-Hant-TW", 1}, {"zh", 0},        {"zh-US", 0},     {"pt-BR", 0},
        {"ko-KR", 0},  {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageIdForDevice(c.tag), c.id) << c.tag;
}

namespace {

// Binary mode keeps the line endings exactly as the tables spell them, CRLF or LF. The temporary
// stream closes at the end of the statement, so the file is complete before it is read.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Tables for five of the seven languages, as files in a folder: German and Russian are
// missing, the French table has a line without a TAB.
struct LocalizationTest : ::testing::Test {
    TempDir folder;
    TestWorld t;
    LocalizationManager* texts = nullptr;

    void SetUp() override {
        Write(folder / "English.txt",
              "key\tEnglish\n"
              "next\tNext\n"
              "greet\tHello <x>!\n"
              "pair\t<x> and <Y>, <X> and <y>\n"
              "only_en\tOnly in English, which is long\n");
        // The carriage returns test their removal on real files, and the line without a TAB is the
        // fourth, the number the start-up message must name.
        Write(folder / "French.txt",
              "key\tFrench\r\n"
              "next\tSuivant\r\n"
              "greet\tBonjour <x> !\r\n"
              "oops\r\n");
        // The lengths lie around the limit of eight characters, and a marker counts as three:
        // nine_x is 2 + 3 + 4 = 9 and ten_x is 4 + 3 + 3 = 10.
        Write(folder / "Chinese.txt",
              "key\tChinese\n"
              "eight\t一二三四五六七八\n"
              "nine\t一二三四五六七八九\n"
              "nine_x\t一二<x>三四五六\n"
              "ten_x\t一二三四<x>五六七\n");
        Write(folder / "Japanese.txt",
              "key\tJapanese\n"
              "eight\tあいうえおかきく\n"
              "nine\tあいうえおかきくけ\n"
              "nine_x\tあいうえ<x>おか\n");
        Write(folder / "Spanish.txt", "key\tSpanish\nnext\tSiguiente\n");
        texts = LocalizationManager::Instance();
        // This only hands over the file contents. Initialize parses them, so a test can first
        // store a language or start capturing the log.
        texts->languageFiles = ReadLanguageFiles(folder.Path());
    }
    // The font library is shared by the whole process; without this, a test that ended in Chinese
    // or Japanese would leave its font order to the next one.
    void TearDown() override { eng::FontLibrary::Get().SetLanguage("en"); }

    eng::Text& Display(const char* key, bool active = true) {
        eng::SceneObject& o = t.Make(key);
        // The object is switched off before its components are added, so an inactive display has
        // not started and holds no text yet. An active one fills in its text on the next frame.
        o.SetActive(active);
        eng::Text& text = o.AddComponent<eng::Text>();
        Localize(text, key);
        return text;
    }
};

}  // namespace

TEST_F(LocalizationTest, StartUpChoosesEnglishLoadsEveryTableAndSaysWhatIsMissing) {
    eng::LogCapture log;
    texts->Initialize();
    EXPECT_EQ(texts->currentLanguageID(), 0);
    EXPECT_EQ(SavedKeys::CurrentLanguageId.Get(), 0);
    ASSERT_EQ(texts->languages.size(), kLanguages.size());
    // A language's id is also its index in the list, which is why German keeps an empty entry at
    // 3: leaving it out would move every later language down by one.
    for (size_t id = 0; id < kLanguages.size(); ++id) EXPECT_EQ(texts->languages[id].languageID, static_cast<int>(id));
    EXPECT_TRUE(texts->languages[3].KeyValues.empty());
    EXPECT_EQ(texts->languages[2].KeyValues.size(), 2u);  // French loads around its bad line
    EXPECT_EQ(texts->languages[6].KeyValues.at("next"), "Siguiente");
    EXPECT_TRUE(log.Contains((folder / "German.txt").string() + ": cannot be read; German falls back to English"));
    EXPECT_TRUE(log.Contains((folder / "Russian.txt").string() + ": cannot be read; Russian falls back to English"));
    EXPECT_TRUE(log.Contains((folder / "French.txt").string() + ": line 4: no TAB between key and text; line skipped"));
    // One line for each of the two missing files and one for the bad French line; a further
    // warning of any kind would fail here.
    EXPECT_EQ(log.Count("\n"), 3);

    // Once only, and kept when another scene comes.
    texts->languageFiles.clear();
    // The files are cleared first, so a second parse would have nothing to read and the texts
    // checked below would be gone.
    texts->Initialize();
    EXPECT_EQ(texts->languages.size(), kLanguages.size());
    t.world.resources.RegisterScene("Other", [](eng::World&) {});
    t.world.LoadScene("Other");
    t.Frame();
    EXPECT_EQ(LocalizationManager::Instance(), texts);
    EXPECT_EQ(texts->GetText("next"), "Next");
}

TEST_F(LocalizationTest, StartUpKeepsAStoredLanguage) {
    // Language 5 is Russian, whose file is missing here. The stored choice is kept even so, and
    // its texts come from English.
    SavedKeys::CurrentLanguageId.Set(5);
    texts->Initialize();
    EXPECT_EQ(texts->currentLanguageID(), 5);
}

TEST_F(LocalizationTest, AMissingTextFallsBackToEnglishThenToNothing) {
    texts->Initialize();
    struct Case {
        int language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {2, "next", "Suivant"},  {2, "only_en", "Only in English, which is long"}, {2, "nowhere", ""},
        {3, "next", "Next"},     // German has no table
        {9, "next", "Next"},     // an id beyond the tables
        {-1, "next", "Next"},    // none chosen
        {1, "only_en", "Only in English, which is long"},  // English stands in unspaced in Chinese
    };
    for (const Case& c : cases) {
        // Ids outside the list, such as 9 and -1, are accepted here, so GetText has to check the
        // id before it uses it as an index.
        texts->ChangeLanguage(c.language);
        EXPECT_EQ(texts->GetText(c.key), c.text) << c.language << ' ' << c.key;
    }
}

TEST_F(LocalizationTest, ValuesFillTheMarkersOfEitherCase) {
    texts->Initialize();
    const LocalizationManager& m = *texts;
    EXPECT_EQ(m.GetText("greet"), "Hello <x>!");
    EXPECT_EQ(m.GetText("greet", ""), "Hello <x>!");
    EXPECT_EQ(m.GetText("greet", "Ann"), "Hello Ann!");
    // The first value fills <x> and <X>, the second <y> and <Y>. An empty value leaves its marker
    // standing, so a text can be filled in part.
    EXPECT_EQ(m.GetText("pair", "A", "B"), "A and B, A and B");
    EXPECT_EQ(m.GetText("pair", "A"), "A and <Y>, A and <y>");
    EXPECT_EQ(m.GetText("pair", "", "B"), "<x> and B, <X> and B");
    EXPECT_EQ(m.GetText("pair", "<y>", "B"), "<y> and B, <y> and B");  // a value is not read for markers
    EXPECT_EQ(m.GetText("nowhere", "A", "B"), "");
    EXPECT_EQ(m.GetTextReplacement("greet", "Hello", "Hi"), "Hi <x>!");
    EXPECT_EQ(m.GetTextReplacement("pair", "and", "&"), "<x> & <Y>, <X> & <y>");
    // An empty search text matches at every position, so it is treated as nothing to replace and
    // the text comes back unchanged.
    EXPECT_EQ(m.GetTextReplacement("greet", "", "Hi"), "Hello <x>!");
    EXPECT_EQ(m.GetTextReplacement("nowhere", "a", "b"), "");
    texts->ChangeLanguage(2);
    EXPECT_EQ(m.GetText("greet", "Ann"), "Bonjour Ann !");  // and the CR of the CRLF file is gone
}

// Eight characters (24 bytes) stay whole; from nine on, a space after the sixth and then every
// fifth, never inside a marker.
TEST_F(LocalizationTest, ChineseAndJapaneseTextsLongerThanEightCharactersGetSpaces) {
    texts->Initialize();
    struct Case {
        int language;
        const char* key;
        const char* value;
        const char* text;
    };
    // Spaces are placed while the marker still stands, and the value goes in afterwards. In nine_x
    // the sixth character is the one after the marker, so the space follows it. Filled with 42
    // first, the text would be eight characters long and get no space at all.
    const Case cases[] = {
        {1, "eight", "", "一二三四五六七八"},
        {1, "nine", "", "一二三四五六 七八九"},
        {1, "nine_x", "", "一二<x>三 四五六"},
        {1, "nine_x", "42", "一二42三 四五六"},
        {1, "ten_x", "42", "一二三四42五六七"},  // the sixth character is the marker's x
        {4, "eight", "", "あいうえおかきく"},
        {4, "nine", "", "あいうえおか きくけ"},
        {4, "nine_x", "7", "あいうえ7おか"},
    };
    for (const Case& c : cases) {
        texts->ChangeLanguage(c.language);
        EXPECT_EQ(texts->GetText(c.key, c.value), c.text) << c.language << ' ' << c.key;
    }

    using M = LocalizationManager;
    // The plain version counts straight through and splits the marker, so the filling step would
    // no longer recognise it. The version for texts with a value drops a space that would fall
    // inside.
    EXPECT_EQ(M::InsertSpacesInChinese("一二三四<x>五六七"), "一二三四<x >五六七");
    EXPECT_EQ(M::InsertSpacesWithValueInChinese("一二三四<y>五六七"), "一二三四<y>五六七");
    // Twelve characters get spaces after the sixth and the eleventh.
    EXPECT_EQ(M::InsertSpacesInChinese("一二三四五六七八九十甲乙"), "一二三四五六 七八九十甲 乙");
    EXPECT_EQ(M::InsertSpacesInChinese(""), "");
}

TEST_F(LocalizationTest, WithNoLanguageChosenTheDeviceDecidesOnce) {
    auto& device = static_cast<eng::FakeDeviceLanguage&>(*eng::Platform::Get().language);
    device.tag = "zh-Hant-TW";
    // Initialize is left out on purpose: with nothing stored it chooses English, and detection
    // would then find a language already set. Detection therefore has to come first.
    texts->DetectLanguageAndSetIt();
    EXPECT_EQ(texts->currentLanguageID(), 1);
    device.tag = "fr-FR";
    texts->DetectLanguageAndSetIt();  // chosen already
    EXPECT_EQ(texts->currentLanguageID(), 1);
}

TEST_F(LocalizationTest, TheFontsFollowTheLanguage) {
    texts->Initialize();
    eng::FontLibrary& fonts = eng::FontLibrary::Get();
    texts->ChangeLanguage(4);
    // This character has one code point for both languages but is drawn differently in each, so
    // the order of the fonts must change with the language.
    EXPECT_EQ(fonts.FamilyName(fonts.Find(U'直').font), "Noto Sans CJK JP");
    texts->ChangeLanguage(1);
    EXPECT_EQ(fonts.FamilyName(fonts.Find(U'直').font), "Noto Sans CJK SC");
}

// Active displays change at once. One that is hidden keeps its text, even when it shows again,
// until the next refresh; one that never started fills in the new language when it starts.
TEST_F(LocalizationTest, ChangeLanguageRefreshesTheActiveDisplaysOnly) {
    texts->Initialize();
    eng::Text& shown = Display("next");
    eng::Text& hidden = Display("next");
    eng::Text& later = Display("next", false);
    // One frame starts the two active displays. The third is inactive and stays unstarted, which
    // is the difference the later checks rely on.
    t.Frame();
    ASSERT_EQ(shown.text, "Next");
    ASSERT_EQ(hidden.text, "Next");
    hidden.sceneObject().SetActive(false);

    texts->ChangeLanguage(2);
    EXPECT_EQ(SavedKeys::CurrentLanguageId.Get(), 2);
    // No frame runs between the change and this check: active displays are refreshed within the
    // call.
    EXPECT_EQ(shown.text, "Suivant");
    EXPECT_EQ(hidden.text, "Next");
    hidden.sceneObject().SetActive(true);
    later.sceneObject().SetActive(true);
    t.Frame();
    EXPECT_EQ(hidden.text, "Next");
    EXPECT_EQ(later.text, "Suivant");

    texts->RefreshTexts();
    EXPECT_EQ(hidden.text, "Suivant");
    t.scene().Destroy(shown.sceneObject());
    // The frame lets the destruction take effect before the next change. A listener left behind
    // would then be called for a display that no longer exists.
    t.Frame();
    texts->ChangeLanguage(6);  // a destroyed display has left the listeners
    EXPECT_EQ(later.text, "Siguiente");
}

TEST_F(LocalizationTest, DisplaysFillValuesReplacePartsAndShowCapitals) {
    texts->Initialize();
    texts->ChangeLanguage(2);
    eng::Text& value = Display("greet");
    LocalizationUIText& valueFill = *value.GetComponent<LocalizationUIText>();
    // The options are set before the first frame because the display reads them when it starts.
    // The accented first letter takes two bytes in UTF-8, so capitals can't be made byte by byte.
    valueFill.IsValueReplace = true;
    valueFill.TextToReplace = "élodie";
    valueFill.IsUpper = true;
    eng::Text& part = Display("next");
    // This first text is the pattern. Once filled it reads "Suivant >>", with no "[next]" left to
    // find, so the display has to remember the pattern for later languages.
    part.text = "[next] >>";
    LocalizationUIText& partFill = *part.GetComponent<LocalizationUIText>();
    partFill.IsReplacementText = true;
    partFill.TextToReplace = "[next]";
    t.Frame();
    EXPECT_EQ(value.text, "BONJOUR ÉLODIE !");
    EXPECT_EQ(part.text, "Suivant >>");
    texts->ChangeLanguage(0);  // the part is found again in the display's first text
    EXPECT_EQ(value.text, "HELLO ÉLODIE!");
    EXPECT_EQ(part.text, "Next >>");
}

TEST_F(LocalizationTest, SetLanguageBuildsTheSceneAnewInTheNewLanguage) {
    texts->Initialize();
    // The builder runs on every load of the room, so its label is a new object each time and takes
    // the language current at that moment.
    t.world.resources.RegisterScene("Room", [](eng::World& w) {
        Localize(w.scene.CreateObject("Label").AddComponent<eng::Text>(), "next");
    });
    t.world.LoadScene("Room");
    t.Frame(2);
    // The reference turns false when its object is destroyed, which tells a rebuilt scene from one
    // whose label was merely refreshed.
    const eng::Ref<eng::SceneObject> before(t.scene().Find("Label"));
    EXPECT_EQ(before->GetComponent<eng::Text>()->text, "Next");

    texts->SetLanguage(0);  // the language already: nothing happens
    t.Frame(2);
    EXPECT_TRUE(before);
    texts->SetLanguage(6);
    t.Frame(2);
    EXPECT_FALSE(before);
    EXPECT_EQ(t.scene().name(), "Room");
    EXPECT_EQ(t.scene().Find("Label")->GetComponent<eng::Text>()->text, "Siguiente");
    EXPECT_EQ(LocalizationManager::Instance(), texts);
}

TEST(LocalizationUIText, InsertNewLinesBreaksAfterEveryFourthSpace) {
    // The space stays in front of the line break, so the first line ends in a blank.
    EXPECT_EQ(LocalizationUIText::InsertNewLines("one two three four five six seven eight nine"),
              "one two three four \nfive six seven eight \nnine");
    EXPECT_EQ(LocalizationUIText::InsertNewLines("a b c"), "a b c");
    // A fourth space at the very end still gets its break, which leaves an empty last line.
    EXPECT_EQ(LocalizationUIText::InsertNewLines("    "), "    \n");
}
