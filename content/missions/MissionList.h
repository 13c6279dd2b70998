// MissionList: the missions the home screen offers, in the order they are offered on a fresh
// install: the ones the chores themselves advance first, those waiting on the room and the
// wardrobe last. Each with its title and reward.
#pragma once

#include <memory>
#include <vector>

#include "game/missions/MissionScript.h"

namespace missions {

std::vector<std::unique_ptr<MissionScript>> MakeMissionList();

}  // namespace missions
