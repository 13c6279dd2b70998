/*
 * Checks that making a world brings its own platform fakes, so a language or a haptic played in
 * one world does not show up in the next.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"

TEST(Platform, EachWorldGetsItsOwnFakes) {
    TestWorld first;
    eng::Platform& platform = eng::Platform::Get();
    EXPECT_EQ(&eng::Platform::Of(first.world), &platform);
    ASSERT_NE(dynamic_cast<eng::FakeHaptics*>(platform.haptics.get()), nullptr);
    platform.haptics->Play(eng::HapticPattern::Success);
    static_cast<eng::FakeDeviceLanguage&>(*platform.language).tag = "fr";

    TestWorld second;
    // The first world is still alive here, yet Get now answers with another platform.
    eng::Platform& other = eng::Platform::Get();
    EXPECT_NE(&other, &platform);
    EXPECT_EQ(other.language->Code(), "en");
    EXPECT_TRUE(static_cast<eng::FakeHaptics&>(*other.haptics).played.empty());
}
