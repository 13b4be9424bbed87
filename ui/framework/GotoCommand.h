#pragma once
// A jump-to command: the window to open, the feature whose unlock is tested, up to two parameters
// and the weak guide to play after the jump.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/framework/GameSystem.h"
#include "ui/framework/ViewType.h"
#include "ui/framework/WindowArgs.h"

namespace vell::ui {

struct GotoCommand {
    ViewType type = ViewType::Main;
    GameSystem sysType = GameSystem::None;
    // The command's second and third fields as texts; none when it has only the feature id.
    WindowArgs param;
    int32_t weakGuideId = 0;
    std::string guideParamm;

    // "-1" is the main window; otherwise a feature id, then up to two parameters, separated by ','.
    // None (logged) when the first field is not a decimal integer.
    static std::optional<GotoCommand> parse(std::string_view command);
};

}  // namespace vell::ui
