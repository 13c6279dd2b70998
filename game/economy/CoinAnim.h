// CoinAnim: one flying coin of a reward screen. From the moment it exists it pops up at a
// random spot, pauses, then flies into the piggy bank of the screen being shown (the
// collection screen if its panel is up, else the gift screen), chimes, makes the piggy bank
// jiggle and removes itself: 1.0 to 1.45 s in all. The coins are decoration; the paying
// screen changes the amount itself.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

// What a screen that takes flying coins offers them.
struct CoinTarget {
    eng::Ref<eng::SceneObject> tr_PiggyCollect;  // where the coins fly to
    std::function<void()> EnablePiggyAnim;       // the piggy bank's jiggle
};

// A landing coin's piggy bank: its jiggle ("PiggyAnim") and the rays behind it ("Rays"),
// each animator enabled first; either may be absent.
void PlayPiggyBank(eng::Animator* piggy, eng::Animator* rays);

class CoinAnim : public eng::Component {
public:
    eng::Ref<eng::Component> myAnim;  // the coin's own spin, off until it flies
    // Picks the screen the coin flies to when it sets off; none: it just vanishes.
    static inline std::function<const CoinTarget*()> FindTarget = [] { return nullptr; };

    void Start() override;

private:
    eng::Routine Fly();
};
