/*
 * Drives the bag window, its item panel, the compose dialog and the dialog for missing items,
 * partly as bare data models and partly as windows drawn on a running UI. A test sets the held
 * counts with pushBag, acts on a model or taps through the probe, and plays the server's part with
 * answerUse and answerCompose. It then compares the model's fields, the requests that went out and
 * the boxes and texts drawn. The content tables are shared state, so rows are edited or replaced
 * before the window that reads them is shown. Windows change over several frames, so frames() has
 * to run between an action and the measurements that depend on its outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "content/resources/CreateObj.h"
#include "content/tables/ItemRows.h"
#include "content/tables/TC_ITEM_COMPOSE_CFG.pb.h"
#include "content/tables/TC_ITEM_FROM.pb.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Ui.h"
#include "game/items/BagPackCxtData.h"
#include "game/items/BagPackUIView.h"
#include "game/items/ComposeItemCxtData.h"
#include "game/items/ComposeItemView.h"
#include "game/items/ItemAddEffect.h"
#include "game/items/ItemLoader.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/NoEnoughItemCxtData.h"
#include "game/items/NoEnoughItemView.h"
#include "game/items/PacksItemDetail.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/framework/SliderCom.h"

namespace {

using Func = BagPackCxtData::ItemFuncType;
using vell::ui::ViewType;

class BagWindowsTest : public heroestest::HeroesFixture {
  protected:
    // Sets up the table and recipes that the tests start from. Some tests later edit single rows
    // or put a whole new item table in place, while the two recipes stay as given here.
    BagWindowsTest() {
        ui->regisiterComponents();
        // 1001..1005 props of tab 1; 1001 single use, 1002 batch; 6001 made of 5 of 1001.
        items({{1001, 5}, {1002, 5}, {1003, 5}, {1004, 5}, {1005, 5}, {6001, 5}, {6002, 5}});
        // Rows are reached by position, in the order handed to items(): index 0 is 1001, 1 is
        // 1002, 5 is 6001 and 6 is 6002. Adding an item in the middle of that list would shift
        // these edits, and those in later tests, onto the wrong rows.
        auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>();
        (*rows)[0].set_rules_of_use(1);
        (*rows)[1].set_rules_of_use(2);
        (*rows)[5].set_show_tab_id(4);
        (*rows)[6].set_show_tab_id(4);
        // 6001 has a single ingredient, which keeps the division in the compose dialog easy to
        // follow. 6002 has two, so a test can make either one short while the other suffices.
        recipes({{6001, "1001,5"}, {6002, "1002,1;1001,3"}});
    }
    // A need list holds "id,count" pairs parted by semicolons: "1002,1;1001,3" asks for one of
    // 1002 and three of 1001. The rows carry tab 4, the same tab the constructor gives the items
    // 6001 and 6002.
    static void recipes(std::initializer_list<std::pair<int, const char*>> list) {
        vellGameData::TC_ITEM_COMPOSE_CFG_ARRAY table;
        for (auto [id, needs] : list) {
            auto* row = table.add_items();
            row->set_id(id);
            row->set_need_list(needs);
            row->set_show_tab_id(4);
        }
        vell::test::putTable(table);
    }
    // Plays the server's answer to a compose request. A ret of 0 means success and other values a
    // refusal. The reward is chosen independently of ret, so a test can also send a success
    // without a reward or a refusal that carries one.
    void answerCompose(int ret, bool withReward) {
        moraline::ComposeResp resp;
        resp.set_ret(ret);
        if (withReward) {
            auto* r = resp.mutable_reward()->add_reward();
            r->set_itemid(6001);
            r->set_value("1");
        }
        deliver(ProtoColID::S_COMPOSE_ITEM, resp);
    }
    // Answers a use request with success and nothing else. It does not change the bag, so a test
    // that wants the item gone pushes the new count itself.
    void answerUse() {
        moraline::UseItemResp resp;
        resp.set_ret(0);
        deliver(ProtoColID::S_USE_ITEM, resp);
    }
    // Counts how often a message id occurs among those sent so far in the test. The list is
    // fetched once into a local so that both iterators belong to the same container.
    std::size_t count(std::int32_t id) const {
        const auto ids = sent();
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id));
    }
};

// Pins the mapping as a plain table, since getFuncType is static and needs neither bag nor window.
TEST_F(BagWindowsTest, ItemFunctionsFollowTabObjectAndRule) {
    struct Case {
        int tab, object, rule;
        Func want;
    };
    // Tabs 4 and 5 give Compose whatever the other two values are, even for rule 7. Tab 1 follows
    // the rule and gives Batch for 2 with object 2 as well. Tab 2 turns to the hero kinds for
    // objects 1 and 2, but not for 4 or -1. Tabs 3 and 0 stay Normal even where a rule is set.
    const Case cases[] = {
        {4, 1, 1, Func::Compose}, {5, -1, 7, Func::Compose},    {1, 1, 1, Func::Single},
        {1, 2, 2, Func::Batch},   {1, -1, 0, Func::Normal},     {2, -1, 1, Func::Single},
        {2, 4, 2, Func::Batch},   {2, 1, 1, Func::Single_Hero}, {2, 2, 2, Func::Batch_Hero},
        {2, 3, -1, Func::Normal}, {3, 1, 1, Func::Normal},      {0, 1, 2, Func::Normal},
    };
    // The three inputs are printed with a failure, because the line number alone would be the same
    // for every case.
    for (const auto& c : cases)
        EXPECT_EQ(BagPackCxtData::getFuncType(c.tab, c.object, c.rule), c.want)
            << c.tab << "," << c.object << "," << c.rule;
}

// Checks how the model cuts a tab into rows, and that recipes are listed by the table and not by
// what the bag holds.
TEST_F(BagWindowsTest, PropsFourToARowWithoutEmptyOnesAndEveryRecipeThreeToARow) {
    // The ids are pushed out of order on purpose: the cells are expected sorted by id. 6001 is
    // pushed with a count of 0, yet its recipe must still appear on the compose tab below.
    pushBag({{1005, 1}, {1003, 2}, {1001, 3}, {1004, 0}, {1002, 4}, {6001, 0}});
    BagPackCxtData model;
    auto rows = model.getItemList(BagPackTabType::Prop);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].list.size(), 4u);  // 1004 has none
    EXPECT_EQ(rows[0].list[0].itemId, 1001);
    EXPECT_EQ(rows[0].list[3].itemId, 1005);
    EXPECT_EQ(rows[0].list[3].pos, 3);
    // With 1004 left out, list[1] is 1002, whose rule of 2 on tab 1 makes it a batch item.
    EXPECT_EQ(rows[0].list[1].funcType, Func::Batch);
    // A push changes the entries it names and leaves the others held. The five props are now 1001
    // to 1005, so 1004 takes the fourth place and pushes 1005 into a second row.
    pushBag({{1004, 6}});
    rows = model.getItemList(BagPackTabType::Prop);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].idx, 1);
    EXPECT_EQ(rows[1].list.at(0).itemId, 1005);
    // The position counts within the row and starts again at 0: 1005 was at 3 in the first row and
    // is now at 0 in the second.
    EXPECT_EQ(rows[1].list.at(0).pos, 0);

    // The bag holds 3 of 1001 and 4 of 1002. 6001 needs five of 1001 and falls short; 6002 needs
    // one of 1002 and three of 1001, so its second ingredient is met exactly.
    auto recipesRows = model.getItemList(BagPackTabType::Compose);
    ASSERT_EQ(recipesRows.size(), 1u);
    ASSERT_EQ(recipesRows[0].list.size(), 2u);
    EXPECT_EQ(recipesRows[0].type, BagPackCxtData::TabSubType::Compose_Star);
    EXPECT_EQ(recipesRows[0].list[0].canCompose, 0);  // 3 of 5
    EXPECT_EQ(recipesRows[0].list[1].canCompose, 1);  // 4 of 1
    EXPECT_EQ(recipesRows[0].list[0].funcType, Func::Compose);
}

// A count of items is the server's: a negative one is refused and the bag shows the last good count.
TEST_F(BagWindowsTest, ANegativeCountKeepsTheLastGoodOne) {
    // The smallest 32-bit value is included because negating it overflows, so a check built on the
    // absolute value would not catch it. Zero is a valid count and replaces the old one, unlike
    // the negative values.
    const struct {
        std::int32_t pushed;
        std::int64_t held;
    } cases[] = {{-1, 3}, {std::numeric_limits<std::int32_t>::min(), 3}, {0, 0}, {7, 7}};
    for (const auto& c : cases) {
        // Each case starts again from a good count of 3, so the outcome does not depend on the
        // case before. The errors are cleared after this push, which leaves just those of the push
        // under test.
        pushBag({{1001, 3}});
        errors.clear();
        pushBag({{1001, c.pushed}});
        EXPECT_EQ(BagDataMgr::getItemNums(1001), c.held) << c.pushed;
        EXPECT_EQ(loggedError("BagMsg.num"), c.pushed < 0) << c.pushed;
        BagPackCxtData model;
        // Stays empty when the model lists no cell for 1001, which is what a held count of 0 must
        // lead to. For a refused -1 the cell is still there and reads "3".
        std::string shown;
        for (const auto& row : model.getItemList(BagPackTabType::Prop))
            for (const auto& cell : row.list)
                if (cell.itemId == 1001) shown = cell.numLabel;
        EXPECT_EQ(shown, c.held > 0 ? std::to_string(c.held) : "") << c.pushed;
    }
}

// Works on the model alone. The number of requests sent is the proof: it reaches 1 with the first
// call and must still be 1 after the three that are turned down.
TEST_F(BagWindowsTest, UseCountsStayWithinTheCountHeldAndNothingGoesOutForNone) {
    pushBag({{1002, 3}});
    auto model = std::make_shared<BagPackCxtData>();
    // The fields are set directly, as a chosen cell and a slider would leave them. 50 is well
    // above the 3 held and is cut down, not refused.
    model->currentItemId = 1002;
    model->currentNums = 50;
    EXPECT_TRUE(model->BagUseItem());  // sent as 3
    EXPECT_EQ(count(ProtoColID::S_USE_ITEM), 1u);
    model->currentNums = 0;
    EXPECT_FALSE(model->BagUseItem());
    model->currentItemId = 1003;  // none held
    model->currentNums = 1;
    EXPECT_FALSE(model->BagUseItem());
    // This id does not fit into 32 bits. Its low 32 bits are all zero, so narrowing it would turn
    // it into id 0 without a sign of trouble; the model has to refuse it instead.
    model->currentItemId = std::int64_t{1} << 33;
    EXPECT_FALSE(model->BagUseItem());
    EXPECT_EQ(count(ProtoColID::S_USE_ITEM), 1u);
    model->dispose();
}

TEST_F(BagWindowsTest, EveryUseOrCompositionAnswerRefreshesTheBagUntilItIsDisposed) {
    pushBag({{1002, 3}});
    auto model = std::make_shared<BagPackCxtData>();
    model->currentItemId = 1002;
    int redraws = 0;
    // The callback refers to a local of this test, so the model must not call it once the test
    // ends. The dispose below cuts the link before that.
    model->onDisplayUI = [&redraws] { ++redraws; };
    moraline::UseItemResp refused;
    // Both answers here are refusals, 9 for the use and 5 for the composition. Each must still
    // cause one redraw, which makes 2, and the label must follow the bag's count of 3.
    refused.set_ret(9);
    deliver(ProtoColID::S_USE_ITEM, refused);
    answerCompose(5, false);
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(model->currentItemData.numLabel, "3");
    model->dispose();
    // Two successful answers after the dispose: the count of redraws has to stay at 2, which shows
    // that the model no longer listens.
    answerUse();
    answerCompose(0, true);
    EXPECT_EQ(redraws, 2);
}

// Checks the figures a freshly made compose model works out from the bag, before anything is
// chosen.
TEST_F(BagWindowsTest, ComposeCountsComeFromTheFirstIngredient) {
    struct Case {
        std::int32_t owned;  // -1: no record at all
        std::int32_t max;
        std::int64_t current;
        const char* label;
    };
    // 6001 needs five of 1001. With 12 held, 12 / 5 gives a maximum of 2 and the count starts at
    // 1. With 3 held the maximum is 0 and so is the count. The label shows held over needed; its
    // colour differs when the bag has no record at all.
    const Case cases[] = {
        {12, 2, 1, "[color=24]12/5"}, {3, 0, 0, "[color=24]3/5"}, {-1, 0, 0, "[color=6]0/5"}};
    for (const auto& c : cases) {
        // Both the entries and the list they came from are emptied, or the case without a record
        // would still find the 3 pushed by the case before it.
        BagDataMgr::ItemEntry::clear();
        bag->itemDataList.clear();
        if (c.owned >= 0) pushBag({{1001, c.owned}});
        ComposeItemCxtData model(6001);
        EXPECT_EQ(model.composeMaxNums, c.max) << c.owned;
        EXPECT_EQ(model.currentNums, c.current) << c.owned;
        EXPECT_EQ(model.costLabel, c.label) << c.owned;
        // The model lives for one pass of the loop, so it is disposed before the next pass changes
        // the bag.
        model.dispose();
    }
}

TEST_F(BagWindowsTest, ComposeCountsAreClampedAndNoneIsNeverSent) {
    // 12 held at five a piece allow 2 compositions, so 2 is the upper bound for the calls below.
    pushBag({{1001, 12}});
    auto model = std::make_shared<ComposeItemCxtData>(6001);
    model->setComposeNums(2);
    EXPECT_EQ(model->composeLabel, "2");
    // Clamping has to come before any narrowing: the low 32 bits of this value are zero, so a cast
    // first would give 0 instead of 2.
    model->setComposeNums(std::int64_t{1} << 40);  // beyond the bag and the field
    EXPECT_EQ(model->currentNums, 2);
    // Negative input ends at 0, and at 0 ComposeReq returns false without sending. Setting 1
    // afterwards shows that the model recovers and the same call goes through.
    model->setComposeNums(-4);
    EXPECT_EQ(model->currentNums, 0);
    EXPECT_FALSE(model->ComposeReq({0, 0}));
    EXPECT_EQ(count(ProtoColID::S_COMPOSE_ITEM), 0u);
    model->setComposeNums(1);
    EXPECT_TRUE(model->ComposeReq({10, 20}));
    EXPECT_EQ(count(ProtoColID::S_COMPOSE_ITEM), 1u);
    model->dispose();
}

// Runs three answers through the real dialog: success without reward, refusal with reward, success
// with reward. The order matters, because the effect must still be missing after the first two
// when the third creates it.
TEST_F(BagWindowsTest, AnAnswerWithoutRewardShowsNoGainAndARefusalNoneEither) {
    // The 12 are never lowered by the answers, since answerCompose leaves the bag alone. The
    // button therefore stays usable for all three presses.
    pushBag({{1001, 12}});
    showComposeItemView(*ui, 6001);
    frames(5);
    auto* window = ui->GetGameWindow<ComposeItemView>(ViewType::ComposeItem);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::bagpack::UIComposeItemViewUI>();
    ASSERT_NE(binding, nullptr);
    // Each press awaits one answer.
    ASSERT_TRUE(engine::ui::probe::press(*binding->btn_comp));
    answerCompose(0, false);
    // A success without a reward entry is reported in the log, and no gain is shown for it.
    EXPECT_TRUE(loggedError("ComposeResp: no reward entry"));
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::ItemAdd), nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*binding->btn_comp));
    // The reward is filled in here, so what must hold the effect back is the ret of 7.
    answerCompose(7, true);
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::ItemAdd), nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*binding->btn_comp));
    answerCompose(0, true);
    auto* effect =
        dynamic_cast<ItemAddEffect*>(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::ItemAdd));
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->effect);
    // The text comes from the reward's value of "1". The effect starts at an offset from the
    // compose button, 30 to the right and 70 up.
    EXPECT_EQ(effect->effect->txt_msg->text(), "+1");
    EXPECT_FLOAT_EQ(effect->initPos.x, binding->btn_comp->x() + 30);
    EXPECT_FLOAT_EQ(effect->initPos.y, binding->btn_comp->y() - 70);
}

// Greying works one way while the dialog is open: falling short greys the button, and getting
// enough again does not undo it until the next show.
TEST_F(BagWindowsTest, AGreyComposeButtonStaysGreyUntilTheDialogShowsAgain) {
    pushBag({{1001, 5}});
    showComposeItemView(*ui, 6001);
    frames(5);
    auto* window = ui->GetGameWindow<ComposeItemView>(ViewType::ComposeItem);
    ASSERT_NE(window, nullptr);
    auto* button = window->getUI<Bnd::bagpack::UIComposeItemViewUI>()->btn_comp;
    EXPECT_FALSE(button->grayed());
    // 2 is below the five needed, so the maximum falls to 0 and the button greys at once, without
    // a frame in between.
    pushBag({{1001, 2}});
    EXPECT_TRUE(button->grayed());
    pushBag({{1001, 9}});
    // With 9 held the model allows one composition again, 9 / 5 = 1, so the count recovers. The
    // button does not follow it.
    EXPECT_EQ(window->contextData->currentNums, 1);
    EXPECT_TRUE(button->grayed());
    window->hide();
    // The hidden dialog gets time to finish closing before it is shown again. The window is then
    // looked up anew instead of using the old pointer.
    frames(60);
    showComposeItemView(*ui, 6001);
    frames(5);
    window = ui->GetGameWindow<ComposeItemView>(ViewType::ComposeItem);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->getUI<Bnd::bagpack::UIComposeItemViewUI>()->btn_comp->grayed());
}

// The compose count as the player works it: the slider draws its bar over its track up to the count,
// its grip at the bar's end and the count over the maximum; a drag of the grip and a tap on the bar
// change the count, which the compose button then sends.
TEST_F(BagWindowsTest, TheComposeSliderDrawsTheCountAndFollowsTheFinger) {
    using engine::ui::probe::drawnOf;
    pushBag({{1001, 35}});  // 7 compositions of 5
    showComposeItemView(*ui, 6001);
    frames(30);
    auto* window = ui->GetGameWindow<ComposeItemView>(ViewType::ComposeItem);
    ASSERT_TRUE(window && window->isShown);
    auto* binding = window->getUI<Bnd::bagpack::UIComposeItemViewUI>();
    auto* slider = dynamic_cast<vell::ui::SliderCom*>(binding->slider);
    ASSERT_TRUE(slider && slider->slider);
    auto* inner = slider->slider;
    auto* track = engine::ui::probe::find(*inner, "track");
    ASSERT_NE(track, nullptr) << engine::ui::probe::dump(*inner);
    // Drawn boxes are measured in screen pixels, while the probe's swipe takes distances in
    // interface units. Distances taken from the drawn track are therefore divided by this scale.
    const float scale = engine::ui::Ui::current()->root().contentScale();
    // Takes the first thing an object draws as its box. An object that draws nothing gives an
    // empty rectangle, so the check that the track has a width must come before the comparisons
    // with it.
    const auto box = [](const engine::ui::UiObject& o) {
        const auto drawn = drawnOf(o);
        return drawn.empty() ? engine::runtime::PixelRect{} : drawn.front().rect;
    };
    const auto full = box(*track);
    ASSERT_GT(full.width, 0) << "the track is drawn";
    // What the slider shows for `count` of 7: the title, the bar's share of the track, the grip on
    // the bar's end.
    const auto shows = [&](int count, double share) {
        SCOPED_TRACE(count);
        EXPECT_EQ(engine::ui::probe::drawnText(*inner->txt_title), std::to_string(count) + "/7");
        const auto bar = box(*inner->bar);
        EXPECT_EQ(bar.x, full.x);
        EXPECT_EQ(bar.y, full.y);
        EXPECT_NEAR(bar.width, full.width * share, 2);
        const auto grip = box(*inner->btn_grip);
        EXPECT_NEAR(grip.x + grip.width / 2.0, full.x + full.width * share, 2)
            << "the grip sits at the count";
        EXPECT_LE(grip.y, full.y);
        EXPECT_GE(grip.y + grip.height, full.y + full.height);
    };
    // The dialog opens at one composition, so the bar covers a seventh of the track. The drag that
    // follows is relative to this point: 1 + 2.5 = 3.5.
    shows(1, 1.0 / 7);

    // Dragged by two and a half of the seven steps: 3.5, counted 3.
    ASSERT_TRUE(engine::ui::probe::swipe(*inner->btn_grip, {full.width * 2.5f / 7 / scale, 0}));
    frames(1);
    shows(3, 3.5 / 7);
    // Dragged far past the end: all 7.
    ASSERT_TRUE(engine::ui::probe::swipe(*inner->btn_grip, {full.width * 2.0f / scale, 0}));
    frames(1);
    shows(7, 1);
    // A tap on the bar 60 % of the way along moves the count there: 4.2, counted 4.
    auto& bar = *inner->bar;
    // The tap is given in the bar's own coordinates. As the bar now spans the whole track, 60 % of
    // its width is also 60 % of the track, and 0.6 * 7 = 4.2.
    ASSERT_TRUE(engine::ui::probe::clickAt(bar, {bar.width() * 0.6f, bar.height() / 2}));
    frames(1);
    shows(4, 4.2 / 7);

    ASSERT_TRUE(engine::ui::probe::tap(*binding->btn_comp));
    // The request is read back from what was sent, which proves that the 4 on the title, and not
    // the 4.2 under the grip, goes to the server.
    const auto sentCounts = requests<moraline::ComposeReq>(ProtoColID::S_COMPOSE_ITEM);
    ASSERT_EQ(sentCounts.size(), 1u);
    EXPECT_EQ(sentCounts.front().num(), 4);
}

TEST_F(BagWindowsTest, SourcesWithoutATargetOpenNothing) {
    // Three rows belong to 1001 and one to 1002. Of the three, the second has system -1 and so no
    // target; the 1002 row must be filtered out.
    vellGameData::TC_ITEM_FROM_ARRAY from;
    for (auto [id, item, system] :
         {std::tuple{1, 1001, 100}, {2, 1001, -1}, {3, 1002, 100}, {4, 1001, 700}}) {
        auto* row = from.add_items();
        row->set_id(id);
        row->set_item_id(item);
        row->set_system(system);
    }
    vell::test::putTable(from);
    NoEnoughItemCxtData model(1001);
    ASSERT_EQ(model.fromList.size(), 3u);
    // A source without a target keeps its place in the list but gets type 0 and no systemID.
    // gotoSource then returns false, and the main window must not have been opened as a side
    // effect.
    EXPECT_EQ(model.fromList[0].type, 1);
    EXPECT_EQ(model.fromList[1].type, 0);
    EXPECT_FALSE(model.fromList[1].systemID.has_value());
    EXPECT_FALSE(NoEnoughItemCxtData::gotoSource(model.fromList[1]));
    EXPECT_FALSE(ui->GetGameWindow(ViewType::Main) && ui->GetGameWindow(ViewType::Main)->isShown);
    // 1005 has no row in the table. The list is still not empty: it holds one entry of type 0.
    NoEnoughItemCxtData none(1005);
    ASSERT_EQ(none.fromList.size(), 1u);
    EXPECT_EQ(none.fromList[0].type, 0);

    // Opens the dialog through the UI's own entry point, so that the same three sources are
    // checked as drawn rows.
    ui->hasEngoughItem(1001, "3", true, std::vector<std::any>{});
    frames(5);
    auto* window = ui->GetGameWindow<NoEnoughItemView>(ViewType::NotEnoughRes);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::common::UINotEnoughWindow>();
    ASSERT_EQ(binding->list->numItems(), 3) << engine::ui::probe::dump(*binding);
    EXPECT_FALSE(binding->txt_null->visible());
    // Only a source with a place to go offers its go button; the one without draws none and takes no tap.
    for (int i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<Bnd::common::UIClothesGetListItem*>(binding->list->itemObject(i));
        ASSERT_TRUE(row && row->btn_goto) << i;
        // Index 1 is the source with system -1. Its button exists as an object but must draw
        // nothing, and the tap must fail as well.
        EXPECT_EQ(engine::ui::probe::drawnOf(*row->btn_goto).empty(), i == 1) << i;
        if (i == 1) EXPECT_FALSE(engine::ui::probe::tap(*row->btn_goto)) << i;
    }
}

// Follows one prop from the tap to its last use, then changes tab and reopens the window. Rows are
// looked up again after each such change, since the list may have rebuilt or reused them.
TEST_F(BagWindowsTest, TappingAPropOpensThePanelAndUsingTheLastOneClosesIt) {
    pushBag({{1001, 1}, {1002, 4}});
    showItemPack(*ui);
    frames(5);
    auto* window = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::bagpack::UIBagPackViewUI>();
    ASSERT_NE(binding, nullptr);
    auto* panel = dynamic_cast<PacksItemDetail*>(binding->mc_itemInfo);
    ASSERT_NE(panel, nullptr) << engine::ui::probe::dump(*binding);
    EXPECT_FALSE(binding->list_tab->scrollItemToViewOnClick());  // the bag places its rows itself
    auto* row = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(0));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->list_item3->numItems(), 2);
    // The height is taken before the press, because opening the panel makes the row itself taller
    // by the panel's height less 25.
    const float height = row->height();
    auto* first = row->list_item3->itemObject(0);
    ASSERT_TRUE(engine::ui::probe::press(*first));
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(window->currentItemId, 1001);
    EXPECT_FLOAT_EQ(row->height(), height + panel->height() - 25);
    ASSERT_TRUE(engine::ui::probe::press(*panel->btn_use));
    EXPECT_EQ(count(ProtoColID::S_USE_ITEM), 1u);
    // The new count comes before the answer, so by the time the use is confirmed the bag holds
    // none of 1001. The panel must close and the selection fall back to -1, the value for no item.
    pushBag({{1001, 0}});
    answerUse();
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(window->currentItemId, -1);

    // The compose tab, tapped, draws every recipe; showing the window again brings back the props.
    ASSERT_TRUE(engine::ui::probe::click(*binding->getChild("btn_tab2")));
    row = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(0));
    ASSERT_NE(row, nullptr);
    // The same kind of row serves both tabs: list_item3 holds the props and list_item4 the recipe
    // cards. Exactly one of the two should be drawn at a time, which the checks after reopening
    // confirm.
    EXPECT_EQ(row->list_item4->numItems(), 2);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*row->list_item4).empty());
    ui->HideWindow(ViewType::Bag, nullptr);
    frames(5);
    showItemPack(*ui);
    frames(5);
    row = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(0));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*row->list_item3).empty()) << "the props are not drawn";
    EXPECT_TRUE(engine::ui::probe::drawnOf(*row->list_item4).empty());
}

TEST_F(BagWindowsTest, TheRowsBelowAnOpenedPanelMoveDownUnderItAndTheListScrollsFurther) {
    // Five props fill one row of four and start a second, which gives a row below the opened panel
    // to watch.
    pushBag({{1001, 1}, {1002, 1}, {1003, 1}, {1004, 1}, {1005, 1}});
    showItemPack(*ui);
    frames(5);
    auto* window = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::bagpack::UIBagPackViewUI>();
    auto* first = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(0));
    auto* second = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(1));
    ASSERT_TRUE(first && second) << engine::ui::probe::dump(*binding);
    auto* pane = binding->list_tab->scrollPane();
    ASSERT_NE(pane, nullptr);
    // These three are measured while the panel is closed. Later values are compared with them, so
    // they must be read before the tap.
    const float top = second->localToRoot({0, 0}).y;
    const float firstBottom = first->localToRoot({0, first->height()}).y;
    const float length = pane->contentSize().y;
    // The player taps the first prop where it is drawn.
    ASSERT_TRUE(engine::ui::probe::click(*first->list_item3->itemObject(0)));
    frames(5);
    auto* panel = dynamic_cast<PacksItemDetail*>(binding->mc_itemInfo);
    ASSERT_TRUE(panel && panel->displayed());
    // The row grows by 25 less than the panel's height, so the panel's lower edge reaches under
    // the next row. A panel 300 high would move that row down by 275 and lengthen the content by
    // the same 275.
    const float grown = panel->height() - 25;
    // The panel starts where the first row used to end, so it covers none of that row's cells.
    EXPECT_FLOAT_EQ(panel->localToRoot({0, 0}).y, firstBottom);
    EXPECT_FLOAT_EQ(second->localToRoot({0, 0}).y, top + grown);
    EXPECT_FLOAT_EQ(pane->contentSize().y, length + grown);
    // The rows and the panel keep within the list's width.
    const auto list = drawnlayout::rootBox(*binding->list_tab);
    const engine::ui::UiObject* parts[] = {first, second, panel};
    for (const auto* part : parts) {
        const auto box = drawnlayout::rootBox(*part);
        EXPECT_GE(box.x, list.x) << part->name();
        EXPECT_LE(box.right(), list.right()) << part->name() << " overhangs the list";
    }
    // Closing it brings the rows back.
    ASSERT_TRUE(engine::ui::probe::click(*first->list_item3->itemObject(0)));
    frames(5);
    EXPECT_FLOAT_EQ(second->localToRoot({0, 0}).y, top);
    EXPECT_FLOAT_EQ(pane->contentSize().y, length);
}

TEST_F(BagWindowsTest, APanelOpeningBelowTheScreenScrollsItsRowIntoView) {
    // Ten rows of props: the seventh ends below the screen once its panel opens.
    vellGameData::TC_ITEM_ARRAY table;
    for (int id = 1001; id <= 1040; ++id) {
        auto* row = table.add_items();
        row->set_id(id);
        row->set_item_type(5);
        row->set_show_tab_id(1);
    }
    vell::test::putTable(table);
    // One item is pushed per call; the bag adds them up to 40 props, which at four to a row make
    // the ten rows.
    for (int id = 1001; id <= 1040; ++id) pushBag({{id, 1}});
    showItemPack(*ui);
    frames(5);
    auto* window = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::bagpack::UIBagPackViewUI>();
    auto* pane = binding->list_tab->scrollPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_FLOAT_EQ(pane->posY(), 0);
    auto* row = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(6));
    ASSERT_NE(row, nullptr);
    // Read at scroll position 0 and before the row grows, so this is the bottom edge that the
    // expected scroll distance is worked out from.
    const float bottom = row->localToGlobal({0, row->height()}).y;
    ASSERT_TRUE(engine::ui::probe::press(*row->list_item3->itemObject(0)));
    // Leaves the scroll time to come to rest; the position is compared for its final value.
    frames(60);
    // The list may reach past the screen, so the lower edge the player sees is the smaller of the
    // screen's height and the bottom of the list's view.
    const float shownBottom = std::min(engine::ui::Ui::get().root().height(),
                                       binding->list_tab->localToGlobal({0, pane->viewSize().y}).y);
    auto* panel = dynamic_cast<PacksItemDetail*>(binding->mc_itemInfo);
    // The list scrolls just far enough to bring the grown row's end to the visible edge. With a
    // bottom at 900, a panel of 325 and a visible edge at 1000, that is 900 + 300 - 1000 = 200.
    EXPECT_FLOAT_EQ(pane->posY(), bottom + panel->height() - 25 - shownBottom);
    // The panel scrolled with its row: its top at the row's old bottom.
    EXPECT_EQ(panel->parent(), row);
    // Taking the growth off the row's present height gives its old bottom edge, now at its
    // scrolled place. The panel is a child of the row, which is why it moves along with it.
    const float rowBottom = row->localToGlobal({0, row->height() - panel->height() + 25}).y;
    EXPECT_FLOAT_EQ(panel->localToGlobal({0, 0}).y, rowBottom);
    // A tap on a prop of another row takes the panel there.
    auto* other = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(5));
    ASSERT_NE(other, nullptr);
    // The panel is open in row 6 at this moment. One press must close it there and open it here,
    // without a second tap in between.
    ASSERT_TRUE(engine::ui::probe::press(*other->list_item3->itemObject(1)));
    frames(60);
    EXPECT_EQ(panel->parent(), other);
    EXPECT_TRUE(panel->visible());
    EXPECT_FLOAT_EQ(panel->y(), other->height() - panel->height() + 25);
}

// Whichever row the player taps, the cell tapped is drawn marked and its panel is drawn whole inside
// the list, its use button where a tap reaches it; a second tap takes the mark and the panel away.
TEST_F(BagWindowsTest, ThePanelOfAnyRowIsDrawnInsideTheListUnderItsMarkedCell) {
    vellGameData::TC_ITEM_ARRAY table;
    for (int id = 1001; id <= 1040; ++id) {
        auto* row = table.add_items();
        row->set_id(id);
        row->set_item_type(5);
        row->set_show_tab_id(1);
        // Rule 1 on tab 1 makes each prop a single-use item, so that the panel has a labelled use
        // button to check.
        row->set_rules_of_use(1);
    }
    vell::test::putTable(table);
    for (int id = 1001; id <= 1040; ++id) pushBag({{id, 1}});
    showItemPack(*ui);
    frames(5);
    auto* window = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::bagpack::UIBagPackViewUI>();
    auto* panel = dynamic_cast<PacksItemDetail*>(binding->mc_itemInfo);
    ASSERT_NE(panel, nullptr);
    // The picks include the first row, the last two and some in between, so panels are opened both
    // where there is room and near the end of the list.
    for (int index : {0, 1, 2, 3, 5, 8, 9}) {
        SCOPED_TRACE("row " + std::to_string(index));
        auto* row = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(index));
        ASSERT_NE(row, nullptr);
        auto* cell = row->list_item3->itemObject(1);
        ASSERT_TRUE(engine::ui::probe::tap(*cell));
        frames(60);
        // What the cell draws while chosen is kept as a copy, to be compared with the same cell
        // after the second tap.
        const auto opened = engine::ui::probe::drawnOf(*cell);
        ASSERT_TRUE(panel->displayed());
        // One snapshot of the screen serves the checks of this pass, so they all speak of the same
        // frame.
        const auto screen = engine::ui::probe::drawn();
        const auto list = drawnlayout::rootBox(*binding->list_tab);
        // Drawn boxes are cut by the list's clip. The panel reaches 25 below its grown row, under the
        // next row; all above that is drawn.
        const auto whole = drawnlayout::rootBox(*panel);
        const auto drawnPanel = drawnlayout::drawnBox(*panel, screen);
        // 26 is the 25 that lie under the next row plus 1 for rounding.
        EXPECT_GE(drawnPanel.height, whole.height - 26) << "the panel is cut by the list";
        EXPECT_TRUE(drawnlayout::drawnOn(*panel, list, screen));
        EXPECT_NE(engine::ui::probe::drawnText(*panel->btn_use), "");
        EXPECT_NEAR(drawnlayout::drawnBox(*panel->btn_use, screen).height,
                    drawnlayout::rootBox(*panel->btn_use).height, 1)
            << "the use button is cut by the list";
        // The mark: the tapped cell draws more than it did before the tap, and loses it again.
        ASSERT_TRUE(engine::ui::probe::tap(*cell));
        frames(60);
        EXPECT_FALSE(panel->displayed());
        EXPECT_GT(opened.size(), engine::ui::probe::drawnOf(*cell).size())
            << "the chosen cell looks the same";
    }
}

// The compose tab draws its recipe cards side by side, each whole on its row with its name and its
// compose button apart.
TEST_F(BagWindowsTest, TheComposeTabDrawsItsRecipeCardsSideBySideAndWhole) {
    // Nothing is pushed into the bag here: the cards come from the recipe table and must appear
    // even with no ingredient held.
    showItemPack(*ui);
    frames(5);
    auto* window = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::bagpack::UIBagPackViewUI>();
    ASSERT_TRUE(engine::ui::probe::tap(*binding->getChild("btn_tab2")));
    frames(5);
    auto* row = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(0));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->list_item4->numItems(), 2);
    const auto screen = engine::ui::probe::drawn();
    const auto line = drawnlayout::rootBox(*row);
    std::vector<engine::ui::Rect> cards;
    for (int i = 0; i < 2; ++i) {
        auto* card = dynamic_cast<Bnd::bagpack::UIComposeItem*>(row->list_item4->itemObject(i));
        ASSERT_NE(card, nullptr);
        const auto box = drawnlayout::rootBox(*card);
        EXPECT_TRUE(drawnlayout::drawnOn(*card, line, screen)) << i << " is cut by its row";
        const auto name = drawnlayout::drawnBox(*card->txt_itemName, screen);
        const auto button = drawnlayout::drawnBox(*card->btn_buy, screen);
        EXPECT_NE(engine::ui::probe::drawnText(*card->btn_buy), "") << i;
        const auto shared = drawnlayout::intersection(name, button);
        // An area of 0 is allowed, so boxes may touch at an edge but not overlap.
        EXPECT_LE(shared.width * shared.height, 0.0f) << i << ": the name lies on the button";
        // Each card is compared with those before it, which covers every pair once. A card is
        // added to the list after its own checks, or it would be found lying on itself.
        for (const auto& other : cards) {
            const auto overlap = drawnlayout::intersection(box, other);
            EXPECT_LE(overlap.width * overlap.height, 0.0f) << i << " lies on another card";
        }
        cards.push_back(box);
    }
}

TEST_F(BagWindowsTest, ThePanelsComposeButtonOpensTheRecipeOnlyWhenNoIngredientIsShort) {
    struct Case {
        std::int32_t first, second;  // owned of 1002 (needs 1) and 1001 (needs 3)
        bool opens;
    };
    // In the second case the other ingredient is one short, 2 of 3. In the third, plenty of 1001
    // does not make up for the missing 1002.
    const Case cases[] = {{1, 3, true}, {1, 2, false}, {0, 9, false}};
    for (const auto& c : cases) {
        // 1003 is always held, so the first row has a cell to press. Counts from the case before
        // are overwritten, including by the 0 for 1002 in the last case.
        pushBag({{1002, c.first}, {1001, c.second}, {1003, 1}});
        showItemPack(*ui);
        frames(5);
        auto* window = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
        ASSERT_NE(window, nullptr);
        auto* panel =
            dynamic_cast<PacksItemDetail*>(window->getUI<Bnd::bagpack::UIBagPackViewUI>()->mc_itemInfo);
        ASSERT_NE(panel, nullptr);
        auto* row = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(
            window->getUI<Bnd::bagpack::UIBagPackViewUI>()->list_tab->itemObject(0));
        ASSERT_TRUE(row && engine::ui::probe::press(*row->list_item3->itemObject(0)));
        // A caller hands over a compose entry: props never have that function.
        window->contextData->currentItemId = 6002;
        window->contextData->currentItemData.itemId = 6002;
        window->contextData->currentItemData.funcType = Func::Compose;
        // Redraws the open panel from the changed model. It must switch to the compose page, which
        // lists both ingredients of 6002 and draws no slider.
        panel->resetData(window->contextData);
        EXPECT_NE(engine::ui::probe::drawnText(*panel->txt_compose), "") << "the compose page is not drawn";
        EXPECT_TRUE(engine::ui::probe::drawnOf(*panel->slider).empty());
        ASSERT_EQ(panel->list_composeItem->numItems(), 2);
        EXPECT_FALSE(engine::ui::probe::drawnOf(*panel->list_composeItem).empty());
        ASSERT_TRUE(engine::ui::probe::press(*panel->btn_use));
        frames(5);
        auto* compose = ui->GetGameWindow(ViewType::ComposeItem);
        // The window may still exist from an earlier case without being shown, so both its
        // presence and its isShown are looked at.
        EXPECT_EQ(compose && compose->isShown, c.opens) << c.first << "," << c.second;
        EXPECT_EQ(panel->canNotCompose, !c.opens);
        // The dialog is closed before the bag under it, and the 60 frames let both go, so the next
        // case opens them afresh.
        if (compose) ui->closeWindow(ViewType::ComposeItem);
        ui->HideWindow(ViewType::Bag, nullptr);
        frames(60);
    }
}

TEST_F(BagWindowsTest, ThePanelGivesBackTheImagesOfItsHeadsAndIngredientsWhenItGoes) {
    // Three heroes give the panel three heads to load. Together with the two ingredients of 6002,
    // five image loaders are followed to the end.
    pushHeroes({hero(1000), hero(1), hero(2)});
    auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>();
    (*rows)[2].set_show_tab_id(2);  // 1003 is used on one hero
    (*rows)[2].set_object_of_use(1);
    (*rows)[2].set_rules_of_use(1);
    pushBag({{1001, 3}, {1002, 1}, {1003, 1}});
    showItemPack(*ui);
    frames(5);
    auto* window = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::bagpack::UIBagPackViewUI>();
    auto* panel = dynamic_cast<PacksItemDetail*>(binding->mc_itemInfo);
    auto* row = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(0));
    ASSERT_TRUE(panel && row && row->list_item3->numItems() == 3);
    // The third cell is 1003. Tab 2 with object 1 and rule 1 makes it Single_Hero, which is the
    // kind that fills the hero list.
    ASSERT_TRUE(engine::ui::probe::press(*row->list_item3->itemObject(2)));
    ASSERT_EQ(panel->list_hero->numItems(), 3);  // the main role first
    std::vector<const engine::ui::UiObject*> loaders;
    for (int i = 0; i < panel->list_hero->numItems(); ++i) {
        auto* cell = dynamic_cast<Bnd::bagpack::UIHeroItemButton*>(panel->list_hero->getChildAt(i));
        ASSERT_TRUE(cell && cell->mc_Icon);
        loaders.push_back(cell->mc_Icon->getChild("img_head"));
    }
    // The same panel then shows a recipe.
    window->contextData->currentItemId = 6002;
    window->contextData->currentItemData.itemId = 6002;
    window->contextData->currentItemData.funcType = Func::Compose;
    panel->resetData(window->contextData);
    ASSERT_EQ(panel->list_composeItem->numItems(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* cell = dynamic_cast<Bnd::common::UINeedItemMc*>(panel->list_composeItem->getChildAt(i));
        ASSERT_TRUE(cell && cell->mc_item);
        loaders.push_back(cell->mc_item->loader_img);
    }
    auto held = [](const engine::ui::UiObject* loader) {
        return vell::content::CreateObj::getResInfo(loader) != nullptr;
    };
    // Shows that there is something to give back: the heads too still hold their images after the
    // panel has moved on to the recipe.
    for (const auto* loader : loaders) EXPECT_TRUE(held(loader));

    // Destroys the window instead of hiding it, as the images must be released when the objects
    // go.
    ui->DestroyWindow({ViewType::Bag});
    frames(5);
    ASSERT_EQ(ui->GetGameWindow(ViewType::Bag), nullptr);
    // The loaders may no longer exist here. Their addresses are merely compared with those in the
    // records and must not be followed.
    const auto& records = vell::content::CreateObj::records();
    for (const auto* loader : loaders)
        EXPECT_TRUE(std::none_of(records.begin(), records.end(),
                                 [loader](const auto& r) { return r.img == loader; }));
}

TEST_F(BagWindowsTest, CellsAndComposeCardsShowTheItemsIconWithItsQuality) {
    auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>();
    (*rows)[0].set_quality(3);
    (*rows)[5].set_quality(2);
    pushBag({{1001, 2}, {6001, 1}});
    showItemPack(*ui);
    frames(5);
    auto* window = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::bagpack::UIBagPackViewUI>();
    ASSERT_NE(binding, nullptr);
    // What the item icon of a cell or card shows: its picture, on the frame of its quality's colour
    // (none for quality 0).
    auto shows = [this, window](engine::ui::UiObject* holder, const vellGameData::TC_ITEM& row) {
        auto* icon = dynamic_cast<ItemLoader*>(holder);
        ASSERT_NE(icon, nullptr) << "the item icon is no ItemLoader";
        ASSERT_NE(icon->loader_img, nullptr);
        const auto* picture = window->getResInfo(icon->loader_img);
        ASSERT_NE(picture, nullptr) << "the icon holds no picture";
        EXPECT_EQ(picture->url, vellGameData::itemIcon(row));
        static const char* const kQualityFrame[] = {"",        "#e8e8e8", "#4caf50", "#3f8fe0",
                                                    "#a05ad8", "#f0a030", "#e04848"};
        // Keeps the quality within the seven entries of the table above before it is used as an
        // index.
        ASSERT_TRUE(row.quality() >= 0 && row.quality() < 7) << row.quality();
        frames(1);
        // Stays empty when no frame is drawn, which matches the entry for quality 0. With quality
        // 3, as set for 1001, it must become "#3f8fe0".
        std::string frame;
        for (const auto& e : engine::ui::probe::drawnOf(*icon))
            if (e.path.ends_with("/qualityBg") && e.color) frame = e.color->toString();
        EXPECT_EQ(frame, kQualityFrame[row.quality()]);
    };
    auto* line = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(0));
    // Just one cell: 6001 is held as well, but it belongs to tab 4 and does not show among the
    // props.
    ASSERT_TRUE(line && line->list_item3->numItems() == 1);
    auto* cell = dynamic_cast<Bnd::bagpack::UIBagItemMc*>(line->list_item3->itemObject(0));
    ASSERT_NE(cell, nullptr);
    shows(cell->mc_item, (*rows)[0]);

    ASSERT_TRUE(engine::ui::probe::click(*binding->getChild("btn_tab2")));
    line = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(0));
    ASSERT_TRUE(line && line->list_item4->numItems() >= 1);
    auto* card = dynamic_cast<Bnd::bagpack::UIComposeItem*>(line->list_item4->itemObject(0));
    ASSERT_NE(card, nullptr);
    shows(card->itemMc, (*rows)[5]);
}

// A row of the props tab draws its cells side by side inside the row, each with its count on its
// icon, where the player reads how many of it the bag holds.
TEST_F(BagWindowsTest, EachCellDrawsItsCountOnItsIconAndTheCellsOfARowApart) {
    // Counts of one, two and three digits, since a longer text is more likely to run over the edge
    // of the icon.
    pushBag({{1001, 2}, {1002, 13}, {1003, 1}, {1004, 250}});
    showItemPack(*ui);
    frames(5);
    auto* window = ui->GetGameWindow<BagPackUIView>(ViewType::Bag);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::bagpack::UIBagPackViewUI>();
    auto* line = dynamic_cast<Bnd::bagpack::UIBagItemLineItem*>(binding->list_tab->itemObject(0));
    ASSERT_TRUE(line && line->list_item3->numItems() == 4);
    const auto screen = engine::ui::probe::drawn();
    // The row's background picture stands for the row's area, as the player sees that and not the
    // box of the row object.
    const auto row = drawnlayout::drawnBox(*line->img_bg, screen);
    std::vector<engine::ui::Rect> cells;
    for (int i = 0; i < line->list_item3->numItems(); ++i) {
        SCOPED_TRACE(i);
        auto* cell = dynamic_cast<Bnd::bagpack::UIBagItemMc*>(line->list_item3->itemObject(i));
        ASSERT_NE(cell, nullptr);
        auto* icon = dynamic_cast<ItemLoader*>(cell->mc_item);
        ASSERT_TRUE(icon && icon->loader_img);
        // The icon as drawn: its picture inside its quality frame.
        const auto picture = drawnlayout::drawnBox(*icon, screen);
        const auto count = drawnlayout::drawnTexts(*cell->txt_label);
        ASSERT_EQ(count.size(), 1u) << "the count is drawn";
        const auto on = drawnlayout::intersection(count[0].box, picture);
        // Compares areas: at least 99 % of the count's box must lie on the icon, which leaves a
        // little room for rounding. The same measure is used for the cell inside its row.
        EXPECT_GE(on.width * on.height, count[0].box.width * count[0].box.height * 0.99f)
            << drawnlayout::describe(count[0]) << " is not on its icon";
        const auto box = drawnlayout::drawnBox(*cell, screen);
        const auto inside = drawnlayout::intersection(box, row);
        EXPECT_GE(inside.width * inside.height, box.width * box.height * 0.99f)
            << "the cell overhangs its row";
        for (const auto& other : cells) {
            const auto shared = drawnlayout::intersection(box, other);
            // Compared with the cells already passed, so each pair is met once. The limit here is
            // exact: not even a sliver may be shared.
            EXPECT_EQ(shared.width * shared.height, 0) << "two cells drawn over each other";
        }
        cells.push_back(box);
    }
}

}  // namespace
