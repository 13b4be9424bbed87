// The purchase road: a pending store purchase consumed before the pre-order, the retry question after
// a failed consumption, the answers (a refused or empty pre-order ends the purchase with the loading
// closed), the deliveries' events and displays, and the recharge-success dialog.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/tables/TC_RECHARGE.pb.h"
#include "engine/ui/Probe.h"
#include "game/commerce/BuyRechargeSucessView.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/OrderDetailView.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/commerce/VipFixture.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/widgets/MessageBoxUIView.h"

namespace {

using vell::ui::ViewType;

// Drives a purchase from the request through the store's consumption and the pre-order to the
// delivery and its dialogs. Requests go in through vip, the server's answers through deliver, and
// the store is played by java, which records consumed orders and can be scripted to fail. The
// loading and the prompts are counted in purchaseUi, so tests compare its counters before and
// after a step. The store and the windows answer some frames later, so checks after such a step
// come only once frames have run.
class PurchaseRoadTest : public viptest::VipFixture {
  protected:
    // The store of the desktop SDK sells recharge item 101 as the product "pack.one".
    void openStore() {
        vellGameData::TC_RECHARGE_ARRAY prices;
        auto* price = prices.add_items();
        price->set_id(1);
        price->set_mark("pack.one");
        price->set_amount(600);
        price->set_amount_rmb("6 yuan");
        vell::test::putTable(prices);
        desktopChannel();
    }
    // A purchase of the product paid at the store and never consumed.
    void leaveUnconsumed() {
        channel->Pay("SRV-0", 101);
        frames(5);
        // A failed ASSERT in a helper leaves only the helper, not the test that called it, so the
        // caller's next checks still run.
        ASSERT_EQ(java->unconsumedProducts(), std::vector<std::string>{"pack.one"});
    }
    // Gives the message box now on screen, or null. It runs 30 frames first so that a box just
    // asked for can open, and it checks isShown because a hidden window may still be registered.
    vell::ui::MessageBoxUIView* box() {
        frames(30);
        auto* w = ui->GetGameWindow<vell::ui::MessageBoxUIView>(ViewType::MessageBox);
        return w && w->isShown ? w : nullptr;
    }
    // Works like box() for the success dialog. A null result is also how tests learn that the
    // dialog has closed or was not opened.
    BuyRechargeSucessView* successDialog() {
        frames(30);
        auto* w = ui->GetGameWindow<BuyRechargeSucessView>(ViewType::RechargeSucess);
        return w && w->isShown ? w : nullptr;
    }
    // Delivers a paid item with its reward as pairs of item id and amount text. With withReward
    // false the reward field stays unset, which differs from a present list with no entries:
    // mutable_reward() alone would already mark it as present.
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

TEST_F(PurchaseRoadTest, APendingStorePurchaseIsConsumedBeforeThePreOrderIsSent) {
    openStore();
    vip->PreChargeReq(101, 7);
    frames(5);
    EXPECT_EQ(sentCount(ProtoColID::S_PRE_CHARGE), 1u) << "nothing pending: the pre-order at once";
    EXPECT_TRUE(java->consumedOrders().empty());
    const auto order = lastSent<moraline::PreChargeReq>(ProtoColID::S_PRE_CHARGE);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->mallid(), 101);
    EXPECT_EQ(order->activityid(), 7);

