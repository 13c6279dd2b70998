// OnObjectVisible: the renderers under the object, hidden ones too, are off while the main
// camera is nearer than distNew and on again once it is further.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/chores/lawn/OnObjectVisible.h"

TEST(OnObjectVisible, HidesItsRenderersWhileTheCameraIsClose) {
    TestWorld t;
    auto& camObj = t.Make("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.AddComponent<eng::Camera>();
    auto& tree = t.Make("Tree");
    auto& crown = t.Make("Crown", &tree.transform());
    auto& leaf = t.Make("Leaf", &crown.transform());
    leaf.SetActive(false);
    eng::MeshRenderer& a = crown.AddComponent<eng::MeshRenderer>(eng::Primitives::Sphere(), nullptr);
    eng::MeshRenderer& b = leaf.AddComponent<eng::MeshRenderer>(eng::Primitives::Sphere(), nullptr);
    tree.AddComponent<OnObjectVisible>().distNew = 3.0f;

    const struct {
        float distance;
        bool shown;
    } cases[] = {{10.0f, true}, {2.9f, false}, {0.0f, false}, {3.1f, true}};
    for (const auto& c : cases) {
        camObj.transform().SetPosition({0.0f, 0.0f, -c.distance});
        t.Frame();
        EXPECT_EQ(a.enabled(), c.shown) << c.distance;
        EXPECT_EQ(b.enabled(), c.shown) << c.distance << ": a hidden child's too";
    }
}
