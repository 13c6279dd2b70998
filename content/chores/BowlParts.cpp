#include "content/chores/BowlParts.h"

#include <cmath>
#include <numbers>

#include "content/chores/PaintChoreParts.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"

namespace content {
namespace {

constexpr int kWalls = 16;
constexpr float kWall = 0.04f;  // thickness of the walls and floor
constexpr int kAround = 40;
constexpr float kLean = 18.0f;  // degrees the walls lean out from upright

}  // namespace

void AddBowl(eng::SceneObject& bowl, const BowlShape& shape) {
    const float r = shape.radius, h = shape.height;
    // Up the outside from the foot, over the rim, down the inside to the middle: a cone
    // whose walls lean out as the colliders below do.
    const float foot = r - h * std::tan(glm::radians(kLean));
    const glm::vec2 profile[] = {{0.0f, 0.0f},   {foot, 0.0f},          {foot, 0.0f},
                                 {r, h},         {r, h},                {r - kWall, h},
                                 {r - kWall, h}, {foot - kWall, kWall}, {foot - kWall, kWall},
                                 {0.0f, kWall}};
    AddSolid(bowl, "Shell", eng::Primitives::Lathe(profile, kAround), shape.color, {0, 0, 0});

    eng::Scene& scene = bowl.scene();
    auto& floor = scene.CreateObject("Floor", &bowl.transform());
    floor.transform().SetLocalPosition({0, 0.5f * kWall, 0});
    floor.AddComponent<eng::BoxCollider>().SetSize({2.0f * foot, kWall, 2.0f * foot});
    const float middle = 0.5f * (foot + r) - 0.5f * kWall;  // of a wall, from the axis
    const float side = 2.0f * r * std::tan(std::numbers::pi_v<float> / kWalls) + kWall;
    for (int i = 0; i < kWalls; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / kWalls;
        const float a = glm::radians(degrees);
        auto& wall = scene.CreateObject("Wall", &bowl.transform());
        wall.transform().SetLocalPosition({middle * std::sin(a), 0.5f * h, middle * std::cos(a)});
        wall.transform().SetLocalEulerAngles({kLean, degrees, 0});
        wall.AddComponent<eng::BoxCollider>().SetSize({side, h / std::cos(glm::radians(kLean)), kWall});
    }
}

}  // namespace content
