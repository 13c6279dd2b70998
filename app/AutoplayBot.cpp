#include "app/AutoplayBot.h"

#include <algorithm>
#include <string>

#include "app/Pressable.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CHORES_TASK.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/costumes/Costume.h"
#include "game/costumes/CostumeManager.h"
#include "game/fail/FailManager.h"
#include "game/flow/GameManager.h"
#include "game/missions/MissionManager.h"
#include "game/home/HomePanel.h"
#include "game/progression/HygieneManager.h"
#include "game/progression/XPManager.h"
#include "game/room/Purchasable.h"
#include "game/room/RoomPurchaseManager.h"
#include "game/story/DialougeSys.h"
#include "game/story/SelectCharacter.h"
#include "game/ui/UIHandler.h"
#include "game/ui/UI_Dislouges.h"

namespace {

constexpr double kStuckSeconds = 240.0;  // game time without a finished chore: give up
constexpr double kStalledSeconds = 40.0;  // game time without a change of the shown percentage: skip
constexpr int kReadingFrames = 90;        // a look at a new screen before tapping on it

}  // namespace

BotChoreRecord* AutoplayBot::OpenRecord() {
    return !records_.empty() && !records_.back().ended ? &records_.back() : nullptr;
}

// A record ends with the chore: its time, the HUD's last progress and, when it was completed,
// what it earned.
void AutoplayBot::EndRecord(eng::World& world, bool completed) {
    lastProgressAt_ = world.time.time;
    BotChoreRecord* r = OpenRecord();
    if (!r) return;
    r->ended = true;
    r->seconds = world.time.time - r->startedAt;
    const UIHandler* ui = UIHandler::_instance.Get();
    const UI_Gameplay* hud = ui ? ui->mGameUI.Get() : nullptr;
    if (hud && hud->ProgressBar) r->progress = hud->ProgressBar->fillAmount;
    if (hud && completed) r->coins = hud->money;
}

// A chore starts when its input opens; each new chore object is a new record.
void AutoplayBot::NoteChoreStart(eng::World& world, GameManager& gm) {
    ChoreParentAbstract* holder = gm.CurrentChoreParent.Get();
    ChoreAbstractClass* chore = holder ? holder->MyChore.Get() : nullptr;
    if (!chore || !chore->InputActive || recordedChore_.Get() == chore) return;
    recordedChore_ = chore;
    if (OpenRecord()) OpenRecord()->ended = true;  // left without an ending (the player went home)
    BotChoreRecord r;
    r.kind = gm.currTask;
    r.set = HygieneManager::Instance()->IsHygieneTaskActive ? 0 : setsDone_ + 1;
    r.startedAt = world.time.time;
    records_.push_back(r);
    rounds_ = 0;
    lastShownAt_ = world.time.time;
}

void AutoplayBot::Listen(GameManager& gm) {
    if (listening_.Get() == &gm) return;
    listening_ = &gm;
    eng::World& world = gm.sceneObject().world();
    gm.CompletedAHygieneTask.Add([this, &world] { EndRecord(world, true); });
    gm.SkippedAChore.Add([this] {
        if (!records_.empty()) records_.back().skipped = true;  // raised just after the completion
    });
    FailManager::Instance()->ChoreFailed.Add([this, &world] {
        if (BotChoreRecord* r = OpenRecord()) r->failed = true;
        EndRecord(world, false);
    });
    gm.CompletedAChore.Add([this, &world] {
        EndRecord(world, true);
        ++choresDone_;
        const GameManager* g = listening_.Get();
        std::fprintf(out_, "chore %d done: %s\n", choresDone_,
                     g ? std::string(ChoreTaskName(g->currTask)).c_str() : "?");
        std::fflush(out_);
        strokes_.clear();
    });
    gm.CoinsAdded.Add([this, &world](int coins) {
        const GameManager* g = listening_.Get();
        // A gift pays with its coin screen up; every other gain is a payout.
        const char* line = IsShown(world, "Canvas/GiftCoins") ? "gift +%d coins, balance %d\n" : "coins +%d, balance %d\n";
        std::fprintf(out_, line, coins, g ? g->Coins() : 0);
        std::fflush(out_);
    });
    gm.FinishedAChoreSet.Add([this] {
        ++setsDone_;
        decorate_ = true;
        const GameManager* g = listening_.Get();
        std::fprintf(out_, "set %d done at %.1f s\n", setsDone_, g ? g->sceneObject().world().time.time : 0.0);
        std::fflush(out_);
    });
}

