/*
 * Switches a screen's root object on or off and then passes the caller's action to the root's
 * animation, or runs it directly when there is none.
 */
#include "game/ui/screens/BaseScreen.h"

#include "engine/core/SceneObject.h"

namespace UIScreenManager {
namespace {

// Takes the first match in component order, so a second animation on the same root is ignored.
UScreenAnimation* AnimationOf(eng::SceneObject& root) {
    for (const auto& c : root.components())
        if (auto* animation = dynamic_cast<UScreenAnimation*>(c.get())) return animation;
    return nullptr;
}

}  // namespace

eng::SceneObject& BaseScreen::Root() const { return screenRoot ? *screenRoot.Get() : sceneObject(); }

bool BaseScreen::IsScreenActive() const { return Root().activeSelf(); }

void BaseScreen::RunScreenInAnimation(const DataBundle& hashtable, Action action) {
    eng::SceneObject& root = Root();
    root.SetActive(true);
    // Without an animation the action still runs, at once, so a caller waiting for it is not left
    // hanging; an empty action is allowed.
    if (UScreenAnimation* animation = AnimationOf(root)) animation->RunScreenInAnimation(*this, hashtable, std::move(action));
    else if (action) action();
}

void BaseScreen::RunScreenOutAnimation(const DataBundle& hashtable, Action action) {
    eng::SceneObject& root = Root();
    root.SetActive(false);
    if (UScreenAnimation* animation = AnimationOf(root)) animation->RunScreenOutAnimation(*this, hashtable, std::move(action));
    else if (action) action();
}

}  // namespace UIScreenManager
