/*
 * Plays one pass over the bag as a coroutine that acts through taps and then reads back what the
 * windows and the item counts show. run() opens the bag, hands its window to useFromPanel() twice,
 * and goes on to composing and the shortage dialog while the bag stays open underneath.
 * propEntry() links an item id to its drawn cell for both the printed listing and the taps. A step
 * that gets no answer is reported through ctx.fail() and ends the coroutine, so later parts can
 * rely on the earlier ones having worked.
 */
#include "app/tour/BagTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "content/tables/ItemRows.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/items/BagPackUIView.h"
#include "game/items/ComposeItemView.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/NoEnoughItemView.h"
#include "game/items/PacksItemDetail.h"
#include "model/BagDataMgr.h"
#include "ui/framework/SliderCom.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

constexpr double kWaitSeconds = 5;
constexpr std::int64_t kSingleItem = 6052;
constexpr std::int64_t kBatchItem = 13;
// Reaching this count takes two taps on the plus button, so the bag has to hold at least three of
// the item.
constexpr std::int64_t kBatchCount = 3;
// Serves both as the recipe handed to the composition window and as the item id whose bag count
// must change afterwards, so the two have to stay the same number.
constexpr std::int64_t kRecipe = 4004;
constexpr std::int64_t kLackedItem = 4001;

// The props entry of the item in the open bag window, none when it is not listed.
engine::ui::UiObject* propEntry(BagPackUIView& bag, std::int64_t itemId) {
    // The lookup walks the data, not the drawn cells: row r of the item list is taken to be row r
    // of list_tab, and entry k its k-th cell. An item found at r = 1, k = 2 is therefore the third
    // cell of the second row. Both sides must keep the same order, or a tap lands on another item.
    auto* binding = bag.getUI<Bnd::bagpack::UIBagPackViewUI>();
    if (!binding || !binding->list_tab || !bag.contextData) return nullptr;
    const auto rows = bag.contextData->getItemList(BagPackTabType::Prop);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t k = 0; k < rows[r].list.size(); ++k) {
            if (rows[r].list[k].itemId != itemId) continue;
            auto* row = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(
                binding->list_tab->itemObject(static_cast<int>(r)));
            // A row that is not drawn gives null here even though the data holds the item, so
            // callers treat both cases alike.
            return row && row->list_item3 ? row->list_item3->itemObject(static_cast<int>(k)) : nullptr;
        }
    return nullptr;
}

