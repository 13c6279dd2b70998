// Dirt rules: how many passes each step size takes from black to white, the 170 boundary
// where a step turns into a jump to white, the clean thresholds, the 100 % targets and the
// progress a count gives.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "game/chores/paint/DirtRules.h"
#include "game/chores/paint/VertexPainter.h"

namespace {

float Level(int grey) { return static_cast<float>(grey) / 255.0f; }

TEST(DirtStep, TakesTheLevelsFromBlackToWhite) {
    struct Case {
        int step;
        std::vector<int> levels;  // after each pass; the last is white
    };
    const std::vector<Case> cases = {
        {40, {40, 80, 120, 160, 200, 255}},
        {30, {30, 60, 90, 120, 150, 180, 255}},
        {10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        float red = 0.0f;
        for (int level : c.levels) {
            const std::optional<float> next = StepDirt(red, c.step);
            ASSERT_TRUE(next.has_value());
            EXPECT_EQ(*next, Level(level));
            red = *next;
        }
        EXPECT_FALSE(StepDirt(red, c.step).has_value()) << "white is not stepped again";
    }
}

TEST(DirtStep, StepsUpToLevel170AndJumpsToWhiteAbove) {
    struct Case {
        float red;
        int step;
        std::optional<float> after;
    };
    const std::vector<Case> cases = {
        {Level(170), 40, Level(210)},
        {Level(170), 10, Level(180)},
        {Level(171), 40, 1.0f},
        {Level(250), 10, 1.0f},
        {Level(240), 30, 1.0f},
        {-0.5f, 40, Level(40)},      // below black counts as black
        {std::nextafter(1.0f, 0.0f), 40, 1.0f},
        {1.0f, 40, std::nullopt},    // clean vertices are left alone
        {1.5f, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "red " << c.red << " step " << c.step);
        EXPECT_EQ(StepDirt(c.red, c.step), c.after);
    }
}

TEST(DirtRules, CountCleanOnlyStrictlyAboveTheThreshold) {
    struct Case {
        const char* chore;
        DirtRule rule;
        int clean;  // of the colours below
    };
    const std::vector<float> reds = {0.9f, std::nextafter(0.9f, 1.0f), 0.5f, std::nextafter(0.5f, 1.0f), 1.0f};
    const std::vector<Case> cases = {
        {"ear", DirtRules::Ear, 2},   {"nose", DirtRules::Nose, 2}, {"teeth", DirtRules::Teeth, 2},
        {"car", DirtRules::Car, 2},   {"roof", DirtRules::Roof, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chore);
        auto mesh = std::make_shared<eng::Mesh>();
        for (float red : reds) {
            mesh->positions.push_back(glm::vec3(0.0f));
            mesh->colors.push_back({red, red, red, 1.0f});
        }
        VertexPainter painter(mesh, c.rule);
        EXPECT_EQ(painter.cleanCount(), c.clean);
    }
}

TEST(DirtRules, VertCountLeavesEachChoresSpare) {
    struct Case {
        const char* chore;
        DirtRule rule;
        int vertices;
        int vertCount;
    };
    const std::vector<Case> cases = {
        {"ear", DirtRules::Ear, 1000, 955},  // 1000 - trunc(45.0)
        {"nose", DirtRules::Nose, 999, 955},  // 999 - trunc(44.955)
        {"teeth", DirtRules::Teeth, 1000, 920},
        {"roof", DirtRules::Roof, 1000, 759},
        {"car", DirtRules::Car, 3000, 950},
        // Meshes no bigger than the fixed spare still have something to clean.
        {"roof", DirtRules::Roof, 241, 1},
        {"car", DirtRules::Car, 100, 1},
        {"ear", DirtRules::Ear, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chore << " with " << c.vertices);
        EXPECT_EQ(VertCount(c.rule, c.vertices), c.vertCount);
    }
}

TEST(DirtRules, ProgressIsTheCleanShareOfVertCountClamped) {
    struct Case {
        int clean;
        int vertCount;
        float progress;
    };
    const std::vector<Case> cases = {
        {0, 0, 0.0f}, {7, 0, 0.0f}, {0, 10, 0.0f}, {5, 10, 0.5f}, {10, 10, 1.0f}, {12, 10, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clean << " of " << c.vertCount);
        EXPECT_EQ(DirtProgress(c.clean, c.vertCount), c.progress);
    }
}

}  // namespace

namespace {

// The ceiling, the stroke, the clean threshold and the final rounding are each a setting of
// the rule: the room and dragged-tool chores use other values than the body-care ones.
TEST(DirtRuleSettings, TheCeilingDecidesWhereAStepTurnsIntoAJumpToWhite) {
    struct Case {
        int step, ceiling;
        std::vector<int> levels;  // after each pass from black; the last is white
    };
    const std::vector<Case> cases = {
        {20, 100, {20, 40, 60, 80, 100, 120, 255}},
        {100, 200, {100, 200, 255}},
        {10, 200, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 255}},
        {30, 170, {30, 60, 90, 120, 150, 180, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " ceiling " << c.ceiling);
        const DirtRule rule{.step = c.step, .ceiling = c.ceiling};
        float red = 0.0f;
        for (int level : c.levels) {
            const std::optional<float> next = RubDirt(red, rule);
            ASSERT_TRUE(next.has_value());
            EXPECT_EQ(*next, Level(level));
            red = *next;
        }
        EXPECT_FALSE(RubDirt(red, rule).has_value());
    }
    // At the ceiling itself a step is still taken; just above it the vertex jumps.
    EXPECT_EQ(StepDirt(Level(100), 20, 100), Level(120));
    EXPECT_EQ(StepDirt(Level(101), 20, 100), 1.0f);
    EXPECT_EQ(StepDirt(Level(200), 10, 200), Level(210));
}

TEST(DirtRuleSettings, AStraightToCleanStrokeWhitensInOnePassAndLeavesCleanVerticesAlone) {
    const DirtRule rule{.stroke = DirtRule::Stroke::StraightToClean};
    for (float red : {0.0f, 0.3f, Level(254), -0.2f}) EXPECT_EQ(RubDirt(red, rule), 1.0f) << red;
    EXPECT_FALSE(RubDirt(1.0f, rule).has_value());
}

TEST(DirtRuleSettings, ARedAbove0999IsCleanAndProgressAboveTheFullMarkReportsOne) {
    auto mesh = std::make_shared<eng::Mesh>();
    for (float red : {0.999f, std::nextafter(0.999f, 1.0f), 0.95f, 1.0f}) {
        mesh->positions.push_back(glm::vec3(0.0f));
        mesh->colors.push_back({red, red, red, 1.0f});
    }
    EXPECT_EQ(VertexPainter(mesh, {.cleanAbove = 0.999f}).cleanCount(), 2);

    struct Case {
        int clean, vertCount;
        float fullAbove, progress;
    };
    const std::vector<Case> cases = {
        {991, 1000, 0.99f, 1.0f}, {990, 1000, 0.99f, 0.99f}, {999, 1000, 0.999f, 0.999f},
        {1000, 1000, 0.999f, 1.0f}, {5, 10, 1.0f, 0.5f},      {0, 0, 0.99f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clean << " of " << c.vertCount << " rounded above " << c.fullAbove);
        EXPECT_EQ(DirtProgress(c.clean, c.vertCount, c.fullAbove), c.progress);
    }
}

}  // namespace
