// The bot's plays for the hand-washing and flossing chores. Hand washing taps each step
// button as it shows and, while the hands are soapy and no button shows, holds the finger on
// the hands and rubs to and fro. Flossing drags the floss through the food bits still shown
// between the teeth, nearest first along the rows.
#include <algorithm>

#include "app/Pressable.h"
#include "app/bot/BotPlay.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/floss/teethDirt.h"
#include "game/chores/handwash/HandWashManager.h"

namespace {

bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

std::vector<BotStroke> WashHands(const BotView& view) {
    const auto* wash = dynamic_cast<const HandWashManager*>(&view.chore);
    const eng::Camera* cam = eng::Camera::main();
    if (!wash || !cam) return {};
    for (const auto* b : {&wash->g_WaterBtn, &wash->g_liquidSoapBtn, &wash->g_SoapBtn, &wash->g_DryerBtn, &wash->g_TowelBtn})
        if (IsPressable(view.world, b->Get())) return {BotStroke{.points = {ScreenCentre(**b)}, .stepFrames = 1}};
    // Soapy hands and nothing to press: rub them.
    const bool soapy = Shown(wash->g_SoapBubble1) || Shown(wash->g_SoapBubble2);
    const eng::Animator* hands = wash->myHand.Get();
    if (!soapy || !hands) return {};
    const glm::vec2 at(cam->WorldToScreenPoint(hands->transform().position()));
    if (eng::IsPointerOverUi(view.world, at)) return {};
    const float reach = 0.05f * static_cast<float>(view.world.input.screenWidth);
    return {BotStroke{.points = {at, at + glm::vec2(reach, 0), at - glm::vec2(reach, 0), at + glm::vec2(reach, 0), at},
                      .stepFrames = 15}};
}

std::vector<BotStroke> FlossTeeth(const BotView& view) {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return {};
    std::vector<glm::vec2> bits;
    for (const teethDirt* bit : view.root.GetComponentsInChildren<teethDirt>())
        if (!bit->clean && bit->sceneObject().activeInHierarchy()) {
            const glm::vec2 at(cam->WorldToScreenPoint(bit->transform().position()));
            if (!eng::IsPointerOverUi(view.world, at)) bits.push_back(at);
        }
    if (bits.empty()) return {};
    // Along the upper row, then back along the lower one, as a floss would go.
    const float middle = cam->WorldToScreenPoint(view.chore.transform().position()).y;
    std::sort(bits.begin(), bits.end(), [middle](glm::vec2 a, glm::vec2 b) {
        const bool rowA = a.y > middle, rowB = b.y > middle;
        if (rowA != rowB) return rowA;
        return rowA ? a.x < b.x : a.x > b.x;
    });
    return {BotStroke{.points = bits, .stepFrames = 10}};
}
