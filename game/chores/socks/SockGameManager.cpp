/*
 * Runs one matching game per activation. OnEnable resets the state, picks and shows a layout, has
 * CreateSocks build and scatter the partners, then sets up the tutorial if it is not yet done.
 * Dropped items arrive through SetSockInCircle, which fills the circle, sends back a mismatch or
 * starts the coroutine that flies the pair away. currentSock decides that outcome by name, so an
 * item and its partner must share one. The layout history is read and written through the chore,
 * while progress and the matched signal go out through ChoreHost.
 */
#include "game/chores/socks/SockGameManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/socks/matchSocksSys.h"
#include "game/fail/FailManager.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"

namespace {

constexpr float kHandHeight = 1.0f;       // the hand floats above the floor, under the camera
constexpr float kHandDelay = 0.5f;
constexpr float kHandSeconds = 2.0f;
constexpr float kPairGrowScale = 6.0f;
constexpr float kPairBasketScale = 2.0f;

const std::vector<eng::Ref<SockController>>& LayoutItems(const SockGameManager& game, int layout) {
    return layout == 0 ? game.allSocks : layout == 1 ? game.allGloves : game.allShoes;
}

}  // namespace

void SockGameManager::OnEnable() {
    Instance = this;
    CurrentSock.clear();
    currentSock.clear();
    isShoeGame = false;
    complete = 0;
    sock1 = sock2 = nullptr;
    count += 1;
    ShowMatched(false);
    DisableAllSocksAndGloves();

    const bool tutorialDone = SockTutorial();
    if (tutorialDone) {
        layout_ = chore ? chore->ChooseLayout(kLayoutCount) : GetGameIndex();
    } else {
        // The tutorial's layout is recorded as played, so GetGameIndex leaves it out of its draws
        // until the list is cleared.
        layout_ = 0;
        std::vector<int> played = AlreadyPlayedIndex();
        played.push_back(0);
        AlreadyPlayedIndex(played);
    }
    isShoeGame = layout_ == 2;
    socks = LayoutItems(*this, layout_);

    // The first play keeps its last pair back: five of six pairs is still past the move-on mark.
    const size_t shown = tutorialDone || socks.empty() ? socks.size() : socks.size() - 1;
    for (size_t i = 0; i < shown; ++i)
        if (SockController* item = socks[i].Get()) {
            item->sceneObject().SetActive(true);
            item->SetColliderEnabled(true);
            item->SetSize(SockController::kRestScale);
            item->HideGlow();
        }
    // Comes after the activation loop because it skips inactive items, so the one held back gets
    // no partner. The tutorial block below in turn needs the target set here.
    CreateSocks();
    SetProgress(0.0f);

    if (!tutorialDone && ts1) {
        ts2 = ts1->target;
        ts1->IsTutorialSock = true;
        if (ts2) ts2->IsTutorialSock = true;
        ts1->ShowGlow(SockController::kTutorialGlow);
        ShowTutorial(*ts1);
        ts1->Pulse(true);
    }
}

void SockGameManager::OnDisable() {
    // The routines stop with the game; what they would have hidden is hidden here.
    ShowMatched(false);
    if (eng::SceneObject* o = overlay()) o->SetActive(false);
    IsTutorial = false;
}

// Clears all three layouts, as the previous game may have shown a different one from the one about
// to be chosen.
void SockGameManager::DisableAllSocksAndGloves() {
    for (int layout = 0; layout < kLayoutCount; ++layout)
        for (const auto& item : LayoutItems(*this, layout))
            if (SockController* s = item.Get()) {
                s->Pulse(false);
                s->IsTutorialSock = false;
                s->sceneObject().SetActive(false);
            }
}

