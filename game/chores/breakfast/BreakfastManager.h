// BreakfastManager: the pouring game both breakfast chores play. While the finger is down the
// container (the cereal box, or the jam jar and its lid) tips over and a stream of pieces
// falls from its pour points; sliding the finger slides the container over the table. The
// pieces that reach the target (the bowl, the bread) count towards NeedGOToComplete; those
// that settle elsewhere feed the wrong-zone gauge. The target is this object's own trigger.
// Each play pours another kind of piece: the index is kept with the saved progress.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/chores/pour/PouredPieces.h"

class ChoreAbstractClass;
class TableMovement;

// A piece template: its name (it holds "ball", which is what the target counts) and what
// builds it on a fresh object: a look, a collider and a body.
struct PieceTemplate {
    std::string name;
    std::function<void(eng::SceneObject& piece)> build;
};

struct DropObjects {
    std::vector<PieceTemplate> objects;
};

class BreakfastManager : public eng::Component {
public:
    static constexpr float kFirstDropDelay = 0.2f;
    static constexpr float kDropInterval = 0.1f;
    static constexpr float kMissStep = 0.01f;  // of the wrong-zone gauge, per check that saw a new miss
    // The container's slide per pixel of finger travel and unit of aspect: the original step
    // of 0.05 × frame time per pixel of one frame's travel, at 60 frames a second, so the
    // slide follows the finger's travel alone, at any frame rate.
    static constexpr float kSlidePerPixel = 0.05f / 60.0f;
    static constexpr float kOffTable = 0.3f;  // below the table's top: the piece has left the table

    std::vector<DropObjects> dropObjects;
    eng::Ref<eng::SceneObject> box;        // the box chore's container
    eng::Ref<eng::SceneObject> jamGlass;   // the jam chore's container...
    eng::Ref<eng::SceneObject> jamCap;     // ...and its lid
    eng::Ref<eng::SceneObject> table;      // parent of every piece; its origin is the table's top
    std::vector<eng::Ref<eng::SceneObject>> points;  // one piece drops at each per batch
    eng::Ref<TableMovement> tableMovement;
    bool IsGameOver = false;
    float progress = 0.0f;
    int NeedGOToComplete = 350;
    std::vector<glm::vec4> jamColors;
    eng::MaterialPtr jamMaterial;
    int dropCounter = 0;
    eng::Ref<ChoreAbstractClass> mySystem;
    float BoxMovementLimitMinus = -0.3f, BoxMovementLimitMax = 0.3f;    // of the container's local x
    float BoxMovementLimitMinusY = -0.3f, BoxMovementLimitMaxY = 0.3f;  // of its local z
    float aspect = 1.0f;
    bool IsFingerDown = false;
    int TotalFallenObjects = 0;
    int prevOutObj = 0;
    float PrevX = kNoPointer, PrevY = kNoPointer;
    int totalInsideObj = 0;
    // Where pieces that came to rest in the target go, so they ride along when it turns;
    // unset: they stay under `table`.
    eng::Ref<eng::SceneObject> landedParent;

    const PouredPieces& CreatedCopies() const { return pieces_; }

    void StartMyGame();
    void EndGame();
    // Stops pouring at once (the chore is finished).
    void StopRoutine();
    void CheckForFail();

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    static constexpr float kNoPointer = -99999.0f;

    eng::Routine CreateBalls();
    void DropBatch();
    void Tip(bool pouring);
    void Slide(glm::vec2 pointer);
    bool InputActive() const;

    PouredPieces pieces_;
    eng::RoutineHandle pouring_;
};
