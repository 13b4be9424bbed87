// Feature unlocks: the server's list of opened features, the unlock rules, jump-to texts and the
// per-user window flags.
#include <gtest/gtest.h>

#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "game/commerce/VipDataMgr.h"
#include "game/street/BuildeCreateUIView.h"
#include "game/street/GameUIView.h"
#include "game/tasks/CheckFunctionSys.h"
#include "game/tasks/SystemDataMgr.h"
#include "game/tasks/WindowRecord.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/GotoCommand.h"

namespace {

using vell::ui::GameSystem;

// Starts the game with one unlock row for each kind of rule. The tests change the VIP level or
// push opened features, then ask again through open(), which reads the current state.
class FeatureUnlockTest : public streettest::StreetFixture {
  protected:
    void SetUp() override {
        vellGameData::TC_SYSTEM_UNLOCK_ARRAY rows;
        struct Row {
            GameSystem id;
            const char* unlock1;
            const char* unlock2;
        };
        // Either column can open a feature, but "-1" does so only in unlock1. In unlock2 it adds
        // no second way: TurnTable stays closed on its first rule although its second is "-1".
        for (const Row& r :
             {Row{GameSystem::VIP, "-1", "vip_leve>=9"},
              Row{GameSystem::Welfare, "vip_leve>=2", "building_num>=3"},
              Row{GameSystem::RechargeActivity, "vip_leve=3", "-1"},
              Row{GameSystem::TurnTable, "vip_leve >=1", "-1"}, Row{GameSystem::Union, "level>=1", "-1"}}) {
            auto* row = rows.add_items();
            row->set_id(static_cast<std::int32_t>(r.id));
            row->set_unlock1(r.unlock1);
            row->set_unlock2(r.unlock2);
        }
        vell::test::putTable(rows);
        start({}, {}, {});
    }
    void vip(int level) { VipDataMgr::getInstance()->vipLevel->Value(level); }
    bool open(GameSystem id) { return CheckFunctionSys::hasOpen(id); }
};

TEST_F(FeatureUnlockTest, RulesReadThePlayersCountsAtEachTest) {
    EXPECT_TRUE(open(GameSystem::VIP)) << "unlock1 -1 opens whatever unlock2 says";
    EXPECT_FALSE(open(GameSystem::Welfare));
    // Level 2 meets Welfare's first rule, vip_leve>=2. Its second, building_num>=3, is still
    // unmet, so one of the two is enough.
    vip(2);
    EXPECT_TRUE(open(GameSystem::Welfare));
    vip(3);
    EXPECT_TRUE(open(GameSystem::RechargeActivity)) << "= means ==";
    // The level is 3 here, so "vip_leve>=1" would hold; with the blank, the key is an unknown one
    // that reads 0, and 0>=1 is false.
    EXPECT_FALSE(open(GameSystem::TurnTable)) << "a blank before the operator is part of the key";
    EXPECT_FALSE(open(GameSystem::Union)) << "an unknown key reads 0";
    EXPECT_FALSE(open(GameSystem::ArenaSys)) << "no unlock row: closed";
    EXPECT_TRUE(CheckFunctionSys::checkCondition("-1"));
    EXPECT_TRUE(CheckFunctionSys::checkCondition("vip_leve>2,vip_leve<=3"));
    EXPECT_FALSE(CheckFunctionSys::checkCondition("vip_leve>2,vip_leve!=3"));
}

TEST_F(FeatureUnlockTest, TheServersListOpensFeaturesAndOnlyGrowsUntilLogout) {
    auto* mgr = SystemDataMgr::getInstance();
    // Before the first push there is no list at all, which differs from the empty list left after
    // clear().
    EXPECT_EQ(mgr->unlockList->Value(), nullptr);
    int told = 0;
    auto watch = SystemDataMgr::Entry::onProperValueChanged(
        SystemDataMgr::kKey,
        SystemDataMgr::Entry::onPropertyChanged([&told](const auto&, const auto&, bool first) {
            // Skips the first call, made for the value at the time of subscribing, so told counts
            // changes alone.
            if (!first) ++told;
        }));
    moraline::UnlockSystemData push;
    push.add_systemid(600);
    push.add_systemid(800);
    // 600 is sent twice but kept once, in the place where it first came.
    push.add_systemid(600);
    deliver(ProtoColID::S_SYNC_UN_LOCK_SYSTEM, push);
    EXPECT_EQ(told, 2) << "the new list, then the refresh";
    EXPECT_EQ(*mgr->unlockList->Value(), (std::vector<std::int32_t>{600, 800}));
    EXPECT_TRUE(open(GameSystem::ArenaSys));
    EXPECT_TRUE(open(GameSystem::Union)) << "opened although its rule is not met";
    EXPECT_TRUE(ui->checkUnLockSys(GameSystem::Union, false)) << "the window framework asks the same list";

    // The address is kept to show that clear() empties the same list instead of replacing it, so
    // code that holds the list sees it become empty.
    const auto* list = mgr->unlockList->Value().get();
    data->clear();
    EXPECT_EQ(mgr->unlockList->Value().get(), list) << "the list object stays";
    EXPECT_TRUE(list->empty());
    EXPECT_FALSE(open(GameSystem::ArenaSys));
}

TEST_F(FeatureUnlockTest, JumpTextsNameTheWindowTheFeatureAndTheParameters) {
    struct Case {
        const char* text;
        vell::ui::ViewType type;
        GameSystem sys;
        std::size_t params;
    };
    // Texts are a system id and optional values after commas. "200,3" keeps its 3 as one
    // parameter, while the three values after 1000 are not kept. "-1" leads to the main window and
    // no feature.
    for (const Case& c :
         {Case{"-1", vell::ui::ViewType::Main, GameSystem::None, 0},
          Case{"2500", vell::ui::ViewType::MainTask, GameSystem::MainTask, 0},
          Case{"200,3", vell::ui::ViewType::BuildeCreate, GameSystem::BuildeSys, 1},
          Case{"1000,1,2,3", vell::ui::UIMgr::getViewType(1000), GameSystem::AchievementSys, 0}}) {
        const auto jump = vell::ui::GotoCommand::parse(c.text);
        ASSERT_TRUE(jump) << c.text;
        EXPECT_EQ(jump->type, c.type) << c.text;
        EXPECT_EQ(jump->sysType, c.sys) << c.text;
        // param may be null or empty when a text has no parameters; hasItems() is asked first so
        // that size() is read only when there is something to count.
        EXPECT_EQ(vell::ui::hasItems(jump->param) ? jump->param->size() : 0u, c.params) << c.text;
    }
}

TEST_F(FeatureUnlockTest, AJumpToALockedFeatureOpensOnlyOnceTheServerOpensIt) {
    // 1700 is Welfare. The same parsed jump is used before and after the push, so the lock is
    // tested in gotoPlace() each time and not stored by parse().
    const auto jump = vell::ui::GotoCommand::parse("1700");
    ASSERT_TRUE(jump);
    EXPECT_FALSE(ui->gotoPlace(*jump)) << "welfare needs VIP 2 or three shops";
    moraline::UnlockSystemData push;
    push.add_systemid(1700);
    deliver(ProtoColID::S_SYNC_UN_LOCK_SYSTEM, push);
    EXPECT_TRUE(ui->gotoPlace(*jump));
}

// The shop jump over the real street: the street scrolls to the shop, then its window opens.
class ShopJumpTest : public streettest::StreetFixture {
  protected:
    // The shop feature gets "-1" and is open from the start, so nothing but the scrolling can
    // delay the window. The shops are pushed before the main window is shown, and the two frames
    // let the street be laid out.
    void SetUp() override {
        vellGameData::TC_SYSTEM_UNLOCK_ARRAY rows;
        auto* row = rows.add_items();
        row->set_id(static_cast<std::int32_t>(GameSystem::BuildeSys));
        row->set_unlock1("-1");
        row->set_unlock2("-1");
        vell::test::putTable(rows);
        start({{1001, 0}, {1002, 0}, {1003, 0}, {1004, 0}}, {{1003, 0, 1, 0, 25, "4004,1"}}, {});
        pushShops({{1001, 1, 0, "4"}, {1002, 1, 0, "4"}, {1003, 1, 0, "4"}, {1004, 1, 0, "4"}});
        ui->showMain();
        frames(2);
    }
    // Null both when the window was never made and when it exists but is hidden.
    BuildeCreateUIView* shopWindow() const {
        auto* w = ui->GetGameWindow<BuildeCreateUIView>(vell::ui::ViewType::BuildeCreate);
        return w && w->isShown ? w : nullptr;
    }
};

TEST_F(ShopJumpTest, TheShopJumpScrollsTheStreetToTheShopAndThenOpensIt) {
    auto* home = ui->GetGameWindow<GameUIView>(vell::ui::ViewType::Main);
    ASSERT_NE(home, nullptr);
    auto* pane = home->getUI<Bnd::game::UIGame>()->mc_budiler1->mc_container->scrollPane();
    ASSERT_NE(pane, nullptr);
    const float before = pane->posX();
    const auto jump = vell::ui::GotoCommand::parse("200,1003");
    ASSERT_TRUE(jump);
    // True means the jump was accepted, not that the shop is open: the window comes only after the
    // scroll, within the 40 frames below.
    EXPECT_TRUE(ui->gotoPlace(*jump));
    EXPECT_EQ(shopWindow(), nullptr) << "the street scrolls first";
    frames(40);
    // Without a changed position the test could pass with a shop that was already in view and
    // needed no scrolling.
    EXPECT_NE(pane->posX(), before);
    auto* shop = shopWindow();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->contextData->buildId(), 1003);
}

TEST_F(FeatureUnlockTest, WindowFlagsBelongToOneUser) {
    using WindowType = WindowRecord::WindowType;
    // Flags are looked up under the userId set at the time of the call. 901 starts with no saved
    // flag, which reads as false, the same as a saved false. After the switch to 902 the same call
    // no longer finds the true saved for 901.
    data->userData().userId = 901;
    EXPECT_FALSE(WindowRecord::getValue(WindowType::ArenaBuyBuff));
    WindowRecord::saveRecode(WindowType::ArenaBuyBuff, false);
    EXPECT_FALSE(WindowRecord::getValue(WindowType::ArenaBuyBuff));
    WindowRecord::saveRecode(WindowType::ArenaBuyBuff, true);
    EXPECT_TRUE(WindowRecord::getValue(WindowType::ArenaBuyBuff));
    data->userData().userId = 902;
    EXPECT_FALSE(WindowRecord::getValue(WindowType::ArenaBuyBuff));
}

}  // namespace
