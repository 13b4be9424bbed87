#pragma once
// What the tour steps read of the windows: whether one is shown, an item's name, and the reward
// pop-up's cells, read and closed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/Tour.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/ViewType.h"

namespace app {

// The window of `id` as W when it is shown with its view-model, else null.
template <class W>
W* shown(vell::ui::ViewType id) {
    auto* ui = vell::ui::UIMgr::getInstance();
    auto* window = ui ? ui->GetGameWindow<W>(id) : nullptr;
    return window && window->isShown && window->contextData ? window : nullptr;
}
// Waits for the window `type` as W, shown with its buttons set up on its first frame; fails the step
// with `what` when it does not show.
template <class W>
engine::runtime::Routine openedWindow(TourContext& ctx, vell::ui::ViewType type, const char* what, W*& window,
                                      double seconds = 5) {
    bool met = false;
    std::function<bool()> isReady = [type] {
        auto* w = shown<W>(type);
        return w && !w->isfirstInit;
    };
    co_await TourContext::waitFor(isReady, seconds, met);
    window = shown<W>(type);
    if (!met || !window) ctx.fail(std::string("the ") + what + " did not open");
}
// The button `name` of the list's item `index`, tapped; false when there is none or the tap misses it.
bool tapInRow(TourContext& ctx, engine::ui::List* list, int index, const char* name);
// What the object and the objects under it draw as text; "<none>" without an object.
std::string textOf(const engine::ui::UiObject* object);
// What each item of the list draws as text, in order; none without a list.
std::vector<std::string> drawnRows(const engine::ui::List* list);
// The same joined by "; ".
std::string drawnRowsLine(const engine::ui::List* list);
// The item's display name, or "item <id>" without a row.
std::string itemName(std::int64_t id);
// Taps the window's `close` and waits until the window `type` is gone; fails the step with `what` when
// there is no button, the tap misses it or the window stays open. `closed` says whether it went.
engine::runtime::Routine closedWindow(TourContext& ctx, engine::ui::UiObject* close, vell::ui::ViewType type,
                                      const char* what, bool& closed);
// Waits for the reward pop-up, says `label` with its cells, closes it and waits until it is gone;
// fails the step when it does not show or stays open.
engine::runtime::Routine readReward(TourContext& ctx, std::string label);

}  // namespace app
