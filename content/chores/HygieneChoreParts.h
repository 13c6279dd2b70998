// HygieneChoreParts: what the ear, nose and teeth templates share. Each is a close-up of one
// painted part of a face, turned to the camera, so nearly every vertex can be reached from
// the front: the chores may leave only a few percent of them dirty.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "game/chores/paint/FingerPaintChore.h"

namespace content {

// Turns a mesh built facing up (+y) to face the camera (−z), squeezing it by `scale` along
// the new x and y, and recomputes its normals.
void TurnToCamera(eng::Mesh& mesh, glm::vec2 scale = glm::vec2(1.0f));

// The painted model under `view`: material blending the two looks by vertex red, collider,
// and addColor keeping it dirty.
eng::MeshRenderer& AddHygieneModel(eng::SceneObject& view, const char* name, eng::MeshPtr mesh, glm::vec4 dirtyLook,
                                   glm::vec4 cleanLook);

// The view with a skin-coloured face behind the model, the brush volume resting in front of
// it, and the camera spot straight in front.
void FrameFace(FingerPaintChore& chore, eng::SceneObject& choreObj, glm::vec3 faceCentre, glm::vec3 faceSize);

// The chore's own hidden object under `root`, carrying `Chore`, framed by FrameFace.
template <class Chore>
Chore& AddHygieneChore(eng::SceneObject& root, glm::vec3 faceCentre, glm::vec3 faceSize) {
    auto& choreObj = root.scene().CreateObject("Chore", &root.transform());
    choreObj.SetActive(false);  // nothing runs before StartGame
    auto& chore = choreObj.AddComponent<Chore>();
    FrameFace(chore, choreObj, faceCentre, faceSize);
    return chore;
}

}  // namespace content
