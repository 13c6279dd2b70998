// The sock matching chore as its template builds it, played by injected drags: each layout
// matched to the end, the first play (the tutorial pair first, the last pair held back) still
// past the move-on mark, a wrong item sent back, and the circle emptied by picking its item up.
#include <gtest/gtest.h>

#include "PaintChoreTestWorld.h"
#include "content/chores/SockChores.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/chores/socks/SockGameManager.h"
#include "game/chores/socks/matchSocksSys.h"
#include "game/fail/FailManager.h"

namespace {

struct SockPlay {
    PaintChoreTestWorld w;
    matchSocksSys& chore = w.Place<matchSocksSys>(content::BuildSockChore, {4, 0, -7});
    SockGameManager* game = nullptr;

    void Start() {
        chore.PlayedTask = CHORES_TASK::MATCH_SOCKS;
        chore.StartGame();
        chore.InputActive = true;
        game = chore.sceneObject().GetComponentInChildren<SockGameManager>(true);
        w.t.Seconds(0.1f);  // the scattered items' colliders are where they show after a physics step
    }
    glm::vec2 ScreenOf(const eng::Transform& t) const { return glm::vec2(w.cam->WorldToScreenPoint(t.position())); }
    // A point of the item's picture where a press reaches it (no other item lies on top there).
    bool PressPoint(const SockController& item, glm::vec2& at) const {
        const glm::vec2 centre = ScreenOf(item.transform());
        for (float dy = -12.0f; dy <= 12.0f; dy += 4.0f)
            for (float dx = -12.0f; dx <= 12.0f; dx += 4.0f) {
                eng::RaycastHit hit;
                at = centre + glm::vec2(dx, dy);
                if (eng::Physics::Raycast(w.cam->ScreenPointToRay(at), 100.0f, eng::Physics::kAllLayers, &hit) &&
                    hit.sceneObject == &item.sceneObject())
                    return true;
            }
        return false;
    }
    // Presses the item where it shows and drags it to the circle, or to `to` when given.
    bool Drag(const SockController& item, const glm::vec3* to = nullptr) {
        glm::vec2 from;
        if (!PressPoint(item, from)) return false;
        const glm::vec2 end = to ? glm::vec2(w.cam->WorldToScreenPoint(*to)) : ScreenOf(game->circle->transform());
        w.Stroke(from, end, 12, 2);
        w.t.Seconds(0.6f);  // into the circle, or back
        return true;
    }
    // The twin of the item in the circle dragged onto it; when a press at the twin picks the item
    // lying on top of it instead, the item in the circle is taken back out for a later turn.
    void Settle(SockController& lying) {
        const int before = game->complete;
        if (Drag(*lying.target) && game->complete > before) {
            w.t.Seconds(2.1f);  // the pair flies to the basket
            return;
        }
        const glm::vec3 away = game->transform().TransformPoint({0.0f, 0.0f, -2.0f});
        Drag(lying, &away);
    }
    // Every shown pair, each item dragged onto the circle and then its twin; a pair buried
    // under others waits until those have gone to the basket.
    void MatchAll() {
        for (int pass = 0; pass < 4; ++pass)
            for (const auto& ref : game->socks) {
                // A twin left waiting in the circle goes first.
                if (SockController* lying = game->sock1.Get()) Settle(*lying);
                SockController* item = ref.Get();
                glm::vec2 at;
                if (game->sock1 || !item || !item->sceneObject().activeSelf() || !item->target ||
                    !PressPoint(*item, at) || !PressPoint(*item->target, at))
                    continue;
                Drag(*item);
                if (SockController* lying = game->sock1.Get()) Settle(*lying);
            }
    }
};

}  // namespace

// A table over the layouts: every one is matched to the end by drags, and none has fewer than
// the six pairs that keep the first play's held-back pair above the move-on mark.
TEST(SockChore, EveryLayoutIsMatchedToTheEndByDragging) {
    for (int layout = 0; layout < SockGameManager::kLayoutCount; ++layout) {
        SockPlay p;
        SavedKeys::SockTutorial.Set(true);
        ChoreParentAbstract::IsFromReset = true;  // replays the layout asked for
        FailManager::Instance()->LevelNumberToReset = layout;
        p.Start();
        ChoreParentAbstract::IsFromReset = false;
        ASSERT_EQ(p.game->layoutIndex(), layout);
        ASSERT_GE(p.game->socks.size(), 6u) << "layout " << layout;
        p.MatchAll();
        EXPECT_EQ(p.game->complete, static_cast<int>(p.game->socks.size())) << "layout " << layout;
        EXPECT_EQ(p.w.reported, 1.0f) << "layout " << layout;
        for (const auto& item : p.game->socks) EXPECT_FALSE(item->sceneObject().activeSelf()) << "in the basket";
        p.chore.EndGame();
        p.w.t.Frame();
        EXPECT_FALSE(p.chore.view->activeSelf());
    }
}

TEST(SockChore, TheFirstPlayTeachesThePairAndStillPassesTheMoveOnMark) {
    {
        SockPlay p;  // a fresh store: the tutorial is not done
        p.Start();
        ASSERT_EQ(p.game->layoutIndex(), 0) << "the first play is the socks";
        EXPECT_FALSE(p.game->socks.back()->sceneObject().activeSelf()) << "the last pair is held back";
        // Only the tutorial pair reacts until it is matched.
        const SockController* other = p.game->socks[1].Get();
        const glm::vec3 before = other->transform().localPosition();
        EXPECT_TRUE(p.Drag(*other));
        EXPECT_EQ(other->transform().localPosition(), before);
        EXPECT_TRUE(p.game->IsTutorial);
        p.MatchAll();
        EXPECT_TRUE(SavedKeys::SockTutorial.Get());
        EXPECT_FALSE(p.game->IsTutorial);
        // Five of six: past the move-on mark, though the last pair never showed.
        EXPECT_GT(p.w.reported, 0.8f);
        EXPECT_LT(p.w.reported, 1.0f);
    }
}

TEST(SockChore, AWrongItemGoesBackAndPickingTheCircleItemEmptiesIt) {
    SockPlay p;
    SavedKeys::SockTutorial.Set(true);
    p.Start();
    std::vector<SockController*> free;  // items and twins a press reaches
    glm::vec2 at;
    for (const auto& item : p.game->socks)
        if (p.PressPoint(*item, at) && p.PressPoint(*item->target, at)) free.push_back(item.Get());
    ASSERT_GE(free.size(), 2u);
    SockController& first = *free[0];
    SockController& wrong = *free[1];
    ASSERT_TRUE(p.Drag(first));
    ASSERT_EQ(p.game->sock1.Get(), &first);
    const glm::vec3 wrongFrom = wrong.transform().localPosition();
    p.Drag(wrong);
    EXPECT_EQ(p.game->sock1.Get(), &first) << "the circle keeps its item";
    EXPECT_NEAR(glm::distance(wrong.transform().localPosition(), wrongFrom), 0.0f, 0.01f) << "sent back";
    EXPECT_EQ(p.game->complete, 0);

    // Taken out of the circle and dropped away from it: the circle is empty.
    const glm::vec3 away = p.game->transform().TransformPoint({1.5f, 0.0f, -2.0f});
    p.Drag(first, &away);
    EXPECT_EQ(p.game->sock1.Get(), nullptr);
    EXPECT_TRUE(p.game->currentSock.empty());
    // The wrong one now goes in, and its own twin matches it.
    p.Drag(wrong);
    p.Drag(*wrong.target);
    EXPECT_EQ(p.game->complete, 1);
}
