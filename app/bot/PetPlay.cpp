// The dog chores. Feeding: the finger presses the packet and keeps it, as seen on screen,
// over the sliding bowl. Walking: the finger presses the leash handle and holds it on the
// side of the path's middle the dog has strayed from.
#include "app/bot/BotPlay.h"
#include "engine/core/World.h"
#include "engine/ui/UiRaycast.h"
#include "engine/render/Camera.h"
#include "game/chores/pets/DogBelt.h"
#include "game/chores/pets/DogFoodManager.h"
#include "game/chores/pets/Dogmovement.h"
#include "game/chores/pets/FoodPacketController.h"
#include "game/chores/pets/WalkTheDogManager.h"

namespace {

constexpr float kMaxStep = 30.0f;  // pixels per plan

glm::vec2 Screen(const eng::Camera& cam, glm::vec3 world) { return glm::vec2(cam.WorldToScreenPoint(world)); }

// Carries the held finger by `gap` pixels, at most kMaxStep at a time (a held finger moves
// on a stroke's second frame).
std::vector<BotStroke> Carry(const eng::Input& input, glm::vec2 gap) {
    const float length = glm::length(gap);
    if (length > kMaxStep) gap *= kMaxStep / length;
    return {{.points = {input.pointerPosition() + gap}, .stepFrames = 2, .keepDown = true}};
}

// Presses what is at `world` and keeps the finger down; waits while the screen there is
// covered (a fade, a panel), as the press would go to that instead.
std::vector<BotStroke> PressOn(const eng::World& w, const eng::Camera& cam, glm::vec3 world) {
    const glm::vec2 at = Screen(cam, world);
    if (eng::IsPointerOverUi(w, at)) return {};
    return {{.points = {at}, .stepFrames = 1, .keepDown = true}};
}

}  // namespace

std::vector<BotStroke> DogFoodPlay(const BotView& view) {
    auto* chore = dynamic_cast<const DogFoodManager*>(&view.chore);
    const FoodPacketController* packet = chore ? chore->go_FoodPacket.Get() : nullptr;
    const eng::Camera* cam = eng::Camera::main();
    if (!packet || !cam || !chore->petBowl || chore->isGameover || packet->foodPoints.empty()) return {};
    const eng::Input& input = view.world.input;
    if (!input.pointerHeld() || !packet->IsFingerDown) {
        if (input.pointerHeld()) return {{.points = {input.pointerPosition()}, .stepFrames = 1}};  // lift first
        return PressOn(view.world, *cam, packet->transform().position());
    }
    const glm::vec3 bowl = chore->petBowl->transform().position();
    glm::vec3 spout = packet->foodPoints.front()->transform().position();
    spout.y = bowl.y;
    return Carry(input, {Screen(*cam, bowl).x - Screen(*cam, spout).x, 0.0f});
}

std::vector<BotStroke> DogWalkPlay(const BotView& view) {
    auto* chore = dynamic_cast<const WalkTheDogManager*>(&view.chore);
    const Dogmovement* dog = chore ? chore->dog.Get() : nullptr;
    const DogBelt* belt = dog && dog->belt ? dog->belt->GetComponent<DogBelt>() : nullptr;
    const eng::Camera* cam = eng::Camera::main();
    if (!belt || !cam || chore->isgameover || !chore->Game) return {};
    const eng::Input& input = view.world.input;
    const glm::vec3 handle = belt->transform().position();
    if (!input.pointerHeld()) return PressOn(view.world, *cam, handle);
    // The path's middle beside the dog, as the screen shows it, against the dog.
    const eng::Transform& set = chore->Game->transform();
    const glm::vec3 local = set.InverseTransformPoint(dog->transform().position());
    const glm::vec3 middle = set.TransformPoint({WalkTheDogManager::kPathMiddle, local.y, local.z});
    const float strayed = Screen(*cam, dog->transform().position()).x - Screen(*cam, middle).x;
    // Hold the handle to the side that brings the dog back.
    const glm::vec3 side = set.TransformPoint({strayed > 0.0f ? -0.3f : 0.3f, DogBelt::kHeight,
                                               set.InverseTransformPoint(handle).z});
    return Carry(input, Screen(*cam, side) - Screen(*cam, handle));
}
