/*
 * Checks that raising an event survives listeners that come, go or throw while it runs, and that
 * listeners can be dropped by owner.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Event.h"

TEST(Event, RaiseWithoutListenersDoesNothing) {
    eng::Event<int> e;
    e.Raise(3);
    EXPECT_FALSE(e.HasListeners());
}

TEST(Event, ListenersAddedOrRemovedDuringRaise) {
    eng::Event<> e;
    std::vector<int> calls;
    eng::ListenerId second = 0;
    e.Add([&] {
        calls.push_back(1);
        // Captured by reference: `second` is still 0 here and gets its id before the first raise.
        // The next raise removes the same id again, which must do no harm.
        e.Remove(second);                          // removes a listener not yet reached
        e.Add([&] { calls.push_back(3); });        // first heard on the next raise
    });
    second = e.Add([&] { calls.push_back(2); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Event, ThrowingListenerIsCaughtAndOthersStillRun) {
    eng::LogCapture log;
    eng::Event<int> e;
    int seen = 0;
    e.Add([](int) { throw std::runtime_error("boom"); });
    e.Add([&](int v) { seen = v; });
    e.Raise(7);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(Event, RemoveAllByOwner) {
    eng::Event<> e;
    int a = 0, b = 0;
    // Only the address of this variable matters, as the key that both listeners share.
    int ownerA = 0;
    e.Add([&] { ++a; }, &ownerA);
    e.Add([&] { ++a; }, &ownerA);
    e.Add([&] { ++b; });
    e.RemoveAll(&ownerA);
    e.Raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}