void SockGameManager::CreateSocks() {
    // Partners are built anew for each game, so the last game's are destroyed first.
    for (const auto& partner : socklist)
        if (SockController* p = partner.Get()) scene().Destroy(p->sceneObject());
    socklist.clear();
    eng::Random& random = world().random;
    auto scatter = [&](SockController& item) {
        item.transform().SetLocalPosition(
            {random.Range(-kScatterX, kScatterX), 0.0f, random.Range(kScatterFarZ, kScatterNearZ)});
        item.transform().SetLocalEulerAngles({0.0f, static_cast<float>(random.Range(0, 180)), 0.0f});
    };
    for (const auto& ref : socks) {
        SockController* item = ref.Get();
        if (!item || !item->sceneObject().activeSelf() || !makePartner) continue;
        SockController& copy = makePartner(*item, sceneObject());
        copy.SetSize(SockController::kRestScale);
        // For shoes the copy takes the opposite side: a plain item gives true != false, so a
        // mirrored copy, and a mirrored item gives a plain one. For socks and gloves the copy
        // keeps its item's side.
        copy.SetMirrored(isShoeGame != (item->MirrorSign() < 0.0f));  // the other foot
        copy.target = item;
        item->target = &copy;
        scatter(*item);
        scatter(copy);
        // Matching compares names, so the copy must carry exactly its item's name.
        copy.sceneObject().SetName(item->sceneObject().name());
        copy.IsTutorialSock = false;
        copy.SetColliderEnabled(true);
        copy.HideGlow();
        socklist.push_back(&copy);
    }
}

int SockGameManager::GetGameIndex() {
    std::vector<int> played = AlreadyPlayedIndex();
    // A full list is emptied first, or the loop below would find no unused layout. With 0 and 2
    // already played, it redraws until it gets 1.
    if (played.size() >= static_cast<size_t>(kLayoutCount)) {
        played.clear();
        AlreadyPlayedIndex(played);
    }
    int index = 0;
    do index = world().random.Range(0, kLayoutCount);
    while (std::find(played.begin(), played.end(), index) != played.end());
    played.push_back(index);
    AlreadyPlayedIndex(played);
    return index;
}

void SockGameManager::ShowTutorial(SockController& sock) {
    if (eng::SceneObject* o = overlay()) o->SetActive(true);
    IsTutorial = true;
    sock.SetColliderEnabled(true);
    // Ends the previous loop first, so that two never drive the one hand.
    StopRoutine(handTut);
    handTut = StartRoutine(TutorialHand(&sock));
}

// Repeats until stopped: a 0.5 s wait, then a 2 s glide from the item to the circle. Positions are
// read anew each round, so the hand starts from wherever the item now lies, and the routine ends
// once the hand, item or circle is gone.
eng::Routine SockGameManager::TutorialHand(eng::Ref<SockController> sock) {
    for (;;) {
        co_await eng::WaitSeconds{kHandDelay};
        eng::SceneObject* hand = HandTutorial.Get();
        SockController* s = sock.Get();
        if (!hand || !s || !circle) co_return;
        const glm::vec3 from = s->transform().localPosition(), to = circle->transform().localPosition();
        hand->transform().SetLocalPosition({from.x, kHandHeight, from.z});
        hand->SetActive(true);
        eng::LocalMoveTo(hand->transform(), {to.x, kHandHeight, to.z}, kHandSeconds);
        co_await eng::WaitSeconds{kHandSeconds};
    }
}

// Leaves the TutorialHand loop running, so after a drag the hand comes back on the next round; to
// keep it away, stop the routine first.
void SockGameManager::HideHand() {
    if (eng::SceneObject* hand = HandTutorial.Get()) {
        world().tweens.KillTarget(hand->Id());
        hand->SetActive(false);
    }
}

void SockGameManager::MoveIntoCircle(SockController& item) {
    glm::vec3 at = circle ? circle->transform().localPosition() : glm::vec3(0.0f);
    at.y = 0.0f;
    // The two shoes of a pair have opposite signs, so one goes to +0.45 and the other to -0.45
    // from the middle and they lie side by side.
    if (isShoeGame) at.x += kShoeOffset * item.MirrorSign();
    eng::LocalMoveTo(item.transform(), at, kIntoCircleSeconds);
    eng::LocalRotateTo(item.transform(), eng::Transform::EulerToQuat({0.0f, 180.0f, 0.0f}), kIntoCircleSeconds);
}

