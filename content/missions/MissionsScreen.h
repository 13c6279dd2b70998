// MissionsScreen: the missions button in the home screen's top bar (with its badge), the
// mission list it opens, the row every offered mission fills in and the tick that flies to
// the button when one is done; and the MissionManager that runs them, fed by the chore loop.
#pragma once

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

class CostumeManager;
class GameManager;
class GiftRewardManager;
class HomePanel;
class HygieneManager;
class KeysManager;
class MissionManager;
class UI_Dislouges;
class XPManager;

namespace missions {

inline constexpr const char* kRowTemplate = "MissionRow";
inline constexpr const char* kTickTemplate = "MissionTick";

// Builds the button into `dialogues`' top bar (its g_Missions) and the list over `panel`,
// and the manager with the mission list.
MissionManager& BuildMissionsScreen(HomePanel& panel, UI_Dislouges& dialogues, eng::Resources& resources);
// Registers the row and tick templates, for a screen built by hand (tests).
void RegisterMissionTemplates(eng::Resources& resources);
// What the missions hear from; any but the flow may be missing.
struct MissionSignals {
    GameManager& flow;
    GiftRewardManager* gifts = nullptr;
    KeysManager* keys = nullptr;
    HygieneManager* hygiene = nullptr;
    XPManager* xp = nullptr;
    eng::SceneObject* gameplayHud = nullptr;
};
// Forwards the chore loop's, the gift's, the keys', hygiene's and the experience screen's
// signals into the missions' feed, and answers its questions from them.
void FeedMissions(MissionManager& missions, const MissionSignals& from);
// The wardrobe's purchases, and the costumes of both children for the missions that count them.
void FeedCostumes(MissionManager& missions, CostumeManager& wardrobe);

}  // namespace missions
