// RoomScrubChore: the base of the chores where a long-handled tool scrubs a piece of the
// house. Each play copies one of several layouts of the dirty surface under levelP (none
// repeats before all have been played; a retry shows the one that failed) and paints it
// through the one rubbing loop: the visible tool rides on its handle off the surface under
// the finger, the brush volume's world box picks the vertices, and a held finger whose ray
// meets nothing keeps the tool following in the air. A room prop tagged "Intractable" reacts
// to the tool and is never painted through. The tool won in the cupboard changes only the
// look; the loop follows the tool's speed and sparkles follow the scrubbing.
#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/chores/dragged/SurfaceTemplate.h"
#include "game/chores/paint/FingerPaintChore.h"
#include "game/chores/paint/StrokeSpeed.h"

class RoomScrubChore : public FingerPaintChore {
public:
    static constexpr const char* kPropTag = "Intractable";
    static constexpr float kLoudAt = 3.0f;  // tool speed (units a second) of the loop's full volume
    static constexpr float kShineScale = 0.15f;
    // The brush passes over the surface sixty times a second of contact, whatever the frame rate.
    static constexpr float kPassesPerSecond = 60.0f;

    // The brush volume is FingerPaintChore::detect.
    eng::Ref<eng::SceneObject> brushHandle;  // the visible tool on its handle
    eng::Ref<eng::MeshRenderer> MeshF;       // the painted surface of the current copy
    eng::MeshPtr mMesh;                      // its mesh instance
    eng::Ref<eng::SceneObject> levelP;       // where the copy is made
    eng::Ref<eng::ParticleSystem> shines;    // the scene's own sparkle effect
    int vCount = 0;                          // clean vertices that read as 100 %
    eng::Ref<eng::SceneObject> spawn;        // the current copy

    void OnEnable() override { Initialize(); }
    void OnDisable() override;

    void Initialize() override;
    void StartGame() override;
    void SetUpgradedItem() override { ShowTool(); }
    void CleanAll() override;

    eng::MeshRenderer* model() const override { return MeshF.Get(); }
    eng::SceneObject* tool() const override { return brushHandle.Get(); }

    // What the screen shows a player: how far above the finger the tool aims (pixels), and
    // whether a finger at `finger` scrubs at all.
    float RayLift() const;
    bool ScrubsAt(glm::vec2 finger) const;

protected:
    struct Scrub {
        Style style;
        float rayLift;                 // of the screen height: the ray starts this far above the finger
        bool loopWhileHeld = false;    // the loop plays every held frame, not only while painting
    };
    explicit RoomScrubChore(const Scrub& scrub) : FingerPaintChore(scrub.style), scrub_(scrub) {}

    // The layouts to choose from, and the rule the chosen one is painted by.
    virtual const std::vector<SurfaceTemplate>& templates() const = 0;
    virtual DirtRule RuleFor(int layout) const = 0;
    // Which layout this play shows.
    virtual int GetGameIndex() { return ChooseLayout(static_cast<int>(templates().size())); }
    // A room prop met by the tool.
    virtual void React(eng::SceneObject& /*prop*/) {}
    // Shows the upgraded tool or the default one; the one shown.
    eng::SceneObject* ShowTool();
    void ScrubLoop(bool on, float speed = 0.0f);

    eng::MeshPtr& paintedMesh() override { return mMesh; }
    glm::vec2 AimOffset(const eng::Camera& cam) const override { return {0.0f, scrub_.rayLift * cam.screenSize().y}; }
    void WhileHeld() override;
    bool Paints(const eng::RaycastHit& hit) override;
    void OnMiss(const eng::Ray& ray, float fraction) override;
    void OnPass(const PaintPass& pass, const eng::RaycastHit& hit) override;
    void WhileIdle() override;
    void OnRelease() override { ScrubLoop(false); }

private:
    Scrub scrub_;
    StrokeSpeed toolSpeed_;
    float speed_ = 0.0f;  // of the tool this frame
    bool loopOn_ = false;
};
