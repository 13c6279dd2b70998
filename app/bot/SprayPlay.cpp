// The spray-gun chores: the finger takes the gun below its grip and moves it so that the
// point its nozzle meets runs along one row of what is still to spray, as a player keeps the
// gun's ring on the bare parts. The gun moves as far as the finger does, so the finger's path
// is the row shifted by the gap between the press and the nozzle's aim, measured afresh at
// every press. Each plan takes the next row that still shows something to do, bottom to top
// and round again, so a spot the gun cannot quite reach never holds up the rest.
#include <algorithm>
#include <cmath>
#include <map>

#include "app/bot/BotPlay.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/spray/SprayPaintSystem.h"
#include "game/chores/spray/addColor2.h"

namespace {

constexpr float kBelowGrip = 0.08f;  // share of the height below the gun where the finger takes it
constexpr float kRowGap = 1.0f;     // rows one spray radius apart: each point gets two coats
constexpr float kAlong = 0.2f;      // spray radii between the points of a row
constexpr float kInside = 0.5f;     // spray radii a row keeps inside its spots' height
constexpr int kRest = 4;            // points a row holds still at either end
constexpr float kEdgeMargin = 0.6f; // spray radii a row runs past its last bare spot

// What the screen shows still to do: bare wood, or in varnish a first coat.
bool ShowsUndone(const SprayPaintSystem& chore, const glm::vec4& c) {
    return chore.isdefaulrTexture ? c != glm::vec4(1.0f) : c == addColor2::kDefault;
}

// Where the nozzle points, on screen: where its ray passes the painted object's depth. That
// moves with the gun without a jump, also where the ray just misses an edge of the object and
// meets the wall far behind it.
glm::vec2 AimOnScreen(const SprayPaintSystem& chore, const eng::Camera& cam, const glm::vec3& objectAt) {
    const eng::Transform& nozzle = chore.prnt->transform();
    const glm::vec3 facing = cam.transform().forward();
    const float ahead = glm::dot(nozzle.forward(), facing);
    const float along = ahead > 1e-4f ? glm::dot(objectAt - nozzle.position(), facing) / ahead : 0.0f;
    return glm::vec2(cam.WorldToScreenPoint(nozzle.position() + along * nozzle.forward()));
}

}  // namespace

std::vector<BotStroke> SprayWhatIsSeen(const BotView& view) {
    const auto* chore = dynamic_cast<const SprayPaintSystem*>(&view.chore);
    const eng::Camera* cam = eng::Camera::main();
    if (!chore || !cam || !chore->gun || !chore->prnt || chore->meshList.empty() || !chore->meshList[0]) return RubWhatIsSeen(view);
    eng::World& world = view.world;
    const glm::vec2 screen(world.input.screenWidth, world.input.screenHeight);
    const glm::vec3 objectAt = chore->meshList[0]->transform().position();

    // The spray ring's size on screen, which the rows are spaced by.
    const glm::vec3 side = cam->transform().right() * MeshData::kSprayRadius;
    const float ring = glm::distance(glm::vec2(cam->WorldToScreenPoint(objectAt)), glm::vec2(cam->WorldToScreenPoint(objectAt + side)));
    if (ring < 1.0f) return {};

    // What is left to spray, row by row of the screen: each row's leftmost and rightmost spot
    // and the spots' mean height. Each round shifts the rows a little, so a spot a row's
    // sweep just misses is met by the next.
    struct Row {
        float from, to, ySum = 0.0f;
        int spots = 0;
    };
    const float rowGap = kRowGap * ring;
    const float shift = rowGap * std::fmod(0.618034f * static_cast<float>(view.round / 4), 1.0f);
    std::map<int, Row> rows;
    for (const auto& obj : chore->meshList) {
        const auto* renderer = obj ? obj->GetComponent<eng::MeshRenderer>() : nullptr;
        if (!renderer || !renderer->mesh) continue;
        const eng::Mesh& mesh = *renderer->mesh;
        const glm::mat4& toWorld = obj->transform().localToWorld();
        for (size_t i = 0; i < mesh.positions.size() && i < mesh.colors.size(); ++i) {
            if (!ShowsUndone(*chore, mesh.colors[i])) continue;
            const glm::vec2 s(cam->WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(mesh.positions[i], 1.0f))));
            auto [it, fresh] = rows.try_emplace(static_cast<int>(std::floor((s.y + shift) / rowGap)), Row{s.x, s.x});
            Row& row = it->second;
            row.from = std::min(row.from, s.x);
            row.to = std::max(row.to, s.x);
            row.ySum += s.y;
            ++row.spots;
        }
    }
    if (rows.empty()) return {};
    auto picked = rows.begin();
    std::advance(picked, view.round % static_cast<int>(rows.size()));
    const Row& row = picked->second;
    // A little inside the spots' height, towards the object's middle: a row along the object's
    // top or bottom then meets the object and not the air past its edge.
    const float centreY = cam->WorldToScreenPoint(objectAt).y;
    const float spotsY = row.ySum / static_cast<float>(row.spots);
    const float y = spotsY + std::clamp(centreY - spotsY, -kInside * ring, kInside * ring);
    const float from = row.from - kEdgeMargin * ring, to = row.to + kEdgeMargin * ring;

    // Press below the gun, inside the part of the screen that sprays and off the UI.
    glm::vec2 press = glm::vec2(cam->WorldToScreenPoint(chore->gun->transform().position())) - glm::vec2(0, kBelowGrip * screen.y);
    press.x = std::clamp(press.x, SprayPaintSystem::kLeft * screen.x + 20.0f, screen.x - 20.0f);
    press.y = std::clamp(press.y, 20.0f, SprayPaintSystem::kTop * screen.y - 20.0f);
    while (press.y < SprayPaintSystem::kTop * screen.y && eng::IsPointerOverUi(world, press)) press.y += 20.0f;
    const glm::vec2 gap = AimOnScreen(*chore, *cam, objectAt) - press;

    // The row from its end nearer the nozzle's aim.
    const glm::vec2 aim = press + gap;
    const bool leftToRight = std::abs(aim.x - from) <= std::abs(aim.x - to);
    BotStroke stroke;
    stroke.stepFrames = 2;
    stroke.points.push_back(press);
    const int n = std::max(1, static_cast<int>((to - from) / (kAlong * ring)));
    const auto finger = [&](float t) {
        return glm::clamp(glm::vec2(glm::mix(from, to, leftToRight ? t : 1.0f - t), y) - gap, glm::vec2(1.0f), screen - 1.0f);
    };
    // A pause at each end, so a short row gets its two coats too.
    for (int i = 0; i < kRest; ++i) stroke.points.push_back(finger(0.0f));
    for (int i = 1; i <= n; ++i) stroke.points.push_back(finger(static_cast<float>(i) / static_cast<float>(n)));
    for (int i = 0; i < kRest; ++i) stroke.points.push_back(finger(1.0f));
    return {stroke};
}
