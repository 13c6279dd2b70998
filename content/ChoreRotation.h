// ChoreRotation: the chore rotation and the holder of each chore kind, as authored in
// assets/data/chore_rotation.json:
//   {"ChoreOrder": ["EAR_HYGIENE", "NOSE_HYGIENE", ...],
//    "ChoreSystemParents": {
//        "EAR_HYGIENE": {"ResourceTemplateName": "Chore_EAR_HYGIENE", "MinimumRewardCoins": 100,
//                        "MaximumRewardCoins": 300, "FailType": "Timer", "FailNumberOfMistakes": 3},
//        ...}}
// Kinds are written by name. Everything but ResourceTemplateName may be left out and then
// takes the chore's defaults (100, 300, None, 3).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/CHORES_TASK.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/chores/ChoreSettings.h"

namespace eng {
class Resources;
class Scene;
class Transform;
}  // namespace eng

struct ChoreHolderData {
    std::string ResourceTemplateName;
    ChoreSettings settings;
};

struct ChoreRotation {
    std::vector<CHORES_TASK> ChoreOrder;
    std::map<CHORES_TASK, ChoreHolderData> ChoreSystemParents;
    // Not in the file: kinds this run plays as every set instead of the rotation (empty: none).
    std::vector<CHORES_TASK> Outing;
};

// Reads and checks the file's text: known kinds only (NONE is no chore), a rotation of at
// least one kind, a holder for every kind it plays, whole numbers with 0 <= minimum <= maximum
// reward and at least one allowed mistake, known failure kinds, no unknown keys. Returns
// the error line (file, entry, problem), or empty when good; `into` changes only then.
std::string ParseChoreRotation(std::string_view text, std::string_view fileName, ChoreRotation& into);
// Every holder's template is registered in `templates`. The error line, or empty.
std::string CheckChoreTemplates(const ChoreRotation& rotation, const eng::Resources& templates, std::string_view fileName);
// Both checks, on the file at `path`.
std::string LoadChoreRotationFile(const std::filesystem::path& path, const eng::Resources& templates, ChoreRotation& into);

// One ChoreParent per holder, under `parent`, which is also where it makes its copies,
// indexed by kind value (GameManager's ChoreSystemParents); kinds without a holder have an
// empty entry.
std::vector<eng::Ref<ChoreParentAbstract>> CreateChoreHolders(const ChoreRotation& rotation, eng::Scene& scene,
                                                              eng::Transform* parent);
