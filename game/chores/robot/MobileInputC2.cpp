/*
 * Turns a held pointer into a stick vector no longer than one and moves the knob to match. Update
 * feeds it from the world's input, a lift before a hold, then copies the vector into Horizontal
 * and Vertical, which Coordinate returns. A handler called from elsewhere therefore reaches those
 * two only at the next Update.
 */
#include "game/chores/robot/MobileInputC2.h"

#include <array>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"

void MobileInputC2::ShowHints(bool shown) {
    if (Tut) Tut->SetActive(shown);
    if (TutArrow) TutArrow->SetActive(shown);
}

void MobileInputC2::OnEnable() {
    ShowHints(false);
    if (!SavedKeys::RobotTut.HasKey()) ShowHints(true);
    InActiveTimer = 0.0f;
}

void MobileInputC2::OnDrag(glm::vec2 screen) {
    if (Tut && Tut->activeSelf()) {
        ShowHints(false);
        SavedKeys::RobotTut.Mark();
    }
    IsDragging = true;
    if (!Background || !Knob) return;
    const eng::Canvas* canvas = Background->sceneObject().GetComponentInParent<eng::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    std::array<glm::vec2, 4> corners;
    Background->GetScreenCorners(corners);
    const glm::vec2 centre = 0.5f * (corners[0] + corners[2]);
    const glm::vec2 travel = 0.5f * (Background->size() - Knob->size());
    // Dividing by the canvas scale turns pixels into the units of travel. With a background of
    // 200, a knob of 100 and scale 2, travel is 50, and a finger 60 pixels right of the centre
    // gives 60 / 2 / 50 = 0.6. The minimum of 1 prevents a division by zero when both are the same
    // size.
    PointPosition = (screen - centre) / scale / glm::max(travel, glm::vec2(1.0f));
    if (glm::length(PointPosition) > 1.0f) PointPosition = glm::normalize(PointPosition);
    Knob->anchoredPosition = Background->anchoredPosition + PointPosition * travel * offset;
}

void MobileInputC2::OnPointerUp() {
    PointPosition = glm::vec2(0.0f);
    if (Knob && Background) Knob->anchoredPosition = Background->anchoredPosition;
    IsDragging = false;
}

void MobileInputC2::Update() {
    const eng::Input& in = world().input;
    if (in.pointerUp())
        OnPointerUp();
    else if (in.pointerHeld())
        OnDrag(in.pointerPosition());
    Horizontal = PointPosition.x;
    Vertical = PointPosition.y;
    if (IsDragging) {
        if (Tut) Tut->SetActive(false);
        if (TutArrow) TutArrow->SetActive(false);
        InActiveTimer = 0.0f;
    } else if ((InActiveTimer += world().time.deltaTime) > kArrowAfterSeconds && TutArrow) {
        TutArrow->SetActive(true);
    }
}
