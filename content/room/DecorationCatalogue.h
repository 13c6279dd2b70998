// DecorationCatalogue: the room decorations on sale, as authored in
// assets/data/room_decorations.json:
//   {"DefaultWallColor": "#F2D1AD",
//    "Slots": {"Wallpaper": {"Surface": true},
//              "Lamp": {"At": [-1.35, 0, 1.9], "Turn": 20}, ...},
//    "Categories": [{"Tab": "deco_tab_lights", "Items": [
//        {"Name": "Lamp", "Index": 0, "Name_Key": "deco_lamp", "Cost": 400, "YAngleForCamera": -20,
//         "Model": "FloorLamp", "Colors": ["#F6C453", "#5A4636"], "Animation": "Scale"},
//        {"Name": "Wallpaper", "Index": 0, "Name_Key": "deco_wallpaper", "Cost": 600,
//         "Wall": "#A8DCCB", "OtherWalls": "#CFEDE3"}, ...]}, ...]}
// A slot is where its variants go: on a surface (the back wall takes the finish, the other
// walls its second colour) or at a spot of the room, in room units above the floor, turned
// about the vertical by Turn degrees. Every variant names its slot; the variants of a slot
// are numbered from 0 without gaps (the number is part of what is stored for it). A coin
// variant costs a whole number of coins from 1; a video one (IsWatchOne) gives no Cost.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/effects/AnimateMe.h"

struct DecorationSlot {
    bool surface = false;
    glm::vec3 at{0.0f};
    float turn = 0.0f;
};

struct DecorationItem {
    std::string Name;  // the slot
    int Index = 0;
    std::string Name_Key;
    int Cost = 0;
    bool IsWatchOne = false;
    float YAngleForCamera = 0.0f;
    // A piece: its model and colours, and how it enters.
    std::string Model;
    std::vector<glm::vec4> Colors;
    AnimationType animation = AnimationType::Scale;
    // A surface finish: the back wall's colour and the other walls'.
    glm::vec4 Wall{1.0f};
    glm::vec4 OtherWalls{1.0f};
};

struct DecorationCategory {
    std::string Tab;  // localisation key of its tab
    std::vector<DecorationItem> Items;
};

struct DecorationCatalogue {
    glm::vec4 DefaultWallColor{1.0f};
    std::map<std::string, DecorationSlot> Slots;
    std::vector<DecorationCategory> Categories;
};

// Reads and checks the file's text: known keys only, colours as "#RRGGBB", a known model with
// as many colours as it takes, every variant's slot known and of its kind, no variant given
// twice, every slot used. Returns the error line (file, entry, problem), or empty when good;
// `into` changes only then.
std::string ParseDecorationCatalogue(std::string_view text, std::string_view fileName, DecorationCatalogue& into);
std::string LoadDecorationCatalogueFile(const std::filesystem::path& path, DecorationCatalogue& into);
