// GrassGen: the lawn mowing chore. The player steers the mower with the on-screen joystick
// (MobileInputController, read by CharacterMovement) or the arrow keys; every grass blade its
// deck passes over (moverScript) is cut and hidden, and progress is the share of the blades
// cut. Each play builds a fresh lawn from one of LevelTemplates under `view`.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/lawn/GrassField.h"

class GrassGen : public ChoreAbstractClass {
public:
    // One lawn layout: builds, under the fresh copy object it is given, the parent of the
    // blades as the copy's first child (PopulateGrass), and whatever else the layout has.
    using LawnTemplate = void (*)(eng::SceneObject& copy);

    static constexpr int kLoopClip = 8;
    static constexpr float kLoopVolume = 0.5f;
    static constexpr float kMoverHeight = 0.1809982f;  // the mower's local height over the lawn

    eng::Ref<eng::SceneObject> bush;   // the parent of the current copy's blades
    int moved = 0;                     // blades cut so far
    eng::Ref<eng::SceneObject> view;   // the garden; the lawn copy is made under it
    eng::Ref<eng::SceneObject> mover;  // the mower
    eng::Ref<eng::ParticleSystem> lawn;  // grass clippings
    std::vector<LawnTemplate> LevelTemplates;
    glm::vec3 initMoverPos{0.0f};
    eng::Ref<eng::SceneObject> spawn;  // the lawn copy
    eng::Ref<eng::Canvas> myInputCanvas;  // the joystick's; the fail and keys screens switch it
    eng::Ref<eng::SceneObject> camSpot;   // where the camera looks over the garden from
    float camFOV = 50.0f;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize() override;
    void StartGame() override { sceneObject().SetActive(true); }
    void SetUpgradedItem() override { ShowUpgradedOrDefaultItem("GrassGen"); }
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void EndGame() override;

    // One blade was cut: counts it, ticks and reports the share cut.
    void TriggerMessage();
    // The joystick's canvas on or off (the fail and keys screens take it away while they show).
    void SetInputCanvas(bool on);

    GrassField& field() { return field_; }
    const GrassField& field() const { return field_; }

    // Authoring help for lawn layouts: `rows` × `columns` blades (empty objects named "G-1"
    // onwards) under `bush`, starting at `first` and 0.3 apart (x grows along a row, z falls
    // from one row to the next), each turned by a random yaw under 30°, every second one the
    // other way. Returns how many it made.
    static int PopulateGrass(eng::SceneObject& bush, glm::vec3 first, int rows = 23, int columns = 12);
    static constexpr float kBladeSpacing = 0.3f;

private:
    GrassField field_;
};

// The fail and keys screens take the joystick away while they show: when `chore` is the
// lawn being played, its input canvas goes on or off; any other chore has none.
void ShowLawnInput(ChoreAbstractClass& chore, bool on);
