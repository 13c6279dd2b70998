// Tweens: stepping, loops and callbacks, written once for every kind of value. A ValueTween<T>
// only knows how to read its start and how to mix its two ends; everything else is shared.
#include "engine/core/Tweens.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace eng {

struct Tween {
    virtual ~Tween() = default;
    virtual void ReadStart() = 0;         // takes the start value from the getter, if there is one
    virtual void Apply(float eased) = 0;  // hands the setter the value at this point of the curve

    uint64_t id = 0;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    ObjectId target;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    int loops = 1;            // -1: forever
    int64_t loopsDone = 0;
    float duration = 0.0f;
    float delay = 0.0f;       // still to wait
    float elapsed = 0.0f;     // into the current loop, always below duration
    bool ignoreTimeScale = false;
    bool paused = false;
    bool begun = false;
    bool dead = false;
};

namespace {

// Written as (1 - t) a + t b rather than a + t (b - a) so that t = 1 gives exactly b.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from * (1.0f - t) + to * t;
}

// glm::slerp meets the ends only up to rounding, and when it takes the short way round it
// arrives at -to: the same rotation, but not the value the caller asked for.
glm::quat Mix(const glm::quat& from, const glm::quat& to, float t) {
    if (t == 0.0f) return from;
    if (t == 1.0f) return to;
    return glm::slerp(from, to, t);
}

template <TweenValue T>
class ValueTween final : public Tween {
public:
    ValueTween(T from, T to, std::function<T()> getter, std::function<void(T)> setter)
        : from_(from), to_(to), getter_(std::move(getter)), setter_(std::move(setter)) {}

    void ReadStart() override {
        if (getter_) from_ = getter_();
    }
    void Apply(float eased) override {
        if (setter_) setter_(Mix(from_, to_, eased));
    }

private:
    T from_;
    T to_;
    std::function<T()> getter_;
    std::function<void(T)> setter_;
};

bool TargetGone(const Tween& tween) {
    return !tween.target.IsNull() && Object::Find(tween.target) == nullptr;
}

bool IsLive(const Tween& tween) { return !tween.dead && !TargetGone(tween); }

void Begin(Tween& tween) {
    if (tween.begun) return;
    tween.begun = true;
    tween.ReadStart();
}

// Where on the curve the last loop ends: a yoyo with an even count comes back to the start.
float FinalProgress(const Tween& tween) {
    const bool endsBackwards = tween.loopType == LoopType::Yoyo && tween.loops > 0 && tween.loops % 2 == 0;
    return endsBackwards ? 0.0f : 1.0f;
}

void Finish(Tween& tween) {
    Begin(tween);  // a yoyo that ends at its start needs the start, even if killed during its delay
    const float progress = FinalProgress(tween);
    // Dead from here on: once the last update has begun the tween completes, and a kill from its
    // own callbacks below has nothing left to stop.
    tween.dead = true;
    tween.Apply(Evaluate(tween.ease, progress));
    if (tween.onUpdate) tween.onUpdate(progress);
    if (tween.onComplete) tween.onComplete();
}

void Stop(Tween& tween, bool complete) {
    if (complete && IsLive(tween))
        Finish(tween);
    else
        tween.dead = true;
}

void Step(Tween& tween, float dt) {
    if (tween.delay > 0.0f) {
        if (dt < tween.delay) {
            tween.delay -= dt;
            return;
        }
        dt -= tween.delay;  // the rest of this frame already counts towards the tween
        tween.delay = 0.0f;
    }
    Begin(tween);
    if (tween.dead) return;  // the getter may have killed it
    if (tween.duration <= 0.0f) {
        Finish(tween);
        return;
    }
    // Taking off one whole loop at a time keeps the leftover exact, so loops do not drift.
    tween.elapsed += dt;
    while (tween.elapsed >= tween.duration) {
        if (tween.loops >= 0 && tween.loopsDone + 1 >= tween.loops) {
            Finish(tween);
            return;
        }
        tween.elapsed -= tween.duration;
        ++tween.loopsDone;
    }
    const float along = tween.elapsed / tween.duration;
    const bool backwards = tween.loopType == LoopType::Yoyo && tween.loopsDone % 2 == 1;
    const float progress = backwards ? 1.0f - along : along;
    tween.Apply(Evaluate(tween.ease, progress));
    if (!tween.dead && tween.onUpdate) tween.onUpdate(progress);
}

// As with events, a callback that throws is logged; its tween is dropped and the rest run on.
void StepOrDrop(Tween& tween, float dt) {
    try {
        Step(tween, dt);
    } catch (const std::exception& e) {
        Log(std::string("tween callback failed: ") + e.what());
        tween.dead = true;
    } catch (...) {
        Log("tween callback failed");
        tween.dead = true;
    }
}

}  // namespace

// ---- TweenHandle ----

Tween* TweenHandle::Get() const { return tweens_ ? tweens_->Find(id_) : nullptr; }

template <class Change>
TweenHandle TweenHandle::Edit(Change change) const {
    if (Tween* tween = Get()) change(*tween);
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    return Edit([&](Tween& tween) { tween.ease = ease; });
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    return Edit([&](Tween& tween) { tween.delay = std::max(seconds, 0.0f); });
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    return Edit([&](Tween& tween) {
        tween.loops = count < 0 ? -1 : std::max(count, 1);
        tween.loopType = type;
    });
}

