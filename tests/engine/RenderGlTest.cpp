// The OpenGL renderer, offscreen: lighting, vertex colours, culling under mirroring,
// cameras and viewports, colour-only uploads, materials, transparency, particles and the UI
// draw list, read back pixel by pixel; the fitted mesh programs against the general one. Every case runs on OpenGL ES 3.0 and on the desktop
// OpenGL 3.3 fallback, whose shaders differ in their first line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/support/AllocationCount.h"
#include "RenderFixture.h"
#include "engine/backend/GlMeshCache.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/UiDrawList.h"

namespace {

using eng::GlApi;
using eng::LightType;
using eng::Material;

// Each TEST_P below runs once for each GlApi value, with a fresh world and window from
// RenderFixture. The tests build a scene in `t`, take a picture with Shot() and compare single
// pixels, so every expected colour can be worked out by hand from the scene's numbers.
class RenderGl : public RenderFixture, public ::testing::WithParamInterface<GlApi> {
protected:
    // GTEST_SKIP inside Open returns from Open alone, so SetUp carries on after it. The window is
    // null then, and the IsSkipped check keeps the next line from reading through it. The api
    // comparison makes sure the window did not quietly settle for the other API, which would test
    // one of them twice.
    void SetUp() override {
        Open(GetParam());
        if (!IsSkipped()) {
            ASSERT_EQ(window->api(), GetParam());
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Apis, RenderGl, ::testing::Values(GlApi::Es3, GlApi::Desktop33),
                         [](const auto& api) { return api.param == GlApi::Es3 ? "Es3" : "Desktop33"; });

// A directional light adds its colour times intensity times the cosine between the face's normal
// and the direction back to the light, and a negative cosine counts as zero. Ambient and sun add
// up to at most 0.2 + 0.75 = 0.95 before the base colour, so no channel is cut off at 1 and hides
// an error.
TEST_P(RenderGl, BoxFacingTheLightIsBaseTimesAmbientPlusLambert) {
    const glm::vec3 base(0.8f, 0.6f, 0.4f), ambient(0.2f), sun(1.0f, 0.9f, 0.8f);
    const float intensity = 0.75f;
    AddCamera();
    AddLight(LightType::Ambient, glm::vec4(ambient, 1), 1.0f);
    eng::Light& light = AddLight(LightType::Directional, glm::vec4(sun, 1), intensity);
    t.Make("Box").AddComponent<eng::MeshRenderer>(eng::Primitives::Box(glm::vec3(1.5f)), Material::Make(glm::vec4(base, 1)));

    // The face towards the camera looks down -z; the light's rays travel along its forward.
    struct Case {
        float yaw;
        float lambert;
    };
    // The factor is the cosine of the yaw: 1 at 0 degrees and 0.5 at 60 either way. At 120 it
    // would be -0.5 and at 180 -1, and both must come out as 0 and not darken the ambient part.
    for (const Case c : {Case{0, 1.0f}, Case{60, 0.5f}, Case{-60, 0.5f}, Case{120, 0.0f}, Case{180, 0.0f}}) {
        SCOPED_TRACE(c.yaw);
        light.transform().SetEulerAngles({0, c.yaw, 0});
        // For yaw 60 the red channel is 0.8 * (0.2 + 1.0 * 0.75 * 0.5) = 0.46, and for yaw 120
        // only the ambient 0.8 * 0.2 = 0.16 is left.
        EXPECT_TRUE(ColorNear(At(Shot(), 0.5f, 0.5f), base * (ambient + sun * intensity * c.lambert)));
    }
}

TEST_P(RenderGl, VertexColoursBlendAcrossAQuad) {
    AddCamera();
    AddLight(LightType::Ambient, glm::vec4(1), 1.0f);
    const glm::vec4 left(1, 0.2f, 0, 1), right(0, 0.2f, 1, 1);
    AddQuad("Quad", Material::Make(), Quad(left, right));  // fills the view exactly
    const eng::Texture shot = Shot();
    for (int column : {2, 16, 32, 48, 61}) {
        SCOPED_TRACE(column);
        // Colours are interpolated at pixel centres, hence the half. Column 16 lies at 16.5 / 64 =
        // 0.258 of the way, so red should be about 0.742 and blue 0.258. Green is 0.2 on both
        // sides and must stay level.
        const float along = (static_cast<float>(column) + 0.5f) / kSize;
        EXPECT_TRUE(ColorNear(glm::vec3(shot.GetPixel(column, kSize / 2)), glm::vec3(glm::mix(left, right, along)), 0.02f));
    }
}

// Mirroring along one axis turns the triangles' winding round on screen, so culling by winding
// alone would drop the front and show the back. The expected results hold only if the sign of the
// scale is taken into account.
TEST_P(RenderGl, CullingAndLightingHoldUnderMirroring) {
    AddCamera();
    AddLight(LightType::Ambient, glm::vec4(1), 0.25f);
    AddLight(LightType::Directional, glm::vec4(1), 0.5f);  // shining straight at the quad's front
    eng::MeshRenderer& quad = AddQuad("Quad", Material::Make({1, 0.5f, 0.25f, 1}), Quad());
    quad.transform().SetLocalScale(glm::vec3(0.5f));
    // Ambient 0.25 plus 0.5 from a light hitting the front squarely gives 0.75 of the base colour.
    // A normal turned the wrong way would leave only 0.25, so this colour checks the lighting as
    // well as the culling.
    const glm::vec3 lit = glm::vec3(1, 0.5f, 0.25f) * 0.75f;

    struct Case {
        const char* name;
        glm::vec3 scale;
        float yaw;
        bool visible;
    };
    // One negative axis flips the winding and two cancel out, which is why "mirrored in x and y"
    // is an ordinary front. Scaling z by a negative number moves no corner of a flat quad at z =
    // 0, yet it turns its facing round, so the quad must vanish although its outline on screen is
    // the same.
    const Case cases[] = {
        {"front", {0.5f, 0.5f, 0.5f}, 0, true},
        {"back", {0.5f, 0.5f, 0.5f}, 180, false},
        {"mirrored in x, front", {-0.5f, 0.5f, 0.5f}, 0, true},
        {"mirrored in x, back", {-0.5f, 0.5f, 0.5f}, 180, false},
        {"mirrored in x and y", {-0.5f, -0.5f, 0.5f}, 0, true},
        {"mirrored in depth: now faces away", {0.5f, 0.5f, -0.5f}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quad.transform().SetLocalScale(c.scale);
        quad.transform().SetEulerAngles({0, c.yaw, 0});
        // At half scale the quad spans 0.25 to 0.75 of the picture, so the centre pixel is either
        // the lit quad or the camera's black background.
        EXPECT_TRUE(ColorNear(At(Shot(), 0.5f, 0.5f), c.visible ? lit : glm::vec3(0.0f)));
    }
}

TEST_P(RenderGl, CamerasDrawInDepthOrderIntoTheirViewports) {
    // Made out of depth order, and looking at empty space except the last.
    eng::Camera& right = AddCamera("Right", {100, 0, -5});
    // The viewport is x, y, width and height as fractions of the window from the bottom left: here
    // the right half, from pixel 32 on.
    right.viewport = {0.5f, 0, 0.5f, 1};
    right.backgroundColor = {0, 1, 0, 1};
    right.depth = 1;
    eng::Camera& full = AddCamera("Full", {200, 0, -5});
    full.backgroundColor = {1, 0, 0, 1};
    full.depth = 0;
    eng::Camera& inset = AddCamera("Inset");
    inset.viewport = {0.25f, 0.25f, 0.5f, 0.5f};
    // Without a colour clear the inset keeps what the two earlier cameras drew, and only its quad
    // covers them. Its viewport is 32 by 32 pixels, so the view from -1 to 1 is filled exactly.
    inset.clearColor = false;
    inset.depth = 2;
    AddLight(LightType::Ambient, glm::vec4(1), 1.0f);
    AddQuad("Quad", Material::Make({0, 0, 1, 1}));  // fills the inset's view

    const eng::Texture shot = Shot();
    EXPECT_TRUE(ColorNear(At(shot, 0.1f, 0.1f), {1, 0, 0}));
    EXPECT_TRUE(ColorNear(At(shot, 0.9f, 0.1f), {0, 1, 0}));
    EXPECT_TRUE(ColorNear(At(shot, 0.1f, 0.9f), {1, 0, 0}));
    EXPECT_TRUE(ColorNear(At(shot, 0.3f, 0.3f), {0, 0, 1}));
    // This point lies in both the inset and the right camera's half. If the right camera came
    // later than its depth says, its clear would leave green here.
    EXPECT_TRUE(ColorNear(At(shot, 0.7f, 0.7f), {0, 0, 1}));
    // 0.2 falls on pixel 12, while the inset covers pixels 16 to 47. On the other side 0.8 falls
    // on pixel 51.
    EXPECT_TRUE(ColorNear(At(shot, 0.2f, 0.5f), {1, 0, 0}));  // just outside the inset
    EXPECT_TRUE(ColorNear(At(shot, 0.8f, 0.5f), {0, 1, 0}));
    EXPECT_EQ(window->renderer().stats().cameras, 3);
}

TEST_P(RenderGl, ColourOnlyChangesUploadOnlyColoursAndShow) {
    AddCamera();
    AddLight(LightType::Ambient, glm::vec4(1), 1.0f);
    const eng::MeshPtr mesh = Quad();
    AddQuad("Quad", Material::Make(), mesh);
    const eng::GlMeshCache& gpu = window->renderer().meshes();
    EXPECT_TRUE(ColorNear(At(Shot(), 0.5f, 0.5f), {1, 1, 1}));
    // The counters are read after the first picture, since that one has to upload the whole mesh.
    // From here on only the differences matter.
    const int64_t colours = gpu.colorUploads(), geometry = gpu.geometryUploads();

    for (glm::vec4& c : mesh->colors) c = {0, 1, 0, 1};
    EXPECT_TRUE(ColorNear(At(Shot(), 0.5f, 0.5f), {1, 1, 1})) << "no upload until the mesh says so";
    mesh->ColorsChanged();
    EXPECT_TRUE(ColorNear(At(Shot(), 0.5f, 0.5f), {0, 1, 0}));
    EXPECT_EQ(gpu.colorUploads(), colours + 1);
    EXPECT_EQ(gpu.geometryUploads(), geometry);
    Shot();
    EXPECT_EQ(gpu.colorUploads(), colours + 1) << "nothing changed, nothing sent";

    // The halved quad reaches from 0.25 to 0.75 of the picture, so the point at 0.1 now shows the
    // background. The centre must still be green: sending the geometry again may not bring back
    // the old white colours.
    for (glm::vec3& p : mesh->positions) p *= 0.5f;
    mesh->GeometryChanged();
    const eng::Texture shot = Shot();
    EXPECT_EQ(gpu.geometryUploads(), geometry + 1);
    EXPECT_TRUE(ColorNear(At(shot, 0.5f, 0.5f), {0, 1, 0}));
    EXPECT_TRUE(ColorNear(At(shot, 0.1f, 0.1f), {0, 0, 0}));
}

// A batch that drops pieces (cut grass) sends only its triangle list; the vertices stay.
TEST_P(RenderGl, IndexOnlyChangesUploadOnlyTheTriangleList) {
    AddCamera();
    AddLight(LightType::Ambient, glm::vec4(1), 1.0f);
    const eng::MeshPtr mesh = Quad();
    AddQuad("Quad", Material::Make(), mesh);
    const eng::GlMeshCache& gpu = window->renderer().meshes();
    Shot();
    const int64_t colours = gpu.colorUploads(), indices = gpu.indexUploads(), geometry = gpu.geometryUploads();

    // The triangle 0, 2, 1 has the corners (-1, -1), (1, 1) and (1, -1), so what remains is the
    // part below the diagonal y = x. The probe at (0.5, 0.1) is about (0, -0.8) in the world and
    // inside it; the one at (0.5, 0.9) is about (0, 0.8) and outside.
    mesh->indices.resize(3);  // the bottom right half only
    mesh->IndicesChanged();
    eng::Texture shot = Shot();
    EXPECT_TRUE(ColorNear(At(shot, 0.5f, 0.1f), {1, 1, 1}));
    EXPECT_TRUE(ColorNear(At(shot, 0.5f, 0.9f), {0, 0, 0}));
    EXPECT_EQ(gpu.indexUploads(), indices + 1);
    EXPECT_EQ(gpu.colorUploads(), colours);
    EXPECT_EQ(gpu.geometryUploads(), geometry);

    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->IndicesChanged();
    for (glm::vec4& c : mesh->colors) c = {0, 1, 0, 1};
    mesh->ColorsChanged();
    shot = Shot();
    EXPECT_TRUE(ColorNear(At(shot, 0.5f, 0.9f), {0, 1, 0})) << "both changes in one frame";
    EXPECT_EQ(gpu.indexUploads(), indices + 2);
    EXPECT_EQ(gpu.colorUploads(), colours + 1);

    // A list past the vertices is refused, as a full upload would refuse it, until mended.
    mesh->indices = {0, 2, 9};
    // The mesh has vertices 0 to 3, so index 9 points past them. The probe was green in the last
    // picture and must turn black, which shows that the old triangle list is not drawn in place of
    // the refused one.
    mesh->IndicesChanged();
    EXPECT_TRUE(ColorNear(At(Shot(), 0.5f, 0.1f), {0, 0, 0}));
    mesh->indices = {0, 2, 1};
    mesh->IndicesChanged();
    EXPECT_TRUE(ColorNear(At(Shot(), 0.5f, 0.1f), {0, 1, 0}));
    // Neither the refusal nor the mending may cost a full upload: the vertices on the GPU were
    // good all along.
    EXPECT_EQ(gpu.geometryUploads(), geometry);
}

// The only light is ambient white, so with an intensity of 1 the pixel is the surface colour
// itself, and with 0 it is whatever the surface emits.
TEST_P(RenderGl, MaterialsBlendTexturesTintAndGlow) {
    AddCamera();
    eng::Light& ambient = AddLight(LightType::Ambient, glm::vec4(1), 1.0f);
    const eng::MeshPtr mesh = Quad();
    eng::MeshRenderer& quad = AddQuad("Quad", Material::Make(), mesh);
    const auto dirty = eng::Texture::Make("dirty", 2, 2, {1, 0, 0, 1});
    const auto clean = eng::Texture::Make("clean", 2, 2, {0, 0, 1, 1});
    const auto pale = eng::Texture::Make("pale", 2, 2, {0.5f, 1, 1, 1});

    struct Case {
        const char* name;
        glm::vec4 base;
        glm::vec4 vertex;
        std::shared_ptr<eng::Texture> texA, texB;
        bool emission;
        float ambient;
        glm::vec3 expected;
    };
    // With both textures the vertex colour's red is the mix between them and no longer a tint:
    // "half clean" is 0.5 * (1, 0, 0) + 0.5 * (0, 0, 1) = (0.5, 0, 0.5). With one texture or none
    // the vertex colour multiplies, as in (0.5, 1, 1) * (1, 0.5, 1) = (0.5, 0.5, 1).
    const Case cases[] = {
        {"base times vertex colour", {1, 0.5f, 1, 1}, {0.5f, 1, 1, 1}, nullptr, nullptr, false, 1, {0.5f, 0.5f, 1}},
        {"dirty: red 0 shows _TexA", {1, 1, 1, 1}, {0, 1, 1, 1}, dirty, clean, false, 1, {1, 0, 0}},
        {"clean: red 1 shows _TexB", {1, 1, 1, 1}, {1, 0, 0, 1}, dirty, clean, false, 1, {0, 0, 1}},
        {"half clean", {1, 1, 1, 1}, {0.5f, 1, 1, 1}, dirty, clean, false, 1, {0.5f, 0, 0.5f}},
        {"blend times base", {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}, dirty, clean, false, 1, {0, 0, 0.5f}},
        {"one texture tints with the vertex colour", {1, 1, 1, 1}, {1, 0.5f, 1, 1}, pale, nullptr, false, 1, {0.5f, 0.5f, 1}},
        {"emission glows in the dark", {1, 1, 1, 1}, {1, 1, 1, 1}, nullptr, nullptr, true, 0, {0, 0.75f, 0.25f}},
        {"emission is off without its keyword", {1, 1, 1, 1}, {1, 1, 1, 1}, nullptr, nullptr, false, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new material for each case keeps textures and keywords from carrying over to the next
        // one.
        const eng::MaterialPtr m = Material::Make(c.base);
        m->SetTexture("_TexA", c.texA);
        m->SetTexture("_TexB", c.texB);
        // The emission colour is set in every case, even where it must not show, so the last row
        // proves that the keyword decides and not the colour.
        m->emissionColor = {0, 0.75f, 0.25f, 1};
        if (c.emission) m->EnableKeyword("_EMISSION");
        quad.SetMaterial(m);
        ambient.intensity = c.ambient;
        for (glm::vec4& v : mesh->colors) v = c.vertex;
        // The mesh is shared by all the cases, and without this call the picture would still show
        // the previous case's vertex colours.
        mesh->ColorsChanged();
        EXPECT_TRUE(ColorNear(At(Shot(), 0.5f, 0.5f), c.expected));
    }
}

TEST_P(RenderGl, TexturesAreTheRightWayUp) {
    AddCamera();
    AddLight(LightType::Ambient, glm::vec4(1), 1.0f);
    auto picture = eng::Texture::Make("top red, bottom green", 1, 2);
    // Smoothing could mix the two rows, and the probes want each row's pure colour.
    picture->smooth = false;
    picture->SetPixel(0, 0, {1, 0, 0, 1});  // row 0 is the top
    picture->SetPixel(0, 1, {0, 1, 0, 1});
    const eng::MaterialPtr m = Material::Make();
    m->SetTexture("_TexA", picture);
    AddQuad("Quad", m);
    const eng::Texture shot = Shot();
    // Quad() puts v = 1 on its top edge, so row 0 of the texture has to appear at v = 1: mesh uvs
    // count from the bottom, unlike those of the UI.
    EXPECT_TRUE(ColorNear(At(shot, 0.5f, 0.9f), {1, 0, 0}));
    EXPECT_TRUE(ColorNear(At(shot, 0.5f, 0.1f), {0, 1, 0}));
}

TEST_P(RenderGl, TransparentSurfacesBlendOverWhatIsBehindThem) {
    AddCamera();
    AddLight(LightType::Ambient, glm::vec4(1), 1.0f);
    // The glass is made first, so drawing in scene order would let the wall cover it.
    const eng::MaterialPtr glass = Material::Make({1, 1, 1, 0.5f});
    glass->transparent = true;
    AddQuad("Glass", glass);
    // The camera looks down +z from z = -5, so z = 1 puts the wall behind the glass.
    AddQuad("Wall", Material::Make({1, 0, 0, 1})).transform().SetPosition({0, 0, 1});
    // Half of the white glass plus half of the red wall: 0.5 * (1, 1, 1) + 0.5 * (1, 0, 0) = (1,
    // 0.5, 0.5).
    EXPECT_TRUE(ColorNear(At(Shot(), 0.5f, 0.5f), {1, 0.5f, 0.5f}));
}

TEST_P(RenderGl, ParticlesDrawAsSquaresFacingTheCamera) {
    eng::Camera& camera = AddCamera();
    // From this side a flat square fixed facing -z would be seen from behind and culled, so the
    // particles show only if they turn to the camera.
    camera.transform().SetPosition({0, 0, 5});
    camera.transform().SetEulerAngles({0, 180, 0});  // looking back at them from the other side
    eng::ParticleSystem& ps = t.Make("Sparks").AddComponent<eng::ParticleSystem>();
    // With no rate and no speed, the three particles from Emit are the only ones and stay where
    // they were emitted, in the middle of the picture.
    ps.rateOverTime = 0.0f;
    ps.startSpeed = 0.0f;
    ps.startSize = 1.0f;
    ps.startLifetime = 10.0f;
    ps.startColor = glm::vec4(1, 1, 0, 1);
    t.Frame();
    ps.Emit(3);
    const eng::Texture shot = Shot();
    EXPECT_TRUE(ColorNear(At(shot, 0.5f, 0.5f), {1, 1, 0}));
    // A size of 1 reaches 0.5 either way, which is 0.25 to 0.75 of the picture; 0.8 is just above
    // that.
    EXPECT_TRUE(ColorNear(At(shot, 0.5f, 0.8f), {0, 0, 0}));  // half a unit wide, no more
    // The three lie on top of each other and look like one, so only the count can tell that all
    // were drawn.
    EXPECT_EQ(window->renderer().stats().particles, 3);
}

TEST_P(RenderGl, UiDrawsOverTheSceneWithClipsAndAlpha) {
    AddCamera().backgroundColor = {0, 0, 1, 1};
    eng::UiDrawList ui;
    // Appends four corners and two triangles to the shared lists and returns where its indices
    // begin, which is what a draw command needs. Indices count from the start of the whole vertex
    // list, hence `first`: the second square uses vertices 4 to 7 and its indices start at 6.
    const auto square = [&](glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
        const auto first = static_cast<uint32_t>(ui.vertices.size());
        // UI uvs count from the texture's top-left, so the bottom edge has v = 1.
        ui.vertices.push_back({lo, {0, 1}, color});
        ui.vertices.push_back({{hi.x, lo.y}, {1, 1}, color});
        ui.vertices.push_back({hi, {1, 0}, color});
        ui.vertices.push_back({{lo.x, hi.y}, {0, 0}, color});
        const auto at = static_cast<uint32_t>(ui.indices.size());
        ui.indices.insert(ui.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        return at;
    };
    // Half-transparent red over the whole window, clipped to its left half; then a
    // textured square whose texture is green on top.
    eng::UiDrawCommand clipped{nullptr, square({0, 0}, {64, 64}, {1, 0, 0, 0.5f}), 6, true, {0, 0, 32, 64}};
    auto picture = eng::Texture::Make("icon", 1, 2);
    picture->smooth = false;
    picture->SetPixel(0, 0, {0, 1, 0, 1});
    picture->SetPixel(0, 1, {1, 1, 1, 1});
    eng::UiDrawCommand icon{picture, square({40, 8}, {56, 56}, {1, 1, 1, 1}), 6, false, {}};
    ui.commands = {clipped, icon};
    // The renderer gets a pointer to the local list, so the list has to stay alive and in place
    // for as long as pictures are taken.
    window->renderer().SetUiSource([&](eng::World&) { return &ui; });

    const eng::Texture shot = Shot();
    EXPECT_TRUE(ColorNear(At(shot, 0.25f, 0.5f), {0.5f, 0, 0.5f}));
    // Pixel 35 is right of the clip's edge at 32 and left of the icon at 40. Red here would mean
    // that the clip was ignored.
    EXPECT_TRUE(ColorNear(At(shot, 0.55f, 0.95f), {0, 0, 1}));
    // UI points count from the bottom left. The icon spans 8 to 56 in height, so 0.8 (pixel 51) is
    // in its upper half and 0.2 (pixel 12) in its lower.
    EXPECT_TRUE(ColorNear(At(shot, 0.75f, 0.8f), {0, 1, 0}));
    EXPECT_TRUE(ColorNear(At(shot, 0.75f, 0.2f), {1, 1, 1}));
    EXPECT_EQ(window->renderer().stats().uiCommands, 2);
}

// Programs fitted to each material and light count, and opaque things ordered by their
// farthest corner, must draw what the general program in centre order draws: a room with
// things of every material kind in it, under each number of directional lights, dimmed on one
// side by plain UI colour (drawn without a texture read) with a textured icon over it.
TEST_P(RenderGl, FittedProgramsDrawTheReferencePixels) {
    eng::Camera& camera = AddCamera();
    camera.orthographic = false;
    camera.transform().SetPosition({0, 0.2f, -1});
    camera.transform().LookAt({0, 0, 1});
    AddLight(LightType::Ambient, glm::vec4(1), 0.25f);
    const auto box = [&](const char* name, glm::vec3 at, glm::vec3 size, eng::MaterialPtr m) -> eng::MeshRenderer& {
        eng::MeshRenderer& r = t.Make(name).AddComponent<eng::MeshRenderer>(eng::Primitives::Box(size), std::move(m));
        r.transform().SetPosition(at);
        return r;
    };
    box("Floor", {0, -0.75f, 0.5f}, {6, 0.1f, 8}, Material::Make({0.8f, 0.6f, 0.4f, 1}));
    box("Back wall", {0, 1, 2.5f}, {6, 4, 0.1f}, Material::Make({0.9f, 0.85f, 0.7f, 1}));
    const auto dirt = Material::Make();
    dirt->SetTexture("_TexA", eng::Texture::Make("dirty", 4, 4, {0.4f, 0.3f, 0.2f, 1}));
    dirt->SetTexture("_TexB", eng::Texture::Make("clean", 4, 4, {1, 1, 1, 1}));
    const eng::MeshPtr ball = eng::Primitives::Sphere(0.4f, 24, 16);
    // Red is the mix between the two textures, so zeroing every third vertex makes the mix vary
    // inside the triangles and not just from one object to the next.
    for (size_t i = 0; i < ball->colors.size(); i += 3) ball->colors[i].r = 0.0f;  // half painted
    ball->ColorsChanged();
    t.Make("Painted ball").AddComponent<eng::MeshRenderer>(ball, dirt).transform().SetPosition({-0.5f, -0.3f, 0.6f});
    const auto pale = Material::Make({1, 0.9f, 0.9f, 1});
    pale->SetTexture("_TexA", eng::Texture::Make("pale", 2, 2, {0.5f, 1, 1, 1}));
    box("Textured", {0.55f, -0.4f, 0.9f}, {0.5f, 0.6f, 0.5f}, pale).transform().SetEulerAngles({0, 30, 0});
    const auto onlyB = Material::Make({0.3f, 0.5f, 0.9f, 1});
    onlyB->SetTexture("_TexB", eng::Texture::Make("unused", 2, 2, {1, 0, 0, 1}));
    // The negative scale sends a mirrored object through both modes too, so the change of winding
    // is compared as well.
    box("Mirrored, _TexB alone", {0.1f, 0.4f, 1.6f}, {0.6f, 0.3f, 0.3f}, onlyB).transform().SetLocalScale({-1, 1, 1});
    const auto glow = Material::Make({0.2f, 0.2f, 0.2f, 1});
    glow->emissionColor = {0.3f, 0.1f, 0.0f, 1};
    glow->EnableKeyword("_EMISSION");
    box("Glowing", {-0.2f, -0.5f, 0.1f}, {0.2f, 0.2f, 0.2f}, glow);
    const auto glass = Material::Make({0.6f, 0.8f, 1, 0.4f});
    glass->transparent = true;
    box("Glass", {0.2f, -0.2f, 0.3f}, {0.5f, 0.5f, 0.05f}, glass);

    eng::UiDrawList ui;
    ui.vertices = {{{0, 0}, {0, 1}, {0, 0, 0, 0.6f}},  {{32, 0}, {1, 1}, {0, 0, 0, 0.6f}},
                   {{32, 64}, {1, 0}, {0, 0, 0, 0.6f}}, {{0, 64}, {0, 0}, {0, 0, 0, 0.6f}},
                   {{8, 8}, {0, 1}, {1, 1, 1, 0.8f}},   {{24, 8}, {1, 1}, {1, 1, 1, 0.8f}},
                   {{24, 24}, {1, 0}, {1, 1, 1, 0.8f}}, {{8, 24}, {0, 0}, {1, 1, 1, 0.8f}}};
    ui.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    // The plain panel uses indices 0 to 5 and the icon 6 to 11. The order matters, since the icon
    // blends over the darkened panel.
    ui.commands = {{nullptr, 0, 6, false, {}}, {eng::Texture::Make("icon", 2, 2, {0.2f, 0.9f, 0.4f, 1}), 6, 6, false, {}}};
    const glm::vec3 sunAngles[] = {{40, 30, 0}, {10, -60, 0}, {70, 120, 0}, {-20, 10, 0}};
    eng::GlRenderer& renderer = window->renderer();
    renderer.SetUiSource([&](eng::World&) { return &ui; });
    // Lights add up from pass to pass: pass 0 has ambient alone, pass 3 has the first three suns.
    // The angles are read at `lights - 1`, so raising the limit needs another entry in sunAngles.
    for (int lights = 0; lights <= 4; ++lights) {
        SCOPED_TRACE(std::to_string(lights) + " directional lights");
        if (lights > 0) AddLight(LightType::Directional, {1, 0.9f, 0.8f, 1}, 0.35f, sunAngles[lights - 1]);
        // Both pictures are taken of the same unchanged scene, the reference first, so any
        // difference comes from the mode alone.
        renderer.SetReferenceMode(true);
        const eng::Texture reference = Shot();
        renderer.SetReferenceMode(false);
        const eng::Texture fitted = Shot();
        ASSERT_EQ(fitted.pixels.size(), reference.pixels.size());
        int differing = 0, worst = 0, black = 0;
        for (size_t i = 0; i < fitted.pixels.size(); ++i) {
            const int d = std::abs(int(fitted.pixels[i]) - int(reference.pixels[i]));
            differing += d > 0;
            worst = std::max(worst, d);
        }
        // Guards against two equally empty pictures passing as equal. Even with no sun and under
        // the dark panel a surface is not black: the floor's red is 0.8 * 0.25 * 0.4 = 0.08.
        for (int y = 0; y < reference.height; ++y)
            for (int x = 0; x < reference.width; ++x) black += glm::vec3(reference.GetPixel(x, y)) == glm::vec3(0.0f);
        EXPECT_LE(worst, 1) << differing << " channels differ";  // a rounding step at most
        EXPECT_EQ(black, 0);  // the room fills the picture
    }
}

TEST_P(RenderGl, SteadyFramesAllocateNothing) {
    AddCamera();
    AddCamera("Second").viewport = {0, 0, 0.5f, 0.5f};
    AddLight(LightType::Ambient, glm::vec4(1), 0.3f);
    AddLight(LightType::Directional, glm::vec4(1), 0.7f, {30, 20, 0});
    const eng::MeshPtr sphere = eng::Primitives::Sphere(0.8f, 32, 24);
    const eng::MaterialPtr dirt = Material::Make();
    dirt->SetTexture("_TexA", eng::Texture::Make("dirty", 4, 4, {0.4f, 0.3f, 0.2f, 1}));
    dirt->SetTexture("_TexB", eng::Texture::Make("clean", 4, 4, {1, 1, 1, 1}));
    t.Make("Sphere").AddComponent<eng::MeshRenderer>(sphere, dirt);
    const eng::MaterialPtr glass = Material::Make({1, 1, 1, 0.3f});
    glass->transparent = true;
    AddQuad("Glass", glass);
    eng::ParticleSystem& ps = t.Make("Sparks").AddComponent<eng::ParticleSystem>();
    ps.rateOverTime = 200.0f;
    eng::UiDrawList ui;
    ui.vertices = {{{0, 0}, {0, 0}, {1, 1, 1, 1}}, {{10, 0}, {1, 0}, {1, 1, 1, 1}}, {{10, 10}, {1, 1}, {1, 1, 1, 1}}};
    ui.indices = {0, 1, 2};
    ui.commands = {{nullptr, 0, 3, true, {0, 0, 5, 5}}};
    eng::GlRenderer& renderer = window->renderer();
    renderer.SetUiSource([&](eng::World&) { return &ui; });
    // Lets particles build up before anything is measured.
    t.Frame(30);

    const auto paint = [&](int frame) {
        // What dirt painting does each frame: rewrite some colours, say so.
        for (size_t i = 0; i < sphere->colors.size(); i += 7) sphere->colors[i].r = static_cast<float>(frame % 2);
        sphere->ColorsChanged();
    };
    // The first draws upload the meshes and may set up storage that later frames reuse, so they
    // are kept out of the count.
    for (int frame = 0; frame < 3; ++frame) {
        paint(frame);
        renderer.Draw(t.world);
    }
    const int64_t uploads = renderer.meshes().colorUploads();
    // Counting starts here, so the loop below must hold nothing that allocates by itself, such as
    // a SCOPED_TRACE.
    const test::AllocationCount allocations;
    for (int frame = 0; frame < 10; ++frame) {
        paint(frame);
        // Draw is called directly because Shot() copies a whole texture, which would allocate. The
        // world is not stepped either, so the count covers painting and drawing alone.
        renderer.Draw(t.world);
    }
    EXPECT_EQ(allocations.Count(), 0);
    // One upload per painted frame, although two cameras draw the sphere: the second finds the
    // colours already sent.
    EXPECT_EQ(renderer.meshes().colorUploads(), uploads + 10);
    // Shows that the particles were part of what was measured.
    EXPECT_GT(renderer.stats().particles, 0);
}

}  // namespace
