#include "game/chores/roof/RoofCleaningSys.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/cameras/CamSpot.h"
#include "game/chores/paint/BrushFollow.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"
#include "game/chores/paint/addColor.h"

void RoofCleaningSys::StartGame() {
    sceneObject().SetActive(true);
    if (view) view->SetActive(true);
    // Home is where the brush volume starts out in this copy, wherever the copy was placed.
    if (detect) defPos = detect->transform().position();
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    if (Roof) {
        roofMesh = Roof->mesh;
        painter_.emplace(roofMesh, DirtRules::Roof);
    }
    InputActive = true;
}

void RoofCleaningSys::Update() {
    const eng::Input& in = world().input;
    const float f = FollowFraction(world().time.deltaTime, Smooth);
    if (InputActive && in.pointerHeld()) {
        eng::Camera* cam = camera();
        eng::RaycastHit hit;
        // A touch that hits nothing leaves everything where it was.
        if (!cam || !detect ||
            !eng::Physics::Raycast(cam->ScreenPointToRay(in.pointerPosition()), eng::Physics::kMaxRayDistance,
                                   eng::Physics::kAllLayers, &hit))
            return;
        FollowToward(detect->transform(), hit.point, f);
        if (wiper) FollowToward(wiper->transform(), hit.point, f);
        PaintVerts();
        CheckProgress();
        return;
    }
    if (InputActive && detect) FollowToward(detect->transform(), defPos, f);
    // No finger on the roof, or the chore is over: nothing scrapes, so nothing sounds or
    // sprays (the spray too, or it would hang on at the last pass's rate).
    Scrape(false);
}

void RoofCleaningSys::PaintVerts() {
    if (!painter_ || !Roof || !detect) return;
    const PaintPass pass = painter_->PaintVerts(Roof->transform().localToWorld(), detect->worldBounds());
    if (pass.lastInside == PaintPass::Last::Rubbed)
        Scrape(true);
    else if (pass.lastInside == PaintPass::Last::AlreadyClean)
        Scrape(false);
    if (pass.hapticTick) HapticTouchManager::MediumHapticTouch();
}

void RoofCleaningSys::CheckProgress() {
    if (!painter_) return;
    const float progress = painter_->CheckProgress();
    count = static_cast<float>(painter_->cleanCount());
    SetProgress(progress);
}

void RoofCleaningSys::EndGame() {
    sceneObject().SetActive(false);
    if (Roof)  // dirty again for the next play
        if (auto* paint = Roof->sceneObject().GetComponent<addColor>()) paint->paintBlack();
    if (view) view->SetActive(false);
    InputActive = false;
    Scrape(false);  // the hidden chore no longer updates, so fade the loop out here
}

void RoofCleaningSys::Scrape(bool on) {
    SoundManager::Instance()->playSound(kScrapeClip, on, kScrapeVolume);
    if (particles) particles->rateOverDistance = on ? kSprayPerMetre : 0.0f;
}

eng::Camera* RoofCleaningSys::camera() const { return myCam ? myCam.Get() : eng::Camera::main(); }
