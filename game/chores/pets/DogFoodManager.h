// DogFoodManager: the dog-feeding chore. The bowl slides left and right in front of the
// sitting dog; the player tips the food packet over it and slides it along, and kibble falls.
// Each piece that lands in the bowl counts once; the dog sits up at 50, gets excited at 140
// and at 180 walks over and eats; the chore is done at needFood pieces.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Tweens.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/pour/PouredPieces.h"
#include "game/tutorial/HandHint.h"

class FoodPacketController;

class DogFoodManager : public ChoreAbstractClass {
public:
    static constexpr int kSitAt = 50;
    static constexpr int kExcitedAt = 140;
    static constexpr int kWalkAt = 180;
    static constexpr float kBowlReach = 0.4f;  // the bowl's legs end this far either side
    static constexpr float kCamFOV = 45.0f;

    eng::Ref<eng::SceneObject> Game;     // the set
    eng::Ref<eng::SceneObject> petBowl;  // its first child is the heap of kibble the dog eats
    eng::Ref<FoodPacketController> go_FoodPacket;
    int foodCount = 0;
    int needFood = 200;
    eng::Ref<eng::Animator> dog;
    bool isGameover = false;
    bool isDogWalk = false;
    eng::Ref<eng::SceneObject> camSpot;  // where the camera stands for this chore
    HandHint hand;                       // on the packet, sliding along, on a first play

    PouredPieces& CreatedCopies() { return copies_; }

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void EndGame() override;

    void StartMyGame();
    // A piece reached the bowl: counted the first time only. True when it counted.
    bool AddFood(const eng::SceneObject& piece);

private:
    eng::Routine IeMovePetBowl();
    eng::Routine IeGameover();
    eng::Routine RemoveFood();
    void TweenBowlX(float to, float seconds);
    void DogState(const char* state, float fadeSeconds);

    PouredPieces copies_;
    eng::TweenHandle bowlTween_;
};
