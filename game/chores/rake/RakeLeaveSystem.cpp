/*
 * Runs the leaf-raking chore on top of the shared stroke loop. Enabling the component prepares a
 * round: it records where the rake rests, resets the counters, builds one layout and opens
 * strokes. The stroke hooks then drive the raking loop, the flying leaves and the hiding of
 * leaves, and disabling destroys the layout so that the next enable can build another.
 */
#include "game/chores/rake/RakeLeaveSystem.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/cameras/camEffect.h"
#include "game/sound/SoundManager.h"
#include "game/sound/StrokeVolume.h"

void RakeLeaveSystem::OnEnable() {
    if (Rake) OriginalPos = Rake->transform().position();
    Initialize();
    if (!leavesTemplates.empty() && levelp && !spawn) {
        const auto layout = static_cast<size_t>(ChooseLayout(static_cast<int>(leavesTemplates.size())));
        spawn = &leavesTemplates[layout](*levelp);
    }
    // Counted after Initialize, which zeroes total, and after the layout is built.
    total = LeavesIn(spawn.Get());
    BeginStrokes();
}

void RakeLeaveSystem::Initialize() {
    InputActive = true;
    cleaned = 0;
    total = 0;
    shinesNew = shines.Get();
    if (view) view->SetActive(true);
    camMoves.clear();
    if (view)
        for (camEffect* move : view->GetComponentsInChildren<camEffect>(true)) camMoves.emplace_back(move);
    ShowHand();
}

void RakeLeaveSystem::StartGame() {
    FrameTheSet();
    sceneObject().SetActive(true);
}

void RakeLeaveSystem::SetUpgradedItem() {
    IsUpgradeItemAvailable = ChoreTaskInfoOf(CurrentTask()).toolUpgrade;
    // With no item returned, myAnim keeps the stroke it had.
    if (eng::SceneObject* shown = ShowUpgradedOrDefaultItem("RakeLeaveSystem"))
        myAnim = shown->GetComponent<AnimateRake>();
}

void RakeLeaveSystem::OnPress() {
    rakeSpeed_.Reset();
    SoundManager::Instance()->playSound(kLoopClip, true, kLoopVolume);
}

void RakeLeaveSystem::WhileHeld(float deltaTime) {
    if (!Rake) return;
    const float speed = rakeSpeed_.Measure(Rake->transform().position(), deltaTime);
    SoundManager::Instance()->playSound(kLoopClip, true, StrokeVolume(speed, kLoudAt, kLoopVolume));
}

bool RakeLeaveSystem::TakeLeaf(eng::SceneObject& leaf) {
    // A hidden leaf is one already taken, so the active flag alone keeps it from counting twice.
    if (!leaf.activeSelf()) return false;
    leaf.SetActive(false);
    // Leaves taken in quick succession share one running effect instead of restarting it.
    if (eng::ParticleSystem* fly = leaves.Get(); fly && !fly->isPlaying()) fly->Play();
    return true;
}

void RakeLeaveSystem::OnRelease() {
    if (Rake) Rake->transform().SetPosition(OriginalPos);
    SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
    if (eng::ParticleSystem* fly = leaves.Get()) fly->Stop();
}

void RakeLeaveSystem::EndGame() {
    SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
    InputActive = false;
    if (view) view->SetActive(false);
    sceneObject().SetActive(false);
}

void RakeLeaveSystem::OnDisable() {
    EndStrokes();
    if (eng::SceneObject* copy = spawn.Get()) scene().Destroy(*copy);
    // OnEnable builds a layout only while spawn is unset.
    spawn = nullptr;
    if (view) view->SetActive(false);
    InputActive = false;
}
