/*
 * Checks the training of a hero's talent by its two routes, an item or talent experience. The
 * first test builds the model directly and compares statuses and texts with the pushed hero and
 * bag. The window tests press a route or call the model's request, deliver the reply by hand and
 * then look at the effect, which EffectMgr holds by type. Pushes come before the model or window
 * is made, and a request before its reply. The last tests cover how the guide finds a talent and a
 * route item.
 */
#include <gtest/gtest.h>

#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/heroes/HeroGrowthEffects.h"
#include "game/heroes/HeroTalentView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/tasks/guide/AIFunctionSys.h"
#include "tests/game/heroes/HeroGrowthFixture.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/EffectMgr.h"

namespace {

using Model = HeroTalentCxtData;
using vell::ui::EffectMgr;
using vell::ui::EffectType;
using vell::ui::ViewType;

class HeroTalentWindowTest : public heroestest::HeroGrowthFixture {
  protected:
    // Slot and talent id go together in the test tables: slot 1 holds talent 101 and slot 2 talent
    // 102.
    HeroTalentView* open(int pos) {
        showHeroTalentView(*ui, 1, pos, 100 + pos);
        return window<HeroTalentView>(ViewType::HeroTalent);
    }
    // Index 0 is the item route and 1 the experience route. The list's children are found by name,
    // and the cast gives null for a child that is missing or of another type.
    Bnd::game::UIUpLevelTalentItem* route(HeroTalentView& w, int index) {
        auto* list = w.getUI<Bnd::game::UIHeroTalentUI>()->list_items;
        return dynamic_cast<Bnd::game::UIUpLevelTalentItem*>(list->getChild(std::to_string(index)));
    }
    // The two values are independent: a nonzero ret is a refusal, while a ret of 0 with success
    // false is a training that took place and failed.
    void reply(int ret, bool success) {
        moraline::UpHeroTalentResp resp;
        resp.set_ret(ret);
        resp.set_success(success);
        deliver(ProtoColID::S_UP_TALENT_APTITUDE, resp);
    }
};

TEST_F(HeroTalentWindowTest, TheRoutesFollowTheBagTheExperienceAndTheStarCaps) {
    // Star s caps talents at s; the top cap is the one of star 4 (five star rows).
    struct Case {
        // Talent 101 has star 1 and needs 50 experience, so 50 is enough and 49 is not. At hero
        // star 1 the talent cap is 1, so level 1 already meets the star limit although both costs
        // are covered.
        int star, level, bagItems, talentExp;
        Model::TalentUpLevelStatus item, exp;
        Model::HeroStarLimit limit;
        Model::UIType type;
    };
    using S = Model::TalentUpLevelStatus;
    for (const Case& c :
         {Case{2, 1, 5, 50, S::Enough, S::Enough, Model::HeroStarLimit::Not, Model::UIType::NoFull},
          Case{2, 1, 0, 49, S::NotEnough, S::NotEnough, Model::HeroStarLimit::Not, Model::UIType::NoFull},
          Case{1, 1, 5, 50, S::Enough, S::Enough, Model::HeroStarLimit::Is, Model::UIType::NoFull},
          Case{5, 4, 5, 50, S::Enough, S::Enough, Model::HeroStarLimit::Not, Model::UIType::FUll}}) {
        SCOPED_TRACE(std::to_string(c.star) + "/" + std::to_string(c.level));
        auto msg = grown(1, c.star, c.level, 1);
        msg.set_talentexp(c.talentExp);
        pushHeroes({hero(1000), msg});
        pushBag({{4006, c.bagItems}});
        Model model(1, 1, 101);
        ASSERT_EQ(model.talentCxtData.size(), 2u);
        EXPECT_EQ(model.talentCxtData[0].status, c.item);
        EXPECT_EQ(model.talentCxtData[1].status, c.exp);
        EXPECT_EQ(model.heroStarLimit, c.limit);
        EXPECT_EQ(model.uiType, c.type);
        EXPECT_EQ(model.talentCxtData[1].itemId, 1001);
        EXPECT_EQ(model.talentCxtData[1].value2, "100");
        // The colour changes as soon as the bag holds fewer than the one item needed: 5 items give
        // "[color=24](5/1)" and none give "[color=6](0/1)".
        EXPECT_EQ(model.talentCxtData[0].value1, std::string(c.bagItems < 1 ? "[color=6]" : "[color=24]") +
                                                     "(" + std::to_string(c.bagItems) + "/1)");
    }
    // Talent 102 (star 2) at level 5: the values end in 10 and 12; a chance of 2550 shows 26.
    talentChance(2, 2550);
    pushHeroes({grown(1, 5, 1, 5)});
    Model star2(1, 2, 102);
    // The value is level times talent star: 5 * 2 = 10 now and 6 * 2 = 12 at the next level.
    EXPECT_TRUE(star2.txt_value3.ends_with(":10"));
    EXPECT_TRUE(star2.txt_value4.ends_with(":12"));
    EXPECT_EQ(star2.talentCxtData[0].value2, "26");
}

TEST_F(HeroTalentWindowTest, TheItemRouteWithoutItemsOpensTheShortageDialogAndSendsNothing) {
    pushHeroes({hero(1000), grown(1, 2, 1, 1)});
    pushBag({{4006, 0}});
    auto* w = open(1);
    ASSERT_NE(w, nullptr);
    auto* item = route(*w, 0);
    ASSERT_NE(item, nullptr);
    // The button stays enabled without items, because pressing it is what leads the player to the
    // shortage dialog.
    EXPECT_TRUE(item->btn_uplevel->enabled());
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_uplevel));
    frames(30);
    EXPECT_FALSE(sentAny(ProtoColID::S_UP_TALENT_APTITUDE));
    EXPECT_NE(ui->GetGameWindow(ViewType::NotEnoughRes), nullptr);
}

