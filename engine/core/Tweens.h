// Tweens: the one registry that animates values over time. Each tween hands a setter the
// eased value between two ends on every update: a float, a vector, a colour (vec4) or a
// rotation. The world owns one and calls Update once a frame, after routines, before LateUpdate.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ease.h"
#include "engine/core/Object.h"

namespace eng {

class Tweens;
struct Tween;

// What a tween can drive. Rotations take the shorter way round.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                     std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

enum class LoopType {
    Restart,  // every loop jumps back to the start value
    Yoyo,     // every second loop plays backwards, to the start value
};

// A small value naming one tween. The setters chain, as in tweens.To(...).SetEase(...).SetDelay(1);
// on a finished, killed or empty handle they do nothing. Usable while its registry lives.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle SetEase(Ease ease) const;  // Linear unless set
    TweenHandle SetDelay(float seconds) const;  // in the tween's own time, scaled or unscaled
    // How many times to play (once unless set); -1 plays forever.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    // After the setter, on every update, with the position on the curve before easing: 0 to 1,
    // falling back to 0 on a yoyo's backward loops.
    TweenHandle OnUpdate(std::function<void(float progress)> callback) const;
    // Once, after the last loop's final value was set.
    TweenHandle OnComplete(std::function<void()> callback) const;
    TweenHandle SetIgnoreTimeScale(bool ignore = true) const;
    // The tween is dropped, silently, once this object is gone.
    TweenHandle SetTarget(ObjectId target) const;

    void Kill(bool complete = false) const;  // complete: jump to the end and call OnComplete
    void Pause() const;
    void Resume() const;
    bool IsActive() const;  // not yet finished, killed or dropped; a paused tween is active

    uint64_t Id() const { return id_; }

private:
    friend class Tweens;
    TweenHandle(Tweens* tweens, uint64_t id) : tweens_(tweens), id_(id) {}
    Tween* Get() const;
    template <class Change>
    TweenHandle Edit(Change change) const;  // applies the change if the tween is still active

    Tweens* tweens_ = nullptr;
    uint64_t id_ = 0;  // 0 names no tween; ids are never reused
};

class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // From `from` to `to` over `duration` seconds. A tween without a setter is a plain timer;
    // one of zero duration jumps to its end on its first update and completes, loops or not.
    template <TweenValue T>
    TweenHandle To(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> setter);
    // To `end`, starting from what `getter` reads when the tween begins, after its delay.
    template <TweenValue T>
    TweenHandle ToFrom(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

    // Advances every tween in the order they were created. One made during the update, from
    // a callback, waits for the next update; one killed during it is not called again.
    void Update(float scaledDelta, float unscaledDelta);

    void Kill(TweenHandle tween, bool complete = false);
    void KillTarget(ObjectId target, bool complete = false);
    void PauseTarget(ObjectId target);
    void ResumeTarget(ObjectId target);
    bool IsTweening(ObjectId target) const;
    int Count() const;  // tweens still active
    void Clear();       // kills every tween without completing it

private:
    friend class TweenHandle;
    TweenHandle Add(std::unique_ptr<Tween> tween, float duration);
    Tween* Find(uint64_t id) const;  // the active tween of this id, or null
    void SetPaused(ObjectId target, bool paused);

    // Each tween lives on the heap so that its callbacks stay put while the list grows under
    // them. Dead ones are only removed at the start of Update, when no callback can be running.
    std::vector<std::unique_ptr<Tween>> tweens_;  // in creation order, so sorted by id
    bool hasDead_ = false;  // spares the removal pass on the many frames when nothing ended
    uint64_t lastId_ = 0;
};

}  // namespace eng
