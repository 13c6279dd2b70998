// Input: what the player's fingers and keys did this frame. The platform backend, tests and
// replays all feed it the same way, through the Inject* calls; queued events are applied at
// the start of the next frame, so a frame sees one consistent picture.
// Screen positions are in pixels with the origin at the bottom left, y up.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// What a pointer callback receives.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
};

enum class Key : uint8_t { Left, Right, Up, Down, A, D, W, S, Space, Enter, Escape, Backspace, F1, F2, Count };

struct InputEvent {
    enum class Type : uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Type type;
    int pointerId = 0;
    glm::vec2 position{0.0f};
    Key key = Key::Count;
};

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Input {
public:
    // The primary pointer: the mouse, or the first finger down.
    bool pointerHeld() const { return held_; }
    bool pointerDown() const { return down_; }  // went down this frame
    bool pointerUp() const { return up_; }      // was released this frame
    glm::vec2 pointerPosition() const { return position_; }
    glm::vec2 pointerDelta() const { return delta_; }

    // Every finger touching (and those lifted this frame, with phase Ended).
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<size_t>(index)]; }

    bool GetKey(Key k) const { return keys_[Index(k)]; }
    bool GetKeyDown(Key k) const { return keysDown_[Index(k)]; }
    bool GetKeyUp(Key k) const { return keysUp_[Index(k)]; }
    // -1, 0 or 1 from the arrow keys or A/D and W/S.
    float horizontalAxis() const;
    float verticalAxis() const;

    // Feeding.
    void InjectPointerDown(glm::vec2 position, int pointerId = 0);
    void InjectPointerMove(glm::vec2 position, int pointerId = 0);
    void InjectPointerUp(glm::vec2 position, int pointerId = 0);
    void InjectKey(Key key, bool down);
    void Inject(const InputEvent& e) { queue_.push_back(e); }
    // Drops what was fed for the next frame and not yet applied (a replay owns the input, so
    // the window's own events are dropped).
    void DiscardQueued() { queue_.clear(); }

    // Called by the world at the start of each frame.
    void BeginFrame();
    // What BeginFrame applied, in order (the recorder writes these).
    const std::vector<InputEvent>& frameEvents() const { return applied_; }

    // The screen the pointer positions refer to.
    int screenWidth = 1080;
    int screenHeight = 1920;
    ScreenRect safeArea{0, 0, 1080, 1920};
    float dpiScale = 1.0f;

private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    Touch* FindTouch(int id);
    void Apply(const InputEvent& e);

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> applied_;
    std::vector<Touch> touches_;
    int primaryId_ = -1;
    bool held_ = false, down_ = false, up_ = false;
    glm::vec2 position_{0.0f}, delta_{0.0f}, lastFramePosition_{0.0f};
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::array<bool, kKeys> keys_{}, keysDown_{}, keysUp_{};
};

}  // namespace eng
