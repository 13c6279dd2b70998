// StandInChore: what a chore kind plays until its own mini-game is built: a dirty panel in
// front of the camera that the finger wipes clean, reporting the clean share as progress.
// It keeps every rotation kind playable from start to finish. A kind with a new tool in the XP
// cupboard frames its panel in gold once that tool is won and chosen.
#pragma once

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/chores/ChoreAbstractClass.h"

namespace eng {
class Resources;
class SceneObject;
}

class StandInChore : public ChoreAbstractClass {
public:
    eng::Ref<eng::MeshRenderer> panel;

    void OnEnable() override { Initialize(); }
    void Update() override;

    void EndGame() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void Initialize() override;
    void SetUpgradedItem() override;
    void StartGame() override;
    void CleanAll() override;
};

namespace content {

// The stand-in's template: the dirty panel with the chore on a hidden child.
void BuildStandInChore(eng::SceneObject& root);
// Registers a stand-in chore under each of these template names that has no template yet.
void RegisterStandInChores(eng::Resources& resources, const std::vector<std::string>& templateNames);

}  // namespace content
