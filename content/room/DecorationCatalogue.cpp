/*
 * Turns the catalogue's JSON text into a DecorationCatalogue or into one error line. Catalogue
 * walks the document from the top and reads the slots before the categories, because Item checks
 * each variant against the finished slot map. The helpers carry the path of the entry they are
 * reading and throw DataFileProblem with it at the first fault, so nothing after that fault is
 * looked at. ParseDecorationCatalogue catches the throw and formats the message; the file loader
 * only adds the reading.
 */
#include "content/room/DecorationCatalogue.h"

#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "content/room/DecorationModels.h"
#include "game/utility/DataFile.h"
#include "game/utility/DataJson.h"

namespace {

using nlohmann::json;

// Refuses keys outside the known list, so that a misspelt optional key is reported instead of
// silently leaving its default. The entry is the dotted path so far and is empty at the document's
// root: "Trun" inside "Slots.Lamp" is reported as "Slots.Lamp.Trun", but a stray root key by its
// name alone.
void OnlyKeys(const json& object, const std::string& entry, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || key == k;
        if (!ok) throw DataFileProblem{entry.empty() ? key : entry + "." + key, "unknown key"};
    }
}

// Checks presence only; the type is left to the caller. The result refers into the given object,
// so it must not outlive the parsed document.
const json& Required(const json& object, const char* key, const std::string& entry) {
    const auto found = object.find(key);
    if (found == object.end()) throw DataFileProblem{entry.empty() ? key : entry + "." + key, "missing"};
    return *found;
}

