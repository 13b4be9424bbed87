// The first and second recharge packs: the status of each pack, the button's text and its two roads,
// the second pack's suit pieces, and the claim's reply (every answer closes the dialog; a refusal
// reports nothing).
#include <gtest/gtest.h>

#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "engine/ui/Probe.h"
#include "game/commerce/ChargePackageView.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/RechargeVIPView.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/commerce/WelfareFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using vell::ui::ViewType;

// Checks the two recharge pack dialogs from the status push to the claim's answer. SetUp writes
// the rewards and the suit, pushPacks sets both statuses, openPack shows a dialog, and reply plays
// the server's answer. The status decides what the button does: at 1 it sends a claim, otherwise
// it leads to the recharge window. Layout tests compare positions against one snapshot of the
// drawn screen, and the sweep at the end opens both dialogs to catch failed lookups.
class RechargePacksTest : public welfaretest::WelfareFixture {
  protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        vellGameData::TC_CONFIG_ENV_SET_ARRAY config;
        // The plain keys hold item and count pairs, separated by semicolons. The special key of
        // the second pack holds one id instead, 901, which must match the suit row below.
        for (auto [key, value] : {std::pair{"recharge_reward_first", "4001,10;2,100"},
                                  {"recharge_reward_first_special", "501"},
                                  {"recharge_reward_second", "2,200"},
                                  {"recharge_reward_second_special", "901"}}) {
            auto* row = config.add_items();
            row->set_env_key(key);
            row->set_env_value(value);
        }
        vell::test::putTable(config);
        vellGameData::TC_APPAREL_SUIT_ARRAY suits;
        auto* suit = suits.add_items();
        suit->set_id(901);
        // Six pieces, although the pack shows only four, so the test can tell whether the list is
        // cut after 3004.
        suit->set_unlock_suit_id("3001,3002,3003,3004,3005,3006");
        suit->set_quality("SSR");
        vell::test::putTable(suits);
    }
    // Puts both packs into one message, type 1 for the first and type 2 for the second. Status 1
    // means a reward is waiting; 0 and 2 both lead to recharge.
    void pushPacks(int first, int second) {
        moraline::SyncFirstRechargeStatusMsg push;
        for (auto [type, status] : {std::pair{1, first}, {2, second}}) {
            auto* pack = push.add_data();
            pack->set_type(type);
            pack->set_status(status);
        }
        deliver(ProtoColID::S_SYNC_FIRST_CHARGE_STATUS, push);
    }
    // Opens a pack and returns its window and view, or nulls when it did not open. A function that
    // returns a value cannot use the ASSERT macros, so callers check the view themselves. The id,
    // the flag and both template types must name the same pack. The template keyword before getUI
    // is required because the type of w depends on W.
    template <class W, class U>
    std::pair<W*, U*> openPack(ViewType id, bool first) {
        first ? showFirstChargePackageView(*ui) : showSecondChargePackageView(*ui);
        frames(30);
        auto* w = ui->GetGameWindow<W>(id);
        return {w, w ? w->template getUI<U>() : nullptr};
    }
    // The claim's answer; a refusal carries no reward list.
    void reply(int ret) {
        moraline::GetFirstRechargeRewardResp resp;
        resp.set_ret(ret);
        if (ret == 0) {
            auto* reward = resp.mutable_reward()->add_reward();
            reward->set_itemid(4001);
            reward->set_value("10");
        }
        deliver(ProtoColID::S_GET_FIRST_CHARGE_REWARD, resp);
        frames(5);
    }
};

TEST_F(RechargePacksTest, AWaitingRewardIsClaimedAndAnyOtherStatusLeadsToRecharge) {
    struct Case {
        int status;
        const char* label;
    };
    for (const auto& c : {Case{1, "Claim pack"}, Case{0, "Recharge"}, Case{2, "Recharge"}}) {
        pushPacks(c.status, 0);
        auto [w, view] = openPack<FirstChargePackageView, Bnd::activity::UIFirstChargePackageView>(
            ViewType::FirstChargePackage, true);
        ASSERT_NE(view, nullptr) << c.status;
        EXPECT_EQ(engine::ui::probe::drawnText(*view->btn_charge), c.label) << c.status;
        // The first case sends a claim that stays recorded, so later cases compare with this count
        // instead of expecting zero.
        const auto claimsBefore = sentCount(ProtoColID::S_GET_FIRST_CHARGE_REWARD);
        ASSERT_TRUE(engine::ui::probe::press(*view->btn_charge));
        frames(30);
        if (c.status == 1) {
            auto claim = lastSent<moraline::GetFirstRechargeRewardReq>(ProtoColID::S_GET_FIRST_CHARGE_REWARD);
            ASSERT_TRUE(claim);
            EXPECT_EQ(claim->type(), 1);
            // No answer is delivered in this test, and it is the answer that closes the dialog
            // after a claim, so the test closes it by hand.
            ui->closeWindow(ViewType::FirstChargePackage);
        } else {
            EXPECT_EQ(sentCount(ProtoColID::S_GET_FIRST_CHARGE_REWARD), claimsBefore);
            // On the way to recharge the dialog is only hidden and stays registered, which is why
            // the lookup can be followed directly.
            EXPECT_FALSE(ui->GetGameWindow(ViewType::FirstChargePackage)->isShown);
            auto* recharge = ui->GetGameWindow<RechargeVIPView>(ViewType::RechargeVIP);
            ASSERT_NE(recharge, nullptr);
            EXPECT_EQ(recharge->vipData->uiSelected, 2) << "the first pack leads to the cards";
            recharge->back();
        }
        frames(30);
    }
}

