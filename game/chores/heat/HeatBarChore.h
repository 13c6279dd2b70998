// HeatBarChore: the press-and-hold heat scale that the oven and the toaster share. While the
// finger is held the marker runs right along a scale 800 units long and keeps accelerating;
// lifting the finger lets it slide back. The scale is three filled images drawn over each
// other: yellow (slow cooking) from 0 to its fill × 800, green (fast cooking) from there to its
// fill × 800, red (burning) beyond. The yellow and green borders drift toward targets that are
// drawn anew every 3 s while the finger stays down.
//
// Everything here is per second, so the chore plays the same at any frame rate. The rates are
// those of a 60 frames a second game that stepped the marker by `speed` units a frame, added
// 0.02 (oven) or 0.007 (toaster) to it each held frame and slid back 16 or 8 units a frame.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/chores/ChoreAbstractClass.h"

class HeatBarChore : public ChoreAbstractClass {
public:
    static constexpr float kScaleLength = 800.0f;       // marker x from 0 to here
    static constexpr float kStartSpeed = 60.0f;         // units per second when a play starts
    static constexpr float kZoneDriftPerSecond = 0.12f;  // fill per second toward the targets
    static constexpr float kTargetSeconds = 3.0f;       // new zone targets while held
    static constexpr int kHumClip = 16;                 // oven or toaster hum on the loop channel
    static constexpr float kHumVolume = 0.5f;

    enum class Zone { Yellow, Green, Red };

    struct Tuning {
        float acceleration;  // units per second per second while held
        float slideBack;     // units per second once the finger is up
        float yellowMin, yellowMax;  // yellowAmount is drawn in this range...
        float greenMax;              // ...and greenAmount between it and this
    };

    eng::Ref<eng::RectTransform> bar;  // the marker; its anchored x runs along the scale
    eng::Ref<eng::Image> red, yellowBar, greenBar;
    eng::Ref<eng::SceneObject> g_RedGlow;
    eng::Ref<eng::SceneObject> camSpot;  // where the camera stands for this chore
    float progress = 0.0f;
    float speed = kStartSpeed;  // marker units per second
    float yellowAmount = 0.3f;
    float greenAmount = 0.5f;

    void Initialize() override {}
    void SetProgress(float p) override { ForwardProgress(p); }

    float MarkerX() const { return bar ? bar->anchoredPosition.x : 0.0f; }
    // Where the marker is on the scale now.
    Zone MarkerZone() const;

protected:
    explicit HeatBarChore(const Tuning& tuning) : tuning_(tuning) {}

    // Shows the chore and its set and frames it; StartMyGame of each kind follows.
    void ShowAndFrame(eng::SceneObject* set);
    void HideAll(eng::SceneObject* set);

    void PlaceMarker(float x);
    // One held frame: faster, and further right until the end of the scale.
    void PushMarker(float dt);
    // One frame with the finger up: back toward the start.
    void SlideMarker(float dt);
    // The yellow and green fills move toward their targets.
    void DriftZones(float dt);
    // A held frame with the marker in the yellow or the green zone: a medium or a heavy tick,
    // and that zone's cooking rate added to the progress.
    void Cook(Zone zone, float dt, float yellowPerSecond, float greenPerSecond);
    float RedFill() const { return red ? red->fillAmount : 0.0f; }
    void DrawTargets();
    // New targets at once and every kTargetSeconds while `held` stays set; a new press
    // restarts the count, so one routine draws at a time.
    void StartChangingTargets(const bool& held);
    void Hum(bool on) const;

private:
    eng::Routine IeChangebarSpeed(const bool& held);

    Tuning tuning_;
    eng::RoutineHandle targets_;
};
