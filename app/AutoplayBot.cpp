#include "app/AutoplayBot.h"

#include <cmath>
#include <string>

#include "app/Pressable.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "game/CHORES_TASK.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/fail/FailManager.h"
#include "game/flow/GameManager.h"
#include "game/home/HomePanel.h"
#include "game/progression/HygieneManager.h"
#include "game/progression/XPManager.h"
#include "game/ui/UIHandler.h"

namespace {

constexpr int kGridColumns = 14;      // rays cast across the screen to see the chore
constexpr int kGridRows = 24;
constexpr int kStrokeSteps = 8;       // frames spent between two seen points of a stroke
constexpr double kStuckSeconds = 240.0;  // game time without a finished chore: give up
constexpr int kStalledPasses = 4;         // passes over a chore without progress before skipping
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
    gm.CoinsAdded.Add([this](int coins) {
        const GameManager* g = listening_.Get();
        std::fprintf(out_, "coins +%d, balance %d\n", coins, g ? g->Coins() : 0);
        std::fflush(out_);
    });
    gm.FinishedAChoreSet.Add([this] {
        ++setsDone_;
        const GameManager* g = listening_.Get();
        std::fprintf(out_, "set %d done at %.1f s\n", setsDone_, g ? g->sceneObject().world().time.time : 0.0);
        std::fflush(out_);
    });
}

void AutoplayBot::Tap(eng::World& world, glm::vec2 at) {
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

std::string AutoplayBot::ShownText(const eng::World& world, const char* path) {
    const eng::SceneObject* o = world.scene.Find(path);
    const eng::Text* text = o && o->activeInHierarchy() ? o->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : std::string();
}

void AutoplayBot::PlanStrokes(eng::World& world, const eng::SceneObject& chore) {
    strokes_.clear();
    stroke_ = point_ = 0;
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const glm::vec2 screen(world.input.screenWidth, world.input.screenHeight);
    // Look at the screen row by row; every point whose ray meets the chore (and not a
    // button in front of it) is somewhere to rub. Rows alternate direction, as a hand would,
    // and each round shifts the grid a little, so what a small tool missed between two rows
    // gets its turn.
    const float shift = std::fmod(0.5f + 0.618034f * static_cast<float>(rounds_++), 1.0f);
    for (int row = 0; row < kGridRows; ++row) {
        std::vector<glm::vec2> stroke;
        for (int col = 0; col < kGridColumns; ++col) {
            const int c = (row % 2 == 0) ? col : kGridColumns - 1 - col;
            const glm::vec2 at = screen * glm::vec2((c + 0.5f) / kGridColumns, (row + shift) / kGridRows);
            if (eng::IsPointerOverUi(world, at)) continue;
            eng::RaycastHit hit;
            if (!eng::Physics::Raycast(cam->ScreenPointToRay(at), 1000.0f, eng::Physics::kAllLayers, &hit)) continue;
            if (!hit.sceneObject || !hit.sceneObject->transform().IsChildOf(chore.transform())) continue;
            stroke.push_back(at);
        }
        if (!stroke.empty()) strokes_.push_back(std::move(stroke));
    }
}

void AutoplayBot::StrokeOn(eng::World& world) {
    const std::vector<glm::vec2>& stroke = strokes_[stroke_];
    const size_t step = point_ / kStrokeSteps;
    if (point_ == 0) {
        world.input.InjectPointerDown(stroke.front());
    } else if (step < stroke.size()) {
        const glm::vec2 from = stroke[step == 0 ? 0 : step - 1];
        const float f = static_cast<float>(point_ % kStrokeSteps + 1) / kStrokeSteps;
        world.input.InjectPointerMove(glm::mix(from, stroke[step], f));
    } else {
        world.input.InjectPointerUp(stroke.back());
        ++stroke_;
        point_ = 0;
        return;
    }
    ++point_;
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
        restFrames_ = 20;
        return;
    }
    if (restFrames_ > 0) {
        --restFrames_;
        return;
    }

    // The last set is done: stop once the game is back on the home panel.
    if (finished() && world.scene.FindObjectOfType<HomePanel>()) {
        world.Quit();
        return;
    }

    // In the middle of a stroke, keep rubbing.
    if (stroke_ < strokes_.size()) {
        StrokeOn(world);
        return;
    }
    // Screens first, top to bottom: an advert (a rewarded one is watched to the end, any
    // other closed), a lost chore's way out, a pop-up, the HUD's move-on, the home panel's Ready.
    if (eng::SceneObject* advert = world.scene.Find("AdOverlay/Screen"); advert && advert->activeInHierarchy()) {
        const eng::SceneObject* kind = advert->FindChild("Kind");
        const eng::Text* text = kind ? kind->GetComponent<eng::Text>() : nullptr;
        if (text && text->text.rfind("Rewarded", 0) == 0) return;
        if (TapButton(world, advert->FindChild("Close"))) return;
    }
    if (TapButton(world, "FailCanvas/FailScreen/NoThanks")) return;
    // A pop-up (the rate prompt, a new tool) sits over everything: close it as a player would.
    if (TapButton(world, "Popups/Popup/Card/Close")) return;
    if (TapXPScreen(world) || TapCollection(world)) return;
    if (TapButton(world, "Canvas/GameplayHUD/NextChore") || TapButton(world, "Canvas/GameplayHUD/JumpToNext")) return;
    if (HomePanel* home = world.scene.FindObjectOfType<HomePanel>(); home && home->ReadyBtn) {
        if (TapButton(world, &home->ReadyBtn->sceneObject())) return;
    }
    // A chore in play: rub what the camera shows of it.
    if (!gm || !gm->CurrentChoreParent) return;
    const ChoreParentAbstract& holder = *gm->CurrentChoreParent;
    if (!holder.MyChore || !holder.MyChore->InputActive || !holder.mySystem) return;
    // Stuck on a chore (the shown percentage has not moved over several passes): do what
    // a player would and skip it with the video.
    const std::string shown = ShownText(world, "Canvas/GameplayHUD/ProgressPanel/Percent/Text");
    if (shown != lastShown_) {
        lastShown_ = shown;
        stalledPasses_ = 0;
    } else if (++stalledPasses_ >= kStalledPasses) {
        stalledPasses_ = 0;
        if (TapButton(world, "Canvas/GameplayHUD/ButtonRow/Skip")) return;
    }
    PlanStrokes(world, *holder.mySystem);
}
