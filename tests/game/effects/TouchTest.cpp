// The touch helpers: a held UI button, screen taps, pinches, and the world objects a finger
// drags or clicks (through the real press routing, seen from a camera at z = -10).
#include <gtest/gtest.h>

#include <vector>

#include "EffectsTestWorld.h"
#include "engine/PhysicsTestWorld.h"
#include "game/effects/CustomTouchButton.h"
#include "game/effects/PinchZoom.h"
#include "game/effects/ScreenTapDetection.h"
#include "game/effects/worldui/DragAndDrop.h"
#include "game/effects/worldui/DragAndDrop3D.h"
#include "game/effects/worldui/WorldUIButton.h"

namespace {

// A unit box on the origin covers the middle of the 1080 x 1920 screen.
struct WorldScene {
    PhysicsTestWorld t;
    static constexpr glm::vec2 kMiddle{540, 960};
    // The camera must stay declared after t: members are initialised in the order they are
    // declared, and MakeCamera builds its object in t.
    eng::Camera& camera = MakeCamera();

    eng::Camera& MakeCamera() {
        auto& o = t.At("camera", {0, 0, -10});
        o.SetTag("MainCamera");
        return o.AddComponent<eng::Camera>();
    }
    template <class T>
    T& OnBox(const char* name) {
        // The component joins the object that already carries the box, so a press that hits the
        // box reaches it.
        return t.Box(name, {0, 0, 0}).sceneObject().template AddComponent<T>();
    }
};

}  // namespace

TEST(CustomTouchButton, ReportsDownEachHeldFrameAndUp) {
    EffectsTestWorld t;
    CustomTouchButton& button = t.Make("stick").AddComponent<CustomTouchButton>();
    std::vector<HoldData> downs, holds, ups;
    button.onTouchDown += [&](HoldData d) { downs.push_back(d); };
    button.onTouchHold += [&](HoldData d) { holds.push_back(d); };
    button.onTouchUp += [&](HoldData d) { ups.push_back(d); };

    // The press goes into the input and a frame passes before OnPointerDown is called by hand, so
    // that frame reports no hold. The two moves that follow then give exactly two.
    t.world.input.InjectPointerDown({100, 100});
    t.Frame();
    button.OnPointerDown(eng::PointerEvent{0, {100, 100}, {}, {100, 100}});
    for (glm::vec2 at : {glm::vec2{110, 100}, glm::vec2{130, 90}}) {
        t.world.input.InjectPointerMove(at);
        t.Frame();
    }
    // The release comes before the next frame, so that frame must not add a third hold.
    button.OnPointerUp(eng::PointerEvent{0, {130, 90}, {}, {100, 100}});
    t.Frame();
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].position, glm::vec2(100, 100));
    ASSERT_EQ(holds.size(), 2u);
    // Each delta is counted from the previous frame, not from the press: 110 - 100 = 10, then 130
    // - 110 = 20 and 90 - 100 = -10.
    EXPECT_EQ(holds[0].delta, glm::vec2(10, 0));
    EXPECT_EQ(holds[1].position, glm::vec2(130, 90));
    EXPECT_EQ(holds[1].delta, glm::vec2(20, -10));
    EXPECT_EQ(ups.size(), 1u);

    // Pausing, or hiding the button, lets go.
    button.OnPointerDown(eng::PointerEvent{0, {130, 90}, {}, {130, 90}});
    // The injected pointer is never lifted in this test, so here the pause itself has to end the
    // hold, and further down the SetActive(false), which is checked without running a frame.
    t.world.Pause(true);
    t.Frame();
    EXPECT_FALSE(button.isHold);
    t.world.Pause(false);
    button.OnPointerDown(eng::PointerEvent{0, {130, 90}, {}, {130, 90}});
    button.sceneObject().SetActive(false);
    EXPECT_FALSE(button.isHold);
}

TEST(ScreenTapDetection, CallsOncePerPress) {
    EffectsTestWorld t;
    int taps = 0;
    t.Make("taps").AddComponent<ScreenTapDetection>().onScreenTap = [&] { ++taps; };
    // A drag counts as one tap however far it travels, because the press is what calls back; with
    // the plain tap after it that makes two.
    t.Drag({10, 10}, {300, 300}, 5);
    t.Tap({500, 500});
    EXPECT_EQ(taps, 2);
}

TEST(PinchZoom, StartsMovesAndEndsWithBothFingers) {
    EffectsTestWorld t;
    PinchZoom& pinch = t.Make("zoom").AddComponent<PinchZoom>();
    std::vector<char> heard;
    PinchZoomData last;
    // Each listener notes a letter for its event and keeps the latest data, so both the order of
    // events and the final positions can be checked.
    pinch.onPinchZoomStarEvent += [&](const PinchZoomData& d) { heard.push_back('s'), last = d; };
    pinch.onPinchZoomEvent += [&](const PinchZoomData& d) { heard.push_back('m'), last = d; };
    pinch.onPinchZoomEndEvent += [&](const PinchZoomData& d) { heard.push_back('e'), last = d; };
    eng::Input& in = t.world.input;

    in.InjectPointerDown({400, 900}, 0);
    t.Frame();
    EXPECT_TRUE(heard.empty());  // one finger is no pinch
    // The first finger stays down through both rounds. Lifting the second must end the pinch and
    // putting it down again must start a new one, so the sequence comes twice.
    for (int round = 0; round < 2; ++round) {
        in.InjectPointerDown({600, 1000}, 1);
        t.Frame();
        in.InjectPointerMove({700, 1100}, 1);
        t.Frame();
        t.Frame();  // held still: nothing to report
        in.InjectPointerUp({700, 1100}, 1);
        t.Frame();
    }
    EXPECT_EQ(heard, (std::vector<char>{'s', 'm', 'e', 's', 'm', 'e'}));
    EXPECT_EQ(last.initialPosition1, glm::vec2(400, 900));
    // The second finger's starting point is where it last came down, (600, 1000), not where it was
    // lifted. The end event still carries the last place it was held, (700, 1100).
    EXPECT_EQ(last.initialPosition2, glm::vec2(600, 1000));
    EXPECT_EQ(last.currentPosition2, glm::vec2(700, 1100));
}

