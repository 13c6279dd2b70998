// BakingManager: baking a cake or a loaf in the oven. Holding the finger heats the oven and
// runs the marker along the heat scale; the yellow zone bakes slowly, the green zone fast, and
// the red zone burns (smoke, a red glow and the wrong-zone gauge, never less progress). The
// bake rises and browns with the progress; each play bakes the next model of bakeObjects.
#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/chores/heat/HeatBarChore.h"

class BakingManager : public HeatBarChore {
public:
    static constexpr float kYellowBakePerSecond = 0.06f;  // 0.001 a frame at 60
    static constexpr float kGreenBakePerSecond = 0.3f;    // 0.005 a frame at 60
    static constexpr float kBurnPerSecond = 0.5f;         // wrong-zone gauge
    static constexpr float kPlateDegreesPerSecond = 50.0f;
    static constexpr float kRise = 0.35f;  // the bake is this much taller when done

    eng::Ref<eng::SceneObject> Game;
    std::vector<eng::Ref<eng::SceneObject>> bakeObjects;  // each holds its model's renderer
    eng::Ref<eng::SceneObject> g_Tutorial;
    eng::Ref<eng::MeshRenderer> skinned;  // the model in use
    eng::Ref<eng::SceneObject> plate;
    eng::Ref<eng::Image> mainBar;  // the progress, as a fill
    eng::Ref<eng::ParticleSystem> smokePS;
    eng::MaterialPtr OvenMat;  // the oven window's glow, "_EmissionColor"
    bool isFingerDown = false;
    bool isGameover = false;

    BakingManager()
        : HeatBarChore({.acceleration = 72.0f, .slideBack = 960.0f, .yellowMin = 0.1f, .yellowMax = 0.5f,
                        .greenMax = 0.7f}) {}

    void StartGame() override;
    void EndGame() override;
    void Update() override;
    void Restart() { StartMyGame(); }

private:
    void StartMyGame();
    void Reset();
    void Bake(float dt);
    void ShowBake() const;
};
