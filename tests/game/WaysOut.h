// The sweep of the player's ways out of a window while its routines and effects still run: the
// window is opened and played, left after a number of frames by the back button, by its close, or
// by the forced return to the enter screen (every window destroyed), and the frames go on. The test
// build's sanitizers fail the test on any read of what the window owned.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Probe.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/WindowNetUi.h"

namespace waysout {

enum class WayOut { Back, Close, BackToEnter };

inline const char* name(WayOut way) {
    switch (way) {
        case WayOut::Back:
            return "back";
        case WayOut::Close:
            return "close";
        case WayOut::BackToEnter:
            return "back to the enter screen";
    }
    return "?";
}

// Leaves the window `id` the way the player does; false when it is not there to leave.
inline bool leave(vell::ui::ViewType id, WayOut way) {
    auto* windows = vell::ui::UIMgr::getInstance();
    auto* window = windows ? windows->GetGameWindow(id) : nullptr;
    if (!window) return false;
    switch (way) {
        case WayOut::Back:
            if (auto* button = window->getButton("btn_back")) return engine::ui::probe::press(*button);
            window->back();
            return true;
        case WayOut::Close:
            window->close();
            return true;
        case WayOut::BackToEnter:
            vell::ui::WindowNetUi().closeAllWindows();
            return true;
    }
    return false;
}

// For each way out and each offset (frames after `play`): `open` shows the window and `play` starts
// what it plays; then the window is left, every other window goes too, and `frames` runs on for 3 s.
inline void sweep(vell::ui::ViewType id, const std::function<void()>& open, const std::function<void()>& play,
                  const std::function<void(int)>& frames, std::initializer_list<int> offsets) {
    for (WayOut way : {WayOut::Back, WayOut::Close, WayOut::BackToEnter})
        for (int offset : offsets) {
            SCOPED_TRACE(std::string(name(way)) + " after " + std::to_string(offset) + " frames");
            open();
            play();
            frames(offset);
            EXPECT_TRUE(leave(id, way));
            frames(30);
            vell::ui::WindowNetUi().closeAllWindows();  // then out of whatever the way out led to
            frames(150);
        }
}

}  // namespace waysout
