// Welfare against the local game server: the welfare window opens with its menu, the month card in
// force is claimed, a recharge raises the VIP level whose gift is then claimed, an advert of the
// desktop's test adverts is watched and claimed, and the waiting first recharge pack is claimed; every
// result comes back from the server as a reply and the pushes after it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/Probe.h"
#include "game/commerce/ChargePackageView.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/PlayADView.h"
#include "game/commerce/VipDataMgr.h"
#include "game/commerce/WelfareView.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"
#include "tests/game/commerce/DrawnParts.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using namespace std::chrono_literals;
using vell::ui::UIMgr;
using vell::ui::ViewType;

class WelfareE2ETest : public e2e::ClientFixture {
  protected:
    // Waits for the reward pop-up and closes it.
    bool rewardShownAndClosed() {
        if (!runUntil([] { return shown(ViewType::GetReward); }, 10s)) return false;
        runFor(0.5);
        auto* reward = UIMgr::getInstance()->GetGameWindow(ViewType::GetReward);
        tap(reward->originPanel()->container());
        return runUntil([] { return !shown(ViewType::GetReward); }, 10s);
    }
};

TEST_F(WelfareE2ETest, CardsGiftsAdvertsAndTheFirstPackArePaidByTheServer) {
    startServer();
    tour = {"activities"};  // the player closes the login pop-ups first: they cover the windows
    startClient();
    ASSERT_TRUE(inGame()) << screenText();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: activities"); }, 60s)) << screenText();
    auto* ui = UIMgr::getInstance();
    auto* vip = VipDataMgr::getInstance();
    ASSERT_NE(vip, nullptr);

    showWelfareView(*ui, 0);
    ASSERT_TRUE(runUntil([] { return shown(ViewType::Welfare); }, 10s));
    auto* welfare = ui->GetGameWindow<WelfareView>(ViewType::Welfare);
    ASSERT_NE(welfare->welfareData, nullptr);
    EXPECT_GE(welfare->welfareData->menuList.size(), 5u);
    auto* cards =
        welfare->getUI<Bnd::welfare::UIWelfareView>()->mc_card->as<Bnd::common::UIWelfareMonthCardMc>();
    ASSERT_NE(cards, nullptr);
    // The claim button wears its dot while the reward waits, and is dimmed once it is taken.
    const auto buttonLook = [cards] {
        return drawnparts::drawnOfThese(*cards->mc_card1->btn_get, {"rewardDot", "rewardedDim"});
    };
    ASSERT_EQ(buttonLook(), std::set<std::string>{"rewardDot"}) << "the month card's reward waits";
    ASSERT_TRUE(tap(*cards->mc_card1->btn_get));
    ASSERT_TRUE(rewardShownAndClosed()) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_GET_CARD_REWARD), 1);
    EXPECT_TRUE(runUntil([&] { return buttonLook() == std::set<std::string>{"rewardedDim"}; }, 10s))
        << screenText();

    // A recharge reaches VIP 1; its gift is claimed from the menu's VIP row.
    vip->PreChargeReq(101, 0);
    ASSERT_TRUE(runUntil([vip] { return vip->vipLevel->Value() == 1; }, 20s)) << screenText();
    ui->closeWindow(ViewType::RechargeSucess);
    auto* menu = welfare->getUI<Bnd::welfare::UIWelfareView>()->list_menu;
    Bnd::welfare::UIWelfareMenuItem* vipRow = nullptr;
    for (int i = 0; i < menu->numChildren() && !vipRow; ++i) {
        auto* row = menu->getChildAt(i)->as<Bnd::welfare::UIWelfareMenuItem>();
        const auto* data = row ? std::any_cast<WelfareViewCxtData::MenuCxtData>(&row->data()) : nullptr;
        if (data && data->type == WelfareViewCxtData::MenuType::VIP && data->param == "1") {
            vipRow = row;
            menu->scrollToView(i);
        }
    }
    ASSERT_NE(vipRow, nullptr) << "the menu has a VIP 1 row";
    runFor(0.5);
    ASSERT_TRUE(tap(*vipRow));
    auto* gift = welfare->getUI<Bnd::welfare::UIWelfareView>()->mc_vip;
    ASSERT_TRUE(runUntil(
        [welfare] {
            auto held = welfare->welfareData->vipData->Value();
            return held && held->status == VipCardViewCxtData::Reward;
        },
        5s))
        << engine::ui::probe::drawnText(*gift->btn_recharge);
    ASSERT_TRUE(tap(*gift->btn_recharge));
    ASSERT_TRUE(rewardShownAndClosed()) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_GET_VIP_REWARD), 1);
    EXPECT_TRUE(runUntil([welfare] {
        auto held = welfare->welfareData->vipData->Value();
        return held && held->status == VipCardViewCxtData::Rewarded;
    }));
    ASSERT_TRUE(tap(ViewType::Welfare, "btn_back"));
    ASSERT_TRUE(runUntil([] { return !shown(ViewType::Welfare); }));

    // An advert: ready, played, claimed; the next push counts the watch.
    showADView(*ui);
    ASSERT_TRUE(runUntil(
        [] {
            auto* w = UIMgr::getInstance()->GetGameWindow<PlayADView>(ViewType::PlayAd);
            return w && w->contextData && w->contextData->buttonStatus == 1 && !w->IsLock();
        },
        10s))
        << "the desktop's test adverts answer whether one is ready";
    auto* ads = ui->GetGameWindow<PlayADView>(ViewType::PlayAd);
    auto* look = ads->getUI<Bnd::common::UIPlayADViewUI>()->btn_look;
    EXPECT_EQ(ads->contextData->numLabel, "3/3");
    ASSERT_TRUE(tap(*look));
    ASSERT_TRUE(runUntil([ads] { return ads->contextData->rewardStatus == PlayADCxtData::Finish; }, 10s));
    ASSERT_TRUE(tap(*look));
    ASSERT_TRUE(rewardShownAndClosed()) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_WATCH_AD), 1);
    EXPECT_TRUE(runUntil([ads] { return ads->contextData->numLabel == "2/3"; }, 10s));
    ASSERT_TRUE(tap(ViewType::PlayAd, "btn_close"));
    ASSERT_TRUE(runUntil([] { return !shown(ViewType::PlayAd); }));

    // The first recharge pack.
    showFirstChargePackageView(*ui);
    ASSERT_TRUE(runUntil(
        [] {
            auto* w =
                UIMgr::getInstance()->GetGameWindow<FirstChargePackageView>(ViewType::FirstChargePackage);
            return w && w->isShown && !w->IsLock();
        },
        10s));
    auto* pack = ui->GetGameWindow<FirstChargePackageView>(ViewType::FirstChargePackage)
                     ->getUI<Bnd::activity::UIFirstChargePackageView>();
    ASSERT_TRUE(tap(*pack->btn_charge));
    ASSERT_TRUE(rewardShownAndClosed()) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_GET_FIRST_CHARGE_REWARD), 1);
    EXPECT_TRUE(runUntil([vip] { return vip->isFirstCharged(); }, 10s));
    EXPECT_FALSE(shown(ViewType::FirstChargePackage));
}

}  // namespace
