// The effects that clean up after themselves: the floating label, particle effects, the
// flip-book, and the thrown object that freezes.
#include <gtest/gtest.h>

#include "EffectsTestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/DestroyParticleOnAnimationComplete.h"
#include "game/effects/DisableMyBodies.h"
#include "game/effects/MoveAndDestroyParticle.h"
#include "game/effects/ParticleAutoDestroy.h"

TEST(MoveAndDestroyParticle, RisesFadesAndGoes) {
    EffectsTestWorld t;
    eng::RectTransform& label = t.Element("+50", {0, 100});
    eng::Image& coin = label.sceneObject().AddComponent<eng::Image>();
    coin.color = {1, 0.8f, 0, 1};
    eng::Text& text = t.Make("amount", &label.transform()).AddComponent<eng::Text>();
    text.color = {0, 0, 1, 1};
    // The Ref turns false once the object is destroyed, so it can be asked about the label after
    // the plain references have stopped being valid.
    const eng::Ref<eng::SceneObject> ref(&label.sceneObject());
    label.sceneObject().AddComponent<MoveAndDestroyParticle>();

    t.Run(0.5f);
    // The label rises 250 in 0.75 s at an even pace, so after 0.5 s it is near 100 + 250 × 2/3 =
    // 267. The tolerance of 6 is a little more than one frame's rise.
    EXPECT_NEAR(label.anchoredPosition.y, 100 + 250 * 0.5f / 0.75f, 6.0f);
    // Picture and text fade differently: the picture has turned white and fully clear by now,
    // while the text keeps its own blue and is still at two thirds.
    EXPECT_EQ(coin.color, glm::vec4(1, 1, 1, 0));
    EXPECT_NEAR(text.color.a, 2.0f / 3.0f, 0.02f);
    EXPECT_EQ(glm::vec3(text.color), glm::vec3(0, 0, 1));
    t.Run(0.25f);
    EXPECT_FLOAT_EQ(label.anchoredPosition.y, 350.0f);
    // At 0.75 s the label has reached 100 + 250 = 350 but still exists; the removal comes just
    // after the rise, within the next 0.05 s.
    EXPECT_TRUE(ref);
    t.Run(0.05f);
    EXPECT_FALSE(ref);
}

TEST(ParticleAutoDestroy, RemovesTheEffectOnceItsParticlesAreDone) {
    struct Case {
        const char* name;
        bool looping;
        float stopAt;      // < 0: never stopped
        float goneBy;      // < 0: stays
    };
    // One cycle of 0.2 s whose particles live 0.3 s: the last dies by 0.5 s.
    for (Case c : {Case{"one shot", false, -1, 0.65f}, Case{"looping", true, -1, -1}, Case{"stopped", true, 1.0f, 1.15f}}) {
        SCOPED_TRACE(c.name);
        EffectsTestWorld t;
        eng::SceneObject& o = t.Make("splash");
        t.Add<eng::ParticleSystem>(o, [&](eng::ParticleSystem& p) {
            p.looping = c.looping;
            p.duration = 0.2f;
            p.startLifetime = 0.3f;
            p.rateOverTime = 50.0f;
        });
        // The remover is added after the particle system it watches, on the same object.
        t.Add<ParticleAutoDestroy>(o);
        const eng::Ref<eng::SceneObject> ref(&o);
        float gone = -1.0f;
        // 120 frames are 2 s, ten cycles of the looping effect, and the loop ends early once the
        // time of removal is known.
        for (int frame = 0; frame < 120 && gone < 0; ++frame) {
            t.Frame();
            // 0.008 is just under half a frame at 60 a second, so one frame at most matches and
            // Stop is called once.
            if (c.stopAt > 0 && std::abs(t.world.time.time - c.stopAt) < 0.008) {
                o.GetComponent<eng::ParticleSystem>()->Stop();
            }
            if (!ref) gone = static_cast<float>(t.world.time.time);
        }
        if (c.goneBy < 0) {
            // gone keeps its starting -1 when the effect was still there after the whole run.
            EXPECT_LT(gone, 0.0f);
        } else {
            EXPECT_GT(gone, c.goneBy - 0.2f);
            EXPECT_LE(gone, c.goneBy);
        }
    }
}

TEST(DestroyParticleOnAnimationComplete, ShowsEachPictureInTurnThenGoesIfAsked) {
    for (bool destroyAuto : {false, true}) {
        SCOPED_TRACE(destroyAuto);
        EffectsTestWorld t;
        eng::SceneObject& o = t.Make("puff");
        eng::Image& image = o.AddComponent<eng::Image>();
        t.Add<DestroyParticleOnAnimationComplete>(o, [&](DestroyParticleOnAnimationComplete& d) {
            // The sprites have no texture; their sizes 1, 2 and 3 tell them apart, and the shown
            // size is read back below to see which picture is up.
            for (float size : {1.0f, 2.0f, 3.0f}) d.sprites.push_back(eng::Sprite{nullptr, {0, 0}, {1, 1}, {size, size}, {}});
            d.destroyAuto = destroyAuto;
        });
        const eng::Ref<eng::SceneObject> ref(&o);
        std::vector<float> shown;
        for (int frame = 0; frame < 30 && ref; ++frame) {
            t.Frame();
            // ref is tested first because the image goes with its object and must not be read
            // afterwards. A size is noted only when it differs from the last, so a picture shown
            // for several frames counts once.
            if (ref && (shown.empty() || shown.back() != image.sprite.size.x)) shown.push_back(image.sprite.size.x);
        }
        EXPECT_EQ(shown, (std::vector<float>{1, 2, 3}));
        // Without destroyAuto the object outlives its last picture, which also leaves something to
        // call SetColor on.
        EXPECT_EQ(static_cast<bool>(ref), !destroyAuto);
        if (!destroyAuto) {
            o.GetComponent<DestroyParticleOnAnimationComplete>()->SetColor({1, 0, 0, 1});
            EXPECT_EQ(image.color, glm::vec4(1, 0, 0, 1));
        }
    }
}

TEST(DisableMyBodies, RemovesBodyAndCollidersAfterASecondAndAHalf) {
    EffectsTestWorld t;
    eng::SceneObject& ball = t.Make("ball");
    ball.AddComponent<eng::Rigidbody>();
    ball.AddComponent<eng::SphereCollider>();
    eng::SceneObject& handle = t.Make("handle", &ball.transform());
    handle.AddComponent<eng::BoxCollider>();
    handle.SetActive(false);  // hidden parts freeze too
    // DisableMyBodies is added last, with the body, its collider and the child's collider already
    // in place.
    ball.AddComponent<DisableMyBodies>();
    // 1.45 s lies just before the removal and 1.55 s just after it, so the check brackets the 1.5
    // s from both sides.
    t.Run(1.45f);
    EXPECT_NE(ball.GetComponent<eng::Rigidbody>(), nullptr);
    t.Run(0.1f);
    EXPECT_EQ(ball.GetComponent<eng::Rigidbody>(), nullptr);
    // Asking for the base Collider covers any kind of collider, the sphere here and the box on the
    // handle below.
    EXPECT_EQ(ball.GetComponent<eng::Collider>(), nullptr);
    EXPECT_EQ(handle.GetComponent<eng::Collider>(), nullptr);
    // Only the components are taken away; the thrown object itself stays in the scene.
    EXPECT_TRUE(ball.IsAlive());
}
