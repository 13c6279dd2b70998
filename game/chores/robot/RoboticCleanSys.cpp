/*
 * Runs a litter chore: StartGame scatters the pieces, Update turns the drag into motion of Cleaner
 * and the camera, and CalculateDistance picks up one piece in reach. Taken runs when that piece's
 * move ends and raises cleaned, from which progress is worked out; full progress switches
 * InputActive off, and Update then returns at once. cleanUp is true from a pickup until its Taken
 * and holds back the next search. limit is the area whose box the robot is clamped to, and
 * SetLimit reconsiders it before each driven step.
 */
#include "game/chores/robot/RoboticCleanSys.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "game/cameras/CamSpot.h"
#include "game/cameras/camEffect.h"
#include "game/chores/ChoreHost.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"

namespace {

// The camera's step for the robot's x: whole units, never past two either way.
float CameraStep(float x) {
    // The outer bounds come before the inner ones, since an x below -1 is also below -0.5. So 0.7
    // gives 1, 1.2 gives 2, and exactly 0.5 or -0.5 falls through to the last return, 0.
    if (x < -1.0f) return -2.0f;
    if (x < -0.5f) return -1.0f;
    if (x > -0.5f && x < 0.5f) return 0.0f;
    if (x > 1.0f) return 2.0f;
    if (x > 0.5f) return 1.0f;
    return 0.0f;
}

}  // namespace

void RoboticCleanSys::StartGame() {
    sceneObject().SetActive(true);
    if (view) view->SetActive(true);
    camMoves = {};
    for (camEffect* move : (view ? view.Get() : &sceneObject())->GetComponentsInChildren<camEffect>()) camMoves.emplace_back(move);
    // Pieces left from an earlier play go before SpawnTrash adds new ones, or both sets would lie
    // on the floor.
    for (const auto& piece : trashObjs)
        if (piece) scene().Destroy(*piece.Get());
    trashObjs.clear();
    cleaned = 0;
    cleanUp = false;
    drag = false;
    SpawnTrash();
    limit = spawnArea;
    InputActive = true;
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    if (!myCam) myCam = eng::Camera::main();
    if (!camTrans && myCam) camTrans = &myCam->sceneObject();
    if (camTrans) {
        const eng::Transform* space = view ? &view->transform() : &transform();
        // Held in the space of the set, so it stays right wherever the set stands. Height and z
        // are fixed here; Update changes only x.
        targetCamPos = {space->InverseTransformPoint(camTrans->transform().position()).x, kCamHeight, 0.0f};
    }
    if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, eng::Camera::main());
}

void RoboticCleanSys::SetEndCam() {
    drag = false;
    // Needed because Update no longer notices the finger lifting once full progress has switched
    // input off.
    SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
}

void RoboticCleanSys::EndGame() {
    cleaned = 0;
    SetProgress(0.0f);
    InputActive = false;
    SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
    if (hand.spot) HideHandHint(scene());
    if (view) view->SetActive(false);
    sceneObject().SetActive(false);
}

void RoboticCleanSys::CleanAll() {
    // Hides the pieces only: the list and cleaned stay as they are, so no progress is reported
    // from here.
    for (const auto& piece : trashObjs)
        if (piece) piece->SetActive(false);
}

void RoboticCleanSys::SpawnTrash() {
    if (spawnArea) SpawnIn(*spawnArea, kMainPieces);
    if (s1) SpawnIn(*s1, kSidePieces);
    if (s2) SpawnIn(*s2, kSidePieces);
}

void RoboticCleanSys::SpawnIn(const eng::MeshRenderer& area, int count) {
    if (TrashTemplates.empty() || !levelP) return;
    eng::Random& random = world().random;
    const eng::Bounds box = area.worldBounds();
    eng::Transform& parent = levelP->transform();
    for (int i = 1; i <= count; ++i) {
        // Passing size() as the upper bound relies on the integer Range leaving that bound out.
        const TrashTemplate build = TrashTemplates[static_cast<size_t>(random.Range(0, static_cast<int>(TrashTemplates.size())))];
        auto& piece = scene().CreateObject(std::to_string(i), &parent);
        build(piece);
        // The spot is drawn in world space, inside the area's bounding box, then brought into
        // levelP's space, where the height kPieceY applies.
        glm::vec3 at = parent.InverseTransformPoint({random.Range(box.min.x, box.max.x), 0.0f, random.Range(box.min.z, box.max.z)});
        at.y = kPieceY;
        piece.transform().SetLocalPosition(at);
        // Only the turn about y is replaced, so a tilt given by the template survives.
        glm::vec3 turn = eng::Transform::QuatToEuler(piece.transform().localRotation());
        turn.y = static_cast<float>(random.Range(0, 360));
        piece.transform().SetLocalEulerAngles(turn);
        trashObjs.emplace_back(&piece);
    }
}

