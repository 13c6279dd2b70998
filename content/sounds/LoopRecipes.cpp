// The chores' working loops. Brushes and cloths are noise bands with a stroke rhythm;
// machines add a motor tone; water is pink noise with a quick flutter.
#include "content/sounds/Recipes.h"

namespace sounds {

namespace {
using enum NoiseColor;

constexpr LoopRecipe kRecipes[] = {
    {"tapWater", {.color = Pink, .seed = 1, .bandHz = 1500, .q = 0.5f, .pulseHz = 7, .pulseDepth = 0.2f}},
    {"carpetScrub", {.color = Brown, .seed = 2, .bandHz = 800, .q = 0.8f, .pulseHz = 3, .pulseDepth = 0.6f, .pulseSharp = 1.5f}},
    {"ironSteam", {.color = White, .seed = 3, .bandHz = 5000, .q = 0.6f, .pulseHz = 1, .pulseDepth = 0.5f}},
    {"shoeBrush", {.color = White, .seed = 4, .bandHz = 2500, .q = 1.0f, .pulseHz = 4, .pulseDepth = 0.8f, .pulseSharp = 2}},
    {"windowWipe", {.color = Pink, .seed = 5, .bandHz = 2000, .q = 1.2f, .humHz = 1800, .humWave = Wave::Sine, .hum = 0.15f, .pulseHz = 2, .pulseDepth = 0.7f}},
    {"washroomScrub", {.color = Pink, .seed = 6, .bandHz = 1200, .q = 0.9f, .pulseHz = 5, .pulseDepth = 0.7f, .pulseSharp = 1.5f}},
    {"applianceWipe", {.color = Pink, .seed = 7, .bandHz = 1800, .q = 0.8f, .pulseHz = 2.5f, .pulseDepth = 0.6f}},
    {"floorMop", {.color = Brown, .seed = 8, .bandHz = 600, .q = 0.7f, .pulseHz = 1.5f, .pulseDepth = 0.6f}},
    {"lawnMower", {.color = Brown, .seed = 9, .bandHz = 400, .q = 0.7f, .humHz = 55, .hum = 1.2f, .pulseHz = 9, .pulseDepth = 0.3f}},
    {"rakeLeaves", {.color = White, .seed = 10, .bandHz = 3500, .q = 0.8f, .pulseHz = 1.5f, .pulseDepth = 0.8f, .pulseSharp = 2}},
    {"vacuumMotor", {.color = White, .seed = 11, .bandHz = 1200, .q = 2.0f, .humHz = 120, .hum = 0.6f}},
    {"sewingMachine", {.color = White, .seed = 12, .bandHz = 2000, .q = 1.5f, .humHz = 100, .humWave = Wave::Square, .hum = 0.5f, .pulseHz = 12, .pulseDepth = 0.9f, .pulseSharp = 3}},
    {"wateringCan", {.color = Pink, .seed = 13, .bandHz = 900, .q = 0.8f, .pulseHz = 6, .pulseDepth = 0.3f}},
    // A wire brush on iron bars: a bright scratchy band in short strokes, a faint ring of metal.
    {"grillBrush", {.color = White, .seed = 14, .bandHz = 4000, .q = 1.3f, .humHz = 2600, .humWave = Wave::Sine, .hum = 0.08f, .pulseHz = 3.5f, .pulseDepth = 0.7f, .pulseSharp = 2}},
    {"electricHum", {.color = Brown, .seed = 15, .bandHz = 300, .q = 0.7f, .humHz = 100, .humWave = Wave::Sine, .hum = 1.0f}},
    {"ovenFan", {.color = Brown, .seed = 16, .bandHz = 250, .q = 0.6f, .humHz = 60, .humWave = Wave::Triangle, .hum = 0.5f}},
    {"kitchenMotor", {.color = White, .seed = 17, .bandHz = 900, .q = 1.5f, .humHz = 180, .hum = 0.9f}},
    {"pourAndChop", {.color = Brown, .seed = 18, .bandHz = 450, .q = 1.0f, .pulseHz = 3, .pulseDepth = 1.0f, .pulseSharp = 6}},
    {"toothBrush", {.color = White, .seed = 19, .bandHz = 4000, .q = 1.0f, .pulseHz = 5, .pulseDepth = 0.9f, .pulseSharp = 2}},
    {"cottonSwab", {.color = Pink, .seed = 20, .bandHz = 2500, .q = 0.7f, .pulseHz = 2, .pulseDepth = 0.5f}},
    {"bulbTwist", {.color = White, .seed = 21, .bandHz = 3000, .q = 8.0f, .pulseHz = 2, .pulseDepth = 0.8f, .pulseSharp = 1.5f}},
    // The spray gun's hiss: a high band of white noise, steady; its level follows the stroke.
    {"sprayHiss", {.color = White, .seed = 23, .bandHz = 5500, .q = 0.9f}},
    // A mosquito's whine: a thin saw tone over a narrow band, wavering a little as it flies.
    {"mosquitoBuzz", {.color = White, .seed = 24, .bandHz = 600, .q = 4.0f, .humHz = 560, .hum = 0.8f, .pulseHz = 6, .pulseDepth = 0.25f}},
    {"roofScrape", {.color = Brown, .seed = 22, .bandHz = 1500, .q = 2.0f, .pulseHz = 1.2f, .pulseDepth = 0.7f}},
};
}  // namespace

std::span<const LoopRecipe> LoopRecipes() { return kRecipes; }

}  // namespace sounds
