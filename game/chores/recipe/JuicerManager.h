// JuicerManager: the juicer. The recipe row asks for fruits one after another; each fruit the
// player drops into the juicer in its turn is juiced: the motor runs, a stream of its colour
// pours into the jug and splashes, and the jug fills a step and takes the mean colour of the
// fruits so far. The last fruit ends the recipe; its juicing still runs and reports 1.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/chores/recipe/RecipeChore.h"

class FruitDrag;

class JuicerManager : public RecipeChore {
public:
    static constexpr int kMotorClip = 17;
    static constexpr int kPourClip = 18;
    static constexpr float kLoopVolume = 0.5f;
    static constexpr float kFullJug = 0.1f;  // "_Fill" of a full jug
    static constexpr int kTutorialFruit = 0;

    float progress = 0.0f;
    bool IsGameOver = false;
    std::vector<glm::vec4> partsColors;  // juice colour of each ingredient id
    eng::MaterialPtr waterMat;           // the juice in the jug: "_Fill" and "_Color"
    eng::Ref<eng::SceneObject> jugJuice;  // the juice's body, as tall as "_Fill" says
    eng::Ref<eng::SceneObject> juiceMovement;  // the stream shown while juicing
    eng::Ref<eng::ParticleSystem> juicePS;
    bool IsHapticOn = false;  // a medium tick every frame while set

    void StartGame() override;
    void EndGame() override;
    void Update() override;

    // A fruit was let go in the juicer in its turn.
    void SetPosition(FruitDrag& fruit);

private:
    void StartMyGame();
    eng::Routine IeMakeJuice();
    void ShowFill(float fill);
};