void SockGameManager::SetSockInCircle(SockController& item) {
    const std::string& name = item.sceneObject().name();
    if (currentSock.empty()) {
        currentSock = CurrentSock = name;
        MoveIntoCircle(item);
        sock1 = &item;
        item.HideGlow();
        HapticTouchManager::MediumHapticTouch();
        if (IsTutorial && ts2) {
            HideHand();
            ShowTutorial(*ts2);
            ts2->ShowGlow(SockController::kTutorialGlow);
            ts2->Pulse(true);
        }
        return;
    }
    // currentSock stays set after a mismatch, so the first item keeps its place and still waits
    // for its partner.
    if (currentSock != name) {
        FailManager::Instance()->MakeMistake();
        item.MoveBackPos();
        SoundManager::Instance()->PlaySFX(SFXSounds::matchsockError);
        HapticTouchManager::MediumHapticTouch();
        return;
    }
    currentSock.clear();
    MoveIntoCircle(item);
    sock2 = &item;
    item.HideGlow();
    SoundManager::Instance()->PlayOtherFX(kSockMatchSlot);
    // With both colliders off, the pair cannot be picked up again during its flight.
    if (SockController* first = sock1.Get()) first->SetColliderEnabled(false);
    item.SetColliderEnabled(false);
    StartRoutine(IeMoveMatchObjects(sock1, sock2));
    HapticTouchManager::MediumHapticTouch();
    StopRoutine(handTut);
    HideHand();
    complete += 1;
    // With six items in the layout, the second match reports 2 / 6, about 0.33; an empty layout
    // reports 0 instead of dividing by zero.
    SetProgress(socks.empty() ? 0.0f : static_cast<float>(complete) / static_cast<float>(socks.size()));
    CurrentSock.clear();
}

// Holds its own references to the pair, because sock1 and sock2 are emptied at the start to be
// free for the next pair during the 2 s of waits here.
eng::Routine SockGameManager::IeMoveMatchObjects(eng::Ref<SockController> first, eng::Ref<SockController> second) {
    ShowMatched(true);
    sock1 = sock2 = nullptr;
    const bool tutorial = IsTutorial;
    if (first && second) eng::LocalRotateTo(second->transform(), first->transform().localRotation(), 0.5f);
    if (eng::ParticleSystem* c = confetii.Get()) c->Play();
    co_await eng::WaitSeconds{0.5f};
    for (SockController* s : {first.Get(), second.Get()})
        if (s) eng::ScaleTo(s->transform(), glm::vec3(kPairGrowScale), 1.0f);
    co_await eng::WaitSeconds{0.5f};
    for (SockController* s : {first.Get(), second.Get()})
        if (s && collect) {
            world().tweens.KillTarget(s->sceneObject().Id());  // the growth gives way to the flight
            eng::LocalMoveTo(s->transform(), collect->transform().localPosition(), 1.0f);
            eng::ScaleTo(s->transform(), glm::vec3(kPairBasketScale), 1.0f);
        }
    ShowMatched(false);
    co_await eng::WaitSeconds{1.0f};
    for (SockController* s : {first.Get(), second.Get()})
        if (s) s->sceneObject().SetActive(false);
    if (tutorial) {
        IsTutorial = false;
        if (eng::SceneObject* o = overlay()) o->SetActive(false);
        // Stored only when the pair's flight is over: until then SockController::Reacts still
        // turns the other items away, and a game closed earlier plays the tutorial again.
        SockTutorial(true);
        for (const auto& item : socks)
            if (SockController* s = item.Get()) s->Pulse(false);
    }
}

bool SockGameManager::SockTutorial() const { return SavedKeys::SockTutorial.Get(); }
void SockGameManager::SockTutorial(bool done) const { SavedKeys::SockTutorial.Set(done); }

// Without a chore the history reads as empty, and the setter below drops what it is given.
std::vector<int> SockGameManager::AlreadyPlayedIndex() const {
    return chore ? chore->AlreadyPlayedIndex() : std::vector<int>{};
}
void SockGameManager::AlreadyPlayedIndex(const std::vector<int>& played) const {
    if (chore) chore->AlreadyPlayedIndex(played);
}

bool SockGameManager::InputOn() const { return chore && chore->InputActive; }

// Reports are dropped while the chore's input is off.
void SockGameManager::SetProgress(float progress) const {
    if (InputOn()) ChoreHost::Instance()->SetProgress.Raise(progress);
}

void SockGameManager::ShowMatched(bool on) const { ChoreHost::Instance()->SetSockGameMatched.Raise(on); }

// Null when there is no hand or the hand has no parent, so callers test the result before
// switching it.
eng::SceneObject* SockGameManager::overlay() const {
    eng::SceneObject* hand = HandTutorial.Get();
    eng::Transform* parent = hand ? hand->transform().parent() : nullptr;
    return parent ? &parent->sceneObject() : nullptr;
}