void AutoplayBot::LiftHeldFinger(eng::World& world) {
    if (!heldDown_) return;
    world.input.InjectPointerUp(fingerAt_);
    heldDown_ = false;
}

void AutoplayBot::Tap(eng::World& world, glm::vec2 at) {
    LiftHeldFinger(world);
    world.input.InjectPointerDown(at);
    fingerDown_ = true;
    fingerAt_ = at;
    strokes_.clear();
}

bool AutoplayBot::TapButton(eng::World& world, eng::SceneObject* button) {
    if (!IsPressable(world, button)) return false;
    Tap(world, ScreenCentre(*button));
    return true;
}

bool AutoplayBot::TapButton(eng::World& world, const char* path) { return TapButton(world, world.scene.Find(path)); }

bool AutoplayBot::IsShown(const eng::World& world, const char* path) {
    const eng::SceneObject* o = world.scene.Find(path);
    return o && o->activeInHierarchy();
}

std::string AutoplayBot::ShownText(const eng::World& world, const char* path) {
    const eng::SceneObject* o = world.scene.Find(path);
    const eng::Text* text = o && o->activeInHierarchy() ? o->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : std::string();
}

void AutoplayBot::PlanStrokes(eng::World& world, const ChoreAbstractClass& chore, const eng::SceneObject& root) {
    stroke_ = point_ = 0;
    const GameManager* gm = GameManager::INSTANCE.Get();
    strokes_ = BotPlayFor(gm ? gm->currTask : CHORES_TASK::NONE)(BotView{world, chore, root, rounds_++});
}

void AutoplayBot::StrokeOn(eng::World& world) {
    const BotStroke& stroke = strokes_[stroke_];
    const size_t stepFrames = static_cast<size_t>(std::max(stroke.stepFrames, 1));
    const size_t step = point_ / stepFrames;
    if (point_ == 0) {
        // A held finger carries on from where it is; a new touch goes down on the first point.
        strokeStart_ = heldDown_ ? fingerAt_ : stroke.points.front();
        if (!heldDown_) world.input.InjectPointerDown(strokeStart_);
    } else if (step < stroke.points.size()) {
        const glm::vec2 from = step == 0 ? strokeStart_ : stroke.points[step - 1];
        const float f = static_cast<float>(point_ % stepFrames + 1) / static_cast<float>(stepFrames);
        fingerAt_ = glm::mix(from, stroke.points[step], f);
        world.input.InjectPointerMove(fingerAt_);
    } else {
        fingerAt_ = stroke.points.back();
        heldDown_ = stroke.keepDown;
        if (!heldDown_) world.input.InjectPointerUp(fingerAt_);
        ++stroke_;
        point_ = 0;
        return;
    }
    ++point_;
}

// The first launch, as a player meets it: the choice of a child, by a tap on the figure where
// the camera shows it, then the story, one tap on its prompt per line.
bool AutoplayBot::TapStory(eng::World& world) {
    DialougeSys* story = world.scene.FindObjectOfType<DialougeSys>();
    if (!story) return false;
    if (eng::SceneObject* choice = story->g_CharacterSelectScreen.Get(); choice && choice->activeInHierarchy()) {
        if (DialougeSys::IsIntroCharacterSelected()) return true;  // chosen: the cheer plays
        const eng::Camera* cam = eng::Camera::main();
        for (SelectCharacter* figure : choice->GetComponentsInChildren<SelectCharacter>()) {
            const eng::Collider* body = figure->GetComponent<eng::Collider>();
            if (!cam || !body || figure->IsBoy != (setsWanted_ % 2 == 1)) continue;  // odd runs the boy, even the girl
            const glm::vec3 at = cam->WorldToScreenPoint(body->worldCenter());
            if (at.z <= 0.0f) continue;
            Tap(world, {at.x, at.y});
            return true;
        }
        return true;  // nothing else to press while choosing
    }
    const UI_Dislouges* panel = story->mDialogues.Get();
    if (eng::SceneObject* prompt = panel ? panel->tap.Get() : nullptr; prompt && prompt->activeInHierarchy()) {
        Tap(world, ScreenCentre(*prompt));
        return true;
    }
    return false;
}

