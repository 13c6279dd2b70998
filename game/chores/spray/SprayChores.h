// SprayChores: the spray-gun chores, one class per set and the same logic in all
// (SprayPaintSystem): the skateboard, the baseball bat and the yard sign are chore kinds; the
// mailbox and the plain varnisher are scenes of their own that start themselves when shown,
// finish at 95 % of what can be reached and tell no HUD.
#pragma once

#include "game/chores/spray/SprayPaintSystem.h"

class SkateboardSystem : public SprayPaintSystem {
public:
    SkateboardSystem() : SprayPaintSystem({.logsRemaining = true}) {}
};

class BaseballSystem : public SprayPaintSystem {
public:
    BaseballSystem() : SprayPaintSystem({}) {}
};

class YardsignSystem : public SprayPaintSystem {
public:
    YardsignSystem() : SprayPaintSystem({}) {}
};

namespace SprayRules {
inline constexpr float kSceneK = 0.05f;
}  // namespace SprayRules

class MailBoxSystem : public SprayPaintSystem {
public:
    MailBoxSystem()
        : SprayPaintSystem({.k = SprayRules::kSceneK, .completeAbove = true, .toHud = false, .hapticTicks = false,
                            .startsOnEnable = true}) {}
};

class Varnisher : public SprayPaintSystem {
public:
    Varnisher()
        : SprayPaintSystem({.k = SprayRules::kSceneK, .completeAbove = true, .toHud = false, .hapticTicks = false,
                            .startsOnEnable = true}) {}
};
