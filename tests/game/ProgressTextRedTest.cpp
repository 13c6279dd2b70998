// A burning chore asks the HUD through its host to show the progress text red; the flow
// passes it on to the HUD in play, and back to its own colour.
#include <gtest/gtest.h>

#include "game/chores/ChoreHost.h"
#include "game/support/ChoreLoop.h"
#include "game/ui/UI_Gameplay.h"

TEST(ProgressTextRed, TheFlowPassesAChoresAskOnToTheHud) {
    TestWorld t;
    ChoreLoop loop{t.world};
    loop.Enter();
    const eng::Text& text = *loop.hud->percDisp;
    const glm::vec4 normal = text.color;
    ChoreHost::Instance()->MakeProgressTextRed.Raise(true);
    EXPECT_EQ(text.color, glm::vec4(1, 0, 0, 1));
    ChoreHost::Instance()->MakeProgressTextRed.Raise(false);
    EXPECT_EQ(text.color, normal);
}
