#include "ui/framework/GameTool.h"

#include "engine/runtime/Device.h"

namespace vell::ui {

bool GameTool::checkInIpad(const engine::runtime::Device& device) {
    return device.screenDiagonalInches() >= 7.0;
}

}  // namespace vell::ui