// The wardrobe, at home between sets: with the dot on (an outfit the keys cover), open it and
// buy the cheapest such outfit, saying yes on its pop-up; with nothing to buy, close it and
// look again once the keys have changed.
bool AutoplayBot::TapWardrobe(eng::World& world) {
    if (!wardrobe_) wardrobe_ = world.scene.FindObjectOfType<CostumeManager>();  // looked for once, not every frame
    CostumeManager* wardrobe = wardrobe_.Get();
    if (!wardrobe) return false;
    if (eng::SceneObject* popup = wardrobe->g_PopupPurchase.Get(); popup && popup->activeInHierarchy()) {
        if (!TapButton(world, popup->FindChild("Card/Ok"))) TapButton(world, popup->FindChild("Card/No"));
        return true;
    }
    const int keys = wardrobe->Keys();
    if (wardrobe->IsOpen()) {
        const Costume* cheapest = nullptr;
        for (const eng::Ref<Costume>& c : wardrobe->ChosenCostumes())
            if (c && !c->IsWatchOne && !c->IsUnlocked() && c->Cost <= keys && (!cheapest || c->Cost < cheapest->Cost))
                cheapest = c.Get();
        if (cheapest && TapButton(world, &cheapest->sceneObject())) {
            std::fprintf(out_, "wardrobe: buying %s for %d keys\n", cheapest->CostumeName.c_str(), cheapest->Cost);
            std::fflush(out_);
            return true;
        }
        wardrobeSeenWithKeys_ = keys;
        TapButton(world, wardrobe->g_CostumeScreenMain ? wardrobe->g_CostumeScreenMain->FindChild("Close") : nullptr);
        return true;
    }
    const eng::SceneObject* dot = wardrobe->g_WardRobeDot.Get();
    if (!dot || !dot->activeInHierarchy() || keys == wardrobeSeenWithKeys_) return false;
    const UI_Dislouges* panel = world.scene.FindObjectOfType<UI_Dislouges>();  // only when the dot calls
    return panel && panel->WardRobeButton && TapButton(world, &panel->WardRobeButton->sceneObject());
}

// The experience screen: a new tool is claimed with its video; the bonus video is asked for on
// every other set, once per page; otherwise, or when a video gave nothing, the decline goes on.
bool AutoplayBot::TapXPScreen(eng::World& world) {
    XPManager* xp = world.scene.FindObjectOfType<XPManager>();
    if (!xp || !xp->g_XPScreen || !xp->g_XPScreen->activeInHierarchy()) {
        askedXPVideoOn_ = nullptr;
        xpPageSeen_ = nullptr;
        return false;
    }
    const bool levelUp = xp->g_XPScreenFinish && xp->g_XPScreenFinish->activeInHierarchy();
    eng::SceneObject* page = (levelUp ? xp->g_XPScreenFinish : xp->g_XPScreen1).Get();
    if (xpPageSeen_.Get() != page) {  // a new page: read it first, as a player would
        xpPageSeen_ = page;
        restFrames_ = kReadingFrames;
        return true;
    }
    eng::SceneObject* offer = (levelUp ? xp->g_ClaimBtn : xp->g_AddMoreBtn).Get();
    if (askedXPVideoOn_.Get() != offer && (levelUp || setsDone_ % 2 == 1) && TapButton(world, offer)) {
        askedXPVideoOn_ = offer;
        return true;
    }
    // As a player reads it: the way out is taken once the screen offers it. While a video is
    // asked for, or a granted one moves the page on by itself, it is locked and the bot waits.
    TapButton(world, (levelUp ? xp->g_NoThanks : xp->g_NoThanks1).Get());
    return true;  // nothing else is reachable under it
}

