/*
 * Follows each dropped piece from Falling to its end. Land moves it to Landed; Watch, meant to be
 * called at intervals, turns resting or fallen pieces into Missed and resting landed ones into
 * Settled. The totals are raised at those changes, so each piece adds at most once to each.
 */
#include "game/chores/pour/PouredPieces.h"

#include "engine/core/Scene.h"

void PouredPieces::Add(eng::SceneObject& piece) {
    pieces_.push_back({&piece, piece.GetComponent<eng::Rigidbody>(), State::Falling});
}

bool PouredPieces::Land(const eng::SceneObject& piece) {
    for (Piece& p : pieces_) {
        if (p.object.Get() != &piece) continue;
        if (p.state != State::Falling) return false;
        p.state = State::Landed;
        ++landed_;
        return true;
    }
    return false;
}

void PouredPieces::Freeze(Piece& piece) {
    if (eng::Rigidbody* body = piece.body.Get()) body->scene().Destroy(*body);
    piece.body = nullptr;
}

bool PouredPieces::Resting(Piece& piece) {
    const eng::Rigidbody* body = piece.body.Get();
    // No body, or a sleeping one, counts as rest at once, without the two slow watches.
    if (!body || body->IsSleeping()) return true;
    // One slow watch may be the top of a bounce; two in a row, 0.1 s apart, are not.
    piece.slowWatches = glm::length(body->velocity) < kRestSpeed ? piece.slowWatches + 1 : 0;
    return piece.slowWatches >= 2;
}

void PouredPieces::Watch(float floorY, eng::Transform* landedParent) {
    for (Piece& p : pieces_) {
        eng::SceneObject* object = p.object.Get();
        if (!object || p.state == State::Missed || p.state == State::Settled) continue;
        const eng::Rigidbody* body = p.body.Get();
        // Landed pieces are dealt with wholly in this branch and never reach the floor test, so
        // they cannot turn into misses.
        if (p.state == State::Landed) {
            // A body the owner made kinematic (or took away) is the owner's to look after.
            if (!body || body->isKinematic || !Resting(p)) continue;
            Freeze(p);
            if (landedParent) object->transform().SetParent(landedParent);
            p.state = State::Settled;
            continue;
        }
        const bool fallen = object->transform().position().y < floorY;
        if (!fallen && !Resting(p)) continue;
        p.state = State::Missed;
        ++missed_;
        // A fallen piece goes altogether, but its entry stays in pieces_, so dropped() still
        // includes it.
        if (fallen)
            object->scene().Destroy(*object);
        else
            Freeze(p);
    }
}

void PouredPieces::Clear() {
    for (Piece& p : pieces_)
        if (eng::SceneObject* object = p.object.Get()) object->scene().Destroy(*object);
    // Forgotten pieces can no longer land, and owners that remember an earlier missed() will see
    // it fall to 0.
    pieces_.clear();
    landed_ = 0;
    missed_ = 0;
}
