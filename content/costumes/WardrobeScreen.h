// WardrobeScreen: builds the wardrobe and hands it to the CostumeManager: every outfit of the
// catalogue put on its child (hidden until worn), the costume screen low on the screen so the
// child above wears what is tried on (one grid of outfit buttons per child), the purchase
// pop-up in the same place, the wardrobe button with its dot on the home panel and the
// floating "not enough" label.
#pragma once

#include "engine/core/World.h"

class CoinsAndKeys;
class CostumeManager;
class HomeSceneRefs;
class UI_Dislouges;

namespace costumes {

inline constexpr const char* kNotEnoughTemplate = "CostumeNotEnough";

CostumeManager& BuildWardrobe(eng::World& world, const HomeSceneRefs& refs, UI_Dislouges& dialogues, CoinsAndKeys& wallet);

}  // namespace costumes
