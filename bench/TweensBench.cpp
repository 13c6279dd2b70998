// TweensBench: one frame of tween updates with 10,000 running tweens, for floats and for
// vec3s, against a plain reference registry: tweens in a std::map by id, each update copying
// the tween's setter before calling it (so a callback could kill its own tween). Same curves,
// same setters; time per iteration is time per frame. The setters capture one pointer, which
// std::function keeps inline, so the reference's copies cost a copy but no allocation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ease.h"
#include "engine/core/Tweens.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
// The curves the game uses most, taken in turn.
constexpr eng::Ease kEases[] = {eng::Ease::Linear, eng::Ease::OutBack, eng::Ease::InOutExpo,
                                eng::Ease::OutBounce, eng::Ease::OutElastic};

eng::Ease EaseOf(int i) { return kEases[i % std::size(kEases)]; }
float DurationOf(int i) { return 0.3f + 0.05f * static_cast<float>(i % 20); }

template <class T>
void UpdateRegistry(benchmark::State& state) {
    eng::Tweens tweens;
    std::vector<T> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        tweens.To(T(0.0f), T(1.0f), DurationOf(i), [slot = &values[i]](T v) { *slot = v; })
            .SetEase(EaseOf(i))
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}

// The reference: forever-yoyo float tweens, as above.
class MapTweens {
public:
    void Add(float duration, eng::Ease ease, std::function<void(float)> setter) {
        tweens_[++lastId_] = Tween{duration, 0.0f, ease, std::move(setter)};
    }
    void Update(float dt) {
        for (auto& [id, tween] : tweens_) {
            tween.elapsed = std::fmod(tween.elapsed + dt, 2.0f * tween.duration);
            const float along = tween.elapsed / tween.duration;
            const float progress = along < 1.0f ? along : 2.0f - along;
            std::function<void(float)> setter = tween.setter;
            setter(eng::Evaluate(tween.ease, progress));
        }
    }

private:
    struct Tween {
        float duration;
        float elapsed;
        eng::Ease ease;
        std::function<void(float)> setter;
    };
    std::map<uint64_t, Tween> tweens_;
    uint64_t lastId_ = 0;
};

void FloatTweens(benchmark::State& state) { UpdateRegistry<float>(state); }
void Vec3Tweens(benchmark::State& state) { UpdateRegistry<glm::vec3>(state); }

void FloatTweensMapReference(benchmark::State& state) {
    MapTweens tweens;
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i)
        tweens.Add(DurationOf(i), EaseOf(i), [slot = &values[i]](float v) { *slot = v; });
    for (auto _ : state) {
        tweens.Update(kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}

}  // namespace

BENCHMARK(FloatTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(Vec3Tweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloatTweensMapReference)->Unit(benchmark::kMicrosecond);
