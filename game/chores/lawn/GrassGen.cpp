/*
 * Runs one play of the lawn between enable and disable. Enabling builds a lawn copy under the
 * view, hands its blades to the field and sets up the count, the mower and the camera. Each
 * reported cut then raises the count and passes on the new share as progress. Disabling puts the
 * mower back and destroys the copy, so the next play starts from a new one.
 */
#include "game/chores/lawn/GrassGen.h"

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/cameras/CamSpot.h"
#include "game/cameras/camEffect.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/HandHint.h"

void GrassGen::OnEnable() {
    Initialize();
    if (eng::ParticleSystem* clippings = lawn.Get()) clippings->Play();
    moved = 0;
    InputActive = true;
    if (eng::SceneObject* m = mover.Get()) {
        // Taken on each enable, since OnDisable returns the mower to this spot.
        initMoverPos = m->transform().localPosition();
        m->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (eng::SceneObject* v = view.Get()) {
        v->SetActive(true);
        // Emptied first, or the effects would be listed again on every play.
        camMoves.clear();
        for (camEffect* effect : v->GetComponentsInChildren<camEffect>(true)) camMoves.emplace_back(effect);
    }
    // The copy's place in the house is known only now.
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();
    HideHandHint(scene());
}

void GrassGen::OnDisable() {
    if (eng::SceneObject* m = mover.Get()) {
        m->transform().SetLocalPosition(initMoverPos);
        m->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    moved = 0;
    if (eng::SceneObject* copy = spawn.Get()) scene().Destroy(*copy);
    spawn = nullptr;
    bush = nullptr;
}

void GrassGen::Initialize() {
    eng::SceneObject* parent = view.Get();
    // Without a view or a layout there is no copy to build; a null bush then makes TriggerMessage
    // report 0.
    if (!parent || LevelTemplates.empty()) return;
    const int layout = ChooseLayout(static_cast<int>(LevelTemplates.size()));
    eng::SceneObject& copy = scene().CreateObject("Lawn", &parent->transform());
    spawn = &copy;
    LevelTemplates[static_cast<size_t>(layout)](copy);
    if (copy.transform().childCount() == 0) return;
    eng::SceneObject& blades = copy.transform().GetChild(0)->sceneObject();
    bush = &blades;
    for (eng::Transform* blade : blades.transform().children()) blade->sceneObject().SetActive(true);
    // Comes after the layout has placed its blades, because the field copies their positions and
    // turns at this moment.
    field_.Build(blades);
}

void GrassGen::EndGame() {
    InputActive = false;
    SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
    if (eng::SceneObject* v = view.Get()) v->SetActive(false);
    sceneObject().SetActive(false);
}

void GrassGen::TriggerMessage() {
    if (eng::ParticleSystem* clippings = lawn.Get(); clippings && !clippings->isPlaying()) clippings->Play();
    ++moved;
    HapticTouchManager::MediumHapticTouch();
    // Cut blades are hidden but stay children, so the total holds still during a play: 69 cuts out
    // of 276 blades give 0.25.
    const int total = bush ? bush->transform().childCount() : 0;
    const float progress = total > 0 ? std::clamp(static_cast<float>(moved) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
    SetProgress(progress);
}

void GrassGen::SetInputCanvas(bool on) {
    if (eng::Canvas* canvas = myInputCanvas.Get()) canvas->sceneObject().SetActive(on);
}

void ShowLawnInput(ChoreAbstractClass& chore, bool on) {
    // Checked before the cast, so other chores leave here untouched.
    if (chore.PlayedTask != CHORES_TASK::LAWN_MOVER) return;
    if (auto* lawn = dynamic_cast<GrassGen*>(&chore)) lawn->SetInputCanvas(on);
}

int GrassGen::PopulateGrass(eng::SceneObject& bush, glm::vec3 first, int rows, int columns) {
    eng::Random& random = bush.world().random;
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Uses the count before it is raised, so G-1 turns by a positive yaw and G-2 by a
            // negative one.
            const float yaw = random.Range(0.0f, 30.0f) * (count % 2 == 1 ? -1.0f : 1.0f);
            ++count;
            eng::SceneObject& blade = bush.scene().CreateObject("G-" + std::to_string(count), &bush.transform());
            // With the default 23 rows and 12 columns the last blade stands 3.3 along x and -6.6
            // along z from the first.
            blade.transform().SetLocalPosition(first + glm::vec3(kBladeSpacing * static_cast<float>(column), 0.0f,
                                                                 -kBladeSpacing * static_cast<float>(row)));
            blade.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        }
    }
    return count;
}
