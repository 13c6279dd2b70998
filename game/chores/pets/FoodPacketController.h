// FoodPacketController: the dry-food packet. A touch on it tips it over the bowl and starts
// the kibble; while the finger holds it the packet slides along one line with the finger,
// its height unchanged; letting go stands it upright and stops the kibble. Kibble falls from
// the first half of the food points every 0.1 s, and each piece that settles outside the
// bowl nudges the wrong-zone gauge.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

class DogFoodManager;

class FoodPacketController : public eng::Component {
public:
    static constexpr float kDropInterval = 0.1f;
    static constexpr float kMissStep = 0.007f;  // of the wrong-zone gauge, per check that saw a new miss
    static constexpr float kSlideLimit = 0.5f;  // of the packet's x either side, in the set
    static constexpr float kLineZ = -0.5f;      // the line it slides along, in the set
    static constexpr float kOffFloor = 0.2f;    // below the set's floor: a piece has left it

    glm::vec3 mOffset{0.0f};
    float mZCoord = 0.0f;
    eng::Ref<eng::SceneObject> myTrans;  // the packet
    std::function<void(eng::SceneObject& piece)> food;  // builds one piece of kibble (named "Food")
    std::vector<eng::Ref<eng::SceneObject>> foodPoints;
    eng::Ref<DogFoodManager> foodManager;
    eng::Ref<eng::Camera> cam;  // unset: the main camera
    bool IsFingerDown = false;
    int TotalFallenObjects = 0;
    int prevOutObj = 0;

    void Awake() override;
    void Update() override;
    void OnPointerDown(const eng::PointerEvent& e) override;

private:
    eng::Routine IeDropFood();
    void DropBatch();
    void CheckForFail();
    void Release();
    eng::Camera* camera() const { return cam ? cam.Get() : eng::Camera::main(); }
    eng::Transform* set() const;  // the set the packet's line and limits are given in

    eng::RoutineHandle dropping_;
};