TEST_F(RechargePacksTest, AStatusPushChangesTheButtonOfTheOpenDialog) {
    pushPacks(0, 0);
    auto [w, view] = openPack<SecondChargePackageView, Bnd::activity::UISecondReChargePackageView>(
        ViewType::SecondChargePackage, false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(engine::ui::probe::drawnText(*view->btn_charge), "Recharge");
    // The first pack turns to 2 and the second to 1. The open dialog must take the status of type
    // 2, its own; the label is then read without reopening it.
    pushPacks(2, 1);
    EXPECT_EQ(engine::ui::probe::drawnText(*view->btn_charge), "Claim pack");
    ASSERT_TRUE(engine::ui::probe::press(*view->btn_charge));
    auto claim = lastSent<moraline::GetFirstRechargeRewardReq>(ProtoColID::S_GET_FIRST_CHARGE_REWARD);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->type(), 2);
}

// The second pack is a panel in the middle of the screen holding all it shows: its name at the top,
// each of its five rewards, and both buttons with their captions; the detail button opens the suit.
TEST_F(RechargePacksTest, TheSecondPackHoldsItsRewardsAndButtonsOnItsPanel) {
    pushPacks(2, 0);
    auto [w, view] = openPack<SecondChargePackageView, Bnd::activity::UISecondReChargePackageView>(
        ViewType::SecondChargePackage, false);
    ASSERT_NE(view, nullptr);
    // One snapshot serves the layout checks below. It must be taken before the detail button is
    // tapped, since the suit window changes the screen.
    const auto screen = engine::ui::probe::drawn();
    EXPECT_EQ(drawnlayout::dialogFaults(*view, *view->txt_packageName, screen), std::vector<std::string>{});
    const auto* frame = view->getChild("frame");
    ASSERT_NE(frame, nullptr);
    const auto panel = drawnlayout::drawnBox(*frame, screen);
    // One reward comes from the configured "2,200" and four are pieces of the suit.
    ASSERT_EQ(view->list_reward->numChildren(), 5);
    for (int i = 0; i < view->list_reward->numChildren(); ++i)
        EXPECT_TRUE(drawnlayout::drawnOn(*view->list_reward->getChildAt(i), panel, screen)) << "reward " << i;
    for (auto* button : {view->btn_charge, view->btn_detail}) {
        EXPECT_TRUE(drawnlayout::drawnOn(*button, panel, screen)) << button->name();
        EXPECT_NE(engine::ui::probe::drawnText(*button), "") << button->name();
    }
    const auto detail = engine::ui::probe::tap(*view->btn_detail);
    ASSERT_TRUE(detail) << detail.fault;
    frames(10);
    EXPECT_NE(ui->GetGameWindow(ViewType::ClothesSuit), nullptr);
}

