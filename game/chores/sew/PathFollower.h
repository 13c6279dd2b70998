// PathFollower: moves the sewing machine from node to node of the cloth's path while the
// finger is held: each leg takes 1/MoveSpeed seconds whatever its length, and the machine
// stops at the last node. Time left over when a leg ends carries into the next one, so the
// machine is at the same node after the same time at any frame rate.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PathFollower : public eng::Component {
public:
    std::vector<eng::Ref<eng::SceneObject>> PathNode;  // in order
    eng::Ref<eng::SceneObject> Player;                 // the machine
    float MoveSpeed = 7.0f;                            // legs a second
    float Timer = 0.0f;                                // through the current leg, 0 to 1
    static inline glm::vec3 CurrentPositionHolder{0.0f};  // the node being approached
    int CurrentNode = 0;
    glm::vec3 startPosition{0.0f};
    bool isPathFollow = false;

    // From the first node on; the nodes' markers are hidden.
    void PathFollowerStart();
    // Begins the leg to node CurrentNode from where the machine is.
    void CheckNode();

    void Update() override;

    bool AtLastNode() const;
};
