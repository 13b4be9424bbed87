// The purchase road's answers and the recharge-success dialog: a refused or empty pre-order ends the
// purchase with the loading closed; every delivery closes the loading and shows what it can.
#include <gtest/gtest.h>

#include "game/commerce/BuyRechargeSucessView.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/OrderDetailView.h"
#include "tests/game/commerce/VipFixture.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"

namespace {

using vell::ui::ViewType;

class PurchaseRoadTest : public viptest::VipFixture {
  protected:
    BuyRechargeSucessView* successDialog() {
        frames(30);
        auto* w = ui->GetGameWindow<BuyRechargeSucessView>(ViewType::RechargeSucess);
        return w && w->isShown ? w : nullptr;
    }
    void deliverItem(int itemId, std::initializer_list<std::pair<int, const char*>> reward,
                     bool withReward = true) {
        moraline::SyncRechargeSuccessMsg push;
        push.set_itemid(itemId);
        if (withReward) {
            auto* list = push.mutable_reward();
            for (auto [id, value] : reward) {
                auto* r = list->add_reward();
                r->set_itemid(id);
                r->set_value(value);
            }
        }
        deliver(ProtoColID::S_SYNC_RECHARGE_SUCCESS, push);
    }
};

TEST_F(PurchaseRoadTest, ARefusedPreOrderClosesTheLoadingWithTheServersText) {
    purchaseUi->prompts[3011] = {"order refused", 0};
    vip->sendPreCharge(101, 0);
    ASSERT_TRUE(sentAny(ProtoColID::S_PRE_CHARGE));
    moraline::PreChargeResp refused;
    refused.set_ret(3011);
    deliver(ProtoColID::S_PRE_CHARGE, refused);
    EXPECT_EQ(purchaseUi->longClosed, 1);
    ASSERT_FALSE(purchaseUi->boxes.empty());
    EXPECT_EQ(purchaseUi->boxes.back().text, "order refused");

    // The watch ends with its answer: a later answer closes nothing more.
    moraline::PreChargeResp late;
    late.set_ret(3011);
    deliver(ProtoColID::S_PRE_CHARGE, late);
    EXPECT_EQ(purchaseUi->longClosed, 1);
}

TEST_F(PurchaseRoadTest, APreOrderWithoutAnOrderEndsThePurchase) {
    vip->sendPreCharge(101, 0);
    moraline::PreChargeResp empty;
    empty.set_ret(0);
    deliver(ProtoColID::S_PRE_CHARGE, empty);
    EXPECT_EQ(purchaseUi->longClosed, 1);
    EXPECT_TRUE(loggedError("carries no order"));
}

TEST_F(PurchaseRoadTest, DeliveriesWithoutARowOrARewardShowTheSuccessWithAnEmptyList) {
    struct Case {
        int item;
        bool withReward;
    };
    for (const Case c : {Case{999, true}, Case{105, false}}) {
        const int shownBefore = purchaseUi->longShown;
        const int closedBefore = purchaseUi->longClosed;
        deliverItem(c.item, {{2, "60"}}, c.withReward);
        EXPECT_GT(purchaseUi->longShown, shownBefore) << c.item << ": the consumption is still tried";
        EXPECT_GT(purchaseUi->longClosed, closedBefore) << c.item;
        auto* dialog = successDialog();
        ASSERT_NE(dialog, nullptr) << c.item;
        ASSERT_NE(dialog->contextData, nullptr);
        EXPECT_TRUE(dialog->contextData->rewardList.empty()) << c.item;
        dialog->hide();
        frames(30);
    }
}

TEST_F(PurchaseRoadTest, TheSuccessDialogShowsTheDeliveryAndTheVipProgress) {
    texts({{"vip_txt_czcgts", "VIP{0}: {1} more for VIP{2}"}, {"vip_txt_vipymj", "top level"}});
    pushVip(3, 400, {});
    pushVip(2, 120, {});
    deliverItem(101, {{2, "60"}});
    auto* dialog = successDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->contextData->rewardList.size(), 1u);
    EXPECT_EQ(dialog->contextData->vipValue, "120/1000");
    auto* view = dialog->getUI<Bnd::common::UIBuyRechargeSucess>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->txt_tips, nullptr);
    EXPECT_EQ(view->txt_tips->text(), "VIP2: 880 more for VIP3");
    EXPECT_EQ(view->cType->selectedIndex(), 0);
    EXPECT_EQ(view->list_rewards->numItems(), 1);

    ASSERT_TRUE(engine::ui::probe::press(*view)) << "a touch anywhere closes it";
    frames(30);
    EXPECT_EQ(successDialog(), nullptr);

    pushVip(3, 1200, {});
    deliverItem(101, {{2, "60"}});
    dialog = successDialog();
    ASSERT_NE(dialog, nullptr);
    view = dialog->getUI<Bnd::common::UIBuyRechargeSucess>();
    EXPECT_EQ(view->cType->selectedIndex(), 1);
    EXPECT_EQ(view->txt_fullTxt->text(), "top level");
    EXPECT_EQ(dialog->contextData->vipValue, "1200/1000");
}

TEST_F(PurchaseRoadTest, TheOrderQueryShowsItsTitleAndTabsAndNoRows) {
    texts({{"vip_btn_ddcx", "Orders"}, {"vip_txt_ywc", "Completed"}, {"vip_txt_wwc", "Pending"}});
    showOrderDetailView(*ui);
    frames(30);
    auto* window = ui->GetGameWindow<OrderDetailView>(ViewType::OrderDetail);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(textAt(*window, "txt_title"), "Orders");
    EXPECT_EQ(textAt(*window, "txt_head2"), "Completed");
    EXPECT_EQ(textAt(*window, "txt_headFrame1"), "Pending");
    auto* view = window->getUI<Bnd::activity::UIOrderDetailView>();
    EXPECT_EQ(view->list_finish->numItems(), 0);
    ASSERT_TRUE(tap(*window, "btn_close"));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow<OrderDetailView>(ViewType::OrderDetail), nullptr);
}

}  // namespace
