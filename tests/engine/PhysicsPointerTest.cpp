// Pointer presses routed to the collider under the finger, seen from the main camera.
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestWorld.h"

namespace {

// Records the pointer hooks its object hears.
struct PointerLog : eng::Component {
    std::vector<char> kinds;  // 'd'own, 'm'oved (drag), 'u'p
    std::vector<eng::PointerEvent> events;
    void OnPointerDown(const eng::PointerEvent& e) override { Add('d', e); }
    void OnPointerDrag(const eng::PointerEvent& e) override { Add('m', e); }
    void OnPointerUp(const eng::PointerEvent& e) override { Add('u', e); }
    void Add(char kind, const eng::PointerEvent& e) {
        kinds.push_back(kind);
        events.push_back(e);
    }
};

// A camera at z = -10 looking down +z at a unit box on the origin, which covers the middle of
// the 1080 x 1920 screen.
struct PointerScene {
    PhysicsTestWorld t;
    PointerLog& box = t.Box("box", {0, 0, 0}).sceneObject().AddComponent<PointerLog>();
    static constexpr glm::vec2 kMiddle{540, 960};
    static constexpr glm::vec2 kCorner{20, 20};

    PointerScene() {
        auto& camera = t.At("camera", {0, 0, -10});
        camera.SetTag("MainCamera");
        camera.AddComponent<eng::Camera>();
    }
};

TEST(PhysicsPointer, PressDragAndReleaseGoToTheObjectPressed) {
    PointerScene s;
    s.t.Drag(PointerScene::kMiddle, PointerScene::kMiddle + glm::vec2(600, 0), 4);  // ends off the box
    EXPECT_EQ(s.box.kinds, (std::vector<char>{'d', 'm', 'm', 'm', 'm', 'u'}));
    glm::vec2 moved{0.0f};
    for (const eng::PointerEvent& e : s.box.events) {
        EXPECT_EQ(e.pressPosition, PointerScene::kMiddle);
        moved += e.delta;
    }
    EXPECT_EQ(moved, glm::vec2(600, 0));
    EXPECT_EQ(s.box.events.front().position, PointerScene::kMiddle);
    EXPECT_EQ(s.box.events.back().position, PointerScene::kMiddle + glm::vec2(600, 0));
}

TEST(PhysicsPointer, AHeldStillPointerDoesNotDrag) {
    PointerScene s;
    s.t.world.input.InjectPointerDown(PointerScene::kMiddle);
    s.t.Frame(5);
    s.t.world.input.InjectPointerUp(PointerScene::kMiddle);
    s.t.Frame();
    EXPECT_EQ(s.box.kinds, (std::vector<char>{'d', 'u'}));
}

TEST(PhysicsPointer, PressOnEmptySpaceReachesNothing) {
    PointerScene s;
    s.t.Drag(PointerScene::kCorner, PointerScene::kMiddle, 4);  // even when it ends on the box
    EXPECT_TRUE(s.box.kinds.empty());
}

TEST(PhysicsPointer, TheNearerColliderWins) {
    PointerScene s;
    auto& front = s.t.Box("front", {0, 0, -2}, {0.5f, 0.5f, 0.5f}).sceneObject().AddComponent<PointerLog>();
    s.t.Box("zone", {0, 0, -5}, glm::vec3(3)).SetTrigger(true);  // triggers are not pressed
    s.t.Tap(PointerScene::kMiddle);
    EXPECT_EQ(front.kinds, (std::vector<char>{'d', 'u'}));
    EXPECT_TRUE(s.box.kinds.empty());
}

TEST(PhysicsPointer, AnObjectDestroyedMidPressHearsNoMore) {
    PointerScene s;
    s.t.world.input.InjectPointerDown(PointerScene::kMiddle);
    s.t.Frame();
    s.t.scene().Destroy(s.box.sceneObject());
    s.t.Frame();  // the object goes at the end of this frame
    s.t.world.input.InjectPointerMove(PointerScene::kCorner);
    s.t.Frame();
    s.t.world.input.InjectPointerUp(PointerScene::kCorner);
    s.t.Frame();
    // Nothing to check on the log, which is gone; the sanitizer build checks nothing was
    // delivered to freed memory. The next press starts clean.
    EXPECT_EQ(s.t.physics().pointerRouter().pressedObject(), nullptr);
}

TEST(PhysicsPointer, PressesTheUiClaimsNeverReachColliders) {
    PointerScene s;
    std::vector<glm::vec2> asked;
    s.t.physics().pointerRouter().claimedByUi = [&](glm::vec2 at) {
        asked.push_back(at);
        return true;
    };
    s.t.Drag(PointerScene::kMiddle, PointerScene::kMiddle + glm::vec2(10, 0), 2);
    EXPECT_TRUE(s.box.kinds.empty());
    EXPECT_EQ(asked, (std::vector<glm::vec2>{PointerScene::kMiddle}));  // once, at the press
}

}  // namespace
