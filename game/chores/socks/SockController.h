// SockController: one sock, glove or shoe on the floor. The finger picks it up (it lifts and
// glows), drags it over the floor seen from above and drops it; dropped near the matching
// circle it goes to the game (SockGameManager::SetSockInCircle), which decides whether it is the
// first of a pair, its partner, or a mistake. While the first play's tutorial runs only the
// tutorial pair reacts.
//
// Positions are in the game's own space (the SockGameManager's object, whose origin is the
// middle of the floor), so the set plays the same wherever the house puts it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class SockController : public eng::Component {
public:
    static constexpr float kRestScale = 5.0f;
    static constexpr float kPickScale = 5.2f;
    static constexpr float kLiftY = 0.5f;          // held items float this high
    static constexpr float kMoveBackSeconds = 0.5f;
    // The band of the screen (from its bottom) a drag moves the item in.
    static constexpr float kDragBottom = 0.15f;
    static constexpr float kDragTop = 0.78f;
    static constexpr glm::vec4 kTutorialGlow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 kHeldGlow{206.0f / 255.0f, 1.0f, 0.0f, 1.0f};

    eng::Ref<eng::SceneObject> GlowEffect;  // the glow ring under the item (its first child)
    eng::Ref<eng::SceneObject> model;       // what shows; mirrored for the other foot
    eng::Ref<eng::Camera> cam;              // unset: the main camera
    eng::Ref<SockController> target;        // the partner
    glm::vec3 pickPos{0.0f};                // where it was picked up, on the floor
    bool IsTutorialSock = false;

    eng::Transform& myTrans() { return transform(); }

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerDrag(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void OnDisable() override { held_ = false; }

    void MoveBackPos();

    // The glow ring in `colour`, or hidden.
    void ShowGlow(glm::vec4 colour);
    void HideGlow();
    // The tutorial item's pulse (its PumpMe), on or off.
    void Pulse(bool on);
    void SetSize(float size) { transform().SetLocalScale(glm::vec3(size)); }
    // The other foot: the model mirrored across x. The item itself keeps a plain scale, so its
    // collider stays an ordinary box.
    void SetMirrored(bool mirrored);
    float MirrorSign() const;
    // The distance over the floor from the matching circle.
    float DistanceToCircle() const;
    void SetColliderEnabled(bool on);

private:
    bool Reacts() const;
    eng::Camera* camera() const { return cam ? cam.Get() : eng::Camera::main(); }

    bool held_ = false;
};
