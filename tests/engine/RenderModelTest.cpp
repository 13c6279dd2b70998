// The rendering model without a GPU: materials' named values, a renderer's world bounds
// and their cache, what a frame's render list gathers, and PNG files of textures.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdio>
#include <filesystem>

#include "TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderList.h"

namespace {

using eng::Material;

TEST(RenderModel, MaterialNamesReachTheFieldsTheRendererReads) {
    // The first two names land in the plain fields color and emissionColor, so either way of
    // setting them must show the same value. "_Tint" is read back by its name through GetColor.
    const eng::MaterialPtr m = Material::Make({0.1f, 0.2f, 0.3f, 1});
    m->SetColor("_Color", {1, 0, 0, 1});
    m->SetColor("_EmissionColor", {0, 1, 0, 1});
    m->SetColor("_Tint", {0, 0, 1, 1});
    EXPECT_EQ(m->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m->emissionColor, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(m->GetColor("_Tint"), glm::vec4(0, 0, 1, 1));

    m->SetFloat("_Fill", 0.25f);
    // Setting a name a second time replaces its value, so 0.75 must come back and not the earlier
    // 0.25.
    m->SetFloat("_Fill", 0.75f);
    EXPECT_EQ(m->GetFloat("_Fill"), 0.75f);
    // A name that was never set gives back the caller's fallback, here -1.
    EXPECT_EQ(m->GetFloat("_Blend", -1.0f), -1.0f);

    const auto dirt = eng::Texture::Make("dirt", 1, 1);
    m->SetTexture("_TexA", dirt);
    EXPECT_EQ(m->GetTexture("_TexA"), dirt);
    // Storing null counts as removal: HasTexture turns false and GetTexture returns null.
    m->SetTexture("_TexA", nullptr);
    EXPECT_FALSE(m->HasTexture("_TexA"));
    EXPECT_EQ(m->GetTexture("_TexA"), nullptr);

    m->EnableKeyword("_EMISSION");
    // Enabled twice but disabled once, and it must end up off: keywords behave as a set, not as a
    // counter.
    m->EnableKeyword("_EMISSION");
    EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
    m->DisableKeyword("_EMISSION");
    EXPECT_FALSE(m->IsKeywordEnabled("_EMISSION"));
}

TEST(RenderModel, WorldBoundsFollowTransformAndMesh) {
    TestWorld t;
    eng::SceneObject& o = t.Make("Box");
    eng::MeshRenderer& r = o.AddComponent<eng::MeshRenderer>(eng::Primitives::Box({1, 2, 3}), Material::Make());
    o.transform().SetPosition({5, 0, 0});
    o.transform().SetEulerAngles({0, 90, 0});
    o.transform().SetLocalScale(glm::vec3(2.0f));
    // The scale of 2 turns the 1x2x3 box into 2x4x6, and the quarter turn about y swaps x and z,
    // which gives 6x4x2 around the moved centre.
    eng::Bounds b = r.worldBounds();
    EXPECT_NEAR(glm::distance(b.center(), glm::vec3(5, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(b.size(), glm::vec3(6, 4, 2)), 0.0f, 1e-4f);

    // Grown in place, then swapped for another mesh: the cached box must not linger.
    for (glm::vec3& p : r.mesh->positions) p *= 2.0f;
    // Editing positions in place leaves the mesh pointer as it was, so this call is what announces
    // the change. The local height goes from 2 to 4; the transform's scale plays no part in local
    // bounds.
    r.mesh->GeometryChanged();
    EXPECT_NEAR(r.localBounds().size().y, 4.0f, 1e-5f);
    // Here the pointer itself changes and nothing is announced, yet the bounds must follow: a
    // radius of 0.25 is 0.5 across.
    r.mesh = eng::Primitives::Sphere(0.25f);
    EXPECT_NEAR(r.localBounds().size().x, 0.5f, 1e-5f);
    // A renderer without a mesh must report an empty box and not read through the null pointer.
    r.mesh = nullptr;
    EXPECT_EQ(r.localBounds().size(), glm::vec3(0.0f));
}

TEST(RenderModel, RenderListGathersWhatIsActiveInDrawingOrder) {
    TestWorld t;
    // The references returned here are compared by address further down, so a camera has to stay
    // where it is in memory while more objects and components are added.
    const auto camera = [&](const char* name, int depth) -> eng::Camera& {
        eng::Camera& c = t.Make(name).AddComponent<eng::Camera>();
        c.depth = depth;
        return c;
    };
    eng::Camera& late = camera("Late", 5);
    eng::Camera& firstTie = camera("FirstTie", 0);
    eng::Camera& secondTie = camera("SecondTie", 0);
    // A depth of -1 would place this camera between Early and FirstTie, so it would show up in the
    // expected list if disabled cameras were gathered.
    camera("Disabled", -1).SetEnabled(false);
    eng::Camera& early = camera("Early", -3);

    eng::SceneObject& house = t.Make("House");
    eng::SceneObject& room = t.Make("Room", &house.transform());
    room.AddComponent<eng::MeshRenderer>(eng::Primitives::Box(), Material::Make());
    room.AddComponent<eng::MeshRenderer>(eng::Primitives::Box(), nullptr);  // nothing to draw with
    eng::SceneObject& shed = t.Make("Shed");
    shed.AddComponent<eng::MeshRenderer>(eng::Primitives::Box(), Material::Make());
    // The shed has both a mesh and a material, so being inactive is the one reason for its
    // renderer to be left out.
    shed.SetActive(false);

    const auto light = [&](eng::LightType type, glm::vec3 color, float intensity) {
        eng::Light& l = room.AddComponent<eng::Light>();
        l.type = type;
        l.color = glm::vec4(color, 1);
        l.intensity = intensity;
    };
    light(eng::LightType::Ambient, {1, 0, 0}, 0.5f);
    light(eng::LightType::Ambient, {0, 1, 0}, 0.25f);
    light(eng::LightType::Directional, {1, 1, 1}, 2.0f);

    eng::ParticleSystem& idle = room.AddComponent<eng::ParticleSystem>();
    idle.playOnAwake = false;
    eng::RenderList list;
    list.Gather(t.scene());
    // Depths run -3, 0, 0, 5. The two equal ones keep the order in which they were created, so the
    // sort has to be stable.
    EXPECT_EQ(list.cameras, (std::vector<eng::Camera*>{&early, &firstTie, &secondTie, &late}));
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_EQ(&list.meshes[0]->sceneObject(), &room);
    EXPECT_TRUE(list.particles.empty()) << "a system with no particles has nothing to draw";
    // Ambient lights add up, each colour scaled by its intensity: red at 0.5 plus green at 0.25.
    EXPECT_EQ(list.lighting.ambient, glm::vec3(0.5f, 0.25f, 0));
    ASSERT_EQ(list.lighting.directionalCount, 1);
    EXPECT_EQ(list.lighting.colors[0], glm::vec3(2.0f));
    // The room is not rotated, so this also fixes the convention that a light shines along its
    // object's local +z.
    EXPECT_NEAR(glm::distance(list.lighting.directions[0], glm::vec3(0, 0, 1)), 0.0f, 1e-6f);
    EXPECT_FALSE(list.lighting.tooManyDirectional);

    // One particle is enough to get the system listed, even though it was never played.
    idle.Emit(1);
    // Together with the earlier light this makes five directional lights. The count must stop at
    // kMaxDirectional and the flag must report the surplus, which needs a limit below five.
    for (int i = 0; i < 4; ++i) light(eng::LightType::Directional, {1, 1, 1}, 1.0f);
    list.Gather(t.scene());
    EXPECT_EQ(list.particles.size(), 1u);
    EXPECT_EQ(list.lighting.directionalCount, eng::SceneLighting::kMaxDirectional);
    EXPECT_TRUE(list.lighting.tooManyDirectional);
}

TEST(RenderModel, TexturesSaveAsPngRowsFromTheTop) {
    auto picture = eng::Texture::Make("two rows", 3, 2, {0, 0, 1, 1});
    // The two odd pixels sit in different rows and columns with different colours, so a picture
    // mirrored or flipped on its way to the file would not compare equal.
    picture->SetPixel(2, 0, {1, 0, 0, 1});
    picture->SetPixel(0, 1, {0, 1, 0, 0.5f});
    const std::string path = (std::filesystem::temp_directory_path() / "scrubbo-render-model-test.png").string();
    ASSERT_TRUE(picture->SavePng(path));
    int w = 0, h = 0, channels = 0;
    // Asking for four channels makes stb return RGBA whatever the file holds. Its rows come top
    // first, so the plain comparison below also proves that row 0 is the top one. The buffer
    // belongs to stb and goes back through stbi_image_free.
    unsigned char* read = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_TRUE(std::equal(picture->pixels.begin(), picture->pixels.end(), read));
    stbi_image_free(read);
    std::remove(path.c_str());

    // The capture has to exist before the failing save, or the message would be missed.
    eng::LogCapture log;
    EXPECT_FALSE(picture->SavePng("/no/such/folder/shot.png"));
    EXPECT_TRUE(log.Contains("cannot write /no/such/folder/shot.png"));
}

}  // namespace
