/*
 * Animates one obstacle in two layers: tweens slide the blade or swing the arm, while Update turns
 * the arm steadily. SetEffects picks the mix. isParentRotate is off for the swinging pattern,
 * because the swing tween writes the arm's whole rotation and Update would work against it.
 */
#include "game/chores/sew/ObjectRotation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void ObjectRotation::SetEffects(EffectTypes type) {
    eng::World& w = world();
    rotationVector = {0.0f, static_cast<float>(w.random.Range(kMinTurn, kMaxTurn)), 0.0f};
    // Arm and blade tweens are both cancelled, since those of Effect_2 and Effect_4 loop for ever
    // and would go on writing beside the new pattern.
    w.tweens.KillTarget(sceneObject().Id());
    const auto& children = transform().children();
    blade = children.empty() ? nullptr : &children.front()->sceneObject();
    if (blade) w.tweens.KillTarget(blade->Id());
    switch (type) {
        case EffectTypes::Effect_1:
            isParentRotate = true;
            // Must be set before SlideBlade, which reads effectTime for the length of its tween.
            effectTime = w.random.Range(1.5f, 3.0f);
            SlideBlade(-kSlide, kSlide, false);
            break;
        case EffectTypes::Effect_2:
            isParentRotate = false;
            effectTime = w.random.Range(3.5f, 4.5f);
            SlideBlade(-kSlide, -kSlide, false);
            SwingWholeTurn();
            break;
        case EffectTypes::Effect_3:
            isParentRotate = true;
            SlideBlade(0.0f, 0.0f, false);
            break;
        case EffectTypes::Effect_4:
            isParentRotate = true;
            effectTime = w.random.Range(1.5f, 3.0f);
            SlideBlade(-kSlide, kSlide, true);
            break;
    }
}

void ObjectRotation::SlideBlade(float from, float to, bool forEver) {
    eng::SceneObject* part = blade.Get();
    if (!part) return;
    eng::Transform& t = part->transform();
    t.SetLocalPosition({from, t.localPosition().y, t.localPosition().z});
    // Equal ends just place the blade, so Effect_3 needs no effectTime.
    if (from == to) return;
    const eng::Ref<eng::SceneObject> ref(part);
    world().tweens.To(from, to, effectTime, [ref](float x) {
        if (eng::SceneObject* p = ref.Get()) {
            const glm::vec3 at = p->transform().localPosition();
            p->transform().SetLocalPosition({x, at.y, at.z});
        }
    }).SetLoops(forEver ? -1 : 1, eng::LoopType::Yoyo).SetTarget(part->Id());
}

// A whole turn about an axis that is nearly the cloth's normal (its own tilt in x and z, 5
// in y), then back, for ever.
void ObjectRotation::SwingWholeTurn() {
    const glm::quat start = transform().localRotation();
    const glm::vec3 euler = transform().localEulerAngles();
    // The fixed 5 keeps the axis from having no length: without tilt it is (0, 1, 0), and tilts of
    // 3 and 4 degrees give about (0.42, 0.71, 0.57).
    const glm::vec3 axis = glm::normalize(glm::vec3(euler.x, 5.0f, euler.z));
    const eng::Ref<ObjectRotation> self(this);
    world().tweens.To(0.0f, 360.0f, effectTime, [self, start, axis](float degrees) {
        if (ObjectRotation* o = self.Get()) o->transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), axis) * start);
    }).SetLoops(-1, eng::LoopType::Yoyo).SetTarget(sceneObject().Id());
}

void ObjectRotation::Update() {
    const eng::Transform* parent = transform().parent();
    if (!isParentRotate || (parent && !parent->sceneObject().activeInHierarchy())) return;
    // At 40 degrees a second, a 0.02 s frame adds 0.8 degrees, about the arm's own axes because
    // the turn is multiplied on the right.
    const glm::vec3 turn = glm::radians(rotationVector * world().time.deltaTime);
    transform().SetLocalRotation(transform().localRotation() * glm::quat(turn));
}
