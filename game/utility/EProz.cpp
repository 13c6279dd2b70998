#include "game/utility/EProz.h"

#include "engine/core/Base64.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/RectTransform.h"

namespace VelvaneLib {

EProz* EProz::INSTANCE() {
    if (!_instance) {
        eng::Scene& scene = eng::World::Current().scene;
        EProz* found = scene.FindObjectOfType<EProz>();
        _instance = found ? found : &scene.CreateObject("mEproz").AddComponent<EProz>();
    }
    EProz* live = _instance.Get();
    live->sceneObject().SetName("mEproz");
    return live;
}

void EProz::WaitAndCall(float delay, std::function<void()> onComplete) {
    StartRoutine(WaitAndCallRoutine(delay, std::move(onComplete)));
}

eng::Routine EProz::WaitAndCallRoutine(float delay, std::function<void()> onComplete) {
    co_await eng::WaitSeconds{delay};
    if (onComplete) onComplete();
}

void EProz::WaitAndCallIgnoreTimescale(float time, std::function<void()> onFinish) {
    StartRoutine(WaitAndCallIgnoreTime(time, std::move(onFinish)));
}

eng::Routine EProz::WaitAndCallIgnoreTime(float time, std::function<void()> a) {
    // Real frame time adds up as a fraction of `time`; the call happens on the first frame
    // that begins with the fraction at 1. A time of 0 or less fires on the next frame
    // (dividing by it would never reach 1 on a frame of zero length).
    const eng::Time& clock = world().time;
    auto step = [&] { return time > 0.0f ? clock.unscaledDeltaTime / time : 1.0f; };
    float fraction = step();
    for (;;) {
        co_await eng::NextFrame{};
        if (fraction >= 1.0f) {
            if (a) a();
            co_return;
        }
        fraction += step();
    }
}

glm::vec2 EProz::SplineControlPoint(glm::vec2 from, glm::vec2 to, bool CloclkWise, float h) {
    glm::vec2 side = CloclkWise ? glm::vec2(-(to.y - from.y), to.x - from.x) : glm::vec2(-(from.y - to.y), from.x - to.x);
    const float length = glm::length(side);
    side = length < 0.00001f ? glm::vec2(0.0f) : side / length;
    return (from + to) * 0.5f + side * h;
}

void EProz::MoveInSpline(eng::RectTransform& trans, glm::vec2 targetPos, bool CloclkWise, float duration, float h) {
    isSplineFinish = false;
    const glm::vec2 p0 = trans.anchoredPosition;
    StartRoutine(FillList(trans, p0, SplineControlPoint(p0, targetPos, CloclkWise, h), targetPos, duration));
}

eng::Routine EProz::FillList(eng::RectTransform& r, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, float duration) {
    // The path is laid out one point per frame, as the move has always done.
    const std::vector<glm::vec2> all = SplinePath(p0, p1, p2);
    std::vector<glm::vec2> path;
    for (glm::vec2 point : all) {
        path.push_back(point);
        co_await eng::NextFrame{};
    }
    co_await Animate(std::move(path), r, duration);
}

eng::Routine EProz::Animate(std::vector<glm::vec2> path, eng::RectTransform& trans, float duration) {
    // Each point takes an equal share of the duration, easing linearly from wherever the
    // element stood when that leg began. The element may go away meanwhile: then stop.
    const eng::Ref<eng::RectTransform> element(&trans);
    const eng::Time& clock = world().time;
    const float perPoint = static_cast<float>(path.size()) / (duration > 0.0f ? duration : 1e-6f);
    for (glm::vec2 point : path) {
        if (!element) co_return;
        const glm::vec2 start = element->anchoredPosition;
        for (float u = 0.0f; u < 1.0f;) {
            u += clock.deltaTime * perPoint;
            element->anchoredPosition = start + (point - start) * glm::clamp(u, 0.0f, 1.0f);
            co_await eng::NextFrame{};
            if (!element) co_return;
        }
    }
    isSplineFinish = true;
    co_await eng::NextFrame{};
}

std::vector<glm::vec2> EProz::SplinePath(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2) {
    // Stepping t by 0.1 in single precision lands on 1.0000001 for the last point: ten points.
    std::vector<glm::vec2> path;
    for (float t = 0.0f; t <= 1.0f;) {
        t += 0.1f;
        const float u = 1.0f - t;
        path.push_back(u * u * p0 + 2.0f * t * u * p1 + t * t * p2);
    }
    return path;
}

std::string EProz::Texture2DToBase64(const eng::Texture& tex) {
    const std::vector<uint8_t> png = eng::EncodePng(tex);
    return eng::Base64Encode(png.data(), png.size());
}

std::shared_ptr<eng::Texture> EProz::Base64ToTexture2D(std::string_view bstring) {
    const auto bytes = eng::Base64Decode(bstring);
    if (!bytes || bytes->empty()) return nullptr;
    return eng::DecodeImage(bytes->data(), bytes->size());
}

std::string EProz::GetEncodedString(std::string_view input) { return eng::Base64Encode(input); }

std::string EProz::GetDecodedString(std::string_view input) {
    const auto bytes = eng::Base64Decode(input);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string EProz::getCorrectString(std::string_view message) {
    std::string out;
    out.reserve(message.size() + message.size() / 4);
    for (size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        // Every capital after the first character starts a new, lower-cased word.
        if (i > 0 && c >= 'A' && c <= 'Z') {
            out.push_back(' ');
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

namespace {

// Runs `measure` with the main camera's aspect forced to screenW / screenH, then puts the
// camera back on its automatic aspect.
template <class Measure>
auto WithAspect(eng::Camera& cam, float screenW, float screenH, Measure measure) {
    cam.aspectOverride = screenH > 0.0f ? screenW / screenH : 0.0f;
    auto result = measure(cam);
    cam.aspectOverride = 0.0f;
    return result;
}

glm::vec2 NearPlaneSize(const eng::Camera& cam) {
    const float z = cam.nearClipPlane;
    const float width = glm::distance(cam.ViewportToWorldPoint({0.0f, 0.5f, z}), cam.ViewportToWorldPoint({1.0f, 0.5f, z}));
    const float height = glm::distance(cam.ViewportToWorldPoint({0.5f, 1.0f, z}), cam.ViewportToWorldPoint({0.5f, 0.0f, z}));
    return {width, height};
}

std::vector<glm::vec3> NearPlaneMidPoints(const eng::Camera& cam) {
    const float z = cam.nearClipPlane;
    return {cam.ViewportToWorldPoint({0.5f, 1.0f, z}), cam.ViewportToWorldPoint({0.5f, 0.0f, z}),
            cam.ViewportToWorldPoint({0.0f, 0.5f, z}), cam.ViewportToWorldPoint({1.0f, 0.5f, z})};
}

}  // namespace

glm::vec2 EProz::GetWorldSpaceWidthAndHeight() {
    const eng::Camera* cam = eng::Camera::main();
    return cam ? NearPlaneSize(*cam) : glm::vec2(0.0f);
}

glm::vec2 EProz::GetWorldSpaceWidthAndHeight(float screenW, float screenH) {
    eng::Camera* cam = eng::Camera::main();
    return cam ? WithAspect(*cam, screenW, screenH, NearPlaneSize) : glm::vec2(0.0f);
}

std::vector<glm::vec3> EProz::getWorldSpaceMidPoints() {
    const eng::Camera* cam = eng::Camera::main();
    return cam ? NearPlaneMidPoints(*cam) : std::vector<glm::vec3>{};
}

std::vector<glm::vec3> EProz::getWorldSpaceMidPoints(float screenW, float screenH) {
    eng::Camera* cam = eng::Camera::main();
    return cam ? WithAspect(*cam, screenW, screenH, NearPlaneMidPoints) : std::vector<glm::vec3>{};
}

}  // namespace VelvaneLib
