// UiEventSystem: hands the primary pointer's presses to the UI, right after input is read
// each frame. A press goes to what RaycastUi finds under it (see UiHit::receiver for which
// object that is), and every enabled component there is told:
//   OnPointerDown   when the press starts,
//   OnPointerDrag   each frame it is held and has moved,
//   OnPointerUp     when it ends, to the object pressed, wherever the pointer is by then,
//   OnPointerClick  after that, when it ends over the object pressed.
// A tap that starts and ends within one frame gets Down, Up and Click in that frame.
// A press belongs to what was on screen when it went down: if its receiver is hidden while
// the finger is held (even when shown again in the same frame), the press is let go (Up if it
// is showing again, no Click), so a screen that shows later, even one that reuses the same
// button in the same place, never takes a touch that began before it showed.
// While input is switched off (SetInputEnabled(false), during a screen switch) presses that
// go down are still the UI's, so nothing behind is touched, but reach no element.
// Add it to the world before the physics system, so pressCaptured is current when the
// physics router reads it; or have the router call IsPointerOverUi itself.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace eng {

class ScrollRect;

class UiEventSystem : public WorldSystem {
public:
    void AfterInput(World& world) override;

    // The current press (held, or released this frame) began over the UI: it is not the scene's.
    bool pressCaptured() const { return captured_; }
    // The object receiving the current press, or null.
    SceneObject* pressedObject() const { return receiver_.Get(); }

    // Switching input off lets the current press go at once.
    void SetInputEnabled(bool enabled);
    bool inputEnabled() const { return inputEnabled_; }

private:
    void Press(World& world, glm::vec2 at);
    void Drag(World& world, glm::vec2 at, glm::vec2 delta);
    void Release(World& world, glm::vec2 at);
    void Send(void (Component::*hook)(const PointerEvent&), const PointerEvent& e) const;
    void LetGo(const PointerEvent& e);
    static uint32_t Disables(const SceneObject& o);

    bool inputEnabled_ = true;
    bool captured_ = false;
    Ref<SceneObject> receiver_;
    uint32_t receiverDisables_ = 0;  // Disables(receiver) when the press went down
    Ref<ScrollRect> scroll_;   // the scroll view around the press, which takes it over once it drags
    bool scrolling_ = false;   // the press moved far enough to be a scroll
    glm::vec2 pressPosition_{0.0f, 0.0f};
};

}  // namespace eng