// The payout: once the whole offer is on screen (the decline button comes last), asks for the
// multiplier once on every other set, to play both ways, and otherwise takes the plain amount.
bool AutoplayBot::TapCollection(eng::World& world) {
    eng::SceneObject* screen = world.scene.Find("Canvas/CollectionScreen");
    if (!screen || !screen->activeInHierarchy()) {
        askedMultiplier_ = false;
        return false;
    }
    const eng::SceneObject* decline = screen->FindChild("NoThanks");
    if (!decline || !decline->activeInHierarchy()) return true;  // still counting up: wait
    if (!askedMultiplier_ && setsDone_ % 2 == 1 && TapButton(world, screen->FindChild("Collect2X"))) {
        askedMultiplier_ = true;
        return true;
    }
    return TapButton(world, screen->FindChild("NoThanks"));
}

// The hygiene meter: its result screen asks for the refill video on every other screen and
// otherwise declines; at home, once the game points at the hygiene button (Ready was refused
// for an empty meter), the bot washes.
// Back home, the badge on the missions button says some are finished: the bot opens the
// list, taps each claim button it sees (the pop-up that follows is closed like any other),
// and closes the list when none is left.
bool AutoplayBot::TapMissions(eng::World& world) {
    MissionManager* missions = world.scene.FindObjectOfType<MissionManager>();
    if (!missions) return false;
    eng::SceneObject* list = missions->g_MissionsScreen.Get();
    if (list && list->activeInHierarchy()) {
        for (const eng::Ref<eng::SceneObject>& row : missions->CurrentMissionObjects)
            if (row && TapButton(world, row->FindChild("Claim"))) {
                std::fprintf(out_, "mission claimed at %.1f s\n", world.time.time);
                ++missionsClaimed_;
                return true;
            }
        if (!IsShown(world, "HomeCanvas/HomePanel/MissionsTop/MissionsBtn/Notif")) TapButton(world, list->FindChild("Card/Close"));
        return true;
    }
    return IsShown(world, "HomeCanvas/HomePanel/MissionsTop/MissionsBtn/Notif") && TapButton(world, missions->g_MissionsHUDIcon.Get());
}

bool AutoplayBot::TapHygiene(eng::World& world) {
    HygieneManager* hygiene = world.scene.FindObjectOfType<HygieneManager>();
    if (!hygiene) return false;
    eng::SceneObject* screen = hygiene->g_HygieneScreen.Get();
    if (screen && screen->activeInHierarchy()) {
        if (hygieneScreenSeen_.Get() != screen) {  // a new screen: read it first
            hygieneScreenSeen_ = screen;
            ++hygieneScreens_;
            restFrames_ = kReadingFrames;
            return true;
        }
        if (hygieneScreens_ % 2 == 0 && TapButton(world, hygiene->g_GetMoreScreen.Get())) return true;
        TapButton(world, hygiene->g_NoThanksScreen.Get());
        return true;  // filling by itself after a video: wait
    }
    hygieneScreenSeen_ = nullptr;
    const eng::SceneObject* hand = hygiene->g_Hand.Get();
    if (!hand || !hand->activeInHierarchy()) return false;
    eng::SceneObject* widget = hygiene->g_HygieneUIObject.Get();
    return widget && TapButton(world, widget->FindChild("HygieneBtn"));
}

// A found key: on every other set the video for more keys is asked for once; otherwise, or
// when the video gave nothing, the one key is taken. While the key flies the bot waits.
bool AutoplayBot::TapKeysScreen(eng::World& world) {
    eng::SceneObject* screen = world.scene.Find("Canvas/KeysScreen");
    if (!screen || !screen->activeInHierarchy()) {
        askedKeysVideo_ = false;
        return false;
    }
    if (!askedKeysVideo_ && setsDone_ % 2 == 1 && TapButton(world, screen->FindChild("Get3"))) {
        askedKeysVideo_ = true;
        return true;
    }
    TapButton(world, screen->FindChild("Claim"));
    return true;  // nothing else is reachable under it
}

