#pragma once

#include <array>
#include <span>
#include <vector>

namespace engine::runtime {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

// Pointer and touch state as of the current frame. A backend (or a test) feeds events at any time on
// the main thread; they become visible when the next frame begins.
class Input {
  public:
    static constexpr int kMouseButtons = 3;

    // Held during this frame.
    bool mouseButton(int button) const;
    // Went down / up since the previous frame.
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    Vec2 mousePosition() const { return mousePosition_; }

    // With multi-touch off only the first touch is reported.
    int touchCount() const;
    std::span<const Touch> touches() const;
    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // Feeding.
    void pressMouseButton(int button);
    void releaseMouseButton(int button);
    void setMousePosition(Vec2 position) { pendingPosition_ = position; }
    // The touches of the next frame, with their phases.
    void setTouches(std::vector<Touch> touches) { pendingTouches_ = std::move(touches); }

    // Called by the engine when a frame begins.
    void beginFrame();

  private:
    struct Button {
        bool held = false;
        bool down = false;
        bool up = false;
        bool pendingHeld = false;
        bool pendingDown = false;
        bool pendingUp = false;
    };
    std::array<Button, kMouseButtons> buttons_{};
    Vec2 mousePosition_;
    Vec2 pendingPosition_;
    std::vector<Touch> touches_;
    std::vector<Touch> pendingTouches_;
    bool multiTouch_ = true;
};

}  // namespace engine::runtime
