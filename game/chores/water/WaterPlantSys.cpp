/*
 * Runs one watering play: OnEnable picks the plant and zeroes the progress, StartGame places the
 * can and the camera, Update turns the finger into pouring and steering, and FixedUpdate turns
 * pouring into growth or wrong-zone share. The two loops meet in IsWatering, which Update sets
 * from the finger and FixedUpdate acts on, and in the zone that Update drags along with the can. A
 * full plant sets IsGameOver, after which Update reads no more input until OnEnable clears it.
 */
#include "game/chores/water/WaterPlantSys.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/cameras/CamSpot.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/chores/water/PlantMovement.h"
#include "game/fail/FailManager.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"

void WaterPlantSys::OnEnable() {
    FailManager& fail = *FailManager::Instance();
    const int variants = static_cast<int>(plantAnims.size());
    // A reset replays the plant stored in LevelNumberToReset; a fresh play draws one and stores it
    // below for a later reset. The clamp keeps an old number inside plantAnims, and with no
    // variants it gives 0, which leaves plantAnim null.
    int index = ChoreParentAbstract::IsFromReset ? fail.LevelNumberToReset : world().random.Range(0, std::max(variants, 1));
    index = std::clamp(index, 0, std::max(variants - 1, 0));
    fail.LevelNumberToReset = index;
    plant = index < static_cast<int>(Plants.size()) ? Plants[static_cast<size_t>(index)].Get() : nullptr;
    plantAnim = index < variants ? plantAnims[static_cast<size_t>(index)].Get() : nullptr;
    for (size_t i = 0; i < PlantsObjs.size(); ++i)
        if (PlantsObjs[i]) PlantsObjs[i]->SetActive(static_cast<int>(i) == index);
    const eng::Input& in = world().input;
    aspect = static_cast<float>(in.screenWidth) / static_cast<float>(std::max(in.screenHeight, 1));
    cnt = 0;
    if (view) view->SetActive(true);
    InputActive = true;
    mul = 1;
    prog = 0.0f;
    counter = SavedKeys::PlantProgress.Get();
    // A play that starts at stage 4 can store 5, and the next OnEnable turns that back into 0.
    if (counter > kPlantStages - 1) {
        counter = 0;
        SavedKeys::PlantProgress.Set(0);
    }
    plantProgress = 0.0f;
    nextProgress = 1.0f;
    PoseGrowth(0.0f);
    IsGameOver = false;
    HideHandHint(scene());
}

void WaterPlantSys::StartGame() {
    PrevX = kNoPrevX;
    if (waterJug) waterJug->transform().SetLocalPosition(kJugStart);
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    sceneObject().SetActive(true);
    InputActive = true;
    if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, eng::Camera::main());
}

void WaterPlantSys::StopWater() {
    if (waterPS) waterPS->Stop();
    if (waterReach) waterReach->SetActive(false);
}

void WaterPlantSys::StartWater() {
    if (waterPS) waterPS->Play();
    if (waterReach) waterReach->SetActive(true);
}

void WaterPlantSys::SetEndCam() {
    IsWatering = false;
    StopWater();
}

void WaterPlantSys::EndGame() {
    InputActive = false;
    if (view) view->SetActive(false);
    sceneObject().SetActive(false);
    StopWater();
    SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
}

void WaterPlantSys::OnDisable() {
    if (view) view->SetActive(false);
    InputActive = false;
    IsWatering = false;
    StopWater();
    HideHandHint(scene());
    SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
}

// Sets the parameter and jumps the state to the same normalised time, so a growth of 0.25 shows
// the clip a quarter of the way through.
void WaterPlantSys::PoseGrowth(float growth) {
    if (!plantAnim) return;
    plantAnim->SetFloat(kProgressParameter, growth);
    plantAnim->Play(kGrowState, 0, growth);
}

void WaterPlantSys::Update() {
    if (IsGameOver || !InputActive) {
        StopWater();
        return;
    }
    const eng::Input& in = world().input;
    if (!waterJug) return;
    eng::Transform& jug = waterJug->transform();
    if (in.pointerDown()) {
        jug.SetLocalEulerAngles(kJugPouring);
        StartWater();
        IsWatering = true;
    }
    if (in.pointerUp()) {
        PrevX = kNoPrevX;
        jug.SetLocalEulerAngles(kJugResting);
        StopWater();
        SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
        IsWatering = false;
    } else if (in.pointerHeld()) {
        const float x = in.pointerPosition().x;
        // kNoPrevX marks a touch with no earlier position: its first held frame only records x, so
        // the can does not jump. After that, with an aspect of 0.5, 100 pixels to the right move
        // the can by 100 * 0.5 * -0.0005 = -0.025.
        if (PrevX > kNoPrevX + 1.0f) {
            glm::vec3 at = jug.localPosition();
            at.x = std::clamp(at.x + (x - PrevX) * aspect * kSteer, kJugMinX, kJugMaxX);
            jug.SetLocalPosition(at);
        }
        PrevX = x;
        if (tr_Perfect) {
            // Beside the can in the set's own space, so a copy turned in the house still
            // pours where the zone is.
            eng::Transform& zone = tr_Perfect->transform();
            const eng::Transform* space = zone.parent();
            glm::vec3 at = zone.localPosition();
            at.x = (space ? space->InverseTransformPoint(jug.position()) : jug.position()).x + kPerfectAhead;
            zone.SetLocalPosition(at);
        }
    }
}

void WaterPlantSys::FixedUpdate() {
    if (!InputActive || !IsWatering) return;
    SoundManager::Instance()->playSound(kLoopClip, true, kLoopVolume);
    if (!plant || !plant->IsCenter) {
        FailManager& fail = *FailManager::Instance();
        // With a physics step of 0.02 s each miss adds 0.002, so ten seconds of pouring beside the
        // plant add 1.
        fail.CurrentWrongZonePercent(fail.CurrentWrongZonePercent() + world().time.fixedDeltaTime / kWrongZoneSeconds);
        return;
    }
    // Tested before growing: at 0.001 a step it takes about 1000 steps in the zone, and the
    // watering step after that ends the play.
    if (plantProgress >= nextProgress) {
        StopWater();
        IsWatering = false;
        IsGameOver = true;
        // Grown: the can pours no more, so its sound stops too, finger down or not.
        SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
        return;
    }
    plantProgress += addvalue;
    prog += addvalue;
    ChoreHost::Instance()->GenerateShinesBrush.Raise(plant->transform().position(), &plant->transform(), kSparkleScale);
    SetProgress(prog);
    PoseGrowth(std::min(plantProgress, 1.0f));
    if (++cnt % kHapticEvery == 0) HapticTouchManager::MediumHapticTouch();
    // The thresholds lie at a growth of 0.16, 0.32, 0.48 and so on (mul * 0.8 / 5). Each crossing
    // writes the same counter + 1, as counter is read once in OnEnable, so one play raises the
    // stored count by one at most.
    if (plantProgress * kPlantStages > static_cast<float>(mul) * kStageShare) {
        SavedKeys::PlantProgress.Set(counter + 1);
        ++mul;
    }
}
