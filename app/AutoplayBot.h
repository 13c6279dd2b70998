// AutoplayBot: plays the game the way a player would, through the same pointer input: it
// taps the buttons it sees on screen (Ready, next, the XP screen, the payout, an interstitial's close) and rubs
// whatever of the current chore the camera shows, stroke by stroke; when the shown
// percentage stops moving it skips the chore with a rewarded video, as a player would. It
// prints a line per finished chore, payment and set. It is the end-to-end and soak driver.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

class GameManager;

class AutoplayBot : public eng::WorldSystem {
public:
    AutoplayBot(int sets, std::FILE* out) : setsWanted_(sets), out_(out) {}

    // Decides this frame's finger before the frame reads its input.
    void BeginFrame(eng::World& world) override;

    bool finished() const { return setsDone_ >= setsWanted_; }
    bool stuck() const { return stuck_; }
    int setsDone() const { return setsDone_; }

private:
    void Listen(GameManager& gm);
    bool TapButton(eng::World& world, const char* path);
    bool TapButton(eng::World& world, eng::SceneObject* button);
    void Tap(eng::World& world, glm::vec2 at);
    bool TapXPScreen(eng::World& world);
    bool TapCollection(eng::World& world);
    static std::string ShownText(const eng::World& world, const char* path);
    void PlanStrokes(eng::World& world, const eng::SceneObject& chore);
    void StrokeOn(eng::World& world);

    int setsWanted_;
    std::FILE* out_;
    int setsDone_ = 0;
    int choresDone_ = 0;
    bool stuck_ = false;
    double lastProgressAt_ = 0.0;  // game time of the last finished chore
    eng::Ref<GameManager> listening_;

    // The finger: a tap lifts on the next frame; a stroke walks its points one per frame.
    bool fingerDown_ = false;
    glm::vec2 fingerAt_{0.0f};
    int restFrames_ = 0;  // a pause between actions, so screens can react
    std::vector<std::vector<glm::vec2>> strokes_;
    size_t stroke_ = 0, point_ = 0;
    int rounds_ = 0;  // passes over the chore so far, for the grid's shift
    std::string lastShown_;  // the HUD's percentage at the last pass
    int stalledPasses_ = 0;
    eng::Ref<eng::SceneObject> xpPageSeen_;      // the experience screen's page last looked at
    eng::Ref<eng::SceneObject> askedXPVideoOn_;  // the experience screen's offer already asked for
    bool askedMultiplier_ = false;  // on the collection screen now showing
};
