// DontDestroy: keeps its object (and the root above it) alive when another scene is loaded.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class DontDestroy : public eng::Component {
public:
    void Awake() override { scene().DontDestroyOnLoad(sceneObject()); }
};
