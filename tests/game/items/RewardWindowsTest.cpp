/*
 * Grants rewards and checks which window shows them. Ordinary items become cells of the reward
 * pop-up, while heroes, pets, suits and a piece that completes a suit are held back for a window
 * of their own, which follows when the pop-up is tapped or at once when there are no cells. Other
 * cases cover the item tip, its place and its arrow, and the parsing of cost and bonus strings.
 * Windows stay open between rounds of a loop unless closed, so the loops close or destroy what
 * they opened.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"
#include "game/items/ExtendRewardData.h"
#include "game/items/GetNewSuitView.h"
#include "game/items/GetRewardView.h"
#include "game/items/ItemDetailView.h"
#include "game/items/ItemLoader.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/NeedItemCxtData.h"
#include "model/MainRolerDataMgr.h"
#include "tests/game/WaysOut.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/framework/UIMgrScript.h"

namespace {

using vell::ui::ViewType;

// Supplies one item of each kind the reward flow tells apart, plus the suit table that links suit
// 901 to its two pieces. Cases pick ids from it to choose which path a reward takes.
class RewardWindowsTest : public heroestest::HeroesFixture {
  protected:
    RewardWindowsTest() {
        // 2 gold, 1003 a hero, 2001 a pet, 901 a suit, 3001 and 3002 the suit's pieces, 1001 an item.
        items({{2, 1}, {1003, 2}, {2001, 3}, {901, 9}, {3001, 4}, {3002, 4}, {1001, 5}});
        vellGameData::TC_APPAREL_SUIT_ARRAY suits;
        auto* suit = suits.add_items();
        suit->set_id(901);
        // The pieces are a comma-separated list of item ids. Both need an item row, which the
        // items() call above gives them.
        suit->set_unlock_suit_id("3001,3002");
        suit->set_suit_fixed_add(300);
        suit->set_suit_percentage_add(-1);
        suit->set_quality("5");
        vell::test::putTable(suits);
    }
    // An item icon of the common package standing on the UI root at (x, y).
    ItemLoader* iconOnRoot(float x, float y) {
        // Registration has to come before createFromUrl, so that the object is built as an
        // ItemLoader; otherwise the cast below yields null and so does this method.
        ui->regisiterComponents();
        auto& made = engine::ui::Ui::get().root().addChild(
            engine::ui::Ui::get().factory().createFromUrl(Bnd::common::UIItemMc::URL));
        auto* icon = dynamic_cast<ItemLoader*>(&made);
        if (icon) icon->setPosition(x, y);
        return icon;
    }
    // Counts are given as text because the message carries them so. That lets a case send values
    // no integer could hold, such as an empty text or 21 digits.
    static moraline::RewardListMsg rewards(std::initializer_list<std::pair<int, const char*>> list) {
        moraline::RewardListMsg msg;
        for (auto [id, value] : list) {
            auto* r = msg.add_reward();
            r->set_itemid(id);
            r->set_value(value);
        }
        return msg;
    }
    bool open(ViewType id) const {
        auto* w = ui->GetGameWindow(id);
        return w && w->isShown;
    }
    GetRewardView* popUp() { return ui->GetGameWindow<GetRewardView>(ViewType::GetReward); }
    // Where the tip's arrow stands against its drawn body: "top", "bottom" or "none".
    static std::string arrowSide(const Bnd::common::UIItemDetailInfoView& panel) {
        // One snapshot of the screen serves both boxes, so arrow and body are compared in the same
        // frame.
        const auto screen = engine::ui::probe::drawn();
        const auto* body = engine::ui::probe::find(panel, "tipBg");
        if (!body || !panel.horn) return "none";
        const auto arrow = drawnlayout::drawnBox(*panel.horn, screen);
        const auto box = drawnlayout::drawnBox(*body, screen);
        // A box without width was not drawn; comparing its position would give a side to an arrow
        // nobody sees.
        if (arrow.width <= 0 || box.width <= 0) return "none";
        if (arrow.y + arrow.height <= box.y + 1) return "top";
        if (arrow.y >= box.y + box.height - 1) return "bottom";
        return "none";
    }
    void tipPointsAtItsIcon(ToolTipDir dir, const std::string& side);
    // Presses the panel as a whole, not a button, which is how the pop-up is left. The ASSERTs end
    // only this helper, so a caller carries on after a failure here.
    void tapPopUp() {
        auto* w = popUp();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(engine::ui::probe::press(w->originPanel()->container()));
        frames(30);
    }
};

TEST_F(RewardWindowsTest, CellsShowTheGrantedItemsAndATapLeadsOnToTheHeldBackHero) {
    // One reward for each path: item 2 becomes a cell, hero 1003 is held back, and 4711, which has
    // no row, is logged and dropped. So one cell and one recorded id remain from three rewards.
    showRewardsItemView(*ui, rewards({{2, "1000000"}, {1003, "1"}, {4711, "5"}}));
    frames(30);
    auto* window = popUp();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(loggedError("reward item 4711 has no item row"));
    ASSERT_EQ(window->contextData->rewardItemList->size(), 1u);
    EXPECT_EQ(window->contextData->recordList, std::vector<std::int32_t>{1003});
    auto* binding = window->getUI<Bnd::common::UIGetRewardViewUI>();
    ASSERT_EQ(binding->list_rewards->numItems(), 1);
    auto* cell = dynamic_cast<Bnd::common::UINeedItemMc*>(binding->list_rewards->itemObject(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(engine::ui::probe::drawnText(*cell->txt_label), "1000000")
        << engine::ui::probe::dump(*cell);  // as sent
    // Without a message the pop-up draws no message line.
    EXPECT_EQ(drawnparts::drawnOfThese(*binding, {"msgBand", "txt_msg"}), std::set<std::string>{});
    tapPopUp();
    // The hero kept in recordList gets its window only now, after the tap, and the pop-up is gone
    // by then.
    EXPECT_TRUE(open(ViewType::RewardGetNewHero));
    EXPECT_FALSE(open(ViewType::GetReward));
}

TEST_F(RewardWindowsTest, ACountThatIsNoAmountLosesItsCell) {
    // The count is judged as text, not converted: 21 digits do not fit 64 bits and are still shown
    // in full. A sign, a decimal point or an empty text is refused, and zero is accepted.
    const struct {
        const char* value;
        bool shown;
    } cases[] = {{"0", true},
                 {"5", true},
                 {"123456789012345678901", true},
                 {"-1", false},
                 {"-9223372036854775808", false},
                 {"", false},
                 {"1.5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Emptied each round so that the errors printed on a failure belong to this value alone.
        errors.clear();
        // The second reward is well formed in every round, so its "7" shows that a refused count
        // costs only its own cell and not the whole list.
        showRewardsItemView(*ui, rewards({{1001, c.value}, {2, "7"}}));
        frames(30);
        auto* window = popUp();
        ASSERT_NE(window, nullptr);
        auto* binding = window->getUI<Bnd::common::UIGetRewardViewUI>();
        std::vector<std::string> cells;
        for (int i = 0; i < binding->list_rewards->numItems(); ++i)
            if (auto* cell = dynamic_cast<Bnd::common::UINeedItemMc*>(binding->list_rewards->itemObject(i)))
                cells.push_back(cell->txt_label->text());
        const std::vector<std::string> want =
            c.shown ? std::vector<std::string>{c.value, "7"} : std::vector<std::string>{"7"};
        EXPECT_EQ(cells, want);
        // The error has to appear exactly when the cell is missing: a shown value must not be
        // logged, and a refused one must not vanish silently.
        EXPECT_EQ(loggedError("reward item 1001 \"" + std::string(c.value) + "\" is no amount; refused"),
                  !c.shown)
            << ::testing::PrintToString(errors);
        // Destroyed rather than closed, so the next value is shown by a newly made window.
        ui->DestroyWindow({ViewType::GetReward});
        frames(5);
    }
}

// Out of the reward pop-up while its icons and delays run.
TEST_F(RewardWindowsTest, LeavingThePopUpMidEffectReadsNothingOfIt) {
    // The sweep wants a callable, so the fixture's method is wrapped. Inside, this-> is required:
    // a bare frames would name the lambda being defined.
    const auto frames = [this](int n) { this->frames(n); };
    waysout::sweep(
        ViewType::GetReward,
        [&] {
            showRewardsItemView(*ui, rewards({{2, "1000"}, {1003, "1"}}));
        },
        [&] {
            frames(5);
            // Looked up when the step runs rather than captured, so no pointer to a pop-up from an
            // earlier run is kept.
            auto* w = popUp();
            ASSERT_NE(w, nullptr);
            engine::ui::probe::press(w->originPanel()->container());
        },
        frames, {0, 2, 8});
}

TEST_F(RewardWindowsTest, HeldBackItemsAloneCloseThePopUpAtOnce) {
    struct Case {
        moraline::RewardListMsg list;
        ViewType follow;
    };
    // With nothing left to show as a cell, the pop-up gives way directly to the follower. When a
    // suit and a hero come together, the suit's window is first.
    const Case cases[] = {
        {rewards({{1003, "1"}}), ViewType::RewardGetNewHero},
        {rewards({{2001, "1"}}), ViewType::GetNewPet},
        {rewards({{901, "1"}, {1003, "1"}}), ViewType::GetNewSuit},
    };
    for (const auto& c : cases) {
        int closed = 0;
        showRewardsItemView(*ui, c.list, [&] { ++closed; });
        frames(30);
        EXPECT_FALSE(open(ViewType::GetReward));
        // The close callback has to run exactly once even though nobody tapped the pop-up, so a
        // caller waiting for it is not left hanging.
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(open(c.follow)) << static_cast<int>(c.follow);
        // Closed before the next round, since a follower left open would satisfy or spoil the
        // open() checks that come after.
        ui->closeWindow(c.follow);
        frames(30);
    }
    // A hero and a pet: several held back, none a suit: nothing follows.
    showRewardsItemView(*ui, rewards({{1003, "1"}, {2001, "1"}}));
    frames(30);
    EXPECT_FALSE(open(ViewType::GetReward));
    EXPECT_FALSE(open(ViewType::GetNewPet));
    EXPECT_FALSE(open(ViewType::RewardGetNewHero));
}

TEST_F(RewardWindowsTest, TheNewSuitPopUpShowsItsBonusesAndLeadsOnToTheHero) {
    showRewardsItemView(*ui, rewards({{901, "1"}, {1003, "1"}}));
    frames(30);
    auto* suit = ui->GetGameWindow<GetNewSuitView>(ViewType::GetNewSuit);
    ASSERT_NE(suit, nullptr);
    // The hero is passed along in the suit window's data, which is how the button further down can
    // open the hero's window.
    EXPECT_EQ(suit->contextData->heroRewardId, 1003);
    ASSERT_EQ(suit->contextData->fashionList->size(), 1u);
    // The 300 comes from suit_fixed_add in the fixture's table. Only this part of the text is
    // looked for, so the wording around it is free.
    EXPECT_NE(suit->contextData->fashionList->front().msg.find("+300"), std::string::npos);
    ASSERT_TRUE(tap(*suit, "btn_ok"));
    frames(30);
    EXPECT_TRUE(open(ViewType::RewardGetNewHero));
}

// A script's list of rewards reaches the new-suit pop-up as a C++ caller's does: with a hero among
// them its button leads on to that hero, without one it leads nowhere.
TEST_F(RewardWindowsTest, AScriptsRewardListLeadsTheSuitPopUpOnToItsHero) {
    engine::script::LuaState env;
    // The class has to be bound before the script runs, or vell.ui.UIMgr would not exist in it.
    engine::script::bindClass<vell::ui::UIMgr>(env);
    for (const auto& [list, hero] : {std::pair{"{2, 1003}", true}, {"{2}", false}}) {
        SCOPED_TRACE(list);
        // The first round runs showGetNewSuitView({901, {2, 1003}}). The Lua assert turns a false
        // or nil result into a script error, so run() fails and the message is printed.
        ASSERT_TRUE(
            env.run(std::string("assert(vell.ui.UIMgr.showGetNewSuitView({901, ") + list + "}))", "suit"))
            << env.lastError();
        frames(30);
        auto* suit = ui->GetGameWindow<GetNewSuitView>(ViewType::GetNewSuit);
        ASSERT_NE(suit, nullptr);
        ASSERT_TRUE(tap(*suit, "btn_ok"));
        frames(30);
        EXPECT_EQ(open(ViewType::RewardGetNewHero), hero);
        // Without this, the hero window opened in the first round would still be open in the
        // second, where none is expected.
        ui->closeWindow(ViewType::RewardGetNewHero);
        frames(30);
    }
}

TEST_F(RewardWindowsTest, ThePieceThatCompletesItsSuitIsHeldBack) {
    // Suit 901 needs pieces 3001 and 3002. With 3001 owned, 3002 is not held back yet; once 3002
    // is synced too, the suit is complete and it is.
    moraline::SyncAllApparelDataMsg owned;
    auto* piece = owned.add_appareldata();
    piece->set_apparelno(3001);
    piece->set_num(1);
    MainRolerDataMgr::getInstance()->SyncAllApparelDataMsg(owned);
    EXPECT_FALSE(GetRewardViewCxtData::IsResItem(3002, 4));  // 3002 still missing
    // piece points into the message, so this rewrites its one entry: the second sync names 3002
    // alone and does not repeat 3001.
    piece->set_apparelno(3002);
    MainRolerDataMgr::getInstance()->SyncAllApparelDataMsg(owned);
    EXPECT_TRUE(GetRewardViewCxtData::IsResItem(3002, 4));

    showRewardsItemView(*ui, rewards({{2, "5"}}), std::string("a message"));
    frames(30);
    auto* binding = popUp()->getUI<Bnd::common::UIGetRewardViewUI>();
    // The message stands on its own line over the cells.
    EXPECT_EQ(drawnparts::drawnOfThese(*binding, {"msgBand", "txt_msg"}),
              (std::set<std::string>{"msgBand", "txt_msg"}));
    EXPECT_EQ(engine::ui::probe::drawnText(*binding->txt_msg), "a message");
}

TEST_F(RewardWindowsTest, AnIconOpensItsTipAboveItAndASuitNeverDoes) {
    auto* icon = iconOnRoot(100, 40);
    ASSERT_NE(icon, nullptr);
    // The expected lift follows the icon's own y: 185 is 145 + 40 here, and 145 is 145 + 0 after
    // the move below.
    EXPECT_FLOAT_EQ(icon->tipPoint(ToolTipDir::UP).y, icon->localToGlobal({0, 0}).y - 185);
    icon->setPosition(100, 0);
    EXPECT_FLOAT_EQ(icon->tipPoint(ToolTipDir::UP).y, icon->localToGlobal({0, 0}).y - 145);

    icon->setToolTipData(901, 1);  // no tap installed
    ASSERT_TRUE(engine::ui::probe::press(*icon));
    frames(5);
    EXPECT_FALSE(open(ViewType::ItemDetail));
    // Giving a direction does install the tap, yet a suit still opens no tip, so the refusal comes
    // from the item and not from a missing tap.
    icon->setToolTipData(901, ToolTipDir::DOWN);
    engine::ui::probe::press(*icon);
    frames(5);
    EXPECT_FALSE(open(ViewType::ItemDetail));
    icon->setToolTipData(1001, std::string("x"));  // the tap installed before now shows item 1001
    engine::ui::probe::press(*icon);
    frames(5);
    auto* tip = ui->GetGameWindow<ItemDetailView>(ViewType::ItemDetail);
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->contextData->itemName.find("item_name_1001"), std::string::npos);
    auto* panel = tip->getUI<Bnd::common::UIItemDetailInfoWindow>()->mc_info;
    EXPECT_EQ(arrowSide(*panel), "top");  // a tip below its icon points up at it
    // The icon stands at the very top of the root, and the panel still may not start above the
    // window's edge.
    EXPECT_GE(panel->y(), 0);
}

// The tip is drawn as one panel, the item's, its arrow over the icon's centre on the side facing the
// icon: no panel of the window's own stands around it.
TEST_F(RewardWindowsTest, TheTipIsDrawnAsOnePanelPointingAtItsIcon) {
    const struct {
        ToolTipDir dir;
        const char* side;
    } cases[] = {{ToolTipDir::DOWN, "top"}, {ToolTipDir::UP, "bottom"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        // The side is the opposite of the direction: a tip placed below its icon has the arrow on
        // top, and one placed above has it at the bottom.
        tipPointsAtItsIcon(c.dir, c.side);
        ui->closeWindow(ViewType::ItemDetail);
        frames(5);
    }
}

void RewardWindowsTest::tipPointsAtItsIcon(ToolTipDir dir, const std::string& side) {
    // Placed well down the root, unlike the icon at y 0 in the case before, so that a tip opening
    // upwards has room.
    auto* icon = iconOnRoot(420, 600);
    ASSERT_NE(icon, nullptr);
    icon->setToolTipData(1001, dir);
    const auto tap = engine::ui::probe::tap(*icon);
    ASSERT_TRUE(tap) << tap.fault;
    frames(5);
    auto* tip = ui->GetGameWindow<ItemDetailView>(ViewType::ItemDetail);
    ASSERT_NE(tip, nullptr);
    auto* window = tip->getUI<Bnd::common::UIItemDetailInfoWindow>();
    auto* panel = window->mc_info;
    // One snapshot is used for the panel, the window's parts and the arrow, so all of them are
    // measured in the same frame.
    const auto screen = engine::ui::probe::drawn();
    const auto box = drawnlayout::drawnBox(*panel, screen);
    const auto drawn = engine::ui::probe::drawnOf(*window, screen);
    ASSERT_FALSE(drawn.empty());
    for (const auto& e : drawn) {
        // Containers put no pixels of their own.
        if (e.kind == engine::ui::Kind::Component || e.kind == engine::ui::Kind::Button) continue;
        const auto inside = drawnlayout::intersection(drawnlayout::rectOf(e.rect), box);
        // At least 99% of each part's area has to lie within the panel: a part of 100 by 50 needs
        // 4950 of its 5000 pixels inside. The last percent allows for rounding at the edges.
        EXPECT_GE(inside.width * inside.height, e.rect.width * e.rect.height * 0.99f)
            << e.path << " lies off the tip";
    }
    ASSERT_NE(panel->horn, nullptr);
    const auto arrow = drawnlayout::drawnBox(*panel->horn, screen);
    // The icon is compared by the middle of its box, with 25 to spare, so the arrow may sit a
    // little off centre but not beside the icon.
    const auto at = drawnlayout::rootBox(*icon);
    EXPECT_NEAR(arrow.x + arrow.width / 2, at.x + at.width / 2, 25) << "the arrow points at the icon";
    EXPECT_EQ(arrowSide(*panel), side);
    // The next direction puts a new icon at the same spot; this one has to go so that the tap does
    // not meet two.
    icon->dispose();
}

TEST_F(RewardWindowsTest, CostLinesCompareOwnedAndNeededAs64BitNumbers) {
    pushBag({{1001, 5}});
    struct Case {
        const char* cost;
        const char* label;
        ItemStatus status;
    };
    // The text form labels held before needed, and holding exactly the cost is enough. 8589934592
    // is two to the 33rd: cut to 32 bits it would be 0, and 5 held would wrongly pass as enough.
    for (const Case& c :
         {Case{"1001,5", "5/5", ItemStatus::Enough}, Case{"1001,6", "5/6", ItemStatus::NoEnough},
          Case{"1001,8589934592", "5/8589934592", ItemStatus::NoEnough}}) {
        const auto line = NeedItemCxtData::parse(c.cost);
        EXPECT_EQ(line.numLabel, c.label);
        EXPECT_EQ(line.status, c.status);
        EXPECT_EQ(line.type, vellGameData::ItemType::Item);
    }
    pushBag({{1001, 3}});
    // The form with two numbers labels the other way round, needed before held: "5/3" means 5
    // needed and 3 held. The push replaced the earlier 5 instead of adding to it.
    EXPECT_EQ(NeedItemCxtData::parse(1001, 5).numLabel, "5/3");
    EXPECT_EQ(NeedItemCxtData::parse(1001, 5).status, ItemStatus::NoEnough);
    pushBag({{1001, 9}});
    EXPECT_EQ(NeedItemCxtData::parse(1001, 5).numLabel, "5/9");
    EXPECT_EQ(NeedItemCxtData::parse(1001, 5).status, ItemStatus::Enough);

    // This text yields no list at all, which differs from an empty one, so callers have to test
    // the result before using it.
    EXPECT_FALSE(ExtendRewardData::parse("-1.0"));
    // Entries are split at ";" and their two numbers at ",": the first becomes sysID 100 with
    // target 12, the second sysID 200 with target 3.
    const auto extra = ExtendRewardData::parse("100,12;200,3");
    ASSERT_TRUE(extra);
    ASSERT_EQ(extra->size(), 2u);
    EXPECT_EQ(static_cast<int>((*extra)[0].sysID), 100);
    EXPECT_EQ((*extra)[1].targetID, 3);
}

}  // namespace
