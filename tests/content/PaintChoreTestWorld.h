// PaintChoreTestWorld: a headless house for the vertex-paint chores: engine systems, the
// main camera the chores frame, tone clips on the loop channel, the HUD's progress caught,
// and finger strokes aimed at a model through the camera's projection.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/backend/EngineSystems.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/cameras/CameraSetter.h"
#include "game/chores/ChoreHost.h"
#include "game/sound/SoundTestWorld.h"

struct PaintChoreTestWorld {
    TestWorld t;
    eng::Camera* cam = nullptr;
    float reported = -1.0f;  // the last progress the HUD was given

    PaintChoreTestWorld() {
        SoundClips::Install(SoundTestWorld::ToneClips());
        eng::InstallEngineSystems(t.world, {false, {}});
        auto& camObj = t.Make("Main Camera");
        camObj.SetTag("MainCamera");
        cam = &camObj.AddComponent<eng::Camera>();
        CameraSetter::Instance()->targetCam = cam;
        ChoreHost::Instance()->SetProgress += [this](float p) { reported = p; };
    }
    ~PaintChoreTestWorld() {
        SoundClips::Install({});
        ChoreHost::Instance()->SetProgress.Clear();
    }

    template <class Chore>
    Chore& Place(void (*build)(eng::SceneObject&), glm::vec3 at) {
        t.world.resources.Register("Chore_UnderTest", build);
        eng::SceneObject* copy = t.world.resources.Instantiate("Chore_UnderTest");
        copy->transform().SetPosition(at);
        return *copy->GetComponentInChildren<Chore>(true);
    }

    glm::vec2 ScreenOf(const eng::MeshRenderer& model, glm::vec3 local) const {
        return glm::vec2(cam->WorldToScreenPoint(model.transform().TransformPoint(local)));
    }

    static constexpr float kStepIn = 3.0f;  // pixels

    // The first thing a ray through this screen point meets is the model.

    bool Hits(const eng::MeshRenderer& model, glm::vec2 screen) const {
        eng::RaycastHit hit;
        return eng::Physics::Raycast(cam->ScreenPointToRay(screen), eng::Physics::kMaxRayDistance,
                                     eng::Physics::kAllLayers, &hit) &&
               hit.sceneObject == &model.sceneObject();
    }

    // Rubs the model's screen picture row by row, left to right, at most `rowGap` pixels
    // apart from its bottom edge to its top edge, each row as wide as the picture is there.
    // The finger rests at both ends of a row so the trailing brush reaches the edges too. A
    // chore that casts its ray `lift` pixels above the finger gets the finger that far lower.
    void SweepOver(const eng::MeshRenderer& model, float lift = 0.0f, float rowGap = 30.0f, int framesPerRow = 30) {
        std::vector<glm::vec2> picture;
        for (const glm::vec3& p : model.mesh->positions) picture.push_back(ScreenOf(model, p));
        float bottom = std::numeric_limits<float>::max(), top = -bottom;
        for (const glm::vec2& s : picture) bottom = std::min(bottom, s.y), top = std::max(top, s.y);
        const int rows = std::max(1, static_cast<int>(std::ceil((top - bottom) / rowGap)));
        for (int row = 0; row <= rows; ++row) {
            const float y = bottom + (top - bottom) * static_cast<float>(row) / static_cast<float>(rows);
            float left = std::numeric_limits<float>::max(), right = -left;
            for (const glm::vec2& s : picture)
                if (std::abs(s.y - y) <= 0.5f * rowGap) left = std::min(left, s.x), right = std::max(right, s.x);
            // The band's outline is slanted: pull each end in until it is on the model.
            while (left < right && !Hits(model, {left, y})) left += kStepIn;
            while (right > left && !Hits(model, {right, y})) right -= kStepIn;
            if (left < right) Stroke({left, y - lift}, {right, y - lift}, framesPerRow);
        }
    }

    // Rubs as a finger on the glass can: row by row over the screen, `rowGap` pixels apart,
    // each stroke along a run of the row where the finger is off the UI and the ray (aimed
    // `lift` pixels above the finger) meets the model. Each round shifts the rows a little.
    void RubWhatTheScreenShows(const eng::MeshRenderer& model, int round, float lift = 0.0f, float rowGap = 40.0f) {
        const glm::vec2 screen = cam->screenSize();
        const float shift = rowGap * std::fmod(0.5f + 0.618034f * static_cast<float>(round), 1.0f);
        constexpr float kAlong = 12.0f;  // pixels between the points looked at along a row
        for (float y = shift; y < screen.y; y += rowGap) {
            float runStart = -1.0f;
            for (float x = 0.5f * kAlong; x < screen.x + kAlong; x += kAlong) {  // the last step closes a run
                const bool rubbable = x < screen.x && !eng::IsPointerOverUi(t.world, {x, y}) && Hits(model, {x, y + lift});
                if (rubbable && runStart < 0.0f) runStart = x;
                if (!rubbable && runStart >= 0.0f) {
                    const float runEnd = x - kAlong;
                    Stroke({runStart, y}, {runEnd, y}, std::max(1, static_cast<int>((runEnd - runStart) / 6.0f)), 20);
                    runStart = -1.0f;
                }
            }
        }
    }

    // Down at `from`, a rest long enough for the trailing brush to catch up, along to `to`
    // over `frames` frames, a rest, up.
    void Stroke(glm::vec2 from, glm::vec2 to, int frames, int restFrames = 25) {
        eng::Input& in = t.world.input;
        in.InjectPointerDown(from);
        t.Frame(restFrames);
        for (int i = 1; i <= frames; ++i) {
            in.InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            t.Frame();
        }
        t.Frame(restFrames);
        in.InjectPointerUp(to);
        t.Frame();
    }

    eng::AudioSource& loop() { return *SoundManager::Instance()->myAudio; }
    const eng::AudioClip* LoopClip(int slot) { return SoundManager::Instance()->clips[static_cast<size_t>(slot)].get(); }
    std::vector<eng::HapticPattern>& ticks() {
        return static_cast<eng::FakeHaptics&>(*eng::Platform::Of(t.world).haptics).played;
    }
};

// Where the hand hint's fingertip is on the screen: the pivot of its picture.
inline glm::vec2 HandTip(const eng::SceneObject& hand) {
    std::array<glm::vec2, 4> corners;
    const auto& rect = *hand.GetComponent<eng::RectTransform>();
    rect.GetScreenCorners(corners);
    return corners[0] + (corners[2] - corners[0]) * rect.pivot;
}
