#pragma once
// What the activity list and detail windows draw alike: their window settings, countdowns in text
// fields, an item cell's frame, and a column of points that follows a list's scrolling.

#include <cstdint>
#include <string>

#include "core/TimeCounter.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindowBase.h"

namespace Bnd::common {
class UIItemMc;
}

namespace activitylists {

// The full-screen settings of an activity window of the "activity" package.
void setActivityWindow(vell::ui::UIWindowBase& window, const char* component);

// Shows the countdown in the field; `end` runs when it reaches zero.
void bindCountdown(const vell::core::TimeCounter::Ptr& counter, engine::ui::TextField* field,
                   vell::core::TimeCounter::TimeCountCallback end = {});
// Starts the countdown for `seconds`, or restarts the one there.
void restartCountdown(vell::core::TimeCounter::Ptr& counter, std::int64_t seconds);
// Stops the countdown there and forgets it.
void stopCountdown(vell::core::TimeCounter::Ptr& counter);

// An item cell's frame: its icon, the quality page (-1 shows as 0), the item's tooltip opening upward
// and, with `effect`, the effect page 1.
void renderItemFrame(vell::ui::UIWindowBase& window, Bnd::common::UIItemMc* frame, const std::string& icon,
                     std::int32_t quality, const std::string& itemId, bool effect = true);

// Moves the content of `points` to the vertical position of `rows` whenever `rows` scrolls.
void followScroll(engine::ui::List& rows, engine::ui::List& points);

}  // namespace activitylists
