/*
 * Collects input in pending fields and publishes it in beginFrame(), so button, position and touch
 * data hold still between two frames. The multi-touch switch is the exception: it applies to
 * queries at once.
 */
#include "engine/runtime/Input.h"

#include <utility>

namespace engine::runtime {

bool Input::mouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && buttons_[button].held;
}
bool Input::mouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && buttons_[button].down;
}
bool Input::mouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && buttons_[button].up;
}

int Input::touchCount() const {
    const int count = static_cast<int>(touches_.size());
    return multiTouch_ ? count : (count > 0 ? 1 : 0);
}

std::span<const Touch> Input::touches() const {
    return std::span<const Touch>(touches_).first(static_cast<std::size_t>(touchCount()));
}

void Input::pressMouseButton(int button) {
    if (button < 0 || button >= kMouseButtons) return;
    Button& b = buttons_[button];
    // Only a change of state records an edge, so repeated presses count once. A press and release
    // between two frames set both edges, and that frame reports down and up but not held.
    if (!b.pendingHeld) b.pendingDown = true;
    b.pendingHeld = true;
}

void Input::releaseMouseButton(int button) {
    if (button < 0 || button >= kMouseButtons) return;
    Button& b = buttons_[button];
    if (b.pendingHeld) b.pendingUp = true;
    b.pendingHeld = false;
}

void Input::beginFrame() {
    for (Button& b : buttons_) {
        b.down = std::exchange(b.pendingDown, false);
        b.up = std::exchange(b.pendingUp, false);
        b.held = b.pendingHeld;
    }
    mousePosition_ = pendingPosition_;
    // Copied, not moved: the same touches are reported each frame until setTouches() replaces
    // them.
    touches_ = pendingTouches_;
}

}  // namespace engine::runtime
