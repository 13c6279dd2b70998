// Coins and keys: stored at once, counters that roll to the exact amount, and gains that
// stop at the 32-bit limits instead of wrapping round.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "TestWorld.h"
#include "game/SavedKeys.h"
#include "game/economy/CoinsAndKeys.h"
#include "game/utility/SaturatingAdd.h"

namespace {

struct Wallet {
    TestWorld t;
    CoinsAndKeys& wallet = t.Make("GameManager").AddComponent<CoinsAndKeys>();
    std::string coinsText = "unset", keysText = "unset";
    Wallet() {
        wallet.SetCoinsText = [this](const std::string& s) { coinsText = s; };
        wallet.SetKeysText = [this](const std::string& s) { keysText = s; };
    }
};

}  // namespace

TEST(CoinsAndKeys, WritesStoreAtOnceAndCountersRollToTheAmount) {
    Wallet w;
    w.wallet.Coins(w.wallet.Coins());  // the start-up refresh of a fresh install
    w.wallet.Keys(w.wallet.Keys());
    w.t.Seconds(2.1f);
    EXPECT_EQ(w.coinsText, "0");
    EXPECT_EQ(w.keysText, "0");

    w.wallet.Coins(12500);
    w.wallet.Keys(4);
    EXPECT_EQ(SavedKeys::Money.Get(), 12500);  // final before the counter has moved
    EXPECT_EQ(SavedKeys::Keys.Get(), 4);
    w.t.Seconds(1.1f);
    EXPECT_EQ(w.keysText, "4");                 // keys roll for 1 s
    EXPECT_NE(w.coinsText, "12.5k");            // coins for 2 s
    EXPECT_EQ(w.wallet.Coins(), 12500);
    w.t.Seconds(1.0f);
    EXPECT_EQ(w.coinsText, "12.5k");

    // The largest amount ends exactly on itself, where a float roll would overshoot it.
    w.wallet.Coins(INT_MAX);
    w.t.Seconds(2.1f);
    EXPECT_EQ(w.coinsText, "2.15B");
}

TEST(CoinsAndKeys, GainsSaturateAndAddMoneyTellsTheListeners) {
    const std::tuple<int, int, int> sums[] = {
        {100, 50, 150}, {INT_MAX - 5, 10, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}, {INT_MIN + 1, -10, INT_MIN}, {INT_MAX, INT_MIN, -1},
    };
    for (auto [a, b, sum] : sums) EXPECT_EQ(SaturatingAdd(a, b), sum) << a << " + " << b;

    Wallet w;
    std::vector<int> added;
    w.wallet.CoinsAdded.Add([](int) { throw std::runtime_error("a mission failed"); });
    w.wallet.CoinsAdded.Add([&](int coins) { added.push_back(coins); });
    SavedKeys::Money.Set(INT_MAX - 100);
    w.wallet.AddMoney(1000);
    EXPECT_EQ(w.wallet.Coins(), INT_MAX);
    EXPECT_EQ(added, (std::vector<int>{1000}));  // the gain, and a failing listener stops nothing

    SavedKeys::Keys.Set(INT_MAX);
    w.wallet.AddKeys(3);
    EXPECT_EQ(w.wallet.Keys(), INT_MAX);
    w.wallet.Coins(w.wallet.Coins() - 500);  // spending raises nothing
    EXPECT_EQ(added.size(), 1u);
}
