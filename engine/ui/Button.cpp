// Button: press, release and click handling, and the eased pressed / disabled look.
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {
namespace {

float StepTowards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(sceneObject()); }

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEvent&) { pressed_ = IsInteractable(); }

void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

void Button::Update() {
    if (!IsInteractable()) pressed_ = false;
    const float step = fadeSeconds > 0.0f ? world().time.unscaledDeltaTime / fadeSeconds : 1.0f;
    pressedLook_ = StepTowards(pressedLook_, pressed_ ? 1.0f : 0.0f, step);
    disabledLook_ = StepTowards(disabledLook_, IsInteractable() ? 0.0f : 1.0f, step);
    ShowState(pressedLook_, disabledLook_);
}

void Button::OnDisable() {
    pressed_ = false;
    pressedLook_ = 0.0f;
    disabledLook_ = IsInteractable() ? 0.0f : 1.0f;  // a disabled button comes back looking disabled
    ShowState(0.0f, disabledLook_);
}

void Button::ShowState(float pressed, float disabled) {
    if (Graphic* g = graphic()) {
        const glm::vec4 one{1.0f};
        g->tint = (one + (pressedTint - one) * pressed) * (one + (disabledTint - one) * disabled);
    }
    // Scale about the rest pose the press found, and hand it back exactly once the press look is gone.
    Transform& t = transform();
    if (pressed > 0.0f) {
        if (!scaled_) restScale_ = t.localScale();
        scaled_ = true;
        // Ease out: most of the sink happens at once, which reads as a punch.
        const float k = 1.0f - (1.0f - pressed) * (1.0f - pressed);
        t.SetLocalScale(restScale_ * (1.0f + (pressedScale - 1.0f) * k));
    } else if (scaled_) {
        t.SetLocalScale(restScale_);
        scaled_ = false;
    }
}

}  // namespace eng