TEST_F(RechargePacksTest, TheFirstPacksDetailButtonHasAFaceAndACaptionAndOpensTheHero) {
    pushPacks(0, 0);
    auto [w, view] = openPack<FirstChargePackageView, Bnd::activity::UIFirstChargePackageView>(
        ViewType::FirstChargePackage, true);
    ASSERT_NE(view, nullptr);
    const auto screen = engine::ui::probe::drawn();
    const auto face = drawnlayout::drawnBox(*view->btn_detail, screen);
    EXPECT_GE(face.width, 120);
    EXPECT_GE(face.height, 60);
    // A box of the right size does not prove that anything is painted, so the button's drawn parts
    // are looked up separately.
    EXPECT_FALSE(engine::ui::probe::drawnOf(*view->btn_detail, screen).empty()) << "the button is drawn";
    // The caption is a child of the dialog and not of the button, so nothing ties the two
    // together; their boxes have to be compared.
    auto* caption = view->getChild("txt_detailCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(engine::ui::probe::drawnText(*caption), "详情");
    const auto text = drawnlayout::drawnBox(*caption, screen);
    // The overlap must cover the caption's whole width, with 1 allowed for rounding at the edges.
    EXPECT_TRUE(drawnlayout::intersection(text, face).width >= text.width - 1) << "the caption on its face";
    const auto detail = engine::ui::probe::tap(*view->btn_detail);
    ASSERT_TRUE(detail) << detail.fault;
    frames(10);
    EXPECT_NE(ui->GetGameWindow(ViewType::LimitedRecruitHeroDetail), nullptr);
}

TEST_F(RechargePacksTest, TheSecondPackAddsTheFirstFourPiecesOfItsSuit) {
    // Built without any status push, so the pack list holds no entry for it; the status check at
    // the end rests on this.
    auto pack = std::make_shared<SecondChargePackageCxtData>();
    ASSERT_EQ(pack->rewardItemCxts.size(), 5u);
    EXPECT_EQ(pack->rewardItemCxts[0].itemId, "2");
    // Index 0 is the configured reward, so piece i has the id 3000 + i: 3001 at index 1 up to 3004
    // at index 4. Pieces 3005 and 3006 are left out, and each piece counts once.
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(pack->rewardItemCxts[i].itemId, std::to_string(3000 + i));
        EXPECT_EQ(pack->rewardItemCxts[i].numLabel, "1");
    }
    EXPECT_EQ(pack->qualityLabel, "SSR");
    EXPECT_EQ(pack->curStatus, ChargePackageCxtData::kDone) << "a list without the pack reads as done";
    pack->dispose();
}

TEST_F(RechargePacksTest, ARefusedClaimClosesTheDialogAndReportsNoEvent) {
    desktopChannel();
    pushPacks(1, 0);
    // An ASSERT inside this lambda returns from the lambda only. It opens the dialog anew each
    // time, so it serves both the refused and the granted claim.
    auto press = [&] {
        auto [w, view] = openPack<FirstChargePackageView, Bnd::activity::UIFirstChargePackageView>(
            ViewType::FirstChargePackage, true);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(engine::ui::probe::press(*view->btn_charge));
    };
    // Hidden and removed both count as closed, so the test does not depend on how the dialog goes
    // away.
    auto closed = [&] {
        auto* dialog = ui->GetGameWindow(ViewType::FirstChargePackage);
        return !dialog || !dialog->isShown;
    };
    press();
    reply(7);
    frames(30);
    EXPECT_TRUE(closed()) << "an error reply closes the dialog too";
    EXPECT_EQ(ui->GetGameWindow(ViewType::GetReward), nullptr);
    EXPECT_EQ(eventCount("event_114"), 0);
    // The refusal did not change the status, which is still 1 from the push above, so the same
    // pack can be claimed again.
    press();
    reply(0);
    frames(30);
    EXPECT_TRUE(closed());
    EXPECT_NE(ui->GetGameWindow(ViewType::GetReward), nullptr);
    // The count covers the whole test, so exactly 1 also shows that the refused claim added
    // nothing later.
    EXPECT_EQ(eventCount("event_114"), 1);
}

TEST_F(RechargePacksTest, ATapOnTheBackdropHidesTheDialogWithoutARequest) {
    pushPacks(1, 0);
    auto [w, view] = openPack<FirstChargePackageView, Bnd::activity::UIFirstChargePackageView>(
        ViewType::FirstChargePackage, true);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*view->Img_png));
    frames(30);
    // Here the dialog is gone from the manager, unlike on the road to recharge, where it stays
    // registered while hidden.
    EXPECT_EQ(ui->GetGameWindow(ViewType::FirstChargePackage), nullptr);
    EXPECT_FALSE(sentAny(ProtoColID::S_GET_FIRST_CHARGE_REWARD));
}

}  // namespace

namespace {

// The sweep takes the fixture as its base, so the tables and pushPacks are at hand beside
// openBranches and failOnWarnings.
class RechargePacksSweepTest : public windowsweep::WindowSweep<RechargePacksTest> {};

// Both pack dialogs, claimable and waiting for a recharge: no lookup into the package misses.
TEST_F(RechargePacksSweepTest, BothPacksInEitherStatusLookUpNothingTheirPackageLacks) {
    const windowsweep::Branch branches[] = {
        {ViewType::FirstChargePackage, "the first pack", {}},
        {ViewType::SecondChargePackage, "the second pack", {}},
    };
    // Two rounds with swapped statuses cover the four combinations: the first pack claimable while
    // the second waits, then the reverse.
    for (auto [first, second] : {std::pair{1, 0}, std::pair{0, 1}}) {
        pushPacks(first, second);
        openBranches(branches);
    }
    // Called after both rounds, so a warning from either one fails the test.
    failOnWarnings();
}

}  // namespace
