#include "content/chores/StandInChore.h"

#include "content/chores/PaintChoreParts.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"

namespace content {
namespace {

constexpr float kBrushSize = 0.5f;  // panel units, about a fingertip's wipe at this distance

// Four bars around the panel, in front of it so they frame what is wiped.
eng::SceneObject& Frame(eng::SceneObject& chore, const char* name, glm::vec4 colour, float bar) {
    eng::Scene& scene = chore.scene();
    eng::SceneObject& frame = scene.CreateObject(name, &chore.transform());
    const auto material = eng::Material::Make(colour);
    const glm::vec2 half{0.7f + bar * 0.5f, 1.1f + bar * 0.5f};
    const struct {
        glm::vec3 at, size;
    } bars[] = {{{0, half.y, -0.02f}, {2 * half.x + bar, bar, bar}},
                {{0, -half.y, -0.02f}, {2 * half.x + bar, bar, bar}},
                {{-half.x, 0, -0.02f}, {bar, 2 * half.y, bar}},
                {{half.x, 0, -0.02f}, {bar, 2 * half.y, bar}}};
    for (const auto& b : bars) {
        eng::SceneObject& o = scene.CreateObject("Bar", &frame.transform());
        o.transform().SetLocalPosition(b.at);
        o.AddComponent<eng::MeshRenderer>(eng::Primitives::Box(b.size), material);
    }
    return frame;
}

}  // namespace

void BuildStandInChore(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    auto& chore = scene.CreateObject("Chore", &root.transform());
    chore.SetActive(false);  // nothing runs before StartGame

    auto& panelObj = scene.CreateObject("Panel", &chore.transform());
    panelObj.transform().SetLocalEulerAngles({-90, 0, 0});  // the plane faces +y; turn it to the camera
    eng::MeshPtr mesh = eng::Primitives::Plane({1.4f, 2.2f}, 28, 44);  // fits a portrait screen at the camera's distance
    auto& standIn = chore.AddComponent<StandInChore>();
    standIn.panel = &AddPaintedModel(panelObj, mesh, {0.45f, 0.36f, 0.22f, 1}, {0.86f, 0.95f, 1.0f, 1});
    // The brush rests below the panel, on the camera's side, until a finger brings it in.
    standIn.detect = &AddBrushVolume(chore, {0.0f, -1.6f, -0.5f}, glm::vec3(kBrushSize));
    standIn.myDefaultItem = &Frame(chore, "OldFrame", {0.55f, 0.38f, 0.22f, 1}, 0.08f);
    standIn.myUpgradedItem = &Frame(chore, "NewFrame", {1.0f, 0.78f, 0.18f, 1}, 0.14f);
    standIn.myUpgradedItem->SetActive(false);
    standIn.hand = {.spot = &AddHandSpot(chore, {0.0f, 0.0f, 0.0f}), .MinusLimit = -260.0f, .MaxLimit = 260.0f,
                    .IsPositionOnY = true};
}

void RegisterStandInChores(eng::Resources& resources, const std::vector<std::string>& templateNames) {
    for (const std::string& name : templateNames)
        if (!resources.Has(name)) resources.Register(name, BuildStandInChore);
}

}  // namespace content