    leaveUnconsumed();
    vip->PreChargeReq(101, 0);
    // Read with no frames run since the request. The count is still the 1 of the first purchase,
    // which shows that the pre-order waits for the consumption.
    EXPECT_EQ(sentCount(ProtoColID::S_PRE_CHARGE), 1u) << "the store answers first";
    frames(5);
    // TS1 is the store's order for the purchase left by leaveUnconsumed. It is consumed before the
    // second pre-order brings the count to 2.
    EXPECT_EQ(java->consumedOrders(), std::vector<std::string>{"TS1"});
    EXPECT_EQ(sentCount(ProtoColID::S_PRE_CHARGE), 2u);
}

TEST_F(PurchaseRoadTest, AFailedConsumptionAsksToTryAgainWithTheItemsName) {
    texts({{"vip_txt_cxyzddts", "Retry {0}?"}, {"recharge_item_101", "Gems"}});
    openStore();
    leaveUnconsumed();
    // The script stays in force until clearScripts, so both rounds below start with a failing
    // consumption. The error's text "busy" is what the first box shows.
    java->script("PayService", "consumeOrder",
                 {std::nullopt, engine::java::JavaError{107001, "busy", 107001, ""}, 0});
    // The left button cancels and the right one tries again. Cancelling leaves the store purchase
    // unconsumed, so the second round meets the same pending order.
    for (const char* answer : {"btn_left", "btn_right"}) {
        const int closed = purchaseUi->longClosed;
        vip->PreChargeReq(101, 0);
        // The store's own error comes first, then the question.
        auto* error = box();
        ASSERT_NE(error, nullptr) << answer;
        EXPECT_EQ(error->contextData->msg, "busy");
        // The error and the question are both fetched by box() under the same window type. The
        // error has to be confirmed before the question can be read.
        ASSERT_TRUE(tap(*error, "btn_ok"));
        auto* ask = box();
        ASSERT_NE(ask, nullptr) << answer;
        EXPECT_EQ(ask->contextData->msg, "Retry Gems?");
        EXPECT_GT(purchaseUi->longClosed, closed) << "the loading closes for the question";
        EXPECT_EQ(sentCount(ProtoColID::S_PRE_CHARGE), 0u);
        // The script is lifted after the question is up and before the answer, so the first
        // consumption of this round fails and the retry succeeds.
        if (std::string(answer) == "btn_right") java->clearScripts();
        ASSERT_TRUE(tap(*ask, answer));
        frames(10);
    }
    // Cancelled, the purchase ended; tried again, the consumption went through and the pre-order out.
    EXPECT_EQ(java->consumedOrders(), std::vector<std::string>{"TS1"});
    EXPECT_EQ(sentCount(ProtoColID::S_PRE_CHARGE), 1u);
}

TEST_F(PurchaseRoadTest, ADeliveryReportsItsItemsEventAndShowsAPackInTheRewardPopUp) {
    vellGameData::TC_RECHARGE_ITEM_ARRAY items;
    // Types and ids play different parts here. Type 4 leads to the reward pop-up, the other types
    // to the success dialog. The item's own event hangs on more than the type: 50001 and 105 are
    // both type 4, yet only 50001 reports event_115.
    for (auto [id, type] : {std::pair{101, 0}, {105, 4}, {20001, 2}, {20002, 2}, {20003, 2}, {50001, 4}}) {
        auto* row = items.add_items();
        row->set_id(id);
        row->set_type(type);
        row->set_recharge_id(1);
    }
    vell::test::putTable(items);
    openStore();
    const struct {
        int item;
        const char* event;  // "" for none
        bool pack;          // the reward pop-up (and event_120), else the success dialog
    } cases[] = {
        {50001, "event_115", true},
        {20001, "event_116", false},
        {20002, "event_117", false},
        {20003, "event_118", false},
        {105, "", true},
        {101, "", false},
    };
    for (const auto& c : cases) {
        // Event counts keep growing over the cases, so each case compares with the counts taken
        // just before its delivery.
        std::map<std::string, int> before;
        for (const char* name : {"event_115", "event_116", "event_117", "event_118", "event_120"})
            before[name] = eventCount(name);
        deliverItem(c.item, {{2, "60"}});
        frames(30);
        for (auto& [name, count] : before) {
            // For 50001 both event_115 and event_120 must rise by 1 and the other three by 0. The
            // empty event of 105 and 101 matches no name, so 105 leaves only event_120 and 101
            // nothing.
            const bool expected = name == c.event || (c.pack && name == "event_120");
            EXPECT_EQ(eventCount(name) - count, expected ? 1 : 0) << c.item << " " << name;
        }
        auto* popUp = ui->GetGameWindow(ViewType::GetReward);
        EXPECT_EQ(popUp && popUp->isShown, c.pack) << c.item;
        auto* dialog = successDialog();
        EXPECT_EQ(dialog != nullptr, !c.pack) << c.item;
        // Whichever window opened is put away before the next case; otherwise its isShown would be
        // taken for the result of the next delivery.
        if (popUp) popUp->close();
        if (dialog) dialog->hide();
        frames(30);
    }
}

TEST_F(PurchaseRoadTest, ARefusedPreOrderClosesTheLoadingWithTheServersText) {
    purchaseUi->prompts[3011] = {"order refused", 0};
    // Sends the pre-order directly, without the consumption step of PreChargeReq, so this test
    // needs no store and no frames before checking the request.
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
    // A success code alone is not enough: the answer has no order to pay, so the loading must
    // close here as well, with an error in the log.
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
    // Item 999 does carry a reward, yet its list is expected to be empty because the item has no
    // row. Item 105 arrives with the reward field unset.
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
    // The second push lowers both level and experience, and the dialog must show the later one:
    // level 2 with 120 of the 1000 that VIP 3 needs, which leaves 880 to go.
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
    // The hint is drawn once, in its place below the top level.
    const auto hints = [](const engine::ui::UiObject& dialogView, const std::string& hint) {
        const auto text = engine::ui::probe::drawnText(dialogView);
        int n = 0;
        // Counts every place where the hint occurs in the drawn text, so a second copy drawn by
        // another part of the dialog gives 2.
        for (auto at = text.find(hint); at != std::string::npos; at = text.find(hint, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(hints(*view, "VIP2: 880 more for VIP3"), 1);
    EXPECT_EQ(drawnparts::drawnOfThese(*view, {"txt_tips", "txt_fullTxt", "fullBand"}),
              std::set<std::string>{"txt_tips"});
    EXPECT_EQ(view->list_rewards->numItems(), 1);

    ASSERT_TRUE(engine::ui::probe::press(*view)) << "a touch anywhere closes it";
    frames(30);
    EXPECT_EQ(successDialog(), nullptr);

    pushVip(3, 1200, {});
    deliverItem(101, {{2, "60"}});
    // The dialog is fetched again after it was closed, and so is its view; the pointers from the
    // first delivery must not be used any more.
    dialog = successDialog();
    ASSERT_NE(dialog, nullptr);
    view = dialog->getUI<Bnd::common::UIBuyRechargeSucess>();
    EXPECT_EQ(view->txt_fullTxt->text(), "top level");
    EXPECT_EQ(hints(*view, "top level"), 1);
    // The top level's line stands on its band.
    EXPECT_EQ(drawnparts::drawnOfThese(*view, {"txt_tips", "txt_fullTxt", "fullBand"}),
              (std::set<std::string>{"txt_fullTxt", "fullBand"}));
    // The experience is not capped in this text: 1200 stands beside the 1000 of VIP 3, although
    // the level has no successor.
    EXPECT_EQ(dialog->contextData->vipValue, "1200/1000");
}

TEST_F(PurchaseRoadTest, AVipExperiencePastTheNextLevelsNeedLeavesNoneToGo) {
    texts({{"vip_txt_czcgts", "VIP{0}: {1} more for VIP{2}"}});
    // VIP 3 needs 1000.
    const struct {
        // The extreme value guards the floor at zero: 1000 minus 2147483647 is far below zero, yet
        // the hint must read 0 more.
        std::int32_t exp;
        const char* tips;
    } cases[] = {{999, "VIP2: 1 more for VIP3"},
                 {1000, "VIP2: 0 more for VIP3"},
                 {std::numeric_limits<std::int32_t>::max(), "VIP2: 0 more for VIP3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        pushVip(2, c.exp, {});
        deliverItem(101, {{2, "60"}});
        auto* dialog = successDialog();
        ASSERT_NE(dialog, nullptr);
        auto* view = dialog->getUI<Bnd::common::UIBuyRechargeSucess>();
        ASSERT_TRUE(view && view->txt_tips);
        EXPECT_EQ(view->txt_tips->text(), c.tips);
        dialog->hide();
        frames(30);
    }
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
    // Closing removes the window from the manager, so the lookup gives null rather than a hidden
    // window.
    EXPECT_EQ(ui->GetGameWindow<OrderDetailView>(ViewType::OrderDetail), nullptr);
}

}  // namespace