// Gives -1 for a character that is no hex digit, which Colour tests for.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two hex digits per channel and leaves alpha at 1. For "#F2D1AD" the red pair F2 is 15 * 16
// + 2 = 242, and 242 / 255 is about 0.949. A value that is not a string becomes an empty text and
// so fails the length test with the same message.
glm::vec4 Colour(const json& value, const std::string& entry) {
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    glm::vec4 colour{1.0f};
    bool ok = text.size() == 7 && text[0] == '#';
    for (size_t i = 0; ok && i < 3; ++i) {
        const int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
        ok = high >= 0 && low >= 0;
        colour[static_cast<int>(i)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!ok) throw DataFileProblem{entry, "must be a colour \"#RRGGBB\""};
    return colour;
}

// Both ends of the range are allowed. The test is made on the double, before narrowing to float.
// The message prints the bounds as ints, so callers should pass whole ones, as they do here.
float Number(const json& value, const std::string& entry, float min, float max) {
    if (!value.is_number()) throw DataFileProblem{entry, "must be a number"};
    const double n = value.get<double>();
    if (!std::isfinite(n) || n < min || n > max)
        throw DataFileProblem{entry, "must be from " + std::to_string(static_cast<int>(min)) + " to " + std::to_string(static_cast<int>(max))};
    return static_cast<float>(n);
}

// A number written with a fraction is refused even when it is whole, such as 3.0, because the
// parser stores it as floating point. The range is tested in 64 bits, so a value too large for int
// is reported before the cast could change it.
int WholeNumber(const json& value, const std::string& entry, int atLeast, int atMost) {
    if (!value.is_number_integer()) throw DataFileProblem{entry, "must be a whole number"};
    const int64_t n = value.get<int64_t>();
    if (n < atLeast || n > atMost) throw DataFileProblem{entry, "must be from " + std::to_string(atLeast) + " to " + std::to_string(atMost)};
    return static_cast<int>(n);
}

std::string Text(const json& value, const std::string& entry) {
    if (!value.is_string() || value.get<std::string>().empty()) throw DataFileProblem{entry, "must be a text"};
    return value.get<std::string>();
}

// The match is exact, including upper and lower case. A new animation needs a row here and its
// name in the message below.
AnimationType Animation(const json& value, const std::string& entry) {
    static constexpr std::pair<std::string_view, AnimationType> kNames[] = {
        {"None", AnimationType::None},
        {"FromLeftPosition", AnimationType::FromLeftPosition},
        {"FromRightPosition", AnimationType::FromRightPosition},
        {"FromTopPosition", AnimationType::FromTopPosition},
        {"FromBottomPosition", AnimationType::FromBottomPosition},
        {"Scale", AnimationType::Scale},
    };
    if (value.is_string())
        for (const auto& [name, type] : kNames)
            if (value.get<std::string>() == name) return type;
    throw DataFileProblem{entry, "must be one of \"None\", \"FromLeftPosition\", \"FromRightPosition\", \"FromTopPosition\", "
                                 "\"FromBottomPosition\", \"Scale\""};
}

DecorationSlot Slot(const json& value, const std::string& entry) {
    if (!value.is_object()) throw DataFileProblem{entry, "must be an object"};
    OnlyKeys(value, entry, {"Surface", "At", "Turn"});
    DecorationSlot slot;
    if (const auto surface = value.find("Surface"); surface != value.end()) {
        if (!surface->is_boolean()) throw DataFileProblem{entry + ".Surface", "must be true or false"};
        slot.surface = surface->get<bool>();
    }
    // A surface has no spot in the room, so At and Turn are refused instead of ignored. "Surface":
    // false behaves like leaving the key out, and then At is required.
    if (slot.surface) {
        if (value.contains("At") || value.contains("Turn")) throw DataFileProblem{entry, "a surface has no At or Turn"};
        return slot;
    }
    const json& at = Required(value, "At", entry);
    if (!at.is_array() || at.size() != 3) throw DataFileProblem{entry + ".At", "must be [x, y, z]"};
    for (size_t i = 0; i < 3; ++i)
        slot.at[static_cast<int>(i)] = Number(at[i], entry + ".At[" + std::to_string(i) + "]", -10.0f, 10.0f);
    if (const auto turn = value.find("Turn"); turn != value.end()) slot.turn = Number(*turn, entry + ".Turn", -360.0f, 360.0f);
    return slot;
}

DecorationItem Item(const json& value, const std::string& entry, const std::map<std::string, DecorationSlot>& slots) {
    if (!value.is_object()) throw DataFileProblem{entry, "must be an object"};
    OnlyKeys(value, entry, {"Name", "Index", "Name_Key", "Cost", "IsWatchOne", "YAngleForCamera", "Model", "Colors", "Animation",
                            "Wall", "OtherWalls"});
    DecorationItem item;
    item.Name = Text(Required(value, "Name", entry), entry + ".Name");
    // The slot is looked up this early because its kind decides which of the remaining keys are
    // required and which are refused.
    const auto slot = slots.find(item.Name);
    if (slot == slots.end()) throw DataFileProblem{entry + ".Name", "\"" + item.Name + "\" is not a slot of Slots"};
    item.Index = WholeNumber(Required(value, "Index", entry), entry + ".Index", 0, 99);
    item.Name_Key = Text(Required(value, "Name_Key", entry), entry + ".Name_Key");
    if (const auto video = value.find("IsWatchOne"); video != value.end()) {
        if (!video->is_boolean()) throw DataFileProblem{entry + ".IsWatchOne", "must be true or false"};
        item.IsWatchOne = video->get<bool>();
    }
    // The two ways of paying exclude each other: a video variant keeps Cost at 0, while a coin
    // variant must give at least 1, so a price of 0 is not accepted as free.
    if (item.IsWatchOne) {
        if (value.contains("Cost")) throw DataFileProblem{entry + ".Cost", "a video variant has no price"};
    } else {
        item.Cost = WholeNumber(Required(value, "Cost", entry), entry + ".Cost", 1, std::numeric_limits<int>::max());
    }
    if (const auto angle = value.find("YAngleForCamera"); angle != value.end())
        item.YAngleForCamera = Number(*angle, entry + ".YAngleForCamera", -180.0f, 180.0f);

    if (slot->second.surface) {
        for (const char* key : {"Model", "Colors", "Animation"})
            if (value.contains(key)) throw DataFileProblem{entry + "." + key, "a surface finish has no " + std::string(key)};
        item.Wall = Colour(Required(value, "Wall", entry), entry + ".Wall");
        item.OtherWalls = Colour(Required(value, "OtherWalls", entry), entry + ".OtherWalls");
        return item;
    }
    for (const char* key : {"Wall", "OtherWalls"})
        if (value.contains(key)) throw DataFileProblem{entry + "." + key, "only a surface finish has " + std::string(key)};
    item.Model = Text(Required(value, "Model", entry), entry + ".Model");
    const room::DecorationModel* model = room::FindDecorationModel(item.Model);
    if (!model) throw DataFileProblem{entry + ".Model", "no model named \"" + item.Model + "\""};
    const json& colors = Required(value, "Colors", entry);
    // The count must match exactly, because the model's builder indexes the colours directly and
    // does not check how many it was given.
    if (!colors.is_array() || colors.size() != static_cast<size_t>(model->colors))
        throw DataFileProblem{entry + ".Colors", "must be a list of " + std::to_string(model->colors) + " colours for " + item.Model};
    for (size_t i = 0; i < colors.size(); ++i) item.Colors.push_back(Colour(colors[i], entry + ".Colors[" + std::to_string(i) + "]"));
    // Without this key the piece keeps the default of DecorationItem, Scale.
    if (const auto animation = value.find("Animation"); animation != value.end())
        item.animation = Animation(*animation, entry + ".Animation");
    return item;
}

DecorationCatalogue Catalogue(const json& document) {
    if (!document.is_object()) throw DataFileProblem{"", "must be an object with \"DefaultWallColor\", \"Slots\" and \"Categories\""};
    OnlyKeys(document, "", {"DefaultWallColor", "Slots", "Categories"});
    DecorationCatalogue catalogue;
    catalogue.DefaultWallColor = Colour(Required(document, "DefaultWallColor", ""), "DefaultWallColor");

    const json& slots = Required(document, "Slots", "");
    if (!slots.is_object() || slots.empty()) throw DataFileProblem{"Slots", "must be an object of slots by name"};
    for (const auto& [name, value] : slots.items()) catalogue.Slots[name] = Slot(value, "Slots." + name);

    const json& categories = Required(document, "Categories", "");
    if (!categories.is_array() || categories.empty()) throw DataFileProblem{"Categories", "must be a list of at least one category"};
    std::map<std::string, std::set<int>> numbers;  // the variants of each slot
    for (size_t c = 0; c < categories.size(); ++c) {
        const std::string entry = "Categories[" + std::to_string(c) + "]";
        const json& value = categories[c];
        if (!value.is_object()) throw DataFileProblem{entry, "must be an object"};
        OnlyKeys(value, entry, {"Tab", "Items"});
        DecorationCategory category;
        category.Tab = Text(Required(value, "Tab", entry), entry + ".Tab");
        const json& items = Required(value, "Items", entry);
        if (!items.is_array() || items.empty()) throw DataFileProblem{entry + ".Items", "must be a list of at least one variant"};
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string at = entry + ".Items[" + std::to_string(i) + "]";
            DecorationItem item = Item(items[i], at, catalogue.Slots);
            // The numbers are collected per slot across the whole document, so variants of one
            // slot may be spread over several categories but still may not share an Index. insert
            // reports false in second when the number was there already.
            if (!numbers[item.Name].insert(item.Index).second)
                throw DataFileProblem{at + ".Index", item.Name + " " + std::to_string(item.Index) + " is given twice"};
            category.Items.push_back(std::move(item));
        }
        catalogue.Categories.push_back(std::move(category));
    }
    // These checks wait until all categories are read, since any of them may add variants to a
    // slot.
    for (const auto& [name, slot] : catalogue.Slots) {
        const auto used = numbers.find(name);
        if (used == numbers.end()) throw DataFileProblem{"Slots." + name, "no variant is in this slot"};
        // The set holds distinct numbers from 0 up, so its largest equals its size minus one
        // exactly when none is left out. Numbers 0 and 2 give a largest of 2 against 2 - 1 = 1 and
        // are refused.
        if (*used->second.rbegin() != static_cast<int>(used->second.size()) - 1)
            throw DataFileProblem{"Slots." + name, "its variants must be numbered from 0 without gaps"};
    }
    return catalogue;
}

}  // namespace

std::string ParseDecorationCatalogue(std::string_view text, std::string_view fileName, DecorationCatalogue& into) {
    try {
        // The assignment happens only after Catalogue has returned, so a throw on the way leaves
        // the caller's catalogue as it was. The parsed document is a temporary that lives until
        // this statement ends, which covers the references Required hands out.
        into = Catalogue(ParseDataJson(text));
        return {};
    } catch (const json::exception& e) {
        // An exception of the JSON library has no entry path, so the entry is left empty.
        return DataFileError(fileName, "", JsonParseProblem(e.what()));
    } catch (const DataFileProblem& p) {
        return DataFileError(fileName, p.entry, p.problem);
    }
}

std::string LoadDecorationCatalogueFile(const std::filesystem::path& path, DecorationCatalogue& into) {
    const std::optional<std::string> text = ReadDataFile(path);
    // An unreadable file is reported in the same form as a bad one, so callers have one kind of
    // result to test.
    if (!text) return DataFileError(path.string(), "", "cannot be read");
    return ParseDecorationCatalogue(*text, path.string(), into);
}
