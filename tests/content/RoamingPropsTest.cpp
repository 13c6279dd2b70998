// The roaming room props: the toy that dashes off when hit, the dog that walks off when
// touched, their keys, and their going away when a chore is completed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PaintChoreTestWorld.h"
#include "content/chores/RoamingProps.h"
#include "engine/audio/NullAudio.h"
#include "engine/physics/BoxCollider.h"
#include "game/chores/roaming/CollideIntractable.h"
#include "game/chores/roaming/MovingObject.h"
#include "game/chores/roaming/MovingObjectDog.h"
#include "game/chores/roaming/RoamArea.h"
#include "game/flow/GameManager.h"
#include "game/keys/InteractableObject.h"
#include "game/keys/KeysManager.h"

namespace {

// A world with one room for the props to be built into. The room is made from the base's test
// world, so it exists before a prop is added, and each test starts with a room of its own.
struct RoamWorld : PaintChoreTestWorld {
    eng::SceneObject& room = t.Make("Room");

    // Built the way a template is: hooks run once the whole prop is there.
    template <class Builder>
    eng::SceneObject& Build(Builder build) {
        t.scene().BeginBuild();
        eng::SceneObject& touch = build(room);
        t.scene().EndBuild();
        return touch;
    }
    // Returns the part that takes the touches, not the prop's root; MoverOf leads from there to
    // the mover. The prop stands at (1, 0, -2), away from the room's origin, so bounds mixed up
    // with room coordinates would show.
    eng::SceneObject& Toy(glm::vec2 size = {2.0f, 1.0f}, bool hidesKey = false) {
        return Build([&](eng::SceneObject& r) -> eng::SceneObject& {
            return roaming::AddRoamingProp(r, {1, 0, -2}, size, roaming::Look::Mouse, 0.3f, hidesKey);
        });
    }
    eng::SceneObject& Dog(glm::vec2 size = {3.0f, 3.0f}) {
        return Build([&](eng::SceneObject& r) -> eng::SceneObject& { return roaming::AddDog(r, {0, 0, 0}, size, 0.5f, false); });
    }
    // Counts by clip identity over all sounds recorded since the world began, so other sounds
    // don't matter and the dog test compares running totals: 1, still 1 after an ignored touch,
    // then 2.
    size_t Barks() const {
        const eng::AudioClip* bark = SoundManager::Instance()->SFXClips[static_cast<size_t>(SFXSounds::dog)].get();
        const auto& records = t.world.GetSystem<eng::NullAudio>()->records();
        return static_cast<size_t>(std::count_if(records.begin(), records.end(), [&](const auto& r) { return r.clip.get() == bark; }));
    }
};

// Needs a touch part with a MovingObject at or above it: the result is dereferenced without a
// check, so the dog, which has its own mover type, can't go through here.
MovingObject& MoverOf(eng::SceneObject& touch) { return *touch.GetComponentInParent<MovingObject>(); }

TEST(RoamArea, AnAreaTooSmallForTheMinimumDistanceKeepsTheFarthestOfAFewDraws) {
    // Each row: the points drawn in turn; the first one far enough, else the farthest, wins.
    struct Case {
        std::vector<float> xs;
        float expect;
        int draws;
    };
    // With a minimum of 0.15, the first row never gets far enough and settles for 0.08; the 0.09
    // in ninth place would win if one draw too many were made. The second row stops at 0.2 and
    // must not go on to the farther 0.9.
    const Case cases[] = {
        {{0.01f, 0.05f, 0.02f, 0.08f, 0.03f, 0.04f, 0.01f, 0.06f, 0.09f}, 0.08f, roaming::kDrawTries},
        {{0.01f, 0.2f, 0.9f}, 0.2f, 2},
        {{0.5f}, 0.5f, 1},
    };
    for (const Case& c : cases) {
        int drawn = 0;
        // The index doubles as the count of draws, so a list has to be at least as long as the
        // draws its row leads to.
        const glm::vec3 p = roaming::DrawAwayFrom({0, 0, 0}, 0.15f, [&] { return glm::vec3(c.xs[static_cast<size_t>(drawn++)], 0, 0); });
        EXPECT_FLOAT_EQ(p.x, c.expect);
        EXPECT_EQ(drawn, c.draws);
    }

    // A toy in a rectangle far smaller than its minimum step keeps roaming.
    RoamWorld w;
    MovingObject& toy = MoverOf(w.Toy({0.05f, 0.05f}));
    w.t.Seconds(10.0f);
    // Even here x is one of the two sides exactly, while z may be anywhere within half of 0.05.
    EXPECT_TRUE(toy.nextPoint.x == toy.xMin || toy.nextPoint.x == toy.xMax);
    EXPECT_LE(std::abs(toy.nextPoint.z), 0.025f);
}

TEST(MovingObject, RoamsFromSideToSideOnItsOwnAndTurnsTheWayItRuns) {
    RoamWorld w;
    MovingObject& toy = MoverOf(w.Toy());
    // The 2 by 1 rectangle is halved about the prop's own centre, giving 1 and 0.5 each way; where
    // the prop stands in the room doesn't enter into it.
    EXPECT_FLOAT_EQ(toy.xMax, 1.0f);
    EXPECT_FLOAT_EQ(toy.xMin, -1.0f);
    EXPECT_FLOAT_EQ(toy.zMax, 0.5f);
    EXPECT_FLOAT_EQ(toy.zMin, -0.5f);
    EXPECT_GE(toy.targetInterval(), 1.0f);
    EXPECT_LE(toy.targetInterval(), 4.0f);
    EXPECT_TRUE(toy.anim->GetBool("walk"));

    int sideChanges = 0;
    float lastSide = toy.nextPoint.x;
    for (int second = 0; second < 40; ++second) {
        w.t.Seconds(1.0f);
        // Both steps belong to the if. Looking once a second can miss a change there and back
        // within that second, so the count is a lower bound.
        if (toy.nextPoint.x != lastSide) ++sideChanges, lastSide = toy.nextPoint.x;
        const glm::vec3 at = toy.moveObject->transform().localPosition();
        ASSERT_LE(std::abs(at.x), 1.0f + 1e-4f);
        ASSERT_LE(std::abs(at.z), 0.5f + 1e-4f);
    }
    EXPECT_GE(sideChanges, 3);
    // Its front (local −z) points the way it runs.
    const eng::Transform& model = toy.moveObject->transform();
    const glm::vec3 run = toy.nextPoint - model.localPosition();
    // Close to its target the remaining way is too short to give a direction, so the facing is
    // checked only farther out. Above 0.5 means within 60 degrees, which leaves room for a turn
    // still under way.
    if (glm::length(run) > 0.2f) {
        EXPECT_GT(glm::dot(model.localRotation() * glm::vec3(0, 0, -1), glm::normalize(run)), 0.5f);
    }
}

TEST(MovingObject, AHitDashesForTwoSecondsAndASecondHitMeanwhileChangesNothing) {
    RoamWorld w;
    eng::SceneObject& touch = w.Toy();
    MovingObject& toy = MoverOf(touch);
    CollideIntractable& part = *touch.GetComponent<CollideIntractable>();
    w.t.Seconds(2.5f);  // past the lock the activation starts with
    ASSERT_TRUE(toy.IsForceMoveAvailable);

    part.OnHit(true);
    EXPECT_FALSE(toy.IsForceMoveAvailable);
    // During the dash the speed value is a third of the usual one while the animation runs at
    // double rate; both must return together when the dash ends.
    EXPECT_FLOAT_EQ(toy.speed, toy.defSpeed / 3.0f);
    EXPECT_FLOAT_EQ(toy.anim->speed, 2.0f);

    w.t.Seconds(1.5f);
    part.OnHit(true);  // changes nothing, and does not stretch the dash
    EXPECT_FLOAT_EQ(toy.speed, toy.defSpeed / 3.0f);
    // Now 2.1 s after the first hit, just past the two seconds. Had the second hit restarted the
    // dash, only 0.6 s of it would be over and the toy would still be locked.
    w.t.Seconds(0.6f);
    EXPECT_TRUE(toy.IsForceMoveAvailable);
    EXPECT_FLOAT_EQ(toy.speed, toy.defSpeed);
    EXPECT_FLOAT_EQ(toy.anim->speed, 1.0f);

    part.OnHit(false);  // a hit without force keeps the own pace
    EXPECT_TRUE(toy.IsForceMoveAvailable);
    EXPECT_FLOAT_EQ(toy.speed, toy.defSpeed);

    // A collider tagged "Intractable" entering its trigger is a forced hit.
    auto& tool = w.t.Make("Tool");
    tool.SetTag(CollideIntractable::kTag);
    // The trigger hook is called directly, so the tool needs the tag and a collider but no
    // particular place.
    part.OnTriggerEnter(tool.AddComponent<eng::BoxCollider>());
    EXPECT_FALSE(toy.IsForceMoveAvailable);
}

TEST(MovingObject, MovesAndTurnsAlikeAt30And120FramesASecond) {
    auto run = [](int fps) {
        RoamWorld w;
        // Built by hand instead of through Toy, because the interval has to be changed after the
        // prop is there but before EndBuild runs its hooks.
        w.t.scene().BeginBuild();
        eng::SceneObject& touch = roaming::AddRoamingProp(w.room, {0, 0, 0}, {3, 2}, roaming::Look::Duck, 0.3f, false);
        MoverOf(touch).NextPointSpeed = 100.0f;  // one target over the measure
        w.t.scene().EndBuild();
        MovingObject& toy = MoverOf(touch);
        const glm::vec3 from = toy.moveObject->transform().localPosition();
        // Half a second either way: 15 frames of 1/30 s or 60 frames of 1/120 s.
        w.t.world.StepFrames(fps / 2, 1.0f / static_cast<float>(fps));
        const eng::Transform& m = toy.moveObject->transform();
        return std::tuple{from, toy.nextPoint, m.localPosition(), m.localRotation()};
    };
    const auto [from30, goal30, at30, turn30] = run(30);
    const auto [from120, goal120, at120, turn120] = run(120);
    // Two fresh worlds must draw the same start and goal, or comparing where the toys got to would
    // mean nothing.
    ASSERT_EQ(goal30, goal120);
    ASSERT_EQ(from30, from120);
    // On its way after half a second, not there yet, and the same at both rates.
    const float gone = glm::distance(from30, at30) / glm::distance(from30, goal30);
    EXPECT_GT(gone, 0.1f);
    EXPECT_LT(gone, 0.99f);
    EXPECT_LT(glm::distance(at30, at120), 0.01f * glm::distance(from30, goal30));
    // A quaternion and its negative are the same rotation, hence the absolute value; 0.999 allows
    // about 5 degrees between the two.
    EXPECT_GT(std::abs(glm::dot(turn30, turn120)), 0.999f);
}

TEST(MovingObjectDog, BarksWalksToAnotherSpotAndSitsIgnoringTouchesOnTheWay) {
    RoamWorld w;
    eng::SceneObject& touch = w.Dog();
    MovingObjectDog& dog = *touch.GetComponentInParent<MovingObjectDog>();
    CollideIntractableDog& part = *touch.GetComponent<CollideIntractableDog>();
    w.t.Frame();
    EXPECT_TRUE(dog.anim->IsInState("Sitting"));
    const glm::vec3 start = dog.moveObject->transform().localPosition();

    part.OnHit(false);
    w.t.Frame();
    EXPECT_EQ(w.Barks(), 1u);
    EXPECT_TRUE(dog.IsMoving);
    EXPECT_TRUE(dog.anim->IsInState("Walk"));
    // Kept as a copy, so that a touch which picked a new spot on the way would show as a
    // difference.
    const glm::vec3 goal = dog.nextPoint;
    EXPECT_GT(glm::distance(start, goal), MovingObjectDog::kMinWalk);
    EXPECT_LE(std::abs(goal.x), 1.5f);
    EXPECT_LE(std::abs(goal.z), 1.5f);

    w.t.Seconds(0.5f);
    EXPECT_EQ(dog.moveObject->transform().localPosition(), start) << "turns first";
    part.OnHit(false);
    w.t.Frame();
    EXPECT_EQ(w.Barks(), 1u) << "a walking dog ignores touches";
    EXPECT_EQ(dog.nextPoint, goal);

    // The dog's speed is seconds per unit of distance, so distance times speed is the walking
    // time: 2 units at 0.5 take 1 s. The extra second covers what is left of the turn.
    w.t.Seconds(1.0f + dog.dis * dog.speed);
    EXPECT_FALSE(dog.IsMoving);
    EXPECT_TRUE(dog.anim->IsInState("Sitting"));
    const eng::Transform& model = dog.moveObject->transform();
    EXPECT_LT(glm::distance(model.localPosition(), goal), 1e-4f);
    // The dog's front is local +z, the opposite of the toy's.
    EXPECT_GT(glm::dot(model.localRotation() * glm::vec3(0, 0, 1), glm::normalize(goal - start)), 0.99f) << "faces the way it went";

    part.OnHit(false);
    w.t.Frame();
    EXPECT_EQ(w.Barks(), 2u);
}

TEST(RoamingProps, HideWhenAChoreIsCompletedAndLetGoOfTheEvent) {
    RoamWorld w;
    eng::SceneObject& toy = w.Toy();
    eng::SceneObject& dog = w.Dog();
    w.t.Frame();
    // The event is static and shared by every world, so a listener left behind by an earlier test
    // would make the checks for none fail.
    ASSERT_TRUE(GameManager::RemoveAllInteractables.HasListeners());
    GameManager::RemoveAllInteractables.Raise();
    // Asked through the hierarchy, since the touch part also counts as hidden when an object above
    // it is switched off.
    EXPECT_FALSE(toy.activeInHierarchy());
    EXPECT_FALSE(dog.activeInHierarchy());
    EXPECT_FALSE(GameManager::RemoveAllInteractables.HasListeners());

    // Shown again they listen again; destroyed they let go.
    MoverOf(toy).sceneObject().SetActive(true);
    EXPECT_TRUE(GameManager::RemoveAllInteractables.HasListeners());
    // The dog is still hidden and not listening, so the toy is the only listener left to let go.
    w.t.scene().Destroy(MoverOf(toy).sceneObject());
    w.t.Frame();
    EXPECT_FALSE(GameManager::RemoveAllInteractables.HasListeners());
}

TEST(RoamingProps, AHitOnAPropThatHidesAKeyRevealsIt) {
    RoamWorld w;
    InteractableObject::IsKeyFoundForThisLevel = false;
    // Fixes the roll so that finding the key doesn't depend on chance; it is cleared at the end
    // because the manager outlives this prop.
    KeysManager::Instance()->ForcedRoll = 0;
    eng::SceneObject& touch = w.Toy({2, 1}, true);
    w.t.Frame();
    InteractableObject& key = *touch.GetComponent<InteractableObject>();
    ASSERT_FALSE(key.MyKey->activeSelf());

    // What a tool does: a ray meets the touchable part, tagged "Intractable".
    const glm::vec3 at = touch.transform().position();
    eng::RaycastHit hit;
    // From 3 above the part straight down for up to 10, so the touchable part has to be the first
    // thing in the way.
    ASSERT_TRUE(eng::Physics::Raycast({at + glm::vec3(0, 3, 0), {0, -1, 0}}, 10.0f, eng::Physics::kAllLayers, &hit));
    ASSERT_EQ(hit.sceneObject, &touch);
    ASSERT_TRUE(hit.sceneObject->CompareTag("Intractable"));
    // One hit does both jobs: it makes the key roll and, being forced, starts the dash.
    hit.sceneObject->GetComponent<CollideIntractable>()->OnHit(true);

    EXPECT_TRUE(InteractableObject::IsKeyFoundForThisLevel);
    EXPECT_TRUE(key.MyKey->activeSelf());
    EXPECT_FALSE(MoverOf(touch).IsForceMoveAvailable) << "and the prop dashes off";
    KeysManager::Instance()->ForcedRoll.reset();
}

}  // namespace
