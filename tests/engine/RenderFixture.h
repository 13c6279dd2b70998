// RenderFixture: a TestWorld drawn into a small offscreen window, for tests that read the
// picture back. Skips the test, saying why, where no OpenGL context can be made.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "TestWorld.h"
#include "engine/backend/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    RenderFixture() {
        options.width = options.height = kSize;
        options.vsync = false;
        options.pauseOnFocusLoss = false;
    }

    // Call from SetUp: the test is skipped when it fails.
    void Open(std::optional<eng::GlApi> api = std::nullopt) {
        options.api = api;
        std::string why;
        window = eng::CreateWindowSystem(t.world, options, &why);
        if (!window) GTEST_SKIP() << "no OpenGL context here: " << why;
        // Mesa's context memory is reachable only from globals of its own libraries, which
        // SDL unloads with each window: the leak checker would then blame it on us. Each
        // window takes one more hold on the GL library, so it stays loaded until the end.
        SDL_GL_LoadLibrary(nullptr);
    }

    // Events as SDL would send them; the window reads them on the next frame.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // The left button, at window points from the top left.
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
        }
        Push(e);
    }

    // An orthographic camera at z = -5 looking down +z, seeing x and y from -1 to 1.
    eng::Camera& AddCamera(const char* name = "Camera", glm::vec3 at = {0, 0, -5}) {
        eng::SceneObject& o = t.Make(name);
        o.transform().SetPosition(at);
        eng::Camera& c = o.AddComponent<eng::Camera>();
        c.orthographic = true;
        c.orthographicSize = 1.0f;
        c.backgroundColor = {0, 0, 0, 1};
        return c;
    }

    eng::Light& AddLight(eng::LightType type, glm::vec4 color, float intensity, glm::vec3 euler = {0, 0, 0}) {
        eng::SceneObject& o = t.Make(type == eng::LightType::Ambient ? "Ambient" : "Sun");
        o.transform().SetEulerAngles(euler);
        eng::Light& l = o.AddComponent<eng::Light>();
        l.type = type;
        l.color = color;
        l.intensity = intensity;
        return l;
    }

    // A square from (-1, -1) to (1, 1) at z = 0 facing the camera (-z), coloured `left` on
    // its left edge and `right` on its right.
    static eng::MeshPtr Quad(glm::vec4 left = glm::vec4(1.0f), glm::vec4 right = glm::vec4(1.0f)) {
        auto m = std::make_shared<eng::Mesh>();
        m->positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        m->normals.assign(4, {0, 0, -1});
        m->colors = {left, right, right, left};
        m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        m->indices = {0, 2, 1, 0, 3, 2};  // clockwise seen from the camera
        m->GeometryChanged();
        return m;
    }

    eng::MeshRenderer& AddQuad(const char* name, eng::MaterialPtr material, eng::MeshPtr mesh = Quad()) {
        return t.Make(name).AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
    }

    eng::Texture Shot() {
        std::shared_ptr<eng::Texture> shot = window->Capture(t.world);
        EXPECT_TRUE(shot);
        return shot ? *shot : eng::Texture{};
    }

    // The pixel at fractions of the picture's width and height, from the bottom left.
    static glm::vec3 At(const eng::Texture& shot, float fx, float fy) {
        const int x = static_cast<int>(fx * static_cast<float>(shot.width));
        const int y = shot.height - 1 - static_cast<int>(fy * static_cast<float>(shot.height));
        return glm::vec3(shot.GetPixel(x, y));
    }

    TestWorld t;
    eng::WindowOptions options;
    std::unique_ptr<eng::SdlWindow> window;
};

// Colours within `tolerance` in every channel.
inline ::testing::AssertionResult ColorNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 0.012f) {
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), want ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}
