// UI_Dislouges: the home dialogue panel. It sits on the home panel's object, beside HomePanel
// (the counters, Ready and settings buttons it shares), and adds what the story shows: the two
// speech bubbles and their texts, the tap-to-continue prompt, the top-bar groups, the room
// button with its pointer, and the free-coins offer (a pop-up, then a rewarded video worth
// 1000 coins, offered below 500 coins only).
// The story (DialougeSys) calls it; its room buttons answer with onGoToRoom / onGoToHome.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinsAndKeys.h"

class HomePanel;

class UI_Dislouges : public eng::Component {
public:
    static constexpr int kFreeCoins = 1000;
    static constexpr int kFreeCoinsBelow = 500;  // the offer shows only with fewer coins
    static constexpr const char* kFreeCoinsPlacement = "FREE_COINS_HOME";
    static constexpr float kBubbleSeconds = 0.2f;

    eng::Ref<eng::SceneObject> JamesSpeakBubble, MomSpeakBubble;
    eng::Ref<eng::Text> JamesText, MomText;
    eng::Ref<eng::Button> HygieneBtn;      // set by the scene when it has one
    eng::Ref<eng::Button> WardRobeButton;  // shown when the chosen child has outfits
    eng::Ref<eng::SceneObject> roomTut;    // the pointer on the room button
    eng::Ref<eng::SceneObject> tap;        // "Tap to continue"
    eng::Ref<eng::SceneObject> g_Missions;
    eng::Ref<eng::SceneObject> g_UpgradeRoomTop;  // the room button's group
    eng::Ref<eng::SceneObject> g_FreeCoins;
    eng::Ref<eng::Button> RoomBtn, HomeBtn;  // into the room view and back
    eng::Ref<CoinsAndKeys> wallet;           // the free coins are paid into it
    std::string FreeCoinsRewardTemplate;     // resource name of the "+1000" that floats off the offer

    eng::Event<> onGoToRoom;
    eng::Event<> onGoToHome;

    // Binds the panel's own buttons: at Start, once the scene has handed them over.
    void Start() override;
    // The panel becoming visible: hints and offer hidden, bubbles closed, the top bar back.
    void OnEnable() override;

    // Shows the panel with Ready and the hygiene button hidden until the story shows them.
    void Enable();
    void Disabel() { sceneObject().SetActive(false); }

    void MomSpeaks(const std::string& momLines, bool FromBtn);
    void MomDone();
    void JamesSpeaks(const std::string& jamesLines);
    void JamesDone();
    void TapToCont(bool v);
    void CheckForUpgrades();

    // Shows or hides the shared widgets of the panel.
    void ShowReady(bool on);
    void ShowHygieneButton(bool on);
    void ShowSettings(bool on);
    void ShowTopBar(bool on);  // the coin and key counters, the missions and the room button
    // In the room view the room button gives way to the way back home, and the other way.
    void ShowRoomButtons(bool inRoom);

    void CheckForFreeCoins();
    void GetFreeCoins();
    void GetFreeCoinsByVideo();
    void FreeCoinsClaimed();

private:
    HomePanel* panel() const;
    void FloatReward();
    bool offerOpen_ = false;    // the pop-up or its video is on: a second tap asks nothing more
    bool videoPending_ = false;  // a video was asked for and has not paid yet
};
