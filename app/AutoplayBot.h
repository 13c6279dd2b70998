// AutoplayBot: plays the game the way a player would, through the same pointer input: it
// picks a child and taps through the first-launch story, taps the buttons it sees on screen
// (Ready, next, the XP screen, the payout, an interstitial's close, a found key's claim, the
// gift and its claim, the wardrobe when its dot says an outfit can be bought, and back home
// the claim of every finished mission) and rubs whatever of the current chore the camera
// shows, stroke by stroke, or plays the kind its own way (app/bot/BotPlay.h); when the shown
// percentage stops moving it skips the chore with a rewarded video, as a player would (a
// refused video leaves it rubbing on). Before the first set and between sets it buys the
// cheapest room decoration it can afford, through the room view's decorate screen. It prints
// a line per finished chore, payment, set and decoration, and keeps a record of every chore
// for the run's report. It is the end-to-end and soak driver; when nothing has been finished
// for a long while it gives up as stuck.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/bot/BotPlay.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/CHORES_TASK.h"

class ChoreAbstractClass;
class CostumeManager;
class GameManager;

// One chore the bot played, as the report gives it.
struct BotChoreRecord {
    CHORES_TASK kind = CHORES_TASK::NONE;
    int set = 0;             // the run's set it belonged to, from 1; 0 outside a set (a hygiene task)
    double startedAt = 0.0;  // game time its input opened
    double seconds = 0.0;    // game time from its start to its end
    bool skipped = false;    // ended by the skip video
    bool failed = false;     // ended by the failure rules
    float progress = 0.0f;   // the HUD's last shown progress, 0..1
    int coins = 0;           // what it earned towards the set's payout
    bool ended = false;
};

class AutoplayBot : public eng::WorldSystem {
public:
    AutoplayBot(int sets, std::FILE* out) : setsWanted_(sets), out_(out) {}

    // Decides this frame's finger before the frame reads its input.
    void BeginFrame(eng::World& world) override;

    bool finished() const { return setsDone_ >= setsWanted_; }
    bool stuck() const { return stuck_; }
    int setsDone() const { return setsDone_; }
    int missionsClaimed() const { return missionsClaimed_; }
    const std::vector<BotChoreRecord>& chores() const { return records_; }

private:
    void Listen(GameManager& gm);
    void NoteChoreStart(eng::World& world, GameManager& gm);
    BotChoreRecord* OpenRecord();
    void EndRecord(eng::World& world, bool completed);
    bool TapButton(eng::World& world, const char* path);
    bool TapButton(eng::World& world, eng::SceneObject* button);
    void Tap(eng::World& world, glm::vec2 at);
    void LiftHeldFinger(eng::World& world);
    bool TapXPScreen(eng::World& world);
    bool TapCollection(eng::World& world);
    bool TapStory(eng::World& world);
    bool TapWardrobe(eng::World& world);
    bool TapHygiene(eng::World& world);
    bool TapKeysScreen(eng::World& world);
    bool TapGift(eng::World& world);
    bool TapMissions(eng::World& world);
    static bool IsShown(const eng::World& world, const char* path);
    bool TapRoomShop(eng::World& world);
    static std::string ShownText(const eng::World& world, const char* path);
    void PlanStrokes(eng::World& world, const ChoreAbstractClass& chore, const eng::SceneObject& root);
    void StrokeOn(eng::World& world);

    int setsWanted_;
    std::FILE* out_;
    int setsDone_ = 0;
    int missionsClaimed_ = 0;
    int choresDone_ = 0;
    bool stuck_ = false;
    double lastProgressAt_ = 0.0;  // game time the last chore ended
    eng::Ref<GameManager> listening_;
    std::vector<BotChoreRecord> records_;
    eng::Ref<ChoreAbstractClass> recordedChore_;  // the chore the last record opened for

    // The finger: a tap lifts on the next frame; a stroke walks its points, stepFrames frames
    // from one to the next; a stroke that keeps the finger down hands it to the next plan.
    bool fingerDown_ = false;
    glm::vec2 fingerAt_{0.0f};
    int restFrames_ = 0;  // a pause between actions, so screens can react
    std::vector<BotStroke> strokes_;
    size_t stroke_ = 0, point_ = 0;
    glm::vec2 strokeStart_{0.0f};  // where the current stroke's finger started
    bool heldDown_ = false;  // the last stroke kept the finger down at fingerAt_
    int rounds_ = 0;  // plans for the current chore so far
    std::string lastShown_;  // the HUD's percentage when it last changed
    double lastShownAt_ = 0.0;  // game time it last changed
    eng::Ref<eng::SceneObject> xpPageSeen_;      // the experience screen's page last looked at
    eng::Ref<eng::SceneObject> askedXPVideoOn_;  // the experience screen's offer already asked for
    bool askedMultiplier_ = false;  // on the collection screen now showing
    int wardrobeSeenWithKeys_ = -1;  // the keys when the wardrobe last showed nothing to buy
    eng::Ref<CostumeManager> wardrobe_;
    int hygieneScreens_ = 0;  // hygiene result screens seen; every other one asks for the video
    eng::Ref<eng::SceneObject> hygieneScreenSeen_;
    bool askedKeysVideo_ = false;   // on the keys screen now showing
    bool askedGiftVideo_ = false;   // on the gift reveal now showing
    bool decorate_ = true;  // at the start and after each set: buy a decoration before the next
    int lookFrames_ = 0;    // a longer look once the tap lifts
};
