// UiEventSystem: following the primary pointer's press from down to up, and the scroll takeover.
#include "engine/ui/UiEventSystem.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRaycast.h"

namespace eng {
namespace {

// How far, in pixels at a dpiScale of 1, a press inside a scroll view may wander before it
// counts as a scroll rather than a tap.
constexpr float kScrollThreshold = 10.0f;

ScrollRect* ScrollAround(SceneObject& from) {
    for (Transform* t = &from.transform(); t; t = t->parent())
        if (ScrollRect* s = t->sceneObject().GetComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace

void UiEventSystem::Send(void (Component::*hook)(const PointerEvent&), const PointerEvent& e) const {
    SceneObject* o = receiver_.Get();
    if (!o || !o->activeInHierarchy()) return;
    // A handler may add components or destroy the object: walk by index and re-check.
    const size_t count = o->components().size();
    for (size_t i = 0; i < count && i < o->components().size() && o->IsAlive(); ++i) {
        Component* c = o->components()[i].get();
        if (c->isActiveAndEnabled() && c->IsAlive()) (c->*hook)(e);
    }
}

uint32_t UiEventSystem::Disables(const SceneObject& o) {
    uint32_t sum = 0;
    for (const auto& c : o.components()) sum += c->disableCount();
    return sum;
}

void UiEventSystem::LetGo(const PointerEvent& e) {
    if (receiver_ && receiver_->activeInHierarchy()) Send(&Component::OnPointerUp, e);
    receiver_ = nullptr;
    scroll_ = nullptr;
    scrolling_ = false;
}

void UiEventSystem::SetInputEnabled(bool enabled) {
    if (!enabled && receiver_) LetGo({0, pressPosition_, {0.0f, 0.0f}, pressPosition_});
    inputEnabled_ = enabled;
}

void UiEventSystem::Press(World& world, glm::vec2 at) {
    const UiHit hit = RaycastUi(world, at);
    captured_ = hit.graphic != nullptr;
    receiver_ = inputEnabled_ ? hit.receiver : nullptr;
    receiverDisables_ = receiver_ ? Disables(*receiver_) : 0;
    scroll_ = inputEnabled_ && hit.graphic ? ScrollAround(hit.graphic->sceneObject()) : nullptr;
    scrolling_ = false;
    pressPosition_ = at;
    Send(&Component::OnPointerDown, {0, at, {0.0f, 0.0f}, at});
}

void UiEventSystem::Drag(World& world, glm::vec2 at, glm::vec2 delta) {
    const PointerEvent e{0, at, delta, pressPosition_};
    if (!scrolling_ && scroll_ && glm::length(at - pressPosition_) > kScrollThreshold * world.input.dpiScale) {
        scrolling_ = true;  // from now on this press is a scroll, and will not click
        if (receiver_.Get() != &scroll_->sceneObject()) {
            Send(&Component::OnPointerUp, e);  // let the button go
            receiver_ = &scroll_->sceneObject();
            Send(&Component::OnPointerDown, e);
        }
    }
    Send(&Component::OnPointerDrag, e);
}

void UiEventSystem::Release(World& world, glm::vec2 at) {
    const PointerEvent e{0, at, {0.0f, 0.0f}, pressPosition_};
    Send(&Component::OnPointerUp, e);
    if (!scrolling_ && receiver_ && RaycastUi(world, at).receiver == receiver_.Get()) Send(&Component::OnPointerClick, e);
    receiver_ = nullptr;
    scroll_ = nullptr;
    scrolling_ = false;
}

void UiEventSystem::AfterInput(World& world) {
    const Input& in = world.input;
    // Hidden since the press went down (and perhaps shown again since): the press is over.
    if (receiver_ && Disables(*receiver_) != receiverDisables_) LetGo({0, in.pointerPosition(), {0.0f, 0.0f}, pressPosition_});
    if (in.pointerDown()) Press(world, in.pointerPosition());
    if (in.pointerHeld() && !in.pointerDown() && in.pointerDelta() != glm::vec2(0.0f))
        Drag(world, in.pointerPosition(), in.pointerDelta());
    if (in.pointerUp()) Release(world, in.pointerPosition());
    if (!in.pointerHeld() && !in.pointerUp()) captured_ = false;
}

}  // namespace eng