void RoboticCleanSys::SetLimit() {
    if (!Cleaner || !s1 || !s2) return;
    const glm::vec3 r = Cleaner->transform().position();
    const eng::Transform& side1 = s1->transform();
    const eng::Transform& side2 = s2->transform();
    const glm::vec3 p1 = side1.position(), p2 = side2.position();
    // How far the near edge of s1 still lies ahead of the robot in z. With s1 at z 5, a y scale of
    // 4 and the robot at z 2, it is 5 - 2 - 2 = 1, so the main area applies; at z 4 it is -1 and
    // the side areas are tried.
    const float a = p1.z - 0.5f * side1.localScale().y - r.z;
    if (a >= 0.0f) {
        limit = spawnArea;
        return;
    }
    // Measures from the robot to the middle of the near edge and compares that with half the
    // diagonal of the area's box. If neither side passes, limit keeps its earlier value; if both
    // do, s2 wins because it is tested last.
    if (glm::length(glm::vec3(p1.x - r.x, p1.y - r.y, a)) <= glm::length(0.5f * s1->worldBounds().size())) limit = s1;
    const float b = p2.z - 0.5f * side2.localScale().y - r.z;
    if (glm::length(glm::vec3(p2.x - r.x, p2.y - r.y, b)) <= glm::length(0.5f * s2->worldBounds().size())) limit = s2;
}

void RoboticCleanSys::CalculateDistance() {
    if (!Cleaner) return;
    const glm::vec3 robot = Cleaner->transform().position();
    for (auto it = trashObjs.begin(); it != trashObjs.end(); ++it) {
        eng::SceneObject* piece = it->Get();
        if (!piece || glm::distance(piece->transform().position(), robot) >= kSuckReach) continue;
        cleanUp = true;
        ChoreHost::Instance()->GenerateShinesBrush.Raise(piece->transform().position(),
                                                         view ? &view->transform() : nullptr, kSparkleScale);
        // Off the list before the tween starts, so a later search cannot take the same piece
        // again. Erasing invalidates the iterator, which is why the loop must end with this piece.
        trashObjs.erase(it);
        // The callback holds a Ref instead of this, because the chore may be gone when the move
        // ends; nothing is counted then.
        const eng::Ref<RoboticCleanSys> self(this);
        eng::MoveTo(piece->transform(), robot, kSuckMoveSeconds).OnComplete([self] {
            if (RoboticCleanSys* chore = self.Get()) chore->Taken();
        });
        eng::ScaleTo(piece->transform(), glm::vec3(0.0f), kSuckShrinkSeconds);
        break;
    }
    // The piece just picked up is not in this figure yet; it counts from Taken on. With 40 pieces
    // in, progress is 40 / 80 = 0.5.
    const float progress = std::clamp(static_cast<float>(cleaned) / kTotalPieces, 0.0f, 1.0f);
    SetProgress(progress);
    if (progress >= 1.0f) InputActive = false;
}

// A piece is in: counted and reported at once, whether or not the finger is still down.
void RoboticCleanSys::Taken() {
    // Lets Update search again, so pieces go in one after another, each waiting for the previous
    // move to end.
    cleanUp = false;
    ++cleaned;
    HapticTouchManager::MediumHapticTouch();
    const float progress = std::clamp(static_cast<float>(cleaned) / kTotalPieces, 0.0f, 1.0f);
    SetProgress(progress);
    if (progress >= 1.0f) InputActive = false;
}

void RoboticCleanSys::Update() {
    if (!InputActive || !Cleaner) return;
    const eng::Input& in = world().input;
    const float dt = world().time.deltaTime;
    if (in.pointerDown()) {
        drag = true;
        // Written only at touch-down: the offset from this point sets a speed, so a finger held
        // still away from it keeps the robot moving.
        prevPos = glm::vec3(in.pointerPosition(), 0.0f);
        SoundManager::Instance()->playSound(kLoopClip, true, kLoopVolume);
    }
    if (drag) {
        const glm::vec2 at = in.pointerPosition();
        const float dy = std::clamp((at.y - prevPos.y) / static_cast<float>(in.screenHeight), -kMaxDrag, kMaxDrag);
        SetLimit();
        const float dx = std::clamp((at.x - prevPos.x) / static_cast<float>(in.screenWidth), -kMaxDrag, kMaxDrag);
        eng::Transform& robot = Cleaner->transform();
        glm::vec3 to = robot.position();
        // A finger 0.2 of the screen away drives at 0.2 * 7 = 1.4 units a second; the clamp at
        // 0.35 makes 2.45 the top speed on each axis.
        to.x += dx * dt * kDriveSpeed;
        const eng::Transform* space = view ? &view->transform() : &transform();
        targetCamPos.x = CameraStep(space->InverseTransformPoint(to).x);
        if (camTrans) {
            eng::Transform& cam = camTrans->transform();
            // The share of the remaining way covered this frame. Two frames of 1/60 s leave
            // exp(-0.025) squared, the same as one frame of 1/30 s.
            const float glide = 1.0f - std::exp(-kCamGlide * dt);
            cam.SetPosition(glm::mix(cam.position(), space->TransformPoint(targetCamPos), glide));
        }
        to.z += dy * dt * kDriveSpeed;
        if (limit) {
            const eng::Bounds box = limit->worldBounds();
            to.x = std::clamp(to.x, box.min.x, box.max.x);
            to.z = std::clamp(to.z, box.min.z, box.max.z);
        }
        robot.SetPosition(to);
        if (!cleanUp) CalculateDistance();
    }
    if (in.pointerUp()) {
        drag = false;
        SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
    }
}
