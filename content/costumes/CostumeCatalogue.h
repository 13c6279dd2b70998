// CostumeCatalogue: the outfits of the boy and of the girl, first the default one (the
// child's own clothes), then the ones bought with keys from the cheapest up, then the one a
// video unlocks; and how each is put on a figure from primitives: a shirt and trousers in
// its colours and what it wears on the head, the face or the back.
#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"

namespace costumes {

enum class Headwear { None, Cap, ChefHat, Crown, Helmet, PointedHat, Headband, PirateHat, StrawHat };

struct Outfit {
    const char* name;     // CostumeName: keys the stored entries
    const char* nameKey;  // its display name in the language tables
    int cost = 0;         // keys; for the video outfit, what lights the wardrobe's dot
    bool video = false;
    bool hairOn = false;  // the child's own hair shows under it
    glm::vec4 top{1};
    glm::vec4 bottom{1};
    Headwear hat = Headwear::None;
    glm::vec4 hatColour{1};
    bool cape = false;
    bool glasses = false;  // or a mask: dark rims over the eyes
    glm::vec4 accent{1};   // the cape's colour, the mask's
};

// Index 0 of each list is the default outfit.
std::span<const Outfit> BoyOutfits();
std::span<const Outfit> GirlOutfits();

// Builds the outfit's parts on `figure` (made by home::BuildFigure), hidden, on the joints
// that move them; the first one is where the sparkle of a new outfit plays.
std::vector<eng::SceneObject*> PutOn(eng::SceneObject& figure, const Outfit& outfit);

}  // namespace costumes