TEST(DragAndDrop, FollowsTheFingerAtItsOwnDepthWhileInteractable) {
    WorldScene s;
    WorldUI::DragAndDrop& drag = s.OnBox<WorldUI::DragAndDrop>("sock");
    int downs = 0, ups = 0;
    WorldUI::DragAndDrop* heard = nullptr;
    drag.onTouchDown += [&](WorldUI::DragAndDrop& d) { ++downs, heard = &d; };
    drag.onTouchUp += [&](WorldUI::DragAndDrop&) { ++ups; };

    const glm::vec2 to = WorldScene::kMiddle + glm::vec2(200, -100);
    s.t.Drag(WorldScene::kMiddle, to, 5);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(heard, &drag);
    EXPECT_EQ(ups, 1);
    const glm::vec3 p = drag.transform().position();
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    // Projecting the object back to the screen shows that it sits under the finger, within half a
    // pixel, while z has stayed at the depth it had before the drag.
    const glm::vec3 onScreen = s.camera.WorldToScreenPoint(p);
    EXPECT_NEAR(onScreen.x, to.x, 0.5f);
    EXPECT_NEAR(onScreen.y, to.y, 0.5f);
    // previousPosition keeps the place where the drag began, here the origin, so the object could
    // be sent back there.
    EXPECT_EQ(drag.previousPosition, glm::vec3(0.0f));

    // Switched off halfway through a drag: the touch ends there, heard once.
    s.t.world.input.InjectPointerDown(to);
    s.t.Frame();
    // Switching off must raise the touch-up at once. The real release three steps later then adds
    // nothing, so ups goes from 1 to 2 and not to 3.
    drag.SetIntractable(false);
    EXPECT_FALSE(drag.Intractable());
    EXPECT_FALSE(drag.isTouchDown);
    s.t.world.input.InjectPointerMove(to + glm::vec2(100, 0));
    s.t.Frame();
    s.t.world.input.InjectPointerUp(to + glm::vec2(100, 0));
    s.t.Frame();
    EXPECT_EQ(ups, 2);
    // The finger moved 100 pixels on after the switch-off, and the object must not have followed
    // it.
    EXPECT_EQ(s.camera.WorldToScreenPoint(drag.transform().position()).x, onScreen.x);
}

TEST(DragAndDrop3D, ReportsTheHoldWithItsCameraAndLeavesTheMoveToTheListener) {
    WorldScene s;
    WorldUI::DragAndDrop3D& drag = s.OnBox<WorldUI::DragAndDrop3D>("bulb");
    std::vector<eng::Camera*> downs, holds, ups;
    drag.onTouchDown += [&](WorldUI::DragAndDrop3D&, eng::Camera* c) { downs.push_back(c); };
    drag.onTouchHold += [&](WorldUI::DragAndDrop3D&, eng::Camera* c) { holds.push_back(c); };
    drag.onTouchUp += [&](WorldUI::DragAndDrop3D&, eng::Camera* c) { ups.push_back(c); };
    s.t.Drag(WorldScene::kMiddle, WorldScene::kMiddle + glm::vec2(300, 0), 4);
    EXPECT_EQ(downs, std::vector<eng::Camera*>{&s.camera});
    EXPECT_EQ(holds.size(), 5u);  // the press frame and four moves
    EXPECT_EQ(ups, std::vector<eng::Camera*>{&s.camera});
    // The drag went 300 pixels and the object has not moved: this component only reports, and a
    // listener that wants movement uses the camera it is handed.
    EXPECT_EQ(drag.transform().position(), glm::vec3(0.0f));
    // The camera is kept for the length of a touch only, and is cleared again after the release.
    EXPECT_FALSE(drag.cam);

    // Losing the camera ends the hold.
    s.t.world.input.InjectPointerDown(WorldScene::kMiddle);
    s.t.Frame();
    // The hold has to be real first; without this stop, the check after the camera is gone could
    // pass for a press that never landed.
    ASSERT_TRUE(drag.isTouchDown);
    // From here on s.camera refers to a destroyed object and must not be used again in this test.
    s.t.scene().Destroy(s.camera.sceneObject());
    s.t.Frame();
    EXPECT_FALSE(drag.isTouchDown);
}

TEST(WorldUIButton, ClicksWhenReleasedOverItself) {
    WorldScene s;
    WorldUI::WorldUIButton& button = s.OnBox<WorldUI::WorldUIButton>("play");
    int clicks = 0;
    button.onClick += [&] { ++clicks; };
    s.t.Tap(WorldScene::kMiddle);
    EXPECT_EQ(clicks, 1);
    // The press starts on the button but ends near the corner of the screen, away from the box, so
    // it is not a click.
    s.t.Drag(WorldScene::kMiddle, {20, 20}, 3);  // slid off before letting go
    EXPECT_EQ(clicks, 1);
    button.SetIntractable(false);
    s.t.Tap(WorldScene::kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Intractable());
}
