/*
 * Tests the game over and strength dialogs that the brick and merge games share, partly on their
 * models alone and partly through real windows. The window tests open a dialog with its show
 * function, run frames, then read or press the bound controls. Purchases follow one path: buy()
 * checks strength and diamonds and sends a request, and the delivered reply updates the purchase
 * counts and, if accepted, the strength. Sounds are caught by path and never loaded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/AudioMgr.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/pages/GameOverDialog.h"
#include "game/minigames/pages/StrengthDialog.h"
#include "tests/game/minigames/BrickFixture.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using vell::core::AudioMgr;
using vell::ui::ViewType;

class MiniGameDialogsTest : public bricktest::BrickFixture {
  protected:
    MiniGameDialogsTest() {
        // The two games get differently worded texts on purpose, so a dialog that reads the other
        // game's key fails the comparison.
        texts({{"brick_txt_wfydts", "Rank {0}, {1} points"},
               {"brick_txt_wfydts1", "Best {0}, {1} to go"},
               {"piece_txt_wfhcts", "Merge rank {0}, {1}"},
               {"piece_txt_wfhcts1", "Merge best {0}, {1} short"},
               {"brick_txt_lzgm", "Diamonds"},
               {"item_name_6068", "Bone"}});
        // Replaces the clip loader with one that notes the path and returns no clip, so a test can
        // count the sounds asked for without audio files.
        AudioMgr::loadClip() = [this](const std::string& path) -> AudioMgr::Clip {
            sounds.push_back(path);
            return nullptr;
        };
    }
    // Currency id 1 is diamonds. The value goes through userData().updateData as a currency
    // message, so the balance is replaced and not added to.
    void setDiamonds(std::int64_t value) {
        moraline::CurrencyMsg currency;
        currency.set_itemid(1);
        currency.set_value(value);
        data->userData().updateData(currency);
    }
    // The diamonds come last here although the dialog shows them first, so tests that use these
    // cards also exercise the reordering. Both props have a limit of 3, which leaves 2 purchases
    // by default.
    static std::vector<GamePropCxtData> cards(std::int32_t bought = 1) {
        return {makeGameProp(6068, 3, bought), makeGameProp(1, 3, bought)};
    }
    int awardSounds() const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), "audio/effect/spec_award_min"));
    }
    std::vector<std::string> sounds;
};

// Below the best score the line shows the best and the distance to it, 200 - 120 = 80. From an
// equal score on it shows the rank and the fourth argument instead, so 200 against 200 already
// takes the rank line.
TEST_F(MiniGameDialogsTest, TheGameOverLineComparesTheScoreWithTheBest) {
    struct Case {
        const GameOverMember* member;
        std::int32_t history, current;
        const char* text;
    };
    for (const auto& c : {Case{&kBrickGameOver, 200, 120, "Best 200, 80 to go"},
                          Case{&kBrickGameOver, 200, 200, "Rank 7, 45 points"},
                          Case{&kBrickGameOver, 200, 260, "Rank 7, 45 points"},
                          Case{&kMergeGameOver, 200, 120, "Merge best 200, 80 short"},
                          Case{&kMergeGameOver, 90, 90, "Merge rank 7, 45"}}) {
        CanNotMoveCxtData model(*c.member, 7, 45, c.history, c.current, {});
        EXPECT_EQ(model.txt_desc, c.text);
        ASSERT_EQ(model.itemList.size(), 3u);
        EXPECT_EQ(model.itemList[0].itemId, std::to_string(c.member->props[0]));
        EXPECT_EQ(model.itemList[2].numLabel, "0/1");  // a prop the player lacks
        model.dispose();
    }
}

TEST_F(MiniGameDialogsTest, RestartRunsTheCallbackAndCancelOnlyCloses) {
    // One counter serves both dialogs, so it must still be 0 after the cancel and exactly 1 after
    // the merge dialog's restart.
    int restarts = 0;
    showPetParadiseCanNotMoveView(*ui, 3, 10, 50, 20, [&] { ++restarts; });
    frames(30);
    auto* view = ui->GetGameWindow<CanNotMoveView>(ViewType::PetParadiseCanNotMove);
    ASSERT_TRUE(view && view->contextData);
    // Both games' dialogs use this same binding type, which is why the merge window is read
    // through it as well.
    auto& bound = *view->getUI<Bnd::activitygame::UIPetParadiseCanNotMoveView>();
    EXPECT_EQ(bound.list_items->numItems(), 3);
    ASSERT_TRUE(engine::ui::probe::press(*bound.btn_cancel));
    // Frames run after the press so that closing, and any callback tied to it, has time to happen
    // before the counter is read.
    frames(60);
    EXPECT_EQ(restarts, 0);
    showMergeCanNotMoveView(*ui, 3, 10, 50, 20, [&] { ++restarts; });
    frames(30);
    auto* merge = ui->GetGameWindow<CanNotMoveView>(ViewType::MergeCanNotMove);
    ASSERT_TRUE(merge && merge->contextData);
    ASSERT_TRUE(engine::ui::probe::press(
        *merge->getUI<Bnd::activitygame::UIPetParadiseCanNotMoveView>()->btn_reStart));
    frames(60);
    EXPECT_EQ(restarts, 1);
}

TEST_F(MiniGameDialogsTest, TheStrengthCardsPutDiamondsFirstWithTheirCounts) {
    GamePropCxtData none = makeGameProp(1, 3, 3);
    // The bone is passed first and must come out second. The line shows purchases left over the
    // limit: diamonds 3 - 3 = 0 with colour 22, bone 3 - 1 = 2 with colour 24.
    PetParadiseGetStrengthCxtData model({makeGameProp(6068, 3, 1), none}, 2);
    ASSERT_EQ(model.cardList.size(), 2u);
    EXPECT_EQ(model.cardList[0].id, 1);
    EXPECT_EQ(model.cardList[0].name, "Diamonds");
    EXPECT_EQ(model.cardList[0].tips, "[color=22]0/3");
    EXPECT_EQ(model.cardList[1].name, "Bone");
    EXPECT_EQ(model.cardList[1].tips, "[color=24]2/3");
    EXPECT_EQ(model.cardList[1].total, "0");
    model.dispose();
}

// A count outside 0..limit is treated as no purchases made, and a negative limit as 0. Plain
// subtraction would go wrong: 5 - (-1) gives 6 left of 5, and the int32 minimum less 2 overflows.
TEST_F(MiniGameDialogsTest, APurchaseCountOutsideItsLimitIsRefusedAndCountsNone) {
    constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t limit, bought;
        const char* left;     // the prop's purchases left
        const char* tips;     // the strength card's line
        const char* refusal;  // empty: none
    } cases[] = {{5, 2, "3", "[color=24]3/5", ""},
                 {5, 5, "0", "[color=22]0/5", ""},
                 {5, kMax32, "5", "[color=24]5/5", "PropInfo.buyed 2147483647 is outside 0..5; refused"},
                 {5, -1, "5", "[color=24]5/5", "PropInfo.buyed -1 is outside 0..5; refused"},
                 {-1, 0, "0", "[color=22]0/0", "PropInfo.limitBuyed -1 is outside 0..2147483647; refused"},
                 {kMin32, 2, "0", "[color=22]0/0", "PropInfo.limitBuyed -2147483648 is outside"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + "/" + std::to_string(c.bought));
        errors.clear();
        // The refusal is logged when the prop is built. The strength model made from it afterwards
        // must add no second error.
        const auto prop = makeGameProp(6068, c.limit, c.bought);
        EXPECT_EQ(prop.leftUseNum, c.left);
        PetParadiseGetStrengthCxtData model({prop}, 2);
        ASSERT_EQ(model.cardList.size(), 1u);
        EXPECT_EQ(model.cardList[0].tips, c.tips);
        if (*c.refusal) {
            ASSERT_FALSE(errors.empty());
            EXPECT_NE(errors[0].find(c.refusal), std::string::npos) << errors[0];
            EXPECT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        model.dispose();
    }
}

TEST_F(MiniGameDialogsTest, TheStrengthCardsShowTheirIconsThePriceAndTheBagCount) {
    using engine::ui::probe::drawnText;
    showPetParadiseGetStrengthView(*ui, cards(), 5);
    frames(30);
    auto* view = ui->GetGameWindow<GetStrengthView>(ViewType::PetParadiseGetStrength);
    ASSERT_TRUE(view && view->contextData);
    const auto& cardsShown = view->contextData->cardList;
    auto& list = *view->getUI<Bnd::activitygame::UIPetParadiseGetStrengthView>()->list_items;
    ASSERT_EQ(list.numItems(), 2);
    auto* diamonds = dynamic_cast<Bnd::activitygame::UIGetStrengthItem*>(list.getChildAt(0));
    auto* bone = dynamic_cast<Bnd::activitygame::UIGetStrengthItem*>(list.getChildAt(1));
    ASSERT_TRUE(diamonds && bone);
    // Gives the url the view has recorded for a loader, or "(none)" for a null loader or one
    // without a picture, so a missing icon shows up as a readable mismatch and not as a crash.
    auto picture = [view](engine::ui::Loader* loader) {
        const auto* shown = loader ? view->getResInfo(loader) : nullptr;
        return shown ? shown->url : std::string("(none)");
    };
    EXPECT_EQ(drawnText(*diamonds->txt_name), "Diamonds");
    EXPECT_EQ(cardsShown[0].tips, "[color=24]2/3");
    // The model's text still has its colour tag; what is drawn is the text with the tag taken out.
    EXPECT_EQ(drawnText(*diamonds->txt_numTips), "2/3");
    auto* frame = diamonds->mc_item1->as<Bnd::common::UIItemMc>();
    ASSERT_TRUE(frame);
    EXPECT_EQ(picture(frame->loader_img), cardsShown[0].icon);
    // The price button shows the cost in diamonds, so its icon is the same as the diamonds card's
    // own.
    auto* cost = diamonds->btn_cardA->as<Bnd::common::UIbtn_yellow_Big_Item2>();
    ASSERT_TRUE(cost && cost->mc_item && cost->mc_item->mc_item);
    EXPECT_EQ(drawnText(*cost->mc_item->title), cardsShown[0].cost);
    EXPECT_EQ(picture(cost->mc_item->mc_item->loader_img), cardsShown[0].icon);
    // The bone card is paid for with the item itself, so this control shows how many are in the
    // bag, here 0, where the diamonds card shows a price.
    auto* need = bone->mc_item2->as<Bnd::common::UINeedItemMc>();
    ASSERT_TRUE(need && need->mc_item);
    EXPECT_EQ(drawnText(*need->txt_label), "0");
    EXPECT_EQ(picture(need->mc_item->loader_img), cardsShown[1].icon);
    EXPECT_EQ(drawnText(*bone->txt_name), "Bone");
}

TEST_F(MiniGameDialogsTest, PurchasesAreCheckedAgainstTheLimitAndTheDiamonds) {
    struct Case {
        std::int32_t power;
        std::int64_t diamonds;
        bool sent;
    };
    // The fixture's limits: 30 for both games.
    for (const auto& c :
         {Case{30, 500, false}, Case{29, 500, true}, Case{5, 99, false}, Case{5, 100, true}}) {
        setDiamonds(c.diamonds);
        // Requests pile up over the cases, so each case compares with the counts taken just before
        // it.
        const auto brickBefore = sentCount(ProtoColID::S_BUY_BRICK_POWER);
        const auto mergeBefore = sentCount(ProtoColID::S_BUY_MERGE_GAME_POWER);
        PetParadiseGetStrengthCxtData brick(cards(), c.power);
        brick.buy(1);
        MergeGetStrengthCxtData merge(cards(), c.power);
        // 6075 is not among the cards, yet the request is sent with it as its type, as the last
        // check confirms.
        merge.buy(6075);
        EXPECT_EQ(sentCount(ProtoColID::S_BUY_BRICK_POWER), brickBefore + (c.sent ? 1 : 0)) << c.power;
        EXPECT_EQ(sentCount(ProtoColID::S_BUY_MERGE_GAME_POWER), mergeBefore + (c.sent ? 1 : 0)) << c.power;
        brick.dispose();
        merge.dispose();
    }
    EXPECT_EQ(lastSent<moraline::BuyMergeGamePowerReq>(ProtoColID::S_BUY_MERGE_GAME_POWER)->type(), 6075);
}

TEST_F(MiniGameDialogsTest, TooFewDiamondsOfferTheRechargeInTheSpendDiamondsDialog) {
    setDiamonds(99);
    PetParadiseGetStrengthCxtData brick(cards(), 5);
    // One diamond short of the price of 100, with strength well under the limit, so the balance is
    // the one thing that stops this purchase.
    brick.buy(1);
    frames(30);
    EXPECT_NE(ui->GetGameWindow(vell::ui::ViewType::UseDiamonWindow), nullptr);
    brick.dispose();
}

TEST_F(MiniGameDialogsTest, OnlyAnAcceptedPurchaseGainsStrengthAndPlaysTheSound) {
    setDiamonds(500);
    showPetParadiseGetStrengthView(*ui, cards(), 5);
    frames(30);
    auto* view = ui->GetGameWindow<GetStrengthView>(ViewType::PetParadiseGetStrength);
    ASSERT_TRUE(view && view->contextData);
    auto& d = *view->contextData;
    // The reply is refused but still carries a purchase count of 3 out of 3. The count is applied
    // to the card, while strength and sound are left alone.
    moraline::BuyBrickPowerResp refused;
    refused.set_ret(9);
    auto* entry = refused.add_propinfo();
    entry->set_itemid(1);
    entry->set_limitbuyed(3);
    entry->set_buyed(3);
    d.buy(1);
    deliver(ProtoColID::S_BUY_BRICK_POWER, refused);
    EXPECT_EQ(d.curPower, 5);
    EXPECT_EQ(d.cardList[0].tips, "[color=22]0/3");  // the counts still apply
    EXPECT_EQ(awardSounds(), 0);
    moraline::BuyBrickPowerResp accepted = refused;
    accepted.set_ret(0);
    accepted.mutable_propinfo(0)->set_buyed(2);
    // Both replies say buyed 2. Counts are absolute, so the card reads 3 - 2 = 1 after either one,
    // while the strength grows with each accepted reply: 5, 6, 7.
    for (int purchase = 0; purchase < 2; ++purchase) {
        d.buy(1);
        deliver(ProtoColID::S_BUY_BRICK_POWER, accepted);
    }
    EXPECT_EQ(d.curPower, 5 + 2);  // recovers one a purchase here
    EXPECT_EQ(d.cardList[0].tips, "[color=24]1/3");
    EXPECT_EQ(awardSounds(), 2);
    EXPECT_EQ(d.addPower, 0);  // shown by the redraw
}

}  // namespace
