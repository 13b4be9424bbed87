#pragma once
// UI helpers shared by the windows.

namespace engine::runtime {
class Device;
}

namespace vell::ui {

class GameTool {
  public:
    // Whether the screen's diagonal is 7 inches or more.
    static bool checkInIpad(const engine::runtime::Device& device);
};

}  // namespace vell::ui