// A gift on offer is opened and claimed with its video; a reveal the video did not pay for
// is closed. While the coins fly the bot waits.
bool AutoplayBot::TapGift(eng::World& world) {
    if (IsShown(world, "Canvas/GiftCoins")) return true;
    eng::SceneObject* reveal = world.scene.Find("Canvas/GiftReveal");
    if (reveal && reveal->activeInHierarchy()) {
        for (eng::Transform* child : reveal->transform().children()) {  // the look on show
            eng::SceneObject& look = child->sceneObject();
            if (!look.activeSelf()) continue;
            if (!askedGiftVideo_ && TapButton(world, look.FindChild("Claim"))) {
                askedGiftVideo_ = true;
                return true;
            }
            TapButton(world, look.FindChild("Close"));
        }
        return true;
    }
    askedGiftVideo_ = false;
    return TapButton(world, "Canvas/GameplayHUD/GiftButton");
}

// After a set: from the home screen into the room view, the decorate screen, the tab and the
// button of the cheapest variant the coins pay for, OK; then the screen closed and home again.
// One after each set but the last, and one at the start when the coins kept from before pay
// for it; with nothing affordable it stays home.
bool AutoplayBot::TapRoomShop(eng::World& world) {
    DialougeSys* story = world.scene.FindObjectOfType<DialougeSys>();
    RoomPurchaseManager* shop = world.scene.FindObjectOfType<RoomPurchaseManager>();
    const UI_Dislouges* panel = story ? story->mDialogues.Get() : nullptr;
    if (!shop || !panel) return false;
    Purchasable* wanted = nullptr;
    for (const eng::Ref<Purchasable>& p : shop->purchasables)
        if (decorate_ && p && !p->IsWatchOne && !p->IsUnlocked() && p->Cost <= static_cast<float>(shop->Coins()) &&
            (!wanted || p->Cost < wanted->Cost))
            wanted = p.Get();
    if (!wanted) decorate_ = false;
    if (!story->IsInRoom) {
        const HomePanel* home = world.scene.FindObjectOfType<HomePanel>();
        const bool settled = home && home->ReadyBtn && IsPressable(world, &home->ReadyBtn->sceneObject());
        return decorate_ && settled && panel->RoomBtn && TapButton(world, &panel->RoomBtn->sceneObject());
    }
    if (shop->IsPopupOpen()) {
        if (wanted && shop->okBtn && TapButton(world, &shop->okBtn->sceneObject())) {
            std::fprintf(out_, "decoration: %s %d for %.0f coins at %.1f s\n", wanted->Name.c_str(), wanted->Index, wanted->Cost,
                         world.time.time);
            std::fflush(out_);
            decorate_ = false;  // one a set
        } else if (shop->noBtn) {
            TapButton(world, &shop->noBtn->sceneObject());
        }
        return true;
    }
    if (wanted) {
        if (wanted->myBtn && TapButton(world, &wanted->myBtn->sceneObject())) {
            lookFrames_ = kReadingFrames;  // the piece shows in the room while the pop-up asks: a look at it
            return true;
        }
        for (size_t c = 0; c < shop->CategoryOptions.size() && c < shop->CategoryButtons.size(); ++c) {
            const eng::SceneObject* options = shop->CategoryOptions[c].Get();
            if (options && wanted->sceneObject().transform().IsChildOf(options->transform()) && shop->CategoryButtons[c] &&
                TapButton(world, &shop->CategoryButtons[c]->sceneObject()))
                return true;
        }
        if (TapButton(world, shop->g_DecorateRoomButton.Get())) lookFrames_ = kReadingFrames;
        return true;
    }
    if (!TapButton(world, shop->g_CloseDecorateRoomButton.Get()) && panel->HomeBtn) TapButton(world, &panel->HomeBtn->sceneObject());
    return true;
}

