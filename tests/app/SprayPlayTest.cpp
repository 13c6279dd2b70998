// The spray-gun chores' bot play, kept going past the HUD's move-on, sprays each of them to its
// end (their run in the built game is in ChoreRunTest).
#include <gtest/gtest.h>

#include <string>

#include "app/bot/BotPlay.h"
#include "content/PaintChoreTestWorld.h"
#include "content/chores/SprayPaintChores.h"
#include "game/chores/spray/SprayChores.h"

// The play's strokes walked as the bot walks them, a plan after each, until the HUD hears 1.
TEST(SprayPlay, KeptGoingItSpraysEachKindToItsEnd) {
    for (void (*build)(eng::SceneObject&) : {content::BuildSkateboardChore, content::BuildBaseballChore, content::BuildYardsignChore}) {
        PaintChoreTestWorld w;
        auto& chore = w.Place<SprayPaintSystem>(build, {6, 0, -3});
        chore.StartGame();
        w.t.Frame();
        eng::Input& input = w.t.world.input;
        for (int round = 0; w.reported < 1.0f && w.t.world.time.time < 60.0; ++round) {
            const std::vector<BotStroke> plan = SprayWhatIsSeen({w.t.world, chore, chore.sceneObject(), round});
            ASSERT_FALSE(plan.empty()) << chore.meshList[0]->name() << " at " << w.reported;
            for (const BotStroke& stroke : plan) {
                input.InjectPointerDown(stroke.points.front());
                w.t.Frame();
                for (size_t i = 1; i < stroke.points.size(); ++i)
                    for (int f = 1; f <= stroke.stepFrames; ++f) {
                        const float t = static_cast<float>(f) / static_cast<float>(stroke.stepFrames);
                        input.InjectPointerMove(glm::mix(stroke.points[i - 1], stroke.points[i], t));
                        w.t.Frame();
                    }
                input.InjectPointerUp(stroke.points.back());
                w.t.Frame();
            }
        }
        EXPECT_EQ(w.reported, 1.0f) << chore.meshList[0]->name() << " after " << w.t.world.time.time << " s";
        EXPECT_TRUE(chore.isVarnishDone) << chore.meshList[0]->name();
    }
}
