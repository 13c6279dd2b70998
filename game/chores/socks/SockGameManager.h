// SockGameManager: the sock matching game inside the chore's set. Each time it becomes active it
// starts a new game: it picks one of three layouts (socks, gloves, shoes; none repeats before
// all three were played), shows that layout's items, makes each one's partner and scatters the
// lot over the floor. The player drags an item into the circle and then its partner onto it;
// the matched pair flies to the basket and the share of pairs matched goes to the HUD. A wrong
// item dropped on an occupied circle is a mistake.
//
// On the very first play ("SockTutorial" not yet stored) the socks layout is played without
// its last pair, and only the tutorial pair reacts, with a hand showing the way, until it is
// matched.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/chores/socks/SockController.h"

class matchSocksSys;

class SockGameManager : public eng::Component {
public:
    static constexpr int kLayoutCount = 3;  // 0 socks, 1 gloves, 2 shoes
    static constexpr float kSnapDistance = 0.75f;   // a dragged item snaps onto the circle
    static constexpr float kLetGoDistance = 1.25f;  // farther than this, nothing is about to match
    static constexpr float kDropDistance = 1.0f;    // dropped closer than this, it goes in
    static constexpr float kAboutToMatchScale = 5.5f;
    static constexpr float kShoeOffset = 0.45f;     // a shoe lies beside the circle's middle
    static constexpr float kIntoCircleSeconds = 0.5f;
    // Where the items are scattered, in the game's space.
    static constexpr float kScatterX = 1.8f;
    static constexpr float kScatterNearZ = -0.8f, kScatterFarZ = -3.6f;

    // Builds the partner of `item` under `parent`: the same model, not yet named or placed.
    using PartnerMaker = SockController& (*)(const SockController& item, eng::SceneObject& parent);

    static inline eng::Ref<SockGameManager> Instance;  // the running game; null once it is gone
    std::vector<eng::Ref<SockController>> allSocks, allGloves, allShoes;
    std::vector<eng::Ref<SockController>> socks;  // the layout in use
    eng::Ref<eng::SceneObject> collect;            // the basket matched pairs fly to
    eng::Ref<eng::SceneObject> circle;             // the matching spot
    std::string currentSock;                       // name of the item in the circle; empty if none
    eng::Ref<eng::ParticleSystem> confetii;
    int count = 0;                                 // games started
    eng::Ref<eng::SceneObject> HandTutorial;       // the tutorial hand; its parent is the overlay
    eng::Ref<SockController> ts1, ts2;             // the tutorial pair
    bool IsTutorial = false;
    std::vector<eng::Ref<SockController>> socklist;  // the partners made for this game
    int complete = 0;                                // pairs matched
    bool isShoeGame = false;
    eng::RoutineHandle handTut;
    eng::Ref<SockController> sock1, sock2;  // the first and second item of the pair being matched
    static inline std::string CurrentSock;  // name of the item in the circle, read by the items

    // Handed down by the template.
    eng::Ref<matchSocksSys> chore;
    PartnerMaker makePartner = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void SetSockInCircle(SockController& item);
    void CreateSocks();
    int GetGameIndex();
    void ShowTutorial(SockController& sock);
    void DisableAllSocksAndGloves();
    bool SockTutorial() const;
    void SockTutorial(bool done) const;
    std::vector<int> AlreadyPlayedIndex() const;
    void AlreadyPlayedIndex(const std::vector<int>& played) const;

    // Whether the chore takes touches now.
    bool InputOn() const;
    void HideHand();
    int layoutIndex() const { return layout_; }

private:
    eng::Routine IeMoveMatchObjects(eng::Ref<SockController> first, eng::Ref<SockController> second);
    eng::Routine TutorialHand(eng::Ref<SockController> sock);
    void MoveIntoCircle(SockController& item);
    void SetProgress(float progress) const;
    void ShowMatched(bool on) const;
    eng::SceneObject* overlay() const;

    int layout_ = 0;
};