TweenHandle TweenHandle::OnUpdate(std::function<void(float)> callback) const {
    return Edit([&](Tween& tween) { tween.onUpdate = std::move(callback); });
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    return Edit([&](Tween& tween) { tween.onComplete = std::move(callback); });
}

TweenHandle TweenHandle::SetIgnoreTimeScale(bool ignore) const {
    return Edit([&](Tween& tween) { tween.ignoreTimeScale = ignore; });
}

TweenHandle TweenHandle::SetTarget(ObjectId target) const {
    return Edit([&](Tween& tween) { tween.target = target; });
}

void TweenHandle::Kill(bool complete) const {
    if (tweens_) tweens_->Kill(*this, complete);
}

void TweenHandle::Pause() const {
    Edit([](Tween& tween) { tween.paused = true; });
}

void TweenHandle::Resume() const {
    Edit([](Tween& tween) { tween.paused = false; });
}

bool TweenHandle::IsActive() const { return Get() != nullptr; }

// ---- Tweens ----

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

template <TweenValue T>
TweenHandle Tweens::To(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> setter) {
    return Add(std::make_unique<ValueTween<T>>(from, to, nullptr, std::move(setter)), duration);
}

template <TweenValue T>
TweenHandle Tweens::ToFrom(std::type_identity_t<std::function<T()>> getter,
                           std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    // The start is a placeholder until the getter is read.
    return Add(std::make_unique<ValueTween<T>>(end, end, std::move(getter), std::move(setter)), duration);
}

// One copy of the templates above for each TweenValue.
template TweenHandle Tweens::To<float>(float, float, float, std::function<void(float)>);
template TweenHandle Tweens::To<glm::vec2>(glm::vec2, glm::vec2, float, std::function<void(glm::vec2)>);
template TweenHandle Tweens::To<glm::vec3>(glm::vec3, glm::vec3, float, std::function<void(glm::vec3)>);
template TweenHandle Tweens::To<glm::vec4>(glm::vec4, glm::vec4, float, std::function<void(glm::vec4)>);
template TweenHandle Tweens::To<glm::quat>(glm::quat, glm::quat, float, std::function<void(glm::quat)>);
template TweenHandle Tweens::ToFrom<float>(std::function<float()>, std::function<void(float)>, float, float);
template TweenHandle Tweens::ToFrom<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>,
                                               glm::vec2, float);
template TweenHandle Tweens::ToFrom<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>,
                                               glm::vec3, float);
template TweenHandle Tweens::ToFrom<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>,
                                               glm::vec4, float);
template TweenHandle Tweens::ToFrom<glm::quat>(std::function<glm::quat()>, std::function<void(glm::quat)>,
                                               glm::quat, float);

TweenHandle Tweens::Add(std::unique_ptr<Tween> tween, float duration) {
    tween->id = ++lastId_;
    tween->duration = std::max(duration, 0.0f);
    tweens_.push_back(std::move(tween));
    return TweenHandle(this, lastId_);
}

Tween* Tweens::Find(uint64_t id) const {
    const auto found = std::lower_bound(
        tweens_.begin(), tweens_.end(), id,
        [](const std::unique_ptr<Tween>& tween, uint64_t wanted) { return tween->id < wanted; });
    if (found == tweens_.end() || (*found)->id != id || !IsLive(**found)) return nullptr;
    return found->get();
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    if (hasDead_) {
        std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tween) { return tween->dead; });
        hasDead_ = false;
    }
    // Tweens made by the callbacks below are appended past `count` and wait for the next update.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];  // the list may grow meanwhile; the tween itself stays put
        if (!tween.dead && TargetGone(tween)) tween.dead = true;  // dropped without a word, paused or not
        if (!tween.dead && !tween.paused)
            StepOrDrop(tween, tween.ignoreTimeScale ? unscaledDelta : scaledDelta);
        if (tween.dead) hasDead_ = true;
    }
}

void Tweens::Kill(TweenHandle tween, bool complete) {
    if (tween.tweens_ != this) return;
    if (Tween* found = Find(tween.id_)) {
        hasDead_ = true;
        Stop(*found, complete);
    }
}

void Tweens::KillTarget(ObjectId target, bool complete) {
    if (target.IsNull()) return;
    // Tweens that completion callbacks start on the same target are newer than the kill: spare them.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.dead || tween.target != target) continue;
        hasDead_ = true;
        Stop(tween, complete);
    }
}

void Tweens::PauseTarget(ObjectId target) { SetPaused(target, true); }

void Tweens::ResumeTarget(ObjectId target) { SetPaused(target, false); }

void Tweens::SetPaused(ObjectId target, bool paused) {
    if (target.IsNull()) return;
    for (const std::unique_ptr<Tween>& tween : tweens_)
        if (tween->target == target) tween->paused = paused;
}

bool Tweens::IsTweening(ObjectId target) const {
    if (target.IsNull()) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<Tween>& tween) {
        return tween->target == target && IsLive(*tween);
    });
}

int Tweens::Count() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const std::unique_ptr<Tween>& tween) { return IsLive(*tween); }));
}

void Tweens::Clear() {
    for (const std::unique_ptr<Tween>& tween : tweens_) tween->dead = true;
    hasDead_ = !tweens_.empty();
}

}  // namespace eng
