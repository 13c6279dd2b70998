// PouredPieces: the pieces one pour has dropped (cereal, jam, kibble) and what became of
// each. A piece lands once, when it first reaches the target, however often it bounces in
// and out. It is missed only once it has settled outside the target: come to rest (asleep,
// or slower than kRestSpeed at two watches in a row) or left the table (fallen below
// `floorY`). A piece still in the air is neither, so a stream that is aimed well never
// counts against the player while it falls.
//
// Settled pieces stop being simulated: their bodies go and their colliders stay as scenery
// the next pieces heap on, so a long pour costs only the pieces still moving.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

class PouredPieces {
public:
    static constexpr float kRestSpeed = 0.1f;  // units per second

    // A new piece, falling.
    void Add(eng::SceneObject& piece);
    // The piece reached the target: true the first time, false when it had landed before,
    // was missed already or is not one of these pieces.
    bool Land(const eng::SceneObject& piece);
    // Looks at the pieces not yet settled: those at rest outside the target, or below
    // `floorY`, are missed (the fallen ones are destroyed); those at rest in the target are
    // frozen, and moved under `landedParent` when given, so they ride along with it.
    void Watch(float floorY, eng::Transform* landedParent = nullptr);
    // Destroys every piece and forgets them.
    void Clear();

    int dropped() const { return static_cast<int>(pieces_.size()); }
    int landed() const { return landed_; }
    int missed() const { return missed_; }

private:
    enum class State { Falling, Landed, Missed, Settled };
    struct Piece {
        eng::Ref<eng::SceneObject> object;
        eng::Ref<eng::Rigidbody> body;
        State state = State::Falling;
        int slowWatches = 0;  // watches in a row that saw it slower than kRestSpeed
    };
    static bool Resting(Piece& piece);
    static void Freeze(Piece& piece);

    std::vector<Piece> pieces_;
    int landed_ = 0;
    int missed_ = 0;
};