void AutoplayBot::BeginFrame(eng::World& world) {
    if (stuck_) return;
    GameManager* gm = GameManager::INSTANCE.Get();
    if (gm) {
        Listen(*gm);
        NoteChoreStart(world, *gm);
    }
    if (world.time.time - lastProgressAt_ > kStuckSeconds) {
        std::fprintf(out_, "autoplay: nothing finished for %.0f s of game time; stopping\n", kStuckSeconds);
        EndRecord(world, false);  // the chore it was stuck on, as far as it got
        stuck_ = true;
        world.Quit();
        return;
    }
    if (fingerDown_) {  // the tap of the last frame lifts now
        world.input.InjectPointerUp(fingerAt_);
        fingerDown_ = false;
        restFrames_ = 20 + lookFrames_;
        lookFrames_ = 0;
        return;
    }
    if (restFrames_ > 0) {
        --restFrames_;
        return;
    }

    // The last set is done: stop once the game is back on the home panel (what it paid is
    // left for the next launch to spend).
    if (finished() && world.scene.FindObjectOfType<HomePanel>()) {
        world.Quit();
        return;
    }

    // A found key or an opened gift covers the chore: the strokes under way end there.
    if (stroke_ < strokes_.size() && (IsShown(world, "Canvas/KeysScreen") || IsShown(world, "Canvas/GiftReveal"))) {
        if (point_ > 0 || heldDown_) world.input.InjectPointerUp(fingerAt_);
        strokes_.clear();
        heldDown_ = false;
    }
    // In the middle of a stroke, keep rubbing.
    if (stroke_ < strokes_.size()) {
        StrokeOn(world);
        return;
    }
    // Screens first, top to bottom: an advert (a rewarded one is watched to the end, any
    // other closed), a lost chore's way out, a pop-up, the HUD's move-on, the home panel's Ready.
    if (eng::SceneObject* advert = world.scene.Find("AdOverlay/Screen"); advert && advert->activeInHierarchy()) {
        if (eng::Platform::Of(world).ads->overlay().format == eng::AdFormat::Rewarded) return;
        if (TapButton(world, advert->FindChild("Close"))) return;
    }
    if (TapButton(world, "FailCanvas/FailScreen/NoThanks")) return;
    // A pop-up (the rate prompt, a new tool) sits over everything: close it as a player would.
    if (TapButton(world, "Popups/Popup/Card/Close")) return;
    if (TapXPScreen(world) || TapCollection(world) || TapHygiene(world) || TapStory(world)) return;
    if (TapKeysScreen(world) || TapGift(world) || TapRoomShop(world)) return;
    if (TapButton(world, "Canvas/GameplayHUD/NextChore") || TapButton(world, "Canvas/GameplayHUD/JumpToNext")) return;
    if (TapWardrobe(world)) return;
    if (TapMissions(world)) return;
    if (HomePanel* home = world.scene.FindObjectOfType<HomePanel>(); home && home->ReadyBtn) {
        if (TapButton(world, &home->ReadyBtn->sceneObject())) return;
    }
    // A chore in play: play it its kind's way.
    const ChoreParentAbstract* holder = gm ? gm->CurrentChoreParent.Get() : nullptr;
    if (!holder || !holder->MyChore || !holder->MyChore->InputActive || !holder->mySystem) {
        LiftHeldFinger(world);
        return;
    }
    // Stuck on a chore (the shown percentage has not moved for a long while): do what a
    // player would and skip it with the video.
    const std::string shown = ShownText(world, "Canvas/GameplayHUD/ProgressPanel/Percent/Text");
    if (shown != lastShown_) {
        lastShown_ = shown;
        lastShownAt_ = world.time.time;
    } else if (world.time.time - lastShownAt_ > kStalledSeconds) {
        lastShownAt_ = world.time.time;
        if (TapButton(world, "Canvas/GameplayHUD/ButtonRow/Skip")) return;
    }
    PlanStrokes(world, *holder->MyChore, *holder->mySystem);
}
