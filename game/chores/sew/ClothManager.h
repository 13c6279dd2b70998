// ClothManager: builds the cloth of each attempt inside the sewing set, a copy of one of its
// cloth templates at a twentieth of the template's size, and owns what every cloth shares:
// the sewing machine, the set's screens, the materials and the camera.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

class BadgeScript;
class MoveObject;
class SewGamePlayScreen;
class SewLevelCompleteScreen;

class ClothManager : public eng::Component {
public:
    static constexpr float kClothScale = 1.0f / 20.0f;

    // Builds one cloth (carrying a BadgeScript) under `parent`, in the template's rotation.
    using ClothTemplate = eng::SceneObject& (*)(eng::SceneObject& parent);

    static inline eng::Ref<ClothManager> instance;  // the set being played; null once it is gone
    eng::Ref<BadgeScript> badgeScript;  // of the current cloth
    eng::Ref<eng::SceneObject> sewingMachine;
    eng::Ref<eng::SceneObject> sewingMachineNeedle;  // the machine's animated part
    std::vector<ClothTemplate> ClothObjects;
    eng::Ref<SewGamePlayScreen> gamePlayView;
    eng::Ref<SewLevelCompleteScreen> levelCompleteView;
    eng::Ref<MoveObject> moveObjectScript;
    std::shared_ptr<eng::Material> mainObectMaterial;    // given to the patch edge
    std::shared_ptr<eng::Material> threadObjectMaterial;  // the thread on the machine
    eng::Ref<eng::Camera> camera;                         // unset: the main camera
    eng::Ref<eng::SceneObject> gameObject;                // the current cloth

    void Awake() override { instance = this; }

    // Builds cloth `TemplateIndex` (-1: one drawn at random) and starts its attempt.
    void StartGamePlay(int TemplateIndex);
    void DestroyGamePlay();
    // The level-complete screen's next: a new random cloth, and one more cloth counted done.
    void NextClothGamePlay();

    eng::Camera* Cam() const;
};
