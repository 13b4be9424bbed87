/*
 * Exercises the count picker for using an item on a hero, first through its data model alone and
 * then through the open dialog. The tests change the bag or the account, set a count on the model
 * and read back the recorded use requests. The model and the dialog share one count, so a value
 * set on the model is what the use button sends.
 */
#include <gtest/gtest.h>

#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/SelectNumForHeroView.h"
#include "game/heroes/SelectNumForHeroViewCxtData.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "ui/framework/SliderCom.h"

namespace {

using vell::ui::ViewType;

class SelectNumForHeroTest : public heroestest::HeroesFixture {
  protected:
    SelectNumForHeroTest() { ui->regisiterComponents(); }
    static HeroUseItemCxtData item(int id) {
        HeroUseItemCxtData data;
        data.id = id;
        data.name = "item_name_" + std::to_string(id);
        data.icon = "icon_" + std::to_string(id);
        return data;
    }
    std::vector<moraline::UseItemReq> uses() const {
        return requests<moraline::UseItemReq>(ProtoColID::S_USE_ITEM);
    }
};

TEST_F(SelectNumForHeroTest, TheCountStaysWithinTheBagAndFollowsItsChanges) {
    pushBag({{5001, 5}});
    SelectNumForHeroViewCxtData model(item(5001), 1);
    EXPECT_EQ(model.currentNums, 1);
    EXPECT_EQ(model.composeMaxNums, 5);
    struct Case {
        std::int64_t asked, kept;
    };
    // With 5 in the bag, 3 is kept, 9 drops to the bag's 5, and 0 and -4 both rise to the minimum
    // of 1.
    for (const Case& c : {Case{3, 3}, Case{9, 5}, Case{0, 1}, Case{-4, 1}}) {
        model.setComposeNums(c.asked);
        EXPECT_EQ(model.currentNums, c.kept) << c.asked;
    }
    // Starts at the upper limit, so that the smaller bag pushed next has to pull the count down as
    // well as the maximum.
    model.setComposeNums(5);
    pushBag({{5001, 2}});  // used elsewhere while the dialog is open
    EXPECT_EQ(model.composeMaxNums, 2);
    EXPECT_EQ(model.currentNums, 2);

    ASSERT_TRUE(model.SelectNumUseItem());
    const auto sent = uses();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].itemid(), 5001);
    EXPECT_EQ(sent[0].num(), 2);
    EXPECT_EQ(sent[0].target(), 1);
}

TEST_F(SelectNumForHeroTest, NothingIsSentForAnEmptyBagOrACountBeyondTheRequest) {
    SelectNumForHeroViewCxtData none(item(5001), 1);
    EXPECT_EQ(none.composeMaxNums, 0);
    // Written straight to the field, since setComposeNums would adjust the value. The refusal must
    // therefore come from SelectNumUseItem itself.
    none.currentNums = 3;
    EXPECT_FALSE(none.SelectNumUseItem());

    // An account amount beyond the request's 32 bits: refused, never cut.
    setGold("8589934592");
    SelectNumForHeroViewCxtData big(item(2), 1);
    EXPECT_EQ(big.composeMaxNums, std::int64_t{1} << 33);
    // This is below the owned 2^33, so the amount owned is no reason to refuse it. Cut to 32 bits
    // it would become 3, a believable but wrong count.
    big.currentNums = (std::int64_t{1} << 32) + 3;
    EXPECT_FALSE(big.SelectNumUseItem());
    EXPECT_TRUE(uses().empty());
}

TEST_F(SelectNumForHeroTest, TheDialogShowsTheItemAndUsesTheChosenCount) {
    pushBag({{5001, 5}});
    showSelectNumForHeroView(*ui, item(5001), 2);
    frames(30);
    auto* dialog = ui->GetGameWindow<SelectNumForHeroView>(ViewType::SelectNumForHero);
    ASSERT_NE(dialog, nullptr);
    auto* binding = dialog->getUI<Bnd::bagpack::UISelectNumForHeroView>();
    EXPECT_NE(binding->txt_itemName->text().find("item_name_5001"), std::string::npos);
    auto* slider = dynamic_cast<vell::ui::SliderCom*>(binding->slider);
    ASSERT_NE(slider, nullptr);
    EXPECT_DOUBLE_EQ(slider->max(), 5);
    EXPECT_DOUBLE_EQ(slider->value(), 1);
    dialog->contextData->setComposeNums(4);
    ASSERT_TRUE(tap(*dialog, "btn_use"));
    frames(30);
    const auto sent = uses();
    ASSERT_EQ(sent.size(), 1u);
    // The 4 set on the model replaces the opening value of 1, and the target is the 2 given when
    // the dialog was opened.
    EXPECT_EQ(sent[0].num(), 4);
    EXPECT_EQ(sent[0].target(), 2);
    EXPECT_EQ(ui->GetGameWindow(ViewType::SelectNumForHero), nullptr);
}

}  // namespace
