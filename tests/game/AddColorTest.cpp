// addColor: the model is black, one opaque colour per vertex, every time it is shown and
// every time a chore asks, whatever colours the mesh held before.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/chores/paint/addColor.h"

namespace {

void ExpectAllBlack(const eng::Mesh& mesh) {
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    for (const glm::vec4& c : mesh.colors) ASSERT_EQ(c, glm::vec4(0, 0, 0, 1));
}

TEST(AddColor, PaintsTheRenderersMeshBlackOnEveryShowAndOnRequest) {
    struct Case {
        const char* name;
        int colours;  // how many the mesh holds before; -1: one per vertex
        glm::vec4 colour;
    };
    const Case cases[] = {{"washed white", -1, {1, 1, 1, 1}}, {"too few colours", 3, {0.5f, 0.5f, 0.5f, 0.2f}},
                          {"no colours at all", 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld t;
        auto& model = t.Make("Model");
        model.SetActive(false);
        eng::MeshPtr mesh = eng::Primitives::IcoSphere(0.5f, 2);
        mesh->colors.assign(c.colours < 0 ? mesh->positions.size() : static_cast<size_t>(c.colours), c.colour);
        model.AddComponent<eng::MeshRenderer>(mesh, nullptr);
        auto& paint = model.AddComponent<addColor>();

        const uint64_t before = mesh->colorVersion();
        model.SetActive(true);  // shown: black at once
        ExpectAllBlack(*mesh);
        EXPECT_NE(mesh->colorVersion(), before);  // painters recount
        EXPECT_EQ(paint.mesh, mesh);

        mesh->colors.assign(mesh->positions.size(), c.colour);
        model.SetActive(false);
        model.SetActive(true);  // shown again
        ExpectAllBlack(*mesh);

        mesh->colors.assign(mesh->positions.size(), c.colour);
        paint.paintBlack();  // a chore's end, the model hidden or not
        ExpectAllBlack(*mesh);
    }
}

TEST(AddColor, PaintsTheMeshTheRendererHoldsNowAndLeavesAModelWithoutOneAlone) {
    TestWorld t;
    auto& model = t.Make("Model");
    auto& renderer = model.AddComponent<eng::MeshRenderer>(eng::Primitives::Box(glm::vec3(1.0f)), nullptr);
    auto& paint = model.AddComponent<addColor>();
    renderer.mesh = eng::Primitives::Sphere(0.5f, 8, 8);
    paint.paintBlack();
    ExpectAllBlack(*renderer.mesh);

    auto& bare = t.Make("Bare");
    bare.AddComponent<addColor>().paintBlack();  // nothing to paint, nothing breaks
}

}  // namespace
