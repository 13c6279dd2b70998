// The recipe chores and the cutter. For a recipe the bot reads the picture of the slot under
// the highlight ring, finds the ingredient of that name resting on the shelf, and carries it
// from there to the drop spot (the juicer's funnel, the sandwich's bread), lingering a moment
// before letting go. For the cutter it slides a finger down the screen, no faster than the
// cutter counts.
#include <algorithm>
#include <cmath>

#include "app/bot/BotPlay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/chores/ChoreAbstractClass.h"

namespace {

constexpr int kCarryFrames = 24;  // from the shelf to the drop spot
constexpr int kLingerFrames = 6;  // held over the drop spot before letting go
constexpr float kPushPixelsPerFrame = 5.0f;  // under the 6 a frame the cutter counts

// The picture's name of the slot the highlight ring is over, or null when none is.
const char* AskedFor(const eng::SceneObject& chore) {
    const eng::SceneObject* row = chore.FindChild("ChoreCanvas/RecipeRow");
    const eng::SceneObject* ring = row ? row->FindChild("Highlight") : nullptr;
    if (!ring || !ring->activeInHierarchy()) return nullptr;
    const glm::vec2 at = ring->GetComponent<eng::RectTransform>()->anchoredPosition;
    for (const eng::Transform* child : row->transform().children()) {
        const eng::SceneObject& slot = child->sceneObject();
        if (slot.name() != "Slot") continue;
        const auto* image = slot.GetComponent<eng::Image>();
        if (image && image->sprite.texture && glm::distance(slot.GetComponent<eng::RectTransform>()->anchoredPosition, at) < 1.0f)
            return image->sprite.texture->name.c_str();
    }
    return nullptr;
}

// A shown object of that name lying directly on `shelf`, with a collider a finger can press.
const eng::SceneObject* OnShelf(const eng::SceneObject& shelf, const char* name) {
    for (const eng::Transform* child : shelf.transform().children()) {
        const eng::SceneObject& o = child->sceneObject();
        if (o.activeInHierarchy() && o.name() == name && o.GetComponent<eng::Collider>()) return &o;
    }
    return nullptr;
}

glm::vec2 OnScreen(const eng::Camera& cam, const eng::SceneObject& o) {
    return glm::vec2(cam.WorldToScreenPoint(o.transform().position()));
}

}  // namespace

std::vector<BotStroke> CarryByRecipe(const BotView& view) {
    const eng::Camera* cam = eng::Camera::main();
    const eng::SceneObject& chore = view.chore.sceneObject();
    const char* asked = AskedFor(chore);
    if (!cam || !asked) return {};
    // The juicer keeps its fruit on a shelf and takes them at its funnel; the sandwich keeps
    // its fillings on the worktop and takes them on the bread.
    const eng::SceneObject* shelf = chore.FindChild("Kitchen/Shelf");
    const eng::SceneObject* drop = chore.FindChild("Kitchen/Target");
    if (!shelf) shelf = chore.FindChild("Kitchen");
    if (!drop) drop = chore.FindChild("Kitchen/Sandwich/BottomBread");
    const eng::SceneObject* item = shelf ? OnShelf(*shelf, asked) : nullptr;
    if (!item || !drop) return {};
    const glm::vec2 from = OnScreen(*cam, *item);
    const glm::vec2 to = OnScreen(*cam, *drop);
    BotStroke carry{.points = {from, from}, .stepFrames = 1};
    for (int i = 1; i <= kCarryFrames; ++i) carry.points.push_back(glm::mix(from, to, static_cast<float>(i) / kCarryFrames));
    carry.points.insert(carry.points.end(), kLingerFrames, to);
    return {carry};
}

std::vector<BotStroke> PushDown(const BotView& view) {
    const glm::vec2 screen(view.world.input.screenWidth, view.world.input.screenHeight);
    const glm::vec2 from = screen * glm::vec2(0.5f, 0.62f);
    const glm::vec2 to = screen * glm::vec2(0.5f, 0.35f);
    const int frames = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / kPushPixelsPerFrame)));
    return {BotStroke{.points = {from, to}, .stepFrames = frames}};
}
