// The 31 mission kinds. Most are one of four shapes: a counter that events add to until a
// target, a flag an event sets, a pair of flags set by chores of two kinds, or a goal read
// from elsewhere (keys owned, the room's decoration, costumes). Each kind fixes its events,
// its stored keys and its target; see MissionKinds.cpp for the table of them.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/CHORES_TASK.h"
#include "game/SavedKey.h"
#include "game/missions/MissionScript.h"

// A counter stored per mission: claimable once it reaches `target`.
class CountMission : public MissionScript {
public:
    using CounterKey = SavedKey<int32_t> (*)(int index);
    CountMission(CounterKey key, int target, bool asPercent = false) : key_(key), target_(target), asPercent_(asPercent) {}
    void CalculateAndSetUI() override;
    int Count() const;

protected:
    void Add(int amount);

private:
    CounterKey key_;
    int target_;
    bool asPercent_;  // shown as a percentage rather than count/target
};

// A flag stored per mission: claimable once set.
class FlagMission : public MissionScript {
public:
    using FlagKey = SavedKey<int32_t> (*)(int index);
    FlagMission(FlagKey key, bool asPercent) : key_(key), asPercent_(asPercent) {}
    void CalculateAndSetUI() override;
    bool IsSet() const;

protected:
    void Mark();

private:
    FlagKey key_;
    bool asPercent_;  // "100%" rather than "1/1"
};

// Two flags, each set by finishing a chore of its kinds: claimable once both are.
class PairMission : public MissionScript {
public:
    using FlagKey = SavedKey<int32_t> (*)(int index);
    PairMission(bool hygiene, std::initializer_list<CHORES_TASK> first, std::initializer_list<CHORES_TASK> second, FlagKey firstKey,
                FlagKey secondKey)
        : hygiene_(hygiene), first_(first), second_(second), firstKey_(firstKey), secondKey_(secondKey) {}
    void InitializeDelegates() override;
    void CalculateAndSetUI() override;

private:
    void OnChore();

    bool hygiene_;  // listens to hygiene tasks rather than chores
    std::vector<CHORES_TASK> first_, second_;
    FlagKey firstKey_, secondKey_;
};

class Mission1 final : public CountMission { public: Mission1(); void InitializeDelegates() override; };
class Mission2 final : public FlagMission { public: Mission2(); void InitializeDelegates() override; };
class Mission3 final : public FlagMission { public: Mission3(); void InitializeDelegates() override; };
class Mission4 final : public FlagMission { public: Mission4(); void InitializeDelegates() override; };
class Mission5 final : public CountMission { public: Mission5(); void InitializeDelegates() override; };
class Mission6 final : public FlagMission { public: Mission6(); void InitializeDelegates() override; };
class Mission7 final : public MissionScript { public: void CalculateAndSetUI() override; };
class Mission8 final : public FlagMission { public: Mission8(); void InitializeDelegates() override; };
class Mission9 final : public FlagMission { public: Mission9(); void InitializeDelegates() override; };
class Mission10 final : public CountMission { public: Mission10(); void InitializeDelegates() override; };
class Mission11 final : public MissionScript { public: void CalculateAndSetUI() override; };
// Finishing a chore set within 60 s: timed by frame time from its start to its experience screen.
class Mission12 final : public FlagMission {
public:
    static constexpr float kLimitSeconds = 60.0f;
    Mission12();
    void InitializeDelegates() override;
    void RunInBG(float deltaTime) override;

private:
    bool timing_ = false;
    float seconds_ = 0.0f;
};
class Mission13 final : public PairMission { public: Mission13(); };
class Mission14 final : public PairMission { public: Mission14(); };
class Mission15 final : public FlagMission { public: Mission15(); void InitializeDelegates() override; };
class Mission16 final : public CountMission { public: Mission16(); void InitializeDelegates() override; };
class Mission17 final : public MissionScript { public: void CalculateAndSetUI() override; };
class Mission18 final : public MissionScript { public: void CalculateAndSetUI() override; };
// Every costume unlocked: not offered while there are no costumes to unlock.
class Mission19 final : public MissionScript {
public:
    void CalculateAndSetUI() override;
    bool IsMeasurable() const override;
};
class Mission20 final : public FlagMission { public: Mission20(); void InitializeDelegates() override; };
class Mission21 final : public PairMission { public: Mission21(); };
class Mission22 final : public CountMission { public: Mission22(); void InitializeDelegates() override; };
// Three skips within one chore set; the count is not stored.
class Mission23 final : public FlagMission {
public:
    static constexpr int kSkips = 3;
    Mission23();
    void InitializeDelegates() override;

private:
    bool inSet_ = false;
    int skips_ = 0;
};
class Mission24 final : public CountMission { public: Mission24(); void InitializeDelegates() override; };
class Mission25 final : public CountMission { public: Mission25(); void InitializeDelegates() override; };
class Mission26 final : public FlagMission { public: Mission26(); void InitializeDelegates() override; };
// Twenty minutes of play: gameplay time added while the gameplay HUD shows, stored every frame.
class Mission27 final : public MissionScript {
public:
    static constexpr float kSeconds = 1200.0f;
    void CalculateAndSetUI() override;
    void RunInBG(float deltaTime) override;
};
class Mission28 final : public PairMission { public: Mission28(); };
class Mission29 final : public CountMission { public: Mission29(); void InitializeDelegates() override; };
class Mission30 final : public PairMission { public: Mission30(); };
class Mission31 final : public CountMission { public: Mission31(); void InitializeDelegates() override; };
