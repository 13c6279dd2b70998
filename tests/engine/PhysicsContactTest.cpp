// Trigger and collision hooks: counted on both objects, once each way, and safe when one side
// goes away in the middle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestWorld.h"

namespace {

// What one object heard of contacts. Kept outside the object, which a test may destroy.
struct Tally {
    int enters = 0, stays = 0, exits = 0, collisions = 0;
    eng::Collider* lastOther = nullptr;           // of the last enter, exit or collision; compared, never used
    std::string story;                            // E, S and X in the order heard
    std::function<void(eng::Collider&)> onEnter;  // for hooks that act
};

struct ContactLog : eng::Component {
    Tally* tally;
    explicit ContactLog(Tally* t) : tally(t) {}

    void OnTriggerEnter(eng::Collider& other) override {
        ++tally->enters;
        tally->lastOther = &other;
        tally->story += 'E';
        if (tally->onEnter) tally->onEnter(other);
    }
    void OnTriggerStay(eng::Collider&) override {
        ++tally->stays;
        tally->story += 'S';
    }
    void OnTriggerExit(eng::Collider& other) override {
        ++tally->exits;
        tally->lastOther = &other;
        tally->story += 'X';
    }
    void OnCollisionEnter(eng::Collider& other) override {
        ++tally->collisions;
        tally->lastOther = &other;
    }
};

// Slides its kinematic body along x by a fixed amount each fixed step.
struct Slider : eng::Component {
    float step = 0.1f;
    void FixedUpdate() override {
        auto* body = GetComponent<eng::Rigidbody>();
        body->MovePosition(transform().position() + glm::vec3(step, 0, 0));
    }
};

// A trigger box at the origin, and a kinematic box that will slide through it: their unit
// boxes overlap while the slider is within 1 of the origin, which is from step 21 (x = -0.95)
// to step 40 (x = 0.95).
struct ZoneAndSlider {
    Tally zoneLog, sliderLog;
    PhysicsTestWorld t;
    eng::BoxCollider& zone = t.Box("zone", {0, 0, 0});
    eng::SceneObject& slider = t.At("slider", {-3.05f, 0, 0});
    eng::BoxCollider& sliderBox = slider.AddComponent<eng::BoxCollider>();

