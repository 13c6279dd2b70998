/*
 * Plays the pool-skimming chore from setup to teardown. StartGame resets the round, builds one
 * pool layout under the view, counts its leaves and only then opens strokes; TakeLeaf hands a
 * caught leaf to its lightMovement, which carries it to the net. EndGame clears both places a leaf
 * can be by then, the layout copy and the net's bag.
 */
#include "game/chores/rake/SwimmingPoolSys.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/cameras/camEffect.h"
#include "game/chores/rake/lightMovement.h"
#include "game/sound/SoundManager.h"

void SwimmingPoolSys::StartGame() {
    IsPlaySound = true;
    myAnim = net ? net->GetComponent<AnimateRake>() : nullptr;
    timer = 1.0f;
    FrameTheSet();
    sceneObject().SetActive(true);
    if (view) view->SetActive(true);
    InputActive = true;
    cleaned = 0;
    camMoves.clear();
    if (view)
        for (camEffect* move : view->GetComponentsInChildren<camEffect>(true)) camMoves.emplace_back(move);
    if (!allPools.empty() && view && !spawn) {
        const auto layout = static_cast<size_t>(ChooseLayout(static_cast<int>(allPools.size())));
        spawn = &allPools[layout](*view);
    }
    total = LeavesIn(spawn.Get());
    ShowHand();
    BeginStrokes();
}

bool SwimmingPoolSys::TakeLeaf(eng::SceneObject& leaf) {
    auto* collider = leaf.GetComponent<eng::Collider>();
    if (!collider || !collider->enabled()) return false;
    // With timer at 1.0 the first leaf passes the 0.8 test and zeroes it; a leaf 0.5 s later is
    // silent, one at 0.9 s splashes again.
    if (timer > kSplashEvery) {
        static constexpr SFXSounds kSplashes[] = {SFXSounds::poolWater, SFXSounds::poolWater1, SFXSounds::poolWater2};
        SoundManager::Instance()->PlaySFX(kSplashes[world().random.Range(0, 3)]);
        timer = 0.0f;
    }
    if (auto* floating = leaf.GetComponent<lightMovement>(); floating && net) floating->FollowMe(*net, false);
    collider->SetEnabled(false);  // it cannot be counted twice
    return true;
}

void SwimmingPoolSys::OnRelease() {
    if (net) net->transform().SetLocalPosition(kNetRest);
    timer = 1.0f;
}

void SwimmingPoolSys::EndGame() {
    EndStrokes();
    // Landed leaves hang under the bag, not the layout copy, so destroying the copy alone would
    // leave them in the net.
    if (net && net->transform().childCount() > 0) {
        eng::Transform& bag = *net->transform().GetChild(0);
        for (int i = bag.childCount() - 1; i >= 0; --i) scene().Destroy(bag.GetChild(i)->sceneObject());
    }
    if (eng::SceneObject* copy = spawn.Get()) scene().Destroy(*copy);
    spawn = nullptr;
    if (view) view->SetActive(false);
    InputActive = false;
    sceneObject().SetActive(false);
}
