/*
 * Fits the finger-painting chore to wiping an appliance. The constructor turns a Member into the
 * paint rule and the loop sound. During play OnPass hides spider props, raises sparkles and
 * matches the loop's volume to the cloth's speed, while CleanAll whitens the whole mesh at once.
 */
#include "game/chores/appliance/ApplianceWipeChore.h"

#include <algorithm>
#include <string_view>

#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"
#include "game/chores/ChoreHost.h"
#include "game/sound/SoundManager.h"
#include "game/sound/StrokeVolume.h"

DirtRule ApplianceWipeChore::WipeRule(int margin) {
    return {.stroke = DirtRule::Stroke::StraightToClean, .cleanAbove = 0.9f, .spareVertices = margin,
            .tick = DirtRule::Tick::BeforeStep};
}

ApplianceWipeChore::ApplianceWipeChore(Member member)
    : FingerPaintChore({.rule = WipeRule(member.margin),
                        .turn = ToolTurn::UpAlongNormal,
                        .loopClip = member.loopClip,
                        .loopVolume = kLoopVolume}),
      loopClip_(member.loopClip) {}

void ApplianceWipeChore::OnPass(const PaintPass&, const eng::RaycastHit& hit) {
    // Tests the start of the name only, so "Spider (1)" is hidden as well.
    if (hit.sceneObject && std::string_view(hit.sceneObject->name()).starts_with(kSpiderPrefix))
        hit.sceneObject->SetActive(false);
    ChoreHost::Instance()->GenerateShinesBrush.Raise(hit.point, view ? &view->transform() : nullptr, kShineScale);
    // Without a cloth object the speed counts as 0, but the loop is still played.
    const float speed = brush ? clothSpeed_.Measure(brush->transform().position(), world().time.deltaTime) : 0.0f;
    SoundManager::Instance()->playSound(loopClip_, true, StrokeVolume(speed, kLoudAt, kLoopVolume));
}

void ApplianceWipeChore::CleanAll() {
    if (!mesh) return;
    std::fill(mesh->colors.begin(), mesh->colors.end(), glm::vec4(1.0f));
    // The fill writes straight into the colour array, so the mesh has to be told afterwards.
    mesh->ColorsChanged();
}
