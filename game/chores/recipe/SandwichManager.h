// SandwichManager: making a sandwich. The recipe row asks for ten ingredients one after
// another; each one the player drops on the bread in its turn is laid on the stack. After the
// tenth the top slice comes over and closes the sandwich, which turns to face the player and
// settles under physics.
#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/chores/recipe/RecipeChore.h"

class DragObject;

class SandwichManager : public RecipeChore {
public:
    static constexpr int kLayers = 10;
    static constexpr float kFirstLayer = 0.1f;  // height of the first layer on the bread
    static constexpr float kLayerStep = 0.05f;
    static constexpr int kTutorialPart = 1;

    eng::Ref<eng::SceneObject> sandwichGO;  // the whole sandwich
    eng::Ref<eng::SceneObject> topBread, downBread;
    std::vector<eng::Ref<eng::SceneObject>> sandwichParts;  // shelf copies made this play
    std::vector<eng::Ref<eng::Rigidbody>> sandwichRigid;    // both breads and every layer
    std::vector<eng::Ref<DragObject>> mainparts;            // the shelf's ingredients
    bool isGameover = false;
    float ypos = kFirstLayer;  // where the next layer goes

    void StartGame() override;
    void EndGame() override { HideAll(); }
    void SetEndCam() override;

    // An ingredient was let go on the bread in its turn.
    void SetPosition(DragObject& part);

private:
    void StartMyGame();
    eng::Routine IeGameComplete();
    void Settle(bool underPhysics);
};
