/*
 * Shared helpers that let the tour steps read drawn text, tap inside list rows, and close windows
 * with a check that they are gone. Reading tolerates missing objects by returning a placeholder or
 * nothing, while the two coroutines record a failure in the context and return, so their callers
 * must look at it. readReward builds on the others: it waits for the pop-up, matches its drawn
 * cells with the item data and closes it through closedWindow.
 */
#include "app/tour/TourWindows.h"

#include <unordered_map>

#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "engine/ui/Probe.h"
#include "game/items/GetRewardView.h"
#include "model/BagDataMgr.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace {

constexpr double kWaitSeconds = 5;

}  // namespace

// False covers every way this can go wrong: no list, too high an index, a row that is not a
// component, no child of that name, or a refused tap. The caller decides whether that is a
// failure.
bool tapInRow(TourContext& ctx, engine::ui::List* list, int index, const char* name) {
    auto* item = list && index < list->numChildren()
                     ? dynamic_cast<engine::ui::Component*>(list->getChildAt(index))
                     : nullptr;
    auto* button = item ? item->getChildByPath(name) : nullptr;
    return button && ctx.tap(*button);
}

std::string textOf(const engine::ui::UiObject* object) {
    return object ? engine::ui::probe::drawnText(*object) : std::string("<none>");
}

std::vector<std::string> drawnRows(const engine::ui::List* list) {
    if (!list) return {};
    // One drawing of the screen, each drawn text given to the row it lies in: a long list costs one
    // walk, not one a row.
    std::unordered_map<const engine::ui::UiObject*, std::size_t> rowOf;
    // Maps each row object to its position, so that a text's owner can be found by climbing its
    // parents.
    for (int i = 0; i < list->numChildren(); ++i)
        rowOf.emplace(list->getChildAt(i), static_cast<std::size_t>(i));
    // There is one entry for each row even if it draws nothing, which keeps the positions equal to
    // the list's own for callers that match by index.
    std::vector<std::string> rows(rowOf.size());
    for (const auto& element : engine::ui::probe::drawn()) {
        if (element.text.empty()) continue;
        // Climbs from the drawn object until it meets a row, and drops texts that lie outside the
        // list. If "x5" and then "New" are drawn inside the third row, rows[2] becomes "x5 | New".
        for (const auto* object = element.object; object && object != list; object = object->parent()) {
            const auto found = rowOf.find(object);
            if (found == rowOf.end()) continue;
            std::string& row = rows[found->second];
            row += (row.empty() ? "" : " | ") + element.text;
            break;
        }
    }
    return rows;
}

std::string drawnRowsLine(const engine::ui::List* list) {
    std::string line;
    // Empty rows are kept: they add a separator once the line has text, so the line alone does not
    // show a row's index.
    for (const auto& row : drawnRows(list)) line += (line.empty() ? "" : "; ") + row;
    return line;
}

std::string itemName(std::int64_t id) {
    const auto* row = BagDataMgr::getConfig(id);
    // An id without a table row still gives readable text, for example "item 42".
    return row ? vellGameData::realName(*row) : "item " + std::to_string(id);
}

engine::runtime::Routine closedWindow(TourContext& ctx, engine::ui::UiObject* close, vell::ui::ViewType type,
                                      const char* what, bool& closed) {
    // Reset before the first return, so a caller's old true cannot pass for success. The reference
    // must stay valid until the coroutine ends.
    closed = false;
    if (!close || !ctx.tap(*close)) {
        ctx.fail(std::string("the ") + what + " cannot be closed");
        co_return;
    }
    // The tap only asks for the close; success means the window is no longer shown.
    auto gone = [type] { return !shown(type); };
    co_await TourContext::waitFor(gone, kWaitSeconds, closed);
    if (!closed) ctx.fail(std::string("the ") + what + " stayed open");
}

// The label is taken by value, so the coroutine owns its text across the waits, and callers can
// pass a freshly built string.
engine::runtime::Routine readReward(TourContext& ctx, std::string label) {
    using vell::ui::ViewType;
    bool met = false;
    auto rewardShown = [] { return shown(ViewType::GetReward); };
    co_await TourContext::waitFor(rewardShown, kWaitSeconds, met);
    auto* ui = vell::ui::UIMgr::getInstance();
    auto* reward = ui ? ui->GetGameWindow<GetRewardView>(ViewType::GetReward) : nullptr;
    if (!met || !reward || !reward->contextData) {
        ctx.fail("the reward pop-up did not show");
        co_return;
    }
    // A cell draws the item's icon and count: the icon is named by its item.
    auto* view = reward->getUI<Bnd::common::UIGetRewardViewUI>();
    // Read while the pop-up is still drawn; after closing it there would be no counts to read.
    const auto counts = drawnRows(view ? view->list_rewards : nullptr);
    const auto& items = *reward->contextData->rewardItemList;
    std::string cells;
    for (std::size_t i = 0; i < items.size(); ++i)
        cells += (cells.empty() ? "" : ", ") +
                 itemName(vell::content::parseInt64(items[i].itemId).value_or(0)) + " \"" +
                 (i < counts.size() ? counts[i] : std::string("<none>")) + "\"";
    ctx.say(label + cells);
    // The pop-up's own container serves as the thing to tap for closing. The met flag is reused
    // only to satisfy the parameter, since closedWindow records the failure itself.
    co_await closedWindow(ctx, &reward->originPanel()->container(), ViewType::GetReward, "reward pop-up",
                          met);
}

}  // namespace app
