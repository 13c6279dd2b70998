#include <gtest/gtest.h>

#include "TestWorld.h"
#include "content/sandbox/Sandbox.h"
#include "engine/backend/EngineSystems.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "support/ShippedTexts.h"

// The whole stack headless: a finger stroke across the ball goes through the UI check, the
// ray cast into the mesh collider and the vertex colours, and the label follows.
TEST(Sandbox, RubbingTheBallCleansItAndTheButtonMakesItDirtyAgain) {
    TestWorld t;
    eng::InstallEngineSystems(t.world, {false, {}});
    LoadShippedTexts();
    sandbox::Register(t.world.resources);
    t.world.LoadScene(sandbox::kSceneName);
    t.Frame(2);  // swapped in at the end of the first frame, started in the second
    eng::Text* label = t.scene().Find("Canvas/Progress")->GetComponent<eng::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Clean: 0%");

    const glm::vec2 middle{540, 960};
    t.Drag(middle - glm::vec2(300, 0), middle + glm::vec2(300, 0), 40);
    t.Drag(middle - glm::vec2(0, 300), middle + glm::vec2(0, 300), 40);
    EXPECT_NE(label->text, "Clean: 0%");
    const eng::Mesh& mesh = *t.scene().Find("Ball")->GetComponent<eng::MeshRenderer>()->mesh;
    int clean = 0;
    for (const glm::vec4& c : mesh.colors) clean += c.r >= 0.99f;
    EXPECT_GT(clean, 100);

    // The button sits at the bottom centre: 160 canvas units up, 1:1 at 1080x1920.
    t.Tap({540, 160});
    EXPECT_EQ(label->text, "Clean: 0%");
}
