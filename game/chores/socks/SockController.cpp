/*
 * Turns pointer events into the movement of one floor item and keeps its glow, size and mirroring.
 * A press that passes Reacts sets held_, without which drags and releases do nothing; the release
 * lays the item down and hands it to the game when it is near enough to the circle. The game's
 * sock1, currentSock and CurrentSock tell a drag whether the circle is free or waits for this
 * item's name, and the drag also resizes the item lying there.
 */
#include "game/chores/socks/SockController.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/chores/socks/SockGameManager.h"
#include "game/effects/PumpMe.h"

namespace {

eng::Transform& GameSpace(const SockController& item) { return *item.transform().parent(); }

}  // namespace

// Until the tutorial is stored as done, only items marked IsTutorialSock pass; with no running
// game, or with its input off, none do.
bool SockController::Reacts() const {
    const SockGameManager* game = SockGameManager::Instance.Get();
    if (!game || !game->InputOn()) return false;
    return IsTutorialSock || game->SockTutorial();
}

void SockController::OnPointerDown(const eng::PointerEvent&) {
    if (!Reacts()) return;
    SockGameManager& game = *SockGameManager::Instance;
    held_ = true;
    // Lifting the first item back out of the circle frees the circle, so the next drop starts a
    // new pair instead of being judged against this one.
    if (game.sock1.Get() == this) {
        game.sock1 = nullptr;
        game.currentSock.clear();
    }
    Pulse(false);  // before sizing: a pulse cut short puts its own size back
    ShowGlow(kHeldGlow);
    glm::vec3 at = transform().localPosition();
    pickPos = {at.x, 0.0f, at.z};
    at.y = kLiftY;
    transform().SetLocalPosition(at);
    SetSize(kPickScale);
}

void SockController::OnPointerDrag(const eng::PointerEvent& e) {
    if (!held_ || !Reacts()) return;
    const eng::Camera* view = camera();
    if (!view) return;
    const float height = e.position.y / view->screenSize().y;
    if (height < kDragBottom || height > kDragTop) return;
    SockGameManager& game = *SockGameManager::Instance;
    game.HideHand();

    // Where the pointer's ray meets the plane the held item floats in.
    const eng::Transform& space = GameSpace(*this);
    // Transforming two points of the ray and subtracting gives its direction in the game's space,
    // including that space's scale. With the origin at y 10 and along.y at -1, t = (0.5 - 10) / -1
    // = 9.5; a ray parallel to the plane, or a t not above 0, leaves the item where it is.
    const eng::Ray ray = view->ScreenPointToRay(e.position);
    const glm::vec3 origin = space.InverseTransformPoint(ray.origin);
    const glm::vec3 along = space.InverseTransformPoint(ray.origin + ray.direction) - origin;
    if (std::abs(along.y) < 1e-5f) return;
    const float t = (kLiftY - origin.y) / along.y;
    if (t <= 0.0f) return;
    glm::vec3 at = origin + along * t;
    at.y = kLiftY;

    const glm::vec3 circle = game.circle->transform().localPosition();
    // Measured from the pointer's spot before any snap, so a snapped item comes loose again once
    // the finger is 0.75 or more away.
    const float d = glm::distance(glm::vec2(at.x, at.z), glm::vec2(circle.x, circle.z));
    const bool free = game.currentSock.empty();
    const bool partner = sceneObject().name() == SockGameManager::CurrentSock;
    if (d < SockGameManager::kSnapDistance && (free || partner)) at.x = circle.x, at.z = circle.z;
    transform().SetLocalPosition(at);

    SockController* lying = game.sock1.Get();
    // From 1.25 outward both items go back to rest size; nearer than that, a partner and the item
    // lying in the circle both grow to 5.5.
    if (d >= SockGameManager::kLetGoDistance) {
        SetSize(kRestScale);
        if (lying && lying != this) {
            lying->HideGlow();
            lying->SetSize(kRestScale);
        }
    } else if (lying && lying != this && partner) {
        // A match is about to happen.
        SetSize(SockGameManager::kAboutToMatchScale);
        lying->SetSize(SockGameManager::kAboutToMatchScale);
        lying->ShowGlow(kHeldGlow);
    }
}

void SockController::OnPointerUp(const eng::PointerEvent&) {
    // Tests held_ and not Reacts, so an item already picked up is still put down if input has gone
    // off meanwhile.
    if (!held_) return;
    held_ = false;
    SockGameManager* game = SockGameManager::Instance.Get();
    if (IsTutorialSock && game && !game->SockTutorial()) {
        ShowGlow(kTutorialGlow);
        Pulse(true);
    } else {
        HideGlow();
    }
    if (!game) return;
    if (SockController* lying = game->sock1.Get(); lying && lying != this) {
        lying->HideGlow();
        lying->SetSize(kRestScale);
    }
    SetSize(kRestScale);
    glm::vec3 at = transform().localPosition();
    at.y = 0.0f;
    transform().SetLocalPosition(at);
    if (DistanceToCircle() < SockGameManager::kDropDistance) game->SetSockInCircle(*this);
}

void SockController::MoveBackPos() { eng::LocalMoveTo(transform(), pickPos, kMoveBackSeconds); }

void SockController::ShowGlow(glm::vec4 colour) {
    eng::SceneObject* ring = GlowEffect.Get();
    if (!ring) return;
    if (auto* r = ring->GetComponent<eng::MeshRenderer>(); r && r->material()) r->material()->color = colour;
    ring->SetActive(true);
}

void SockController::HideGlow() {
    if (eng::SceneObject* ring = GlowEffect.Get()) ring->SetActive(false);
}

void SockController::Pulse(bool on) {
    if (auto* pump = GetComponent<PumpMe>()) pump->SetEnabled(on);
}

void SockController::SetMirrored(bool mirrored) {
    if (eng::SceneObject* m = model.Get()) m->transform().SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
}

// Reads the side back from the sign of the model's x scale; an item without a model counts as
// unmirrored.
float SockController::MirrorSign() const {
    const eng::SceneObject* m = model.Get();
    return m && m->transform().localScale().x < 0.0f ? -1.0f : 1.0f;
}

float SockController::DistanceToCircle() const {
    const SockGameManager* game = SockGameManager::Instance.Get();
    // With no circle to measure from, the huge distance makes the drop test fail.
    if (!game || !game->circle) return 1e9f;
    const glm::vec3 a = transform().localPosition(), b = game->circle->transform().localPosition();
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

void SockController::SetColliderEnabled(bool on) {
    if (auto* box = GetComponent<eng::Collider>()) box->SetEnabled(on);
}
