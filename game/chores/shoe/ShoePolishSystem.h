// ShoePolishSystem: a pair of shoes polished one after the other with a brush. The brush
// follows the finger over whatever shoe is in view; each pass polishes both shoes' vertices
// inside the brush a step (the left in 15 passes, the right in 10). Halfway through the pair
// the left shoe flies up out of view and the right one comes down; when both are clean they
// are presented side by side. Progress is the clean share of the pair.
#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/dragged/SurfaceTemplate.h"
#include "game/chores/paint/FingerPainter.h"
#include "game/chores/shoe/SHOE_STATE.h"
#include "game/tutorial/HandHint.h"

namespace DirtRules {
inline constexpr DirtRule ShoeLeft{.step = 15, .ceiling = 200, .cleanAbove = 0.9f, .spareVertices = 150};
inline constexpr DirtRule ShoeRight{.step = 25, .ceiling = 200, .cleanAbove = 0.9f, .spareVertices = 150};
}  // namespace DirtRules

class ShoePolishSystem : public ChoreAbstractClass, protected FingerPaintHooks {
public:
    static constexpr int kLoopClip = 3;
    static constexpr float kLoopVolume = 0.5f;
    static constexpr float kLoudAt = 3.0f;           // brush speed, units a second, of the full loop
    static constexpr float kSmooth = 25.0f;          // follow: clamp(frame time × 25, 0, 1) of the gap
    static constexpr float kRayLift = 0.025f;        // of the screen height above the finger
    static constexpr float kHandleLift = 0.1f;       // off the shoe along its normal
    static constexpr float kOutOfViewY = 20.0f;
    static constexpr float kSwapSeconds = 0.9f;
    static constexpr float kPresentSeconds = 0.5f;
    static constexpr float kButtonAt = 0.42f;
    static constexpr float kSwapAt = 0.5f;
    static constexpr int kLeftSpare = 400;           // left clean count above vertCountL − this: one clean
    static constexpr int kRightSpare = 30;
    static constexpr int kReachPoses = 8;            // turns of a shoe looked from to find what can be polished

    eng::Ref<eng::MeshRenderer> brush;               // the brush volume
    eng::Ref<eng::SceneObject> brushHandle;          // the visible brush
    eng::Ref<eng::SceneObject> levelP_L, levelP_R;
    eng::Ref<eng::MeshRenderer> ShoeL, ShoeR;        // the painted copies
    std::vector<SurfaceTemplate> allShoeL, allShoeR; // paired by index
    eng::Ref<eng::Text> shoetext;                    // the instruction line; unset: none shown
    eng::Ref<eng::SceneObject> view;
    eng::Ref<eng::SceneObject> dust;
    eng::Ref<eng::SceneObject> nextShoe;             // the next-shoe button; unset: none
    eng::Ref<eng::SceneObject> camSpot;
    eng::Ref<eng::Camera> myCam;                     // unset: the main camera
    float camFOV = 40.0f;
    HandHint hand;
    glm::vec3 idlePos{-3.41f, 3.31f, 0.0f};          // where the brush rests, in the set's space
    float presentX = 2.0f;                           // the presented pair stands this far either side
    eng::MeshPtr ShoeMeshL, ShoeMeshR;
    int vertCountL = 0, vertCountR = 0, lPaint = 0, rPaint = 0, total = 0;
    SHOE_STATE state = SHOE_STATE::BOTH_DIRTY;
    bool IsSwitchedShoe = false, IsNextShoeButtonShown = false;
    float prg = 0.0f;

    // The loop moves the handle over the hit, standing along the shoe's normal.
    ShoePolishSystem()
        : left_(DirtRules::ShoeLeft, {.lift = kHandleLift, .turn = ToolPose::Turn::UpAlongNormal}),
          right_(DirtRules::ShoeRight, {}) {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Initialize() override;
    void StartGame() override;
    void SetUpgradedItem() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void EndGame() override;

    void SwitchShoe();
    // The flow's confetti: the right shoe all polished, then the pair check.
    void SetCleanBoth();
    // Counts both shoes, moves the pair on and reports the progress.
    void PairCheck();

protected:
    glm::vec2 AimOffset(const eng::Camera& cam) const override { return {0.0f, kRayLift * cam.screenSize().y}; }
    void OnPass(const PaintPass&, const eng::RaycastHit& hit) override;
    void OnProgress(float) override { PairCheck(); }
    void WhileIdle() override;
    void OnRelease() override;
    void MeasureReach(FingerReach& reach) override;

private:
    eng::Camera* camera() const { return myCam ? myCam.Get() : eng::Camera::main(); }
    void PresentPair();
    void DestroyShoes();
    void SetText(const char* key);

    FingerPainter left_, right_;
    eng::Ref<eng::SceneObject> copyL_, copyR_;
    glm::vec3 lastBrushAt_{0.0f};
};
