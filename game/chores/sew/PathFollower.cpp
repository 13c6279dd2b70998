/*
 * Moves the machine along the nodes by blending from startPosition to CurrentPositionHolder as
 * Timer goes from 0 to 1. PathFollowerStart has to run first to pick node 0; Update then advances
 * only while isPathFollow is set.
 */
#include "game/chores/sew/PathFollower.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace {
// A squared distance: legs shorter than 0.00001 units count as having no length.
constexpr float kArrivedSquared = 1e-10f;
}  // namespace

void PathFollower::PathFollowerStart() {
    CurrentNode = 0;
    for (const auto& node : PathNode)
        if (node)
            for (eng::MeshRenderer* marker : node->GetComponentsInChildren<eng::MeshRenderer>(true)) marker->SetEnabled(false);
    CheckNode();
}

void PathFollower::CheckNode() {
    MoveSpeed = 7.0f;
    Timer = 0.0f;
    if (eng::SceneObject* player = Player.Get()) startPosition = player->transform().position();
    // A null node further along keeps the old target. The machine already stands there, so that
    // leg has no length and is skipped.
    if (CurrentNode >= 0 && CurrentNode < static_cast<int>(PathNode.size()) && PathNode[static_cast<size_t>(CurrentNode)])
        CurrentPositionHolder = PathNode[static_cast<size_t>(CurrentNode)]->transform().position();
}

bool PathFollower::AtLastNode() const { return CurrentNode + 1 >= static_cast<int>(PathNode.size()); }

void PathFollower::Update() {
    eng::SceneObject* player = Player.Get();
    if (!isPathFollow || !player || PathNode.empty()) return;
    // From a fresh leg, a 0.3 s frame adds 2.1: the loop completes two legs and begins the third a
    // tenth of the way in.
    Timer += world().time.deltaTime * MoveSpeed;
    eng::Transform& machine = player->transform();
    for (;;) {
        const glm::vec3 target = CurrentPositionHolder;
        const glm::vec3 gap = target - startPosition;
        const bool arrived = glm::dot(gap, gap) < kArrivedSquared || Timer >= 1.0f;
        if (!arrived) {
            machine.SetPosition(startPosition + gap * std::clamp(Timer, 0.0f, 1.0f));
            return;
        }
        machine.SetPosition(target);
        if (AtLastNode()) return;
        // A leg of no length takes no time; a finished one hands its overshoot on.
        const float left = glm::dot(gap, gap) < kArrivedSquared ? Timer : Timer - 1.0f;
        ++CurrentNode;
        CheckNode();
        // CheckNode has just zeroed Timer, so the remainder goes in after it.
        Timer = left;
    }
}
