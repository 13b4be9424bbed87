// The diamond exchange: the choice, cost and gain over the star-diamond balance, the slider's end,
// the request and its answer, and the dialog opened through its launcher.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "engine/ui/Probe.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/ExchangeDiamonView.h"
#include "game/items/ItemAddEffect.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/street/StreetFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/SliderCom.h"

namespace {

// The fixture puts the exchange ratio in place, and each test then sets balances through own().
// From there a test either drives the dialog's data by itself through model(), or the whole window
// through openWith(). Both read the balance pushed beforehand, so own() has to come first.
// `redraws` counts the display calls of data built by model(); the window's own data does not
// touch it.
class DiamondExchangeTest : public streettest::StreetFixture {
  protected:
    void SetUp() override {
        vellGameData::TC_CONFIG_ENV_SET_ARRAY config;
        auto* ratio = config.add_items();
        ratio->set_env_key("star_diamond_exchange_ratio");
        // Ten to one: a choice of 1 gains "10" and a choice of 3 gains "30" in the tests below.
        ratio->set_env_value("10");
        vell::test::putTable(config);
        start({}, {}, {});
    }
    // The count is the new balance, not an increment: own(18, 5) followed by own(18, 7) leaves 7,
    // which the "1/7" label relies on.
    void own(std::int64_t itemId, std::int64_t count) {
        moraline::CurrencyMsg value;
        value.set_itemid(static_cast<std::int32_t>(itemId));
        value.set_value(count);
        data->userData().updateData(value);
    }
    std::shared_ptr<ExchangeDiamonViewCxtData> model() {
        auto d = std::make_shared<ExchangeDiamonViewCxtData>();
        // Hooked up before OnUIEnable(), so a redraw made while enabling is counted too; tests
        // therefore compare against a count they took themselves, not against zero.
        d->onDisplayUI = [this] { ++redraws; };
        d->OnUIEnable();
        return d;
    }
    // The dialog opened by its launcher over `starDiamonds` owned.
    ExchangeDiamonView* openWith(std::int64_t starDiamonds) {
        // The run's component registration puts the framework's slider in.
        engine::ui::Ui::get().factory().setExtension<vell::ui::SliderCom>(Bnd::common::UISlider::URL);
        own(18, starDiamonds);
        showExchangeDiamonView(*ui);
        frames(30);
        return ui->GetGameWindow<ExchangeDiamonView>(vell::ui::ViewType::ExchangeDiamon);
    }
    int redraws = 0;
};

TEST_F(DiamondExchangeTest, TheChoiceFollowsTheOwnedStarDiamonds) {
    struct Case {
        std::int64_t owned;
        std::int64_t chosen;
        const char* cost;
        const char* gain;
        std::int32_t max;
    };
    // With nothing owned the choice stays at 0 and both texts change colour; with any balance it
    // starts at 1. The last balance, 2^40, does not fit in 32 bits: the label still shows it in
    // full while the maximum stops at 2147483647.
    for (const auto& c : {Case{0, 0, "[color=6]0/0", "[color=6]0", 0}, Case{5, 1, "1/5", "10", 5},
                          Case{std::int64_t{1} << 40, 1, "1/1099511627776", "10",
                               std::numeric_limits<std::int32_t>::max()}}) {
        own(18, c.owned);
        auto d = model();
        EXPECT_EQ(d->currentNums, c.chosen) << c.owned;
        EXPECT_EQ(d->costLabel, c.cost);
        EXPECT_EQ(d->exchangeNum, c.gain);
        EXPECT_EQ(d->exchangeMaxNums, c.max);
        d->setComposeNums(std::int64_t{1} << 40);  // past the slider's end
        EXPECT_EQ(d->currentNums, c.max);
        d->dispose();
    }
}

TEST_F(DiamondExchangeTest, ABalanceChangeResetsTheChoiceAndOnlyTheStarDiamondsRedraw) {
    own(18, 5);
    auto d = model();
    // Moved off 1, so that the return to 1 after the next star-diamond push shows a real reset.
    d->setComposeNums(4);
    // Taken after the choice was set, so a redraw caused by that step is not counted against the
    // pushes.
    const int before = redraws;
    own(1, 300);
    EXPECT_EQ(redraws, before);
    EXPECT_EQ(d->curBlueNum, 300);
    own(18, 7);
    EXPECT_EQ(redraws, before + 1);
    EXPECT_EQ(d->currentNums, 1);
    EXPECT_EQ(d->costLabel, "1/7");
    d->dispose();
}

TEST_F(DiamondExchangeTest, TheDialogExchangesTheChosenCountAndARefusalShowsNoGain) {
    auto* window = openWith(5);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::game::UIExchangeDiamonView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txt_xhNum->text(), "1/5");
    auto* slider = dynamic_cast<vell::ui::SliderCom*>(view->slider);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->max(), 5);

    window->contextData->setComposeNums(3);
    EXPECT_EQ(view->txt_hcNum->text(), "30");
    ASSERT_TRUE(engine::ui::probe::press(*view->btn_exchange));
    EXPECT_TRUE(sentAny(ProtoColID::S_EXCHANGE_DIAMOND));

    // Looks the effect up afresh on each call and gives null when there is none, so the same check
    // serves before and after the accepted answer.
    const auto effect = [] {
        return dynamic_cast<ItemAddEffect*>(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::ItemAdd));
    };
    moraline::ExchangeDiamondResp answer;
    // The refusal carries the same reward of 30 as the later success. Only the nonzero code can
    // therefore be what keeps the gain off the screen.
    answer.set_ret(5);
    auto* gain = answer.mutable_reward()->add_reward();
    gain->set_itemid(1);
    gain->set_value("30");
    deliver(ProtoColID::S_EXCHANGE_DIAMOND, answer);
    EXPECT_EQ(effect(), nullptr) << "a refusal shows no gain";
    ASSERT_TRUE(engine::ui::probe::press(*view->btn_exchange));
    answer.set_ret(0);
    deliver(ProtoColID::S_EXCHANGE_DIAMOND, answer);
    ASSERT_NE(effect(), nullptr);
    ASSERT_TRUE(effect()->effect);
    EXPECT_EQ(effect()->effect->txt_msg->text(), "+30");
    EXPECT_FLOAT_EQ(effect()->initPos.x, window->contextData->m_pos.x);
}

// The player sees a panel in the middle of the screen headed by what it does, its texts on it.
TEST_F(DiamondExchangeTest, TheDialogIsAPanelInTheMiddleHeadedByItsTitle) {
    auto* window = openWith(5);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::game::UIExchangeDiamonView>();
    ASSERT_TRUE(view && view->txt_title);
    // Compared with an empty list instead of testing empty(), so a failure prints the faults
    // found.
    EXPECT_EQ(drawnlayout::dialogFaults(*view, *view->txt_title, engine::ui::probe::drawn()),
              std::vector<std::string>{});
}

}  // namespace

namespace {

class DiamondExchangeSweepTest : public windowsweep::WindowSweep<DiamondExchangeTest> {};

// The exchange dialog without star diamonds and with some: no lookup into the package misses.
TEST_F(DiamondExchangeSweepTest, TheDialogWithAndWithoutStarDiamondsLooksUpNothingItsPackageLacks) {
    const windowsweep::Branch branches[] = {{vell::ui::ViewType::ExchangeDiamon, "the exchange dialog", {}}};
    for (std::int64_t owned : {0, 35}) {
        own(18, owned);
        openBranches(branches);
    }
    // Checked once after both openings, so a warning from either balance fails the test.
    failOnWarnings();
}

}  // namespace
