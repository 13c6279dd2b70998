#include "content/chores/StandInChore.h"

#include "content/common/VertexRub.h"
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

void BuildStandIn(eng::SceneObject& root) {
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

    chore.AddComponent<StandInChore>().panel = &renderer;
}

}  // namespace

void RegisterStandInChores(eng::Resources& resources, const std::vector<std::string>& templateNames) {
    for (const std::string& name : templateNames)
        if (!resources.Has(name)) resources.Register(name, BuildStandIn);
}

}  // namespace content
