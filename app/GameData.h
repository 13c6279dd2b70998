// GameData: what the game starts from: its sounds, and the authored data (the chore rotation
// and its holders, the tunable settings, the language tables, the camera views, the room
// decorations) read from the assets folder and checked before the first frame. A bad file
// stops the start with one line naming the file, the entry and the problem; the language
// tables only say what they skip.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/CameraViews.h"
#include "content/ChoreRotation.h"
#include "content/room/DecorationCatalogue.h"
#include "engine/core/World.h"

struct GameData {
    ChoreRotation rotation;
    CameraViews views;  // the home screen's two camera views
    DecorationCatalogue decorations;
};

// Loads everything into `out` and the world's settings; the error line, or empty when good.
std::string LoadGameData(eng::World& world, const std::filesystem::path& assets, GameData& out);

// Makes `kinds` (names, as the rotation file spells them) the outing every set plays. A name
// that is not a kind with a holder gives the error line listing the names that are.
std::string ChooseOuting(const std::vector<std::string>& kinds, ChoreRotation& rotation);
