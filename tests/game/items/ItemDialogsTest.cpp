/*
 * Opens the item dialogs in a running UI and checks what they draw, what they hand back and when
 * they close. A typical case pushes bag counts, calls a show function with a callback, waits for
 * the window with opened(), reads its binding, presses a button through the probe and ends on
 * closed(). Some cases also build the context data directly, so its texts and lists are checked
 * without a window. The callbacks write to locals by reference, so a dialog has to be finished
 * with before those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/items/BagPackCxtData.h"
#include "game/items/BagPackUIView.h"
#include "game/items/ItemDialogViews.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/PacksItemDetail.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/SliderCom.h"

namespace {

using vell::ui::ViewType;

// Fixes the item rows once for all cases here and leaves the held counts to each case's own
// pushBag. The two helpers at its end turn "wait, then look" into one call, since windows open and
// close over several frames.
class ItemDialogsTest : public heroestest::HeroesFixture {
  protected:
    // Components are registered before a window is made, because the cases cast window parts to
    // their own classes, such as SliderCom and PacksItemDetail. Ids used by the cases need a row
    // here: the select case dereferences what getConfig returns for them.
    ItemDialogsTest() {
        ui->regisiterComponents();
        items({{2, 1}, {1001, 5}, {1002, 5}, {1003, 5}, {4004, 5}});
    }
    template <class View>
    View* opened(ViewType type) {
        // The show call only starts the opening, so five frames run before the lookup.
        frames(5);
        auto* window = ui->GetGameWindow<View>(type);
        // Null stands both for a window that was not made and for one that is not shown, so a
        // caller needs a single ASSERT_NE before using it.
        return window && window->isShown ? window : nullptr;
    }
    // Builds the expected name through the language lookup, with keys such as item_name_1001, so
    // no case depends on the wording of a language.
    static std::string name(int id) {
        return vell::core::Language::getText("item_name_" + std::to_string(id));
    }
    // Waits 60 frames, far longer than opened(), so that a closing effect can run out. A window
    // that was destroyed and one that is merely hidden both count as closed.
    bool closed(ViewType type) {
        frames(60);
        auto* window = ui->GetGameWindow(type);
        return !window || !window->isShown;
    }
};

TEST_F(ItemDialogsTest, ConfirmSpendFillsTheSentenceAndShowsGoldInMoneyFormat) {
    pushBag({{1001, 7}});
    // A case without a target uses the shorter constructor and a format with two placeholders; a
    // case with one adds {2}. num is the count held, not the count asked for.
    struct Case {
        std::int32_t item;
        const char* need;
        std::optional<std::string> target;
        std::string tips, num;
    };
    // The held gold is read at run time rather than written as a number, then formatted the same
    // way as the dialog is expected to format it.
    const std::string gold =
        vell::core::StringFormat::getMoneyFormat(std::to_string(BagDataMgr::getItemNums(std::int64_t{2})));
    // The same need of "12345" appears twice on purpose: item 1001 keeps the plain digits, while
    // item 2 shows them in money format, both in the sentence and in the count.
    const Case cases[] = {
        {1001, "12345", std::nullopt, "use 12345 of " + name(1001) + "?", "7"},
        {2, "12345", std::nullopt,
         "use " + vell::core::StringFormat::getMoneyFormat("12345") + " of " + name(2) + "?", gold},
        {1001, "3", std::string("Ann"), "use 3 of " + name(1001) + " on Ann?", "7"},
    };
    for (const auto& c : cases) {
        // {0} is the item's name and {1} the amount, so they stand in the sentence in reverse
        // order. For the third case this gives "use 3 of", the name of 1001, then "on Ann?".
        const std::string format = c.target ? "use {1} of {0} on {2}?" : "use {1} of {0}?";
        auto model = c.target ? std::make_shared<SureUseItemCxtData>(c.item, c.need, "T", format, *c.target,
                                                                     vell::core::Callback<>{})
                              : std::make_shared<SureUseItemCxtData>(c.item, c.need, "T", format,
                                                                     vell::core::Callback<>{});
        EXPECT_EQ(model->txt_tips, c.tips) << c.item;
        EXPECT_EQ(model->num, c.num) << c.item;
        EXPECT_EQ(model->title, "T");
    }
}

TEST_F(ItemDialogsTest, ConfirmSpendRunsItsCallbackOnlyOnUse) {
    // Counted over all three rounds. Cancel and close have to leave it at 0, so the final value of
    // 1 can come from btn_use alone.
    int confirmed = 0;
    for (const char* button : {"btn_cancel", "btn_close", "btn_use"}) {
        // With "{0}" as the whole format, the sentence drawn by the dialog is just the item's
        // name, which is what txt_tips is compared with below.
        showSureUseItemVeiw(*ui, 1001, "1", "T", "{0}", [&confirmed] { ++confirmed; });
        auto* window = opened<SureUseItemView>(ViewType::SureUseItem);
        ASSERT_NE(window, nullptr) << button;
        auto* binding = window->getUI<Bnd::common::UISureUseItemWindow>();
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(binding->txt_tips->text(), name(1001));
        auto* target = engine::ui::probe::find(*binding, button);
        ASSERT_NE(target, nullptr) << engine::ui::probe::dump(*binding);
        ASSERT_TRUE(engine::ui::probe::press(*target));
        // Each round has to see its window closed before the next one opens the same view type, or
        // opened() could find the previous dialog.
        EXPECT_TRUE(closed(ViewType::SureUseItem)) << button;
    }
    EXPECT_EQ(confirmed, 1);
}

// The dialog draws its slider only for more than one held, and dims the item while none is held.
TEST_F(ItemDialogsTest, UseCountReportsTheChosenCount) {
    struct Case {
        std::int32_t owned;
        std::set<std::string> drawn;  // of the slider and the dimmer
        double slide;                 // 0: no slider
        long reported;
    };
    // With 1 or 0 held there is no slider to move and the dialog still reports 1. With 7 held the
    // slider is drawn and moved to 5, which is then reported.
    const Case cases[] = {{1, {}, 0, 1}, {0, {"noneDim"}, 0, 1}, {7, {"slider"}, 5, 5}};
    for (const auto& c : cases) {
        pushBag({{1002, c.owned}});
        // -1 is a count the dialog is not expected to report, so it shows up if the callback never
        // ran.
        long reported = -1;
        showUseItemView(*ui, 1002, [&reported](long n) { reported = n; });
        auto* window = opened<UseItemView>(ViewType::UseItem);
        ASSERT_NE(window, nullptr) << c.owned;
        auto* binding = window->getUI<Bnd::common::UIUseItemView>();
        ASSERT_NE(binding, nullptr);
        // Compares the exact set of the two parts that are drawn, so a slider shown for one item
        // fails as surely as one missing for seven.
        EXPECT_EQ(drawnparts::drawnOfThese(*binding, {"slider", "noneDim"}), c.drawn) << c.owned;
        EXPECT_EQ(binding->mc_item->txt_label->text(), std::to_string(c.owned));
        if (c.slide > 0) {
            auto* slider = dynamic_cast<vell::ui::SliderCom*>(binding->slider);
            ASSERT_NE(slider, nullptr);
            EXPECT_EQ(slider->max(), c.owned);
            // The slider starts from one of what is owned.
            ASSERT_TRUE(slider->slider && slider->slider->txt_title);
            EXPECT_EQ(engine::ui::probe::drawnText(*slider->slider->txt_title),
                      "1/" + std::to_string(c.owned));
            ASSERT_NE(slider->btn_add, nullptr);
            // The slider already stands at 1, so reaching 5 takes four presses: v runs through 1,
            // 2, 3 and 4. Afterwards the title has to read "5/7".
            for (double v = 1; v < c.slide; ++v) ASSERT_TRUE(engine::ui::probe::press(*slider->btn_add));
            EXPECT_EQ(engine::ui::probe::drawnText(*slider->slider->txt_title),
                      std::to_string(static_cast<int>(c.slide)) + "/" + std::to_string(c.owned));
        }
        ASSERT_TRUE(engine::ui::probe::press(*binding->btn_use));
        EXPECT_EQ(reported, c.reported) << c.owned;
        // The callback refers to this round's reported, so the dialog has to be gone before the
        // loop body ends.
        EXPECT_TRUE(closed(ViewType::UseItem));
    }
}

// The use dialog shows the slider smaller than its design: the minus button, the track and the plus
// button sit side by side inside the slider's own box, the grip on the track, and a drag of the grip
// to the end picks every item held.
TEST_F(ItemDialogsTest, ASliderSizedApartFitsItsPartsInItsOwnBox) {
    using engine::runtime::PixelRect;
    pushBag({{1002, 7}});
    long reported = -1;
    showUseItemView(*ui, 1002, [&reported](long n) { reported = n; });
    // Positions are measured below, so the dialog gets 30 frames to settle instead of the five
    // that opened() waits.
    frames(30);
    auto* window = opened<UseItemView>(ViewType::UseItem);
    ASSERT_NE(window, nullptr);
    auto* slider = dynamic_cast<vell::ui::SliderCom*>(window->getUI<Bnd::common::UIUseItemView>()->slider);
    ASSERT_TRUE(slider && slider->slider && slider->btn_add && slider->btn_cut);
    auto* track = engine::ui::probe::find(*slider->slider, "track");
    ASSERT_NE(track, nullptr);
    // Takes the first thing drawn for an object as its rectangle. An object that draws nothing
    // yields an empty rectangle, which inside() then rejects by its zero width.
    const auto box = [](const engine::ui::UiObject& o) {
        const auto drawn = engine::ui::probe::drawnOf(o);
        return drawn.empty() ? PixelRect{} : drawn.front().rect;
    };
    const PixelRect all = box(*slider), cut = box(*slider->btn_cut), bar = box(*track),
                    add = box(*slider->btn_add), grip = box(*slider->slider->btn_grip);
    // The dialog's sizes are in design units while the drawn rectangles are in pixels, so 440 by
    // 56 is multiplied by the root's scale. The tolerance of 2 pixels absorbs rounding.
    const float scale = engine::ui::Ui::current()->root().contentScale();
    EXPECT_NEAR(all.width, 440 * scale, 2) << "the size the dialog gives it";
    EXPECT_NEAR(all.height, 56 * scale, 2);
    const auto inside = [&all](const PixelRect& r) {
        return r.width > 0 && r.height > 0 && r.x >= all.x && r.y >= all.y &&
               r.x + r.width <= all.x + all.width && r.y + r.height <= all.y + all.height;
    };
    EXPECT_TRUE(inside(cut)) << "the minus button";
    EXPECT_TRUE(inside(bar)) << "the track";
    EXPECT_TRUE(inside(add)) << "the plus button";
    EXPECT_TRUE(inside(grip)) << "the grip";
    // Being inside the box does not rule out overlap, so the right edge of each part is also held
    // against the left edge of the next: minus, track, plus.
    EXPECT_LE(cut.x + cut.width, bar.x);
    EXPECT_LE(bar.x + bar.width, add.x);

    ASSERT_TRUE(engine::ui::probe::swipe(*slider->slider->btn_grip, {400, 0}));
    frames(1);
    EXPECT_EQ(engine::ui::probe::drawnText(*slider->slider->txt_title), "7/7");
    // box() returns a copy, so the grip is measured again after the drag; the earlier grip
    // rectangle still holds the starting place.
    const PixelRect end = box(*slider->slider->btn_grip);
    EXPECT_NEAR(end.x + end.width / 2.0, bar.x + bar.width, 2) << "the grip at the track's end";
    // Two different bars meet here: the local bar is the track's rectangle, while
    // slider->slider->bar is the filled part that grows with the count. At 7 of 7 both have the
    // same width.
    EXPECT_NEAR(box(*slider->slider->bar).width, bar.width, 2) << "the bar fills the track";
    ASSERT_TRUE(engine::ui::probe::tap(*window->getUI<Bnd::common::UIUseItemView>()->btn_use));
    EXPECT_EQ(reported, 7);
}

TEST_F(ItemDialogsTest, ItemSelectListsRowsShowsAtMostSevenAndHandsTheIdOver) {
    std::vector<vellGameData::TC_ITEM> rows;
    for (int id : {1001, 1002, 1003}) rows.push_back(*BagDataMgr::getConfig(id));
    pushBag({{1001, 4}});
    // Built from rows without a window, to check the list itself: order is kept, and an item that
    // is not held stays listed with a count of 0.
    SelecteItemCxtData fromRows(rows, {});
    ASSERT_EQ(fromRows.listData.size(), 3u);
    EXPECT_EQ(fromRows.listData[0].itemNums, "4");
    EXPECT_EQ(fromRows.listData[1].itemNums, "0");  // not in the bag
    EXPECT_EQ(fromRows.listData[2].id, 1003);
    EXPECT_TRUE(SelecteItemCxtData(vellGameData::ItemType::HERO, {}).listData.empty());
    // select() reports whether the choice was handed on, so without a callback it returns false
    // even for an id that is in the list.
    EXPECT_FALSE(SelecteItemCxtData(std::vector<std::int32_t>{1001}).select(1001));  // no callback

    std::int64_t chosen = 0;
    showSelecteItem(*ui, rows, [&chosen](long id) { chosen = id; });
    auto* window = opened<SelectedItemView>(ViewType::SelecteItem);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::common::UISelectedItemWindow>();
    ASSERT_EQ(binding->list->numItems(), 3);
    // Kept as the yardstick for the longer list below: a third of it is the height of one row.
    const float three = binding->list->height();
    auto* second = dynamic_cast<Bnd::common::UISelectedItemMC*>(binding->list->itemObject(1));
    ASSERT_NE(second, nullptr) << engine::ui::probe::dump(*binding);
    EXPECT_EQ(second->txt_name->text(), name(1002));
    ASSERT_TRUE(engine::ui::probe::press(*second->btn_sel));
    EXPECT_EQ(chosen, 1002);
    EXPECT_TRUE(closed(ViewType::SelecteItem));

    // Twelve copies of one row: duplicates are not merged, so the list holds 12 entries, yet its
    // height stops at seven rows and the rest has to be scrolled to.
    std::vector<vellGameData::TC_ITEM> many(12, rows[0]);
    showSelecteItem(*ui, many, [&chosen](long id) { chosen = id; });
    window = opened<SelectedItemView>(ViewType::SelecteItem);
    ASSERT_NE(window, nullptr);
    binding = window->getUI<Bnd::common::UISelectedItemWindow>();
    EXPECT_EQ(binding->list->numItems(), 12);
    EXPECT_FLOAT_EQ(binding->list->height(), three / 3 * 7);
    // Still 1002 from the first dialog, so it is cleared before the close button is pressed;
    // staying 0 shows that closing chooses nothing.
    chosen = 0;
    ASSERT_TRUE(engine::ui::probe::press(*binding->btn_close));
    EXPECT_TRUE(closed(ViewType::SelecteItem));
    EXPECT_EQ(chosen, 0);
}

TEST_F(ItemDialogsTest, ReturnedItemShowsThePlusAmountAndRunsOkOnly) {
    // The amount is optional: leaving it out has to give no value at all rather than a zero or an
    // empty text.
    EXPECT_FALSE(ReturnItemCxtData(1001, std::nullopt, "T", "s", {}).num.has_value());
    int ok = 0;
    for (const char* button : {"btn_close", "btn_ok"}) {
        showReturnItemView(*ui, 1001, std::string("25"), "T", "back {0}", [&ok] { ++ok; });
        auto* window = opened<ReturnItemView>(ViewType::ReturnItem);
        ASSERT_NE(window, nullptr);
        auto* binding = window->getUI<Bnd::common::UIReturnItemWindow>();
        EXPECT_EQ(binding->txt_returnNum->text(), "+25");
        EXPECT_EQ(binding->txt_tips->text(), "back {0}");  // shown unchanged
        ASSERT_TRUE(engine::ui::probe::press(*engine::ui::probe::find(*binding, button)));
        EXPECT_TRUE(closed(ViewType::ReturnItem));
    }
    EXPECT_EQ(ok, 1);
}

TEST_F(ItemDialogsTest, RewardBoxListsItsEntriesInOrder) {
    // Opened by view type with untyped arguments. std::any gives its content back only as the
    // exact type stored, so the shared pointer to a const vector must be spelled this way.
    ui->ShowWindow(ViewType::RewardBoxInfo,
                   std::vector<std::any>{std::make_shared<const std::vector<ActiveRewardData>>(
                       std::vector<ActiveRewardData>{{1002, 3}, {1001, 40}})});
    auto* window = opened<RewardBoxInfoView>(ViewType::RewardBoxInfo);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::common::UIRewardBoxInfoView>();
    ASSERT_EQ(binding->list_rewards->numItems(), 2);
    auto* second = dynamic_cast<Bnd::common::UINeedItemMc*>(binding->list_rewards->itemObject(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->txt_label->text(), "40");
    EXPECT_EQ(window->contextData->rewardItems[0].itemId, 1002);
    ASSERT_TRUE(engine::ui::probe::press(*binding->btn_ok));
    EXPECT_TRUE(closed(ViewType::RewardBoxInfo));

    // An empty list is valid input: the window still opens, with no cells, and its close button
    // works.
    showRewardBoxInfolView(*ui, {});
    window = opened<RewardBoxInfoView>(ViewType::RewardBoxInfo);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getUI<Bnd::common::UIRewardBoxInfoView>()->list_rewards->numItems(), 0);
    ASSERT_TRUE(engine::ui::probe::press(*window->getUI<Bnd::common::UIRewardBoxInfoView>()->btn_close));
    EXPECT_TRUE(closed(ViewType::RewardBoxInfo));
}

TEST_F(ItemDialogsTest, HeroPagesListTheHeroesTheItemFitsAndTheFirstIsTheTarget) {
    pushHeroes({hero(1000), hero(1), hero(2)});
    auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>();
    // The table's rows are changed in place, so the models and the bag window made afterwards read
    // these values. The edit has to come before them.
    for (auto& row : *rows)
        if (row.id() == 1003) {
            row.set_show_tab_id(2);
            row.set_rules_of_use(1);
            row.set_open_get("1001,1");
        }
    struct Case {
        std::int32_t object;
        std::vector<std::int32_t> heroes;
    };
    // Object 1 admits all three heroes in the order they were pushed; object 2 leaves out hero
    // 1000 and keeps 1 and 2.
    const Case cases[] = {{1, {1000, 1, 2}}, {2, {1, 2}}};
    for (const auto& c : cases) {
        BagPackCxtData model;
        model.currentItemId = 1003;
        const auto info =
            model.getItemDataInfo_Hero(static_cast<BagPackCxtData::ItemObjectOfType>(c.object), 5);
        std::vector<std::int32_t> ids;
        for (const auto& h : info.heroList) ids.push_back(h.heroId);
        EXPECT_EQ(ids, c.heroes) << c.object;
        EXPECT_EQ(info.heroList.at(0).idx, 0);
        // open_get was set to "1001,1", and the text starts with the name of item 1001, the id
        // before the comma.
        EXPECT_EQ(info.heroList.at(0).propertyExp, name(1001) + "0");
        model.dispose();
    }

    // Switches the row to the second kind from above, so the detail panel has to offer heroes 1
    // and 2 only.
    for (auto& row : *rows)
        if (row.id() == 1003) row.set_object_of_use(2);
    pushBag({{1003, 2}});
    showItemPack(*ui);
    auto* window = opened<BagPackUIView>(ViewType::Bag);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::bagpack::UIBagPackViewUI>();
    auto* panel = dynamic_cast<PacksItemDetail*>(binding->mc_itemInfo);
    auto* line = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(0));
    ASSERT_TRUE(panel && line);
    // Tapping the first cell of the first line selects the prop, the one item pushed, and fills
    // the detail panel checked below.
    const auto cell = engine::ui::probe::tap(*line->list_item3->itemObject(0));
    ASSERT_TRUE(cell) << cell.fault;
    // The detail of a prop used on one hero draws its row of heroes on their panel.
    const auto* heroes = panel->getChild("well_heroes");
    ASSERT_NE(heroes, nullptr);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*heroes).empty());
    ASSERT_EQ(panel->list_hero->numItems(), 2) << engine::ui::probe::dump(*panel);
    // No hero has been tapped yet: the first of the list, hero 1, is taken as the target by
    // itself.
    EXPECT_EQ(window->contextData->currentTargetId, 1);
    auto* second = dynamic_cast<Bnd::bagpack::UIHeroItemButton*>(panel->list_hero->itemObject(1));
    ASSERT_NE(second, nullptr);
    // The chosen hero draws the ring round it.
    const auto ringed = [](const Bnd::bagpack::UIHeroItemButton& hero) {
        const auto* rim = hero.getChild("rim_selected");
        return rim && !engine::ui::probe::drawnOf(*rim).empty();
    };
    auto* first = dynamic_cast<Bnd::bagpack::UIHeroItemButton*>(panel->list_hero->itemObject(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ringed(*first));
    EXPECT_FALSE(ringed(*second));
    auto hero = engine::ui::probe::tap(*second);
    ASSERT_TRUE(hero) << hero.fault;
    // Target and ring have to move together: the id goes from 1 to 2, and the first hero loses its
    // ring as the second gains it.
    EXPECT_EQ(window->contextData->currentTargetId, 2);
    EXPECT_FALSE(ringed(*first));
    EXPECT_TRUE(ringed(*second));
    EXPECT_EQ(panel->count, 1);
    hero = engine::ui::probe::tap(*second);  // the same row again: nothing changes
    ASSERT_TRUE(hero) << hero.fault;
    EXPECT_EQ(panel->count, 1);
    EXPECT_TRUE(ringed(*second));
}

}  // namespace
