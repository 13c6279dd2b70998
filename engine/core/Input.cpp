/*
 * Turns queued pointer and key events into the state a frame reads. The Inject calls only append
 * to a queue; BeginFrame clears the one-frame flags, takes the whole queue and applies it in
 * order, then works out the pointer's movement. Touches are tracked one by one, while a single
 * primary pointer also drives the held, down, up and position values.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace eng {

float Input::horizontalAxis() const {
    const bool left = GetKey(Key::Left) || GetKey(Key::A);
    const bool right = GetKey(Key::Right) || GetKey(Key::D);
    // Opposite keys held together cancel out: 1 - 1 gives 0.
    return static_cast<float>(right) - static_cast<float>(left);
}

float Input::verticalAxis() const {
    const bool down = GetKey(Key::Down) || GetKey(Key::S);
    const bool up = GetKey(Key::Up) || GetKey(Key::W);
    return static_cast<float>(up) - static_cast<float>(down);
}

void Input::InjectPointerDown(glm::vec2 position, int pointerId) {
    queue_.push_back({InputEvent::Type::PointerDown, pointerId, position});
}

void Input::InjectPointerMove(glm::vec2 position, int pointerId) {
    queue_.push_back({InputEvent::Type::PointerMove, pointerId, position});
}

void Input::InjectPointerUp(glm::vec2 position, int pointerId) {
    queue_.push_back({InputEvent::Type::PointerUp, pointerId, position});
}

void Input::InjectKey(Key key, bool down) {
    queue_.push_back({down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, 0, {}, key});
}

Touch* Input::FindTouch(int id) {
    // Lifted touches stay listed until the next frame, so they are passed over here; the same id
    // can then go down again within one frame as a new touch.
    for (Touch& t : touches_)
        if (t.fingerId == id && t.phase != TouchPhase::Ended) return &t;
    return nullptr;
}

void Input::BeginFrame() {
    // Last frame's lifted fingers are gone; the rest start out still.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
    }
    down_ = up_ = false;
    keysDown_.fill(false);
    keysUp_.fill(false);
    // The swap keeps this frame's events in applied_ for frameEvents(); the clear then drops the
    // previous frame's, which the swap put into queue_.
    applied_.swap(queue_);
    queue_.clear();
    for (const InputEvent& e : applied_) Apply(e);
    // Taken after all events, so several moves in one frame add up to one delta.
    delta_ = position_ - lastFramePosition_;
    lastFramePosition_ = position_;
}

void Input::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown: {
            if (FindTouch(e.pointerId)) break;  // a second down without an up: ignore
            touches_.push_back({e.pointerId, e.position, {0.0f, 0.0f}, TouchPhase::Began});
            // Only a new press can become primary. When the primary finger lifts, one that is
            // still down does not take over.
            if (primaryId_ < 0) {
                primaryId_ = e.pointerId;
                held_ = down_ = true;
                // With the pointer last at x = 100, a press at 300 and a move to 310 in the same
                // frame give a delta of 10, not 210.
                position_ = lastFramePosition_ = e.position;  // no jump from where it was before
            }
            break;
        }
        case InputEvent::Type::PointerMove: {
            if (Touch* t = FindTouch(e.pointerId)) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // A touch that began this frame stays Began even if it also moved, so its start is
                // not hidden.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            }
            // The mouse moves without a button too; it still drives the pointer position.
            if (e.pointerId == primaryId_ || (primaryId_ < 0 && e.pointerId == 0)) position_ = e.position;
            break;
        }
        case InputEvent::Type::PointerUp: {
            if (Touch* t = FindTouch(e.pointerId)) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Ended;
            }
            if (e.pointerId == primaryId_) {
                // down_ is left alone: a tap that starts and ends within one frame reports both
                // down and up, with held_ false.
                primaryId_ = -1;
                held_ = false;
                up_ = true;
                position_ = e.position;
            }
            break;
        }
        case InputEvent::Type::KeyDown:
            // A repeated KeyDown for a key already held is ignored, so GetKeyDown is true only in
            // the frame of the real press. Key::Count, the default in pointer events, is outside
            // the arrays.
            if (e.key < Key::Count && !keys_[Index(e.key)]) {
                keys_[Index(e.key)] = true;
                keysDown_[Index(e.key)] = true;
            }
            break;
        case InputEvent::Type::KeyUp:
            if (e.key < Key::Count && keys_[Index(e.key)]) {
                keys_[Index(e.key)] = false;
                keysUp_[Index(e.key)] = true;
            }
            break;
    }
}

}  // namespace eng
