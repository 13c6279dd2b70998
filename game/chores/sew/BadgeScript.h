// BadgeScript: what one cloth template holds for the sewing chore: the patch (badge) with the
// edge that gets stitched, the path the machine follows round it and the obstacles that sweep
// across it. ClothManager builds a copy and runs its two steps: Setup, then BadgeEnable.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/chores/sew/EffectClass.h"

class ClothManager;
class PathFollower;

class BadgeScript : public eng::Component {
public:
    glm::vec3 startPosition{0.0f};
    eng::Ref<eng::MeshRenderer> mainBadgeMeshFilter;  // the edge mesh that gets stitched
    eng::Ref<eng::SceneObject> cubePosition;          // where the attempt starts
    eng::Ref<eng::SceneObject> badgerParent;          // the patch group, flown in at start
    eng::Ref<eng::SceneObject> mainObject;            // the edge
    eng::Ref<eng::SceneObject> borderObject;
    eng::Ref<eng::SceneObject> imageObject;           // the patch's picture
    eng::Ref<eng::SceneObject> cloth;                 // shaken at start
    std::vector<EffectClass> effectClasses;
    eng::Ref<PathFollower> pathFollower;

    // The edge shown black (unstitched) with the manager's material and a collider, the
    // machine handed to the path, the needle put back on the machine.
    void Setup(ClothManager& manager);
    // The patch shown and the machine's control set up (MoveObject::_start), still off.
    void BadgeEnable(ClothManager& manager);
};
