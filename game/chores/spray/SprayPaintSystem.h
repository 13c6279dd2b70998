// SprayPaintSystem: the chores in which the player sprays varnish or paint onto an object
// with a spray gun. The finger drags the gun (DragHandler), the gun tilts with where it is
// (RotateGunBasedOnPos), and while the finger is down a spray routine casts a ray from the
// nozzle and gives every vertex of the painted meshes near its hit the spray colour
// (MeshData). Clear varnish (isdefaulrTexture) turns the bare brown white and counts a vertex
// at its second coat; colour mode paints the palette's colour and counts the first.
//
// Progress is the share of the vertices a spray can reach that are done: reach is measured at
// the first spray by sweeping the gun over its whole range (and a spinning object through a
// turn), so faces no spray can meet never hold progress below 1. The spray runs at a fixed
// number of passes a second whatever the frame rate. A press in the top or left fifth of the
// screen (the HUD, the palette), or on the UI, starts no spray.
//
// The chore kinds are the thin classes of SprayChores.h; they differ only in their Rules.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/spray/DragHandler.h"
#include "game/chores/spray/MeshData.h"
#include "game/chores/spray/RotateGunBasedOnPos.h"
#include "game/tutorial/HandHint.h"

class SprayPaintSystem : public ChoreAbstractClass {
public:
    static constexpr float kSprayPassesPerSecond = 20.0f;
    static constexpr float kTop = 0.8f;   // a press above this share of the height sprays nothing
    static constexpr float kLeft = 0.2f;  // nor one left of this share of the width
    static constexpr float kReachSpacing = 0.06f;  // between the gun places the reach sweep tries
    static constexpr int kReachTurns = 12;          // poses of a spinning object it looks from
    // The hiss: this loud at rest, up to base + swing as the gun moves at kFastGun units a second.
    static constexpr float kHissBase = 0.35f;
    static constexpr float kHissSwing = 0.35f;
    static constexpr float kFastGun = 3.0f;
    static constexpr float kHissFollow = 8.0f;  // how quickly the hiss follows the gun, per second
    // Clear varnish shows in the cup and the spray as a pale honey, not as the red of paint.
    static constexpr glm::vec4 kVarnishLook{1.0f, 0.9f, 0.62f, 1.0f};

    eng::Ref<eng::SceneObject> Game;  // the chore's visible set
    std::vector<eng::Ref<eng::SceneObject>> meshList;  // each with a MeshRenderer and an addColor2
    std::vector<eng::MeshPtr> mMesh;
    eng::Ref<eng::MeshRenderer> Spraysphere;  // on the gun, in the spray colour; its parent is the nozzle
    std::vector<glm::vec4> colors;            // the palette
    eng::Ref<eng::SceneObject> spray;         // the spray cone, shown while the finger is down
    eng::Ref<eng::SceneObject> circle;        // the aim marker at the spray point (a child of spray)
    float progress = 0.0f;
    eng::Ref<eng::ParticleSystem> sprayParticle;
    eng::Ref<eng::ParticleSystem> sprayParticleWhenCollide;  // the splash at the spray point
    glm::vec3 offset{0.0f, -0.05f, 0.0f};  // of circle from the spray point, in spray's space
    eng::Ref<eng::AudioSource> asSpray;
    bool isdefaulrTexture = true;  // true: clear varnish; false: colour from the palette
    std::vector<eng::Ref<eng::Image>> currentColors;  // the palette buttons, one per colour
    int CurrentSelectedColor = 0;
    eng::Sprite selectedColorSprite;
    eng::Sprite normalColorSprite;
    float totalVertex = 0.0f;  // the vertices that count
    int meshListCount = 0;
    glm::vec4 targetColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool isVarnishDone = false;
    eng::Ref<eng::SceneObject> prnt;  // the nozzle
    bool isSprayRunning = false;
    eng::RaycastHit hit;
    glm::vec3 hitPoint{0.0f};
    bool loopRun = true;
    std::vector<MeshData> meshDatas;

    // The set's framing and hint, as the other chores have them.
    eng::Ref<eng::Camera> myCam;         // unset: the main camera
    eng::Ref<eng::SceneObject> camSpot;  // where the camera stands for this chore
    float camFOV = 40.0f;
    eng::Ref<DragHandler> gun;           // its clamp ranges are where the reach sweep puts it
    HandHint hand;

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float value) override;
    void EndGame() override;
    void SetEndCam() override { StopSpraying(); }
    void CleanAll() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override { sprayRoutineRunning_ = false; }  // routines stop with the component

    void StartMyGame();
    void DoBlack();
    void Dowhite();
    void Init();
    void InitializeMeshData();
    void BtnChangeColor(int id);
    void ChangeVarnishColor(const glm::vec4& color);
    // Keeps the spray routine alive, starting it if it is not running: never a second one.
    void DoVarnish();
    void OnClickNextButton();

    SprayMode mode() const { return isdefaulrTexture ? SprayMode::Varnish : SprayMode::Colour; }
    bool sprayRoutineRunning() const { return sprayRoutineRunning_; }
    // One pass of the spray from the nozzle, as the routine makes it.
    void SprayOnce();

protected:
    struct Rules {
        float k = 0.001f;            // the share that may stay undone at progress 1
        bool completeAbove = false;  // done above 0.999 instead of at 1
        bool toHud = true;           // progress goes to the HUD
        bool hapticTicks = true;     // a medium tick per mesh per pass
        bool startsOnEnable = false;
        bool logsRemaining = false;  // the remaining count goes to the debug log as it changes
    };
    explicit SprayPaintSystem(const Rules& rules) : rules_(rules) {}

private:
    eng::Routine SprayRoutine();
    void StartSprayRoutine();
    void MeasureReach();
    void CheckProgress();
    void Complete();
    void StopSpraying();
    void FollowStrokeWithHiss();
    void ShowPalette(bool on);
    void ShowSprayLook(const glm::vec4& color);  // the cup and the spray particles
    eng::Camera* camera() const { return myCam ? myCam.Get() : eng::Camera::main(); }

    Rules rules_;
    bool sprayRoutineRunning_ = false;
    bool reachMeasured_ = false;
    bool pressIsOurs_ = false;  // the finger down now went down outside the UI
    int lastRemaining_ = -1;
    glm::vec3 lastGunPosition_{0.0f};
    float hiss_ = 0.0f;  // 0 resting .. 1 fast, eased
};