    ZoneAndSlider() {
        zone.sceneObject().AddComponent<ContactLog>(&zoneLog);
        slider.AddComponent<ContactLog>(&sliderLog);
        zone.SetTrigger(true);
        slider.AddComponent<eng::Rigidbody>().isKinematic = true;
        slider.AddComponent<Slider>();
    }
};

void ExpectCounts(const Tally& log, int enters, int stays, int exits, const std::string& what) {
    EXPECT_EQ(log.enters, enters) << what;
    EXPECT_EQ(log.stays, stays) << what;
    EXPECT_EQ(log.exits, exits) << what;
    EXPECT_EQ(log.collisions, 0) << what;
}

TEST(PhysicsContacts, TriggerEntersStaysAndExitsOnBothObjects) {
    ZoneAndSlider s;
    s.t.Steps(20);
    ExpectCounts(s.zoneLog, 0, 0, 0, "approaching");
    s.t.Steps(1);
    ExpectCounts(s.zoneLog, 1, 0, 0, "first overlap");
    ExpectCounts(s.sliderLog, 1, 0, 0, "first overlap");
    EXPECT_EQ(s.zoneLog.lastOther, &s.sliderBox);
    EXPECT_EQ(s.sliderLog.lastOther, &s.zone);
    s.t.Steps(19);
    ExpectCounts(s.zoneLog, 1, 19, 0, "inside");
    s.t.Steps(1);
    ExpectCounts(s.zoneLog, 1, 19, 1, "out");
    ExpectCounts(s.sliderLog, 1, 19, 1, "out");
    s.t.Steps(10);
    ExpectCounts(s.sliderLog, 1, 19, 1, "gone on");
}

TEST(PhysicsContacts, LeavingWhileInsideGivesOneExitAndNoDanglingOther) {
    struct Case {
        const char* what;
        std::function<void(ZoneAndSlider&)> leave;
        int zoneExits, sliderExits;  // a destroyed object's own components hear nothing
    };
    const std::vector<Case> cases = {
        {"slider destroyed", [](ZoneAndSlider& s) { s.t.scene().Destroy(s.slider); }, 1, 0},
        {"zone destroyed", [](ZoneAndSlider& s) { s.t.scene().Destroy(s.zone.sceneObject()); }, 0, 1},
        {"zone collider destroyed", [](ZoneAndSlider& s) { s.t.scene().Destroy(s.zone); }, 1, 1},
        {"slider collider disabled", [](ZoneAndSlider& s) { s.sliderBox.SetEnabled(false); }, 1, 1},
        {"zone object hidden", [](ZoneAndSlider& s) { s.zone.sceneObject().SetActive(false); }, 1, 1},
    };
    for (const Case& c : cases) {
        ZoneAndSlider s;
        s.t.Steps(25);
        ASSERT_EQ(s.zoneLog.enters, 1) << c.what;
        c.leave(s);
        const int stays = s.zoneLog.stays;
        s.t.Steps(30);  // on through and past the zone: nothing more, and nothing freed is touched
        EXPECT_EQ(s.zoneLog.exits, c.zoneExits) << c.what;
        EXPECT_EQ(s.sliderLog.exits, c.sliderExits) << c.what;
        if (c.zoneExits) {
            EXPECT_EQ(s.zoneLog.lastOther, &s.sliderBox) << c.what;
        }
        EXPECT_EQ(s.zoneLog.enters, 1) << c.what;
        EXPECT_EQ(s.sliderLog.enters, 1) << c.what;
        EXPECT_EQ(s.zoneLog.stays, stays) << c.what;
    }
}

TEST(PhysicsContacts, HooksThatEndTheContactStillLetTheOtherSideEnterFirst) {
    // Both ways round, since which side hears first is the tracker's business.
    enum class Act { SwitchOtherOff, DestroySelf };
    struct Case {
        const char* what;
        bool zoneActs;
        Act act;
        const char* zoneStory;
        const char* sliderStory;
    };
    const Case cases[] = {
        {"zone switches the slider's collider off", true, Act::SwitchOtherOff, "EX", "EX"},
        {"slider switches the zone's collider off", false, Act::SwitchOtherOff, "EX", "EX"},
        {"slider collects itself", false, Act::DestroySelf, "EX", "E"},
    };
    for (const Case& c : cases) {
        ZoneAndSlider s;
        eng::SceneObject& self = c.zoneActs ? s.zone.sceneObject() : s.slider;
        (c.zoneActs ? s.zoneLog : s.sliderLog).onEnter = [&](eng::Collider& other) {
            if (c.act == Act::SwitchOtherOff)
                other.SetEnabled(false);
            else
                s.t.scene().Destroy(self);
        };
        s.t.Steps(60);
        EXPECT_EQ(s.zoneLog.story, c.zoneStory) << c.what;
        EXPECT_EQ(s.sliderLog.story, c.sliderStory) << c.what;
    }
}

TEST(PhysicsContacts, TriggersSeeStaticCollidersAndCharacters) {
    Tally zoneLog;
    PhysicsTestWorld t;
    auto& zone = t.Box("zone", {0, 0, 0}, glm::vec3(2));
    zone.SetTrigger(true);
    zone.sceneObject().AddComponent<ContactLog>(&zoneLog);
    t.Box("shelf", {0.5f, 0, 0});  // static, overlapping from the start
    auto& walker = t.At("walker", {-4, 0, 0}).AddComponent<eng::CharacterController>();
    t.Steps(1);
    EXPECT_EQ(zoneLog.enters, 1);
    walker.Move({4, 0, 0});
    t.Steps(1);
    EXPECT_EQ(zoneLog.enters, 2);
    EXPECT_EQ(zoneLog.lastOther, &walker);
}

TEST(PhysicsContacts, ALandingBodyCollidesOnce) {
    Tally floorLog, ballLog;
    PhysicsTestWorld t;
    t.Floor().sceneObject().AddComponent<ContactLog>(&floorLog);
    auto& ball = t.At("ball", {0, 2, 0});
    auto& sphere = ball.AddComponent<eng::SphereCollider>();
    ball.AddComponent<eng::Rigidbody>();
    ball.AddComponent<ContactLog>(&ballLog);
    t.Seconds(3);  // falls, may bounce a little, comes to rest
    EXPECT_EQ(floorLog.collisions, 1);
    EXPECT_EQ(ballLog.collisions, 1);
    EXPECT_EQ(floorLog.lastOther, &sphere);
    EXPECT_EQ(floorLog.enters + ballLog.enters, 0);
}

}  // namespace
