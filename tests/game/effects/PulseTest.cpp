// PumpMe, GlowEffect and ShineOnButton: the rhythm of the effects that repeat while shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EffectsTestWorld.h"
#include "engine/ui/Image.h"
#include "game/effects/GlowEffect.h"
#include "game/effects/PumpMe.h"
#include "game/effects/ShineOnButton.h"

TEST(PumpMe, FirstPulseTwoSecondsAfterShowingThenOncePerSecond) {
    EffectsTestWorld t;
    eng::SceneObject& button = t.Make("button");
    t.Add<PumpMe>(button);
    std::vector<double> swells;  // when the scale starts to grow
    float last = 1.0f, peak = 1.0f;
    bool growing = false;
    for (int i = 0; i < 345; ++i) {  // 5.75 s
        t.Frame();
        const float s = button.transform().localScale().x;
        if (s > last + 1e-6f && !growing) swells.push_back(t.world.time.time);
        growing = s > last + 1e-6f;
        last = s;
        peak = std::max(peak, s);
        EXPECT_LE(s, 1.1f + 1e-5f);
        EXPECT_GE(s, 1.0f - 1e-5f);
    }
    EXPECT_NEAR(peak, 1.1f, 0.004f);
    ASSERT_EQ(swells.size(), 4u);  // at 2, 3, 4 and 5 s
    for (size_t i = 0; i < swells.size(); ++i) EXPECT_NEAR(swells[i], 2.0 + static_cast<double>(i), 0.05);

    // Hidden mid-swell it is back to its own size, and starts over when shown.
    t.Run(0.25f);
    button.SetActive(false);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1.0f));
    button.SetActive(true);
    t.Run(1.9f);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1.0f));
    t.Run(0.5f);
    EXPECT_GT(button.transform().localScale().x, 1.05f);
}

TEST(GlowEffect, PulsesRedToSevenTenthsAndOutEverySecond) {
    EffectsTestWorld t;
    eng::SceneObject& o = t.Make("glow");
    eng::Image& image = o.AddComponent<eng::Image>();
    image.color = {1, 1, 1, 0};
    t.Add<GlowEffect>(o);
    for (int cycle = 0; cycle < 2; ++cycle) {
        float brightest = 0.0f;
        for (int i = 0; i < 60; ++i) {  // one second
            t.Frame();
            brightest = std::max(brightest, image.color.a);
        }
        EXPECT_NEAR(brightest, 0.7f, 0.025f);  // within a frame's step of the top
        EXPECT_EQ(glm::vec3(image.color), glm::vec3(1, 0, 0));
        EXPECT_NEAR(image.color.a, 0.0f, 0.05f);
    }
}

TEST(ShineOnButton, SweepsAcrossThenWaitsAndComesRoundAgain) {
    EffectsTestWorld t;
    eng::RectTransform& shine = t.Element("shine", {-600, 0});
    t.Add<ShineOnButton>(shine.sceneObject());
    t.Run(0.35f);
    EXPECT_NEAR(shine.anchoredPosition.x, 0.0f, 20.0f);  // halfway across
    t.Run(0.4f);
    EXPECT_FLOAT_EQ(shine.anchoredPosition.x, 600.0f);
    t.Run(0.8f);  // past 1.5 s: back at the start, waiting
    EXPECT_FLOAT_EQ(shine.anchoredPosition.x, -600.0f);
    t.Run(0.9f);
    EXPECT_FLOAT_EQ(shine.anchoredPosition.x, -600.0f);
    t.Run(0.35f);  // the second sweep, from 2.5 s
    EXPECT_NEAR(shine.anchoredPosition.x, 0.0f, 80.0f);
}
