#include "content/chores/StandInChore.h"

#include "content/common/VertexRub.h"
#include "game/CHORES_TASK.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"

namespace {

constexpr float kBrushRadius = 0.25f;   // panel units
constexpr float kRubPerSecond = 5.0f;
constexpr glm::vec3 kCameraOffset{0.0f, 0.0f, -3.2f};  // from the panel, looking at it

}  // namespace

void StandInChore::Initialize() {
    if (!panel) return;
    content::SetAllDirt(*panel->mesh, 0.0f);
    // Look straight at the panel wherever the chore was placed.
    MyCamAndLightProperties.IsInEffect = true;
    MyCamAndLightProperties.isPersp = true;
    MyCamAndLightProperties.camFOV = 50.0f;
    MyCamAndLightProperties.camPos = panel->transform().position() + kCameraOffset;
    MyCamAndLightProperties.camEulers = {0, 0, 0};
    MyCamAndLightProperties.dirEuler = {35, 20, 0};
}

// The kinds with a new tool in the cupboard show it as a golden frame once it is won and chosen.
void StandInChore::SetUpgradedItem() {
    const ChoreTaskInfo& info = ChoreTaskInfoOf(CurrentTask());
    IsUpgradeItemAvailable = info.toolUpgrade;
    ShowUpgradedOrDefaultItem(info.choreClass);
}

void StandInChore::StartGame() {
    sceneObject().SetActive(true);
    LoadAndSetCam();  // the panel's place is known only now
}

void StandInChore::Update() {
    const eng::Input& in = world().input;
    eng::Camera* cam = eng::Camera::main();
    if (!InputActive || !in.pointerHeld() || !cam || !panel) return;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(cam->ScreenPointToRay(in.pointerPosition()), 100.0f, eng::Physics::kAllLayers, &hit) ||
        hit.sceneObject != &panel->sceneObject())
        return;
    const glm::vec3 local = panel->transform().InverseTransformPoint(hit.point);
    if (content::RubVertices(*panel->mesh, local, kBrushRadius, kRubPerSecond * world().time.deltaTime))
        SetProgress(content::CleanFraction(*panel->mesh));
}

void StandInChore::EndGame() {
    InputActive = false;
    sceneObject().SetActive(false);
}

void StandInChore::CleanAll() {
    if (panel) content::SetAllDirt(*panel->mesh, 1.0f);
}

namespace content {
namespace {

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
    auto material = eng::Material::Make();
    material->SetTexture("_TexA", eng::Texture::Make("grime", 1, 1, {0.45f, 0.36f, 0.22f, 1}));
    material->SetTexture("_TexB", eng::Texture::Make("shine", 1, 1, {0.86f, 0.95f, 1.0f, 1}));
    auto& renderer = panelObj.AddComponent<eng::MeshRenderer>(mesh, material);
    panelObj.AddComponent<eng::MeshCollider>().SetMesh(mesh);

    auto& standIn = chore.AddComponent<StandInChore>();
    standIn.panel = &renderer;
    standIn.myDefaultItem = &Frame(chore, "OldFrame", {0.55f, 0.38f, 0.22f, 1}, 0.08f);
    standIn.myUpgradedItem = &Frame(chore, "NewFrame", {1.0f, 0.78f, 0.18f, 1}, 0.14f);
    standIn.myUpgradedItem->SetActive(false);
}

void RegisterStandInChores(eng::Resources& resources, const std::vector<std::string>& templateNames) {
    for (const std::string& name : templateNames)
        if (!resources.Has(name)) resources.Register(name, BuildStandInChore);
}

}  // namespace content
