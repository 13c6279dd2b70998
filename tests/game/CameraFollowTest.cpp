// Tool camera follows: the intro zoom hides the tool and holds the chore's input until it
// ends, then the camera keeps its offset from the tool at a limited speed.
#include <gtest/gtest.h>

#include "game/cameras/camCarpet.h"
#include "engine/render/MeshRenderer.h"
#include "game/cameras/camEffect.h"
#include "support/FixtureChore.h"

// Runs the two tool cameras frame by frame in a test world and checks the view size, the
// renderers, the chore's input and where the camera stands. Each test builds the tool switched
// off, fills in the camera fields and only then switches it on, because the intro starts at that
// moment. After that, time moves only through the world's own frame and seconds calls.
TEST(CameraFollow, TheIntroHoldsInputFromTheFirstZoomStepUntilItEnds) {
    ChoreFlow f;
    f.Start();
    eng::Camera& camera = f.t.Make("main camera").AddComponent<eng::Camera>();
    camera.transform().SetPosition({0, 10, -10});
    eng::Component& look = f.t.Make("iron look").AddComponent<eng::Component>();

    eng::SceneObject& tool = f.t.Make("iron");
    tool.SetActive(false);
    camEffect& follow = tool.AddComponent<camEffect>();
    follow.cam = &camera;  // what the chore's holder hands its tools
    follow.heldChore = f.chore();
    follow.ToFOV = 3.0f;
    follow.renderers = {&look};
    tool.SetActive(true);
    EXPECT_EQ(camera.orthographicSize, camEffect::kIntroSize);
    EXPECT_FALSE(look.enabled());

    // The checks fall 0.45, 0.65 and 2.05 s after the tool is switched on: before the zoom, inside
    // it and past its end.
    f.t.Seconds(0.45f);
    EXPECT_TRUE(f.chore()->InputActive);  // the zoom has not begun
    f.t.Seconds(0.2f);
    EXPECT_FALSE(f.chore()->InputActive);
    EXPECT_LT(camera.orthographicSize, camEffect::kIntroSize);
    f.t.Seconds(1.4f);
    EXPECT_EQ(camera.orthographicSize, 3.0f);
    EXPECT_TRUE(look.enabled());
    EXPECT_TRUE(f.chore()->InputActive);
}

TEST(CameraFollow, AToolListingNoRenderersHidesEveryRendererUnderItDuringTheIntro) {
    TestWorld t;
    eng::Camera& camera = t.Make("camera").AddComponent<eng::Camera>();
    eng::SceneObject& tool = t.Make("tool");
    tool.SetActive(false);
    eng::MeshRenderer& body = tool.AddComponent<eng::MeshRenderer>();
    eng::SceneObject& spare = t.Make("spare head", &tool.transform());
    spare.SetActive(false);  // hidden ones too
    eng::MeshRenderer& head = spare.AddComponent<eng::MeshRenderer>();
    tool.AddComponent<camEffect>().cam = &camera;
    tool.SetActive(true);
    EXPECT_FALSE(body.enabled());
    EXPECT_FALSE(head.enabled());
    // The wait is built from the component's own constants with 0.1 s to spare, so it keeps up
    // when the intro is retimed.
    t.Seconds(camEffect::kZoomDelay + camEffect::kZoomSeconds + 0.1f);
    EXPECT_TRUE(body.enabled());
    EXPECT_TRUE(head.enabled());
}

TEST(CameraFollow, TheCameraCatchesUpWithAStillToolAndStays) {
    struct Case {
        bool carpet;
        float speed;
    };
    for (Case c : {Case{false, camEffect::kFollowSpeed}, Case{true, camCarpet::kFollowSpeed}}) {
        TestWorld t;
        eng::Camera& camera = t.Make("camera").AddComponent<eng::Camera>();
        camera.transform().SetPosition({0, 10, -10});
        eng::SceneObject& tool = t.Make("tool");
        tool.SetActive(false);
        if (c.carpet)
            tool.AddComponent<camCarpet>().cam = &camera;
        else
            tool.AddComponent<camEffect>().cam = &camera;
        tool.SetActive(true);
        t.Frame();

        tool.transform().SetPosition({6, 0, 0});  // moved 6 units, then still
        const float catchUp = 6.0f / c.speed;
        // The camera still has about 0.1 s of travel left here, so one that jumped straight to the
        // tool would fail.
        t.Seconds(catchUp - 0.1f);
        EXPECT_LT(camera.transform().position().x, 6.0f);
        // One frame of 1/60 s is allowed on top of the remaining 0.1 s. The comparison that
        // follows is exact: the camera must land on the spot, not merely draw near it.
        t.Seconds(0.1f + 1.0f / 60.0f);
        EXPECT_EQ(camera.transform().position(), glm::vec3(6, 10, -10)) << (c.carpet ? "carpet" : "tool");
        t.Seconds(1.0f);
        EXPECT_EQ(camera.transform().position(), glm::vec3(6, 10, -10));
        if (c.carpet) {
            t.Seconds(2.0f);
            EXPECT_EQ(camera.orthographicSize, camCarpet::kZoomedSize);
        }
    }
}
