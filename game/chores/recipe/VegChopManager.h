// VegChopManager: chopping vegetables. The player presses and slides the finger downwards;
// the vegetable is pushed down through the spinning cutter while slices fly off. Only
// downward travel pushes, at most 6 pixels' worth per sixtieth of a second, so the push
// follows the finger's travel alike at any frame rate. Two vegetables make the chore:
// progress climbs with the push and is 0.5 after the first and 1 after the second.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/tutorial/HandHint.h"

class VegChopManager : public ChoreAbstractClass {
public:
    static constexpr float kTopPos = 0.3f;        // local height of a fresh vegetable
    static constexpr float kDonePos = -0.08f;     // pushed below this, it is chopped
    static constexpr float kMaxPixelsPerSecond = 360.0f;  // 6 a frame at 60
    static constexpr float kPushDivisor = 25.0f * 60.0f;  // pixels × aspect ÷ this = world units
    static constexpr float kCutterDegreesPerSecond = 80.0f;
    static constexpr float kFirstSlice = 0.15f;
    static constexpr float kSliceGrowth = 0.05f;
    static constexpr float kLargestSlice = 0.5f;
    static constexpr float kSliceEvery = 0.2f;
    static constexpr float kPauseAfterVegetable = 1.0f;
    static constexpr int kVegetables = 2;
    static constexpr int kChopClip = 18;
    static constexpr int kBoardClip = 17;
    static constexpr float kLoopVolume = 0.5f;

    // Builds a slice of vegetable kind `kind` under `parent` (the template's own builder).
    using SliceBuilder = eng::SceneObject& (*)(eng::SceneObject& parent, int kind);

    eng::Ref<eng::SceneObject> Game;
    eng::Ref<eng::SceneObject> veg;     // pushed down by the finger; holds the vegetable models
    eng::Ref<eng::SceneObject> cutter;  // spins about its local forward axis
    std::vector<eng::Ref<eng::SceneObject>> vegSlice;  // where each kind's slices appear
    SliceBuilder BuildSlice = nullptr;
    std::vector<eng::Ref<eng::SceneObject>> vegGo;  // the vegetable model of each kind
    float size = kFirstSlice;  // scale of the next slice
    float progress = 0.0f;
    int currentVeg = 0;
    int totalVeg = kVegetables;  // vegetables still to chop
    std::vector<eng::Ref<eng::SceneObject>> CreatedCopies;
    eng::Ref<eng::Camera> cam;  // unset: the main camera
    bool isFingerDown = false;  // the finger is moving down
    bool isVegComplete = false;
    bool isGameover = false;
    glm::vec2 downPos{0.0f};  // the pointer at the previous frame
    float topPosOfVeg = kTopPos;
    float progressToAdd = 0.0f;  // earned by the vegetables already chopped
    eng::Ref<eng::SceneObject> camSpot;
    HandHint hand;  // the looping hand: a stroke down, on a first play

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float p) override { ForwardProgress(p); }
    void EndGame() override;
    void Update() override;

    eng::Camera* camera() const { return cam ? cam.Get() : eng::Camera::main(); }

private:
    void StartMyGame();
    void Reset();
    void setVeg();
    void Push(float dy, float dt);
    void NextVegetable();
    eng::Routine IeVegSlice();
    void ClearSlices();
};
