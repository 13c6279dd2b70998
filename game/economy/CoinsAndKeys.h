// CoinsAndKeys: the game's two currencies, for GameManager to carry on its object and
// expose as its Coins and Keys. The amounts live only in the saved progress ("MONEY" and
// "Keys"); writing one stores it at once and rolls the counter text from the stored amount
// to the new one (2 s for coins, 1 s for keys), so a read during the roll is already final.
// Gains saturate at the 32-bit limits instead of wrapping round to a negative balance.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CoinsAndKeys : public eng::Component {
public:
    static constexpr float kCoinRollSeconds = 2.0f;
    static constexpr float kKeyRollSeconds = 1.0f;

    // The home panel's counter texts; the interface sets these.
    std::function<void(const std::string&)> SetCoinsText = [](const std::string&) {};
    std::function<void(const std::string&)> SetKeysText = [](const std::string&) {};

    // Coins just gained (raised by AddMoney; spending and refreshing do not raise it).
    eng::Event<int> CoinsAdded;

    int Coins() const;
    void Coins(int value);
    int Keys() const;
    void Keys(int value);

    // One step of a counter roll: the value cut to a whole number and shortened ("12.5k").
    void AnimateCoinAmount(double value);
    void AnimateKeysAmount(double value);

    void AddMoney(int add);  // then raises CoinsAdded(add)
    void AddKeys(int add);

private:
    void Roll(int from, int to, float seconds, std::function<void(double)> step);
};
