// Recipes: how each sound of the game is made, by name. One-shots are small compositions of
// the sound kit; loops are one Bed each.
#pragma once

#include <span>

#include "content/sounds/SoundKit.h"

namespace sounds {

struct OneShotRecipe {
    const char* name;
    Buffer (*make)();
};
struct LoopRecipe {
    const char* name;
    Bed bed;
};

std::span<const OneShotRecipe> OneShotRecipes();
std::span<const LoopRecipe> LoopRecipes();

}  // namespace sounds