TEST_F(HeroTalentWindowTest, TheReplyPlaysSuccessOrFailureAndARefusalPlaysNothing) {
    pushHeroes({hero(1000), grown(1, 2, 1, 1)});
    pushBag({{4006, 5}});
    auto* w = open(1);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*route(*w, 0)->btn_uplevel));
    auto sent = requests<moraline::UpHeroTalentReq>(ProtoColID::S_UP_TALENT_APTITUDE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].pos(), 1);
    EXPECT_TRUE(sent[0].useitem());

    // The success flag is set on purpose: a nonzero ret must win over it, and no effect may start.
    reply(5, true);
    EXPECT_EQ(EffectMgr::getEffect(EffectType::HeroTalentUpLevel), nullptr);

    // A failure: the failure burst, and the hero's entry refreshed so the window redraws.
    int redraws = 0;
    // The window's own redraw callback is kept and called from the counting one, so the window
    // still redraws while it is counted.
    const auto before = w->contextData->onDisplayUI;
    w->contextData->onDisplayUI = [&redraws, before] {
        ++redraws;
        if (before) before();
    };
    w->contextData->UpHeroTalentReq(Model::TalentUpLevelType::Exp);
    reply(0, false);
    auto* effect = EffectMgr::getEffect(EffectType::HeroTalentUpLevel);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(redraws, 1);
    // The component named successEffect is shown for a failure too, so its visibility does not
    // tell the two outcomes apart.
    EXPECT_TRUE(w->getUI<Bnd::game::UIHeroTalentUI>()->successEffect->visible());

    // A success plays the talent type's "+1" over the window.
    w->contextData->UpHeroTalentReq(Model::TalentUpLevelType::Item);
    reply(0, true);
    frames(10);
    // The pointer taken after the failure is used again here, so this step counts on the success
    // playing on the same effect object. The 10 frames before it give the rising text time to
    // appear.
    auto* rise = static_cast<HeroTalentUpLevelEffect*>(effect)->piaoTxt.get();
    ASSERT_NE(rise, nullptr);
    auto* text = dynamic_cast<Bnd::common::UIHeroTalentEffect*>(rise);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->txt_msg->var("label"), w->contextData->talentType + "+1");
}

// The talent effect ends with its window: closing the window mid-effect removes it and its delayed
// steps never run on the closed window.
TEST_F(HeroTalentWindowTest, TheEffectEndsWithTheWindow) {
    pushHeroes({hero(1000), grown(1, 2, 1, 1)});
    auto* w = open(1);
    ASSERT_NE(w, nullptr);
    w->contextData->UpHeroTalentReq(Model::TalentUpLevelType::Item);
    reply(0, true);
    ASSERT_NE(EffectMgr::getEffect(EffectType::HeroTalentUpLevel), nullptr);
    // Hidden directly after the reply, with the delayed steps still pending; the 120 frames then
    // give any step left behind the time to run.
    w->hide();
    frames(120);
    EXPECT_EQ(ui->GetGameWindow(ViewType::HeroTalent), nullptr);
    EXPECT_EQ(EffectMgr::getEffect(EffectType::HeroTalentUpLevel), nullptr);
}

TEST_F(HeroTalentWindowTest, TheGuidesTalentTargetIsTheFirstSlotThatCanBeTrained) {
    // Star 2 caps talents at level 2; item 4006 trains a talent that is below the cap.
    const struct {
        // With 101 at the cap of 2 the target moves on to 102. With both at the cap, or with no
        // item 4006 in the bag, there is nothing to train and the answer is 0.
        int level101, level102, items;
        std::int32_t want;
    } cases[] = {{1, 1, 5, 101}, {2, 1, 5, 102}, {2, 2, 5, 0}, {1, 1, 0, 0}};
    for (const auto& c : cases) {
        pushHeroes({hero(1000), grown(1, 2, c.level101, c.level102)});
        pushBag({{4006, c.items}});
        EXPECT_EQ(ai::AIFunctionSys::parseAI("ai:hero:1:1"), c.want) << c.level101 << c.level102 << c.items;
    }
    // The last part of the text is the hero's id, and an unknown hero gives the same 0 as one with
    // nothing to train.
    EXPECT_EQ(ai::AIFunctionSys::parseAI("ai:hero:1:77"), 0) << "a hero not owned";
}

TEST_F(HeroTalentWindowTest, GuideNamesFindTheRouteItems) {
    pushHeroes({hero(1000), grown(1, 2, 1, 1)});
    auto* w = open(1);
    ASSERT_NE(w, nullptr);
    // The number after "item" is the route's index, so "item1" is the experience route. A suffix
    // that is not a number must give null.
    EXPECT_EQ(w->getButton("item1"), route(*w, 1));
    EXPECT_EQ(w->getButton("itemx"), nullptr);
}

}  // namespace