// Selects the item in the bag, uses `count` of it from the panel and closes the reward pop-up.
rt::Routine useFromPanel(TourContext& ctx, BagPackUIView& bag, std::int64_t itemId, std::int64_t count) {
    auto* entry = propEntry(bag, itemId);
    auto* panel = dynamic_cast<PacksItemDetail*>(bag.getUI<Bnd::bagpack::UIBagPackViewUI>()->mc_itemInfo);
    // The tests run left to right and the tap is one of them: the cell is tapped once the entry
    // and the panel are known to exist, and the panel's visibility is checked after that tap.
    if (!entry || !panel || !ctx.tap(*entry) || !panel->visible()) {
        ctx.fail("the detail panel of " + itemName(itemId) + " did not open");
        co_return;
    }
    // The slider starts at 1; its plus button adds one at a time.
    auto* slider = dynamic_cast<vell::ui::SliderCom*>(panel->slider);
    // Counting from 1 makes count - 1 taps: a count of 3 taps at n = 1 and n = 2, and a count of 1
    // taps nothing and does without a slider.
    for (std::int64_t n = 1; n < count; ++n)
        if (!slider || !slider->btn_add || !ctx.tap(*slider->btn_add)) {
            ctx.fail("the count slider of " + itemName(itemId) + " did not answer");
            co_return;
        }
    // The taps alone do not prove the amount, since the slider may stop short of it. The chosen
    // number is compared before the use button is pressed, so a wrong amount is never used.
    if (bag.contextData->currentNums != count) {
        ctx.fail("the slider chose " + std::to_string(bag.contextData->currentNums) + " of " +
                 itemName(itemId));
        co_return;
    }
    // Read ahead of the use button, so the printed line tells what the bag held before the use.
    const std::int64_t before = BagDataMgr::getItemNums(itemId);
    ctx.say("bag use: the player uses " + std::to_string(count) + " of " + itemName(itemId) +
            " (the bag holds " + std::to_string(before) + "), the panel reads \"" + textOf(panel) + "\"");
    if (!panel->btn_use || !ctx.tap(*panel->btn_use)) {
        ctx.fail("the use button of " + itemName(itemId) + " did not answer");
        co_return;
    }
    co_await readReward(ctx, "bag reward: ");
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui || !BagDataMgr::getInstance()) {
        ctx.fail("no window manager or bag");
        co_return;
    }
    bool met = false;
    showItemPack(*ui);
    BagPackUIView* bag = nullptr;
    // The pointer stays null when the window does not open, which is why the null test alone ends
    // the step here.
    co_await openedWindow(ctx, ViewType::Bag, "bag", bag);
    if (!bag) co_return;
    ctx.say("bag: " + textOf(bag->getUI<Bnd::bagpack::UIBagPackViewUI>()->txt_title));
    for (const auto& row : bag->contextData->getItemList(BagPackTabType::Prop))
        for (const auto& entry : row.list)
            ctx.say("bag prop: " + itemName(entry.itemId) + ", its cell reads \"" +
                    textOf(propEntry(*bag, entry.itemId)) + "\"");
    co_await useFromPanel(ctx, *bag, kSingleItem, 1);
    // useFromPanel() returns nothing, so ctx.failure is how its caller learns that it gave up.
    if (ctx.failure) co_return;
    // The bag is looked up again because the routine was suspended while the reward was read, and
    // the window may have closed in that time.
    bag = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
    if (!bag) {
        ctx.fail("the bag closed");
        co_return;
    }
    co_await useFromPanel(ctx, *bag, kBatchItem, kBatchCount);
    if (ctx.failure) co_return;

    // Composition from a recipe, as many as the bag allows.
    showComposeItemView(*ui, kRecipe);
    auto cond4 = [] { return shown(ViewType::ComposeItem); };
    co_await TourContext::waitFor(cond4, kWaitSeconds, met);
    auto* compose = ui->GetGameWindow<ComposeItemView>(ViewType::ComposeItem);
    if (!met || !compose || !compose->contextData) {
        ctx.fail("the composition window did not show");
        co_return;
    }
    // The highest amount is set before the texts are read, so the slider and cost printed below
    // belong to it.
    compose->ScrollOnChange(compose->contextData->composeMaxNums);
    // The count before composing has to be taken ahead of the tap. The wait further down looks for
    // a count different from this one, and a value read after the tap could already include the
    // new items.
    const std::int64_t made = BagDataMgr::getItemNums(kRecipe);
    auto* composeView = compose->getUI<Bnd::bagpack::UIComposeItemViewUI>();
    ctx.say("compose: " + textOf(composeView->txt_targetName) + ", count slider \"" +
            textOf(composeView->slider) + "\"" + ", cost " + textOf(composeView->txt_xhNum));
    auto* button = composeView->btn_comp;
    if (!button || !ctx.tap(*button)) {
        ctx.fail("the compose button did not answer");
        co_return;
    }
    auto cond5 = [made] { return BagDataMgr::getItemNums(kRecipe) != made; };
    co_await TourContext::waitFor(cond5, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the composed item did not arrive");
        co_return;
    }
    ctx.say("compose: the bag's count of " + itemName(kRecipe) + " went " + std::to_string(made) + " -> " +
            std::to_string(BagDataMgr::getItemNums(kRecipe)));
    // The window is fetched anew after the wait; if it has gone, a null button is passed on
    // instead of a stale one.
    compose = ui->GetGameWindow<ComposeItemView>(ViewType::ComposeItem);
    auto* composeUi = compose ? compose->getUI<Bnd::bagpack::UIComposeItemViewUI>() : nullptr;
    co_await closedWindow(ctx, composeUi ? composeUi->btn_close : nullptr, ViewType::ComposeItem,
                          "composition window", met);
    if (!met) co_return;

    // The shortage dialog of an item the player lacks.
    if (ui->hasEngoughItem(kLackedItem, "1", true, std::vector<std::any>{})) {
        ctx.fail(itemName(kLackedItem) + " is not short");
        co_return;
    }
    // Nothing else in this step opens the dialog: the check that just came out short is what it
    // relies on to bring the dialog up.
    NoEnoughItemView* shortage = nullptr;
    co_await openedWindow(ctx, ViewType::NotEnoughRes, "shortage dialog", shortage);
    if (!shortage) co_return;
    auto* shortageUi = shortage->getUI<Bnd::common::UINotEnoughWindow>();
    ctx.say("shortage: " + textOf(shortageUi->txt_title) + " " + textOf(shortageUi->txt_name));
    for (const auto& source : drawnRows(shortageUi->list)) ctx.say("shortage source: " + source);
    co_await closedWindow(ctx, shortageUi ? shortageUi->btn_close : nullptr, ViewType::NotEnoughRes,
                          "shortage dialog", met);
    if (!met) co_return;
    ui->closeWindow(ViewType::Bag);
}

}  // namespace

TourStep bagTour() {
    return {"bag", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
