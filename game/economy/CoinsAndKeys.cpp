#include "game/economy/CoinsAndKeys.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/economy/NumberFormatter.h"
#include "game/utility/SaturatingAdd.h"

namespace {

// A rolled value as a whole number; the clamp keeps a float just past a limit from
// converting to a value no int can hold.
int WholeAmount(double value) {
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int>(std::clamp(std::trunc(value), lo, hi));
}

}  // namespace

int CoinsAndKeys::Coins() const { return SavedKeys::Money.Get(); }

void CoinsAndKeys::Coins(int value) {
    Roll(Coins(), value, kCoinRollSeconds, [this](double v) { AnimateCoinAmount(v); });
    SavedKeys::Money.Set(value);
}

int CoinsAndKeys::Keys() const { return SavedKeys::Keys.Get(); }

void CoinsAndKeys::Keys(int value) {
    Roll(Keys(), value, kKeyRollSeconds, [this](double v) { AnimateKeysAmount(v); });
    SavedKeys::Keys.Set(value);
}

// The roll runs on a 0..1 fraction and works the amount out in double, so it ends on the
// exact new amount however large (a float cannot hold every amount above 2^24). It dies
// with this component, and a later write does not stop an earlier roll.
void CoinsAndKeys::Roll(int from, int to, float seconds, std::function<void(double)> step) {
    world().tweens.To(0.0f, 1.0f, seconds, [from, to, step](float t) { step(from + (static_cast<double>(to) - from) * t); })
        .SetTarget(Id());
}

void CoinsAndKeys::AnimateCoinAmount(double value) {
    SetCoinsText(NumberFormatter::Instance()->FormatEveryThirdPower(WholeAmount(value)));
}

void CoinsAndKeys::AnimateKeysAmount(double value) {
    SetKeysText(NumberFormatter::Instance()->FormatEveryThirdPower(WholeAmount(value)));
}

void CoinsAndKeys::AddMoney(int add) {
    Coins(SaturatingAdd(Coins(), add));
    CoinsAdded.Raise(add);
}

void CoinsAndKeys::AddKeys(int add) { Keys(SaturatingAdd(Keys(), add)); }
