// A recharge against the local game server: the headless player's VIP step buys one recharge item
// through the desktop test store; the order, the delivery and the new VIP state come from the server.
#include <gtest/gtest.h>

#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/RechargeVIPView.h"
#include "game/commerce/VipDataMgr.h"
#include "game/tasks/SystemDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using namespace std::chrono_literals;

class VipE2ETest : public e2e::ClientFixture {};

TEST_F(VipE2ETest, TheVipStepBuysOneRechargeItemAndReadsTheNewVipState) {
    startServer();
    tour = {"activities", "vip"};  // the login pop-ups cover the windows until they are closed
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: vip"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: vip ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_PRE_CHARGE), 1);
    EXPECT_TRUE(sawScreen("delivery: ")) << screenText();
    EXPECT_TRUE(sawScreen("after: the VIP data: level 1, experience 60")) << screenText();
    ASSERT_NE(VipDataMgr::getInstance(), nullptr);
    EXPECT_EQ(VipDataMgr::getInstance()->vipLevel->Value(), 1);
    // The login pushes: the features the server opened.
    ASSERT_NE(SystemDataMgr::getInstance(), nullptr);
    EXPECT_TRUE(SystemDataMgr::getInstance()->isOpenedByServer(1700));

    // The server's first-purchase list follows the delivery: the recharge page shows the item bought
    // without its first-purchase bonus.
    ASSERT_TRUE(runUntil([&] { return !shown(vell::ui::ViewType::RechargeSucess); }, 10s));
    showRechargeVIPView(*vell::ui::UIMgr::getInstance(), 0);
    RechargeVIPView* recharge = nullptr;
    ASSERT_TRUE(runUntil([&] {
        recharge = dynamic_cast<RechargeVIPView*>(window(vell::ui::ViewType::RechargeVIP));
        return recharge && recharge->isShown && recharge->vipData;
    }));
    runFor(1);
    auto* rows = recharge->getUI<Bnd::activity::UIRechargeVIPView>()->list_items;
    ASSERT_NE(rows, nullptr);
    const auto& money = recharge->vipData->moneyList;
    ASSERT_EQ(rows->numItems(), static_cast<int>(money.size()));
    int found = 0;
    for (int i = 0; i < rows->numItems(); ++i) {
        if (money[i].id != 101) continue;
        ++found;
        auto* row = dynamic_cast<Bnd::activity::UIRechargeVIPItem*>(rows->itemObject(i));
        ASSERT_NE(row, nullptr);
        ASSERT_FALSE(engine::ui::probe::drawnOf(*row).empty()) << "the bought item is not in view";
        EXPECT_EQ(engine::ui::probe::drawnText(*row->txt_extra), "");
        EXPECT_EQ(engine::ui::probe::drawnText(*row->txt_firstRecharge), "");
    }
    EXPECT_EQ(found, 1);
}

}  // namespace
