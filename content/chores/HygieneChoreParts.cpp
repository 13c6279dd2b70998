#include "content/chores/HygieneChoreParts.h"

#include "content/chores/PaintChoreParts.h"
#include "engine/render/Primitives.h"
#include "game/chores/paint/addColor.h"

namespace content {
namespace {

constexpr glm::vec4 kSkin{0.98f, 0.8f, 0.68f, 1};
// Deep enough to reach down a bowl or round a bump from the hit point on top of it.
constexpr glm::vec3 kBrushSize{0.22f, 0.22f, 0.8f};
constexpr glm::vec3 kBrushHome{0.0f, 0.0f, -0.6f};
constexpr glm::vec3 kCamSpot{0.0f, 0.0f, -2.6f};

}  // namespace

void TurnToCamera(eng::Mesh& mesh, glm::vec2 scale) {
    // (x, y, z) → (x, z, −y): up becomes towards the camera and the turn keeps the winding.
    for (glm::vec3& p : mesh.positions) p = {p.x * scale.x, p.z * scale.y, -p.y};
    mesh.normals.clear();  // recomputed from the turned triangles
    mesh.CompleteStreams();
    mesh.GeometryChanged();
}

eng::MeshRenderer& AddHygieneModel(eng::SceneObject& view, const char* name, eng::MeshPtr mesh, glm::vec4 dirtyLook,
                                   glm::vec4 cleanLook) {
    auto& obj = view.scene().CreateObject(name, &view.transform());
    auto& renderer = AddPaintedModel(obj, std::move(mesh), dirtyLook, cleanLook);
    obj.AddComponent<addColor>();
    return renderer;
}

void FrameFace(FingerPaintChore& chore, eng::SceneObject& choreObj, glm::vec3 faceCentre, glm::vec3 faceSize) {
    auto& view = choreObj.scene().CreateObject("View", &choreObj.transform());
    // The face is scenery only: no collider, so touches reach the model or nothing.
    auto face = eng::Primitives::Sphere(0.5f, 32, 20);
    for (glm::vec3& p : face->positions) p *= faceSize;
    face->normals.clear();
    face->CompleteStreams();
    face->GeometryChanged();
    AddSolid(view, "Face", face, kSkin, faceCentre);
    chore.view = &view;
    chore.detect = &AddBrushVolume(choreObj, kBrushHome, kBrushSize);
    chore.camSpot = &AddCamSpot(choreObj, kCamSpot, glm::vec3(0.0f));
    chore.MyCamAndLightProperties.dirEuler = {35, 20, 0};
}

}  // namespace content
