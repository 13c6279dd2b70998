// KeysManager: the key hunt's roll and the keys screen. Each chore has one roll (CanGetKey,
// one chance in four); a found key opens the screen 3 s later over the paused chore, where
// the player takes one key (ClaimKey) or, for a rewarded video, MoreKeysByVideo keys
// (Get3Keys). Either way the key flies to the counter, the count rolls up, the keys are
// saved and the screen closes a second later, giving the chore its input back.
//
// The flow tells it which chore is being played (ChoreStarted, ChoreEnded): a key found in a
// chore that has ended, been left or restarted by the time the screen is due opens no screen
// over whatever shows then; the key is saved all the same.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/utility/MakeSingleton.h"

class ChoreAbstractClass;
class CoinsAndKeys;

class KeysManager : public MakeSingleton<KeysManager> {
public:
    static constexpr int kRollSides = 4;  // a found key is a draw of 0 out of 0..3
    static constexpr float kOpenDelaySeconds = 3.0f;
    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kCloseAfterCountSeconds = 1.0f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr const char* kVideoPlacement = "MORE_KEYS";

    eng::Ref<eng::SceneObject> g_KeysScreen;
    eng::Ref<eng::Text> t_Keys;       // the key count on the screen
    eng::Ref<eng::SceneObject> g_Claim;  // take one key
    eng::Ref<eng::SceneObject> g_Get3;   // the video button
    eng::Ref<eng::Text> t_GetKeys;    // its label
    eng::Ref<eng::SceneObject> g_CentreKey;
    eng::Ref<eng::SceneObject> tr_ToPos;  // where the key flies
    std::string keyTemplate = "FlyingKey";  // resource name of the key that flies
    int MoreKeysByVideo = 3;
    // Handed down by whoever places the screen: where keys are saved and counted.
    eng::Ref<CoinsAndKeys> wallet;
    // The draw of the next roll instead of a random one, once: how a test forces a key.
    std::optional<int> ForcedRoll;

    eng::Event<> ClaimedByVideo;  // the video's keys were granted
    eng::Event<> ScreenShown;     // the screen came up over the chore (confetti)

    void Awake() override;

    // The chore about to start (a first start or a retry) gets its one roll.
    void ChoreStarted(ChoreAbstractClass& chore);
    // The chore being played was completed or left.
    void ChoreEnded();
    // The chore being played, if any.
    ChoreAbstractClass* PlayingChore() const;

    // Spends the chore's roll: true one time in four, false once it is spent.
    bool CanGetKey();
    void OpenScreen();
    void ClaimKey();
    void Get3Keys();
    void CloseScreen();

    bool IsScreenOpen() const { return screenOpen_; }

private:
    void ShowScreen();
    void Grant(int keys, bool byVideo);
    void FlyKey();
    CoinsAndKeys* Wallet() const;

    eng::Ref<ChoreAbstractClass> playing_;
    int play_ = 0;             // grows with every start and end of a chore
    bool screenOpen_ = false;  // shown, or due within kOpenDelaySeconds
    bool granted_ = false;     // this opening has paid
    bool videoPending_ = false;
};
