/*
 * StartBulbMotion stores the stage's direction and callbacks and arms Update, which turns the
 * finger's travel since the last frame into a step. Turn applies the step to rotation and position
 * together, and once local x passes the stage's limit Finish ends the motion and reports back.
 * IsTouching gates both the swipe and the idle timer, so the two never run in the same frame.
 */
#include "game/chores/bulb/BulbMotionScript.h"

#include <cmath>
#include <utility>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/UiRaycast.h"
#include "game/sound/SoundManager.h"
#include "game/sound/StrokeVolume.h"

void BulbMotionScript::StartBulbMotion(bool isAnticlockWise, std::function<void()> Callback,
                                       std::function<void()> HandAnimationCall) {
    IsAntiClockWise = isAnticlockWise;
    FinishAction = std::move(Callback);
    HandAnimAction = std::move(HandAnimationCall);
    StartXPos = kNoX;
    IsFinished = false;
    stillTimer = 0.0f;
    IsTouching = false;
    IsGameStarted = true;
}

void BulbMotionScript::Update() {
    if (!IsGameStarted || IsFinished) return;
    const eng::Input& in = world().input;
    const float dt = world().time.deltaTime;
    // A press on the HUD is the HUD's, not a swipe.
    if (in.pointerDown() && !eng::IsPointerOverUi(world(), in.pointerPosition())) {
        StartXPos = kNoX;
        IsTouching = true;
        stillTimer = 0.0f;
    }
    if (in.pointerHeld() && IsTouching) {
        const float x = in.pointerPosition().x;
        const float width = static_cast<float>(in.screenWidth);
        // After a press StartXPos still holds the sentinel, so the first held frame only records
        // where the finger is and turns nothing.
        if (StartXPos > kNoX + 1.0f && width > 0.0f) {
            const float step = Step(x - StartXPos, width);
            const bool stageWay = IsAntiClockWise ? step < 0.0f : step > 0.0f;
            if (stageWay) {
                Turn(step);
                Twist(true, dt > 0.0f ? std::abs(x - StartXPos) / width / dt : 0.0f);
                const float along = transform().localPosition().x;
                if (IsAntiClockWise ? along >= kOutAt : along < 0.0f) {
                    Finish();
                    // The finish callback may ask for this component to be destroyed, so nothing
                    // more is done here.
                    return;
                }
            }
        }
        // Recorded after a wrong-way move too, so the next step is measured from the latest place
        // and not from the furthest one.
        StartXPos = x;
        stillTimer = 0.0f;
    }
    if (in.pointerUp()) {
        IsTouching = false;
        Twist(false, 0.0f);
    }
    if (!IsTouching) {
        stillTimer += dt;
        if (stillTimer > kHintAfter) {
            if (HandAnimAction) HandAnimAction();
            // With no finger down this only holds the idle timer, until a release clears it.
            IsTouching = true;  // one hint per idle spell
            stillTimer = 0.0f;
        }
    }
}

void BulbMotionScript::Turn(float step) {
    eng::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() * eng::Transform::EulerToQuat({kDegreesPerStep * step, 0.0f, 0.0f}));
    glm::vec3 at = t.localPosition();
    // The divisor is negative, so a left swipe raises x. Unscrewing from 0 to 0.03 takes steps
    // totalling -600, which is 3.6 screen widths of travel.
    at.x += step / kStepsPerUnit;
    t.SetLocalPosition(at);
}

void BulbMotionScript::Finish() {
    IsFinished = true;
    Twist(false, 0.0f);
    // Out of the socket, the old bulb drops away; the new one stays screwed in.
    if (IsAntiClockWise) {
        glm::vec3 away = transform().localPosition();
        away.x = 1.0f;
        eng::LocalMoveTo(transform(), away, kOutSlideSeconds);
    }
    // Called without waiting for the slide above, so the next stage begins while the old bulb is
    // still moving away.
    if (FinishAction) FinishAction();
}

void BulbMotionScript::Twist(bool on, float widthsPerSecond) const {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    sound->playSound(kTwistClip, on, on ? StrokeVolume(widthsPerSecond, kLoudAt, kTwistVolume) : kTwistVolume);
}
