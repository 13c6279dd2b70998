// UiTestWorld: a TestWorld with a window size, the UI event system and one canvas, plus helpers
// to place elements and to read back what the draw list holds.
#pragma once

#include <memory>
#include <string_view>

#include "TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "engine/ui/UiEventSystem.h"

struct UiTestWorld : TestWorld {
    eng::Canvas* canvas = nullptr;
    eng::UiDrawList list;

    explicit UiTestWorld(int width = 1080, int height = 1920) {
        world.input.screenWidth = width;
        world.input.screenHeight = height;
        world.AddSystem(std::make_unique<eng::UiEventSystem>());
        canvas = &Make("Canvas").AddComponent<eng::Canvas>();
    }

    eng::Transform* root() { return &canvas->transform(); }
    eng::UiEventSystem& events() { return *world.GetSystem<eng::UiEventSystem>(); }

    // An element whose rectangle's bottom-left corner is `at` in its parent's space, from the
    // parent's bottom-left corner.
    eng::RectTransform& Rect(const char* name, glm::vec2 at, glm::vec2 size, eng::Transform* parent = nullptr) {
        auto& rt = Make(name, parent ? parent : root()).AddComponent<eng::RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = at;
        rt.sizeDelta = size;
        return rt;
    }
    eng::Image& Box(const char* name, glm::vec2 at, glm::vec2 size, eng::Transform* parent = nullptr) {
        return Rect(name, at, size, parent).sceneObject().AddComponent<eng::Image>();
    }

    const eng::UiDrawList& Draw() {
        eng::BuildUiDrawList(world, list);
        return list;
    }
};

// What one draw command covers: its triangles' total area and bounds, in window pixels.
struct Coverage {
    double area = 0;
    glm::dvec2 centroid{0};
    glm::vec2 min{1e9f}, max{-1e9f};
    int triangles = 0;
};

inline Coverage Cover(const eng::UiDrawList& list, const eng::UiDrawCommand& c) {
    Coverage out;
    for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; i += 3) {
        const glm::vec2 a = list.vertices[list.indices[i]].position;
        const glm::vec2 b = list.vertices[list.indices[i + 1]].position;
        const glm::vec2 d = list.vertices[list.indices[i + 2]].position;
        const double area = std::abs(double(b.x - a.x) * (d.y - a.y) - double(d.x - a.x) * (b.y - a.y)) / 2;
        out.area += area;
        out.centroid += glm::dvec2(a + b + d) / 3.0 * area;
        for (glm::vec2 p : {a, b, d}) {
            out.min = glm::min(out.min, p);
            out.max = glm::max(out.max, p);
        }
        ++out.triangles;
    }
    if (out.area > 0) out.centroid /= out.area;
    return out;
}

// All commands drawing with textures whose name starts with `prefix` (e.g. the glyph pages).
inline Coverage CoverTextured(const eng::UiDrawList& list, std::string_view prefix) {
    Coverage all;
    for (const eng::UiDrawCommand& c : list.commands) {
        if (!c.texture || !std::string_view(c.texture->name).starts_with(prefix)) continue;
        const Coverage one = Cover(list, c);
        all.area += one.area;
        all.triangles += one.triangles;
        all.min = glm::min(all.min, one.min);
        all.max = glm::max(all.max, one.max);
    }
    return all;
}
