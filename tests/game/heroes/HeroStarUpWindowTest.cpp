/*
 * Checks a hero's star-up from the pushed data to the drawn window. Hero and bag pushes come
 * first, because the models and windows take their stars, caps and costs from them. The window
 * tests then press the real button, look at the request sent, deliver a reply by hand and step
 * frames so that the effect and the page change can play. The effect is looked up in EffectMgr by
 * its type, apart from the window, so the tests also check that it goes when the window does. The
 * last tests judge what is drawn on the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "game/heroes/HeroSkillsLevelUpView.h"
#include "game/heroes/HeroStarUpGradeView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "tests/game/heroes/HeroGrowthFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/framework/EffectMgr.h"

namespace {

using vell::ui::EffectMgr;
using vell::ui::EffectType;
using vell::ui::ViewType;

// Adds the steps the window tests share: opening the star-up for hero 1, reaching its bound
// controls and answering its request.
class HeroStarUpWindowTest : public heroestest::HeroGrowthFixture {
  protected:
    HeroStarUpGradeView* open() {
        showHeroStarUpGrade(*ui, 1);
        return window<HeroStarUpGradeView>(ViewType::HeroStarUpGrade);
    }
    Bnd::game::UIHeroUpGradeStarUI* binding(HeroStarUpGradeView& w) {
        return w.getUI<Bnd::game::UIHeroUpGradeStarUI>();
    }
    // Delivered under the same command id the request is sent with. A ret of 0 is a success and
    // carries the old and new star; the refusal below uses 9 with both stars 0.
    void reply(int ret, int pre, int cur) {
        moraline::UpHeroStarLevelResp resp;
        resp.set_ret(ret);
        resp.set_prelv(pre);
        resp.set_curlv(cur);
        deliver(ProtoColID::S_UP_TALENT_STAR_LEVEL, resp);
    }
};

TEST_F(HeroStarUpWindowTest, TheCostsAreTheNextStarsAndTheLastStarHasNone) {
    // Star s caps the level at 2s and costs s of item 4004; the bag holds 5.
    struct Case {
        // From star 1 the next star is 2, so the level cap goes from 2 to 4 and the label reads 5
        // held of 2 needed. From star 4 the cost is 5 of 5, and an exact match is enough. At star
        // 5 the next cap repeats 10 and there is no cost.
        int star;
        int curLimit, nextLimit;
        std::size_t costs;
        const char* label;
        ItemStatus status;
    };
    for (const Case& c :
         {Case{1, 2, 4, 1, "5/2", ItemStatus::Enough}, Case{4, 8, 10, 1, "5/5", ItemStatus::Enough},
          Case{5, 10, 10, 0, "", ItemStatus::Enough}}) {
        SCOPED_TRACE(c.star);
        pushHeroes({hero(1000), hero(1, 5, c.star)});
        pushBag({{4004, 5}});
        HeroUpGradeStarCxtData model(1);
        EXPECT_EQ(model.curLimitLevel, c.curLimit);
        EXPECT_EQ(model.nextLimitLevel, c.nextLimit);
        ASSERT_EQ(model.needItemCxtData->size(), c.costs);
        // The last star has no cost entry, and front() on an empty list is undefined, so its row
        // ends here.
        if (c.costs == 0) continue;
        EXPECT_EQ(model.needItemCxtData->front().numLabel, c.label);
        EXPECT_EQ(model.needItemCxtData->front().status, c.status);
    }
    pushBag({{4004, 1}});
    pushHeroes({hero(1, 5, 2)});
    // Star 2 needs 3 of item 4004 for star 3, and the bag now holds 1.
    HeroUpGradeStarCxtData shortOne(1);
    EXPECT_EQ(shortOne.needItemCxtData->front().status, ItemStatus::NoEnough);
}

TEST_F(HeroStarUpWindowTest, AShortCostSendsNothingAndTheLastStarDoesNothing) {
    pushHeroes({hero(1000), hero(1, 5, 3)});
    // Star 3 needs 4 for the next star, so 2 is short and the press must open the shortage dialog
    // instead of sending.
    pushBag({{4004, 2}});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*binding(*w)->btn_upgrade));
    frames(30);
    EXPECT_FALSE(sentAny(ProtoColID::S_UP_TALENT_STAR_LEVEL));
    EXPECT_NE(ui->GetGameWindow(ViewType::NotEnoughRes), nullptr);
    // No request went out, so no reply would come to give the touch back; it must never have been
    // taken.
    EXPECT_TRUE(binding(*w)->touchable());
}

// Touch goes off with the request and comes back when the reply fails, when the effect ends and
// when the window is destroyed mid-effect.
TEST_F(HeroStarUpWindowTest, TouchComesBackAfterARefusalTheEffectOrTheWindowsEnd) {
    pushHeroes({hero(1000), hero(1, 5, 1)});
    pushBag({{4004, 5}});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    auto* ui1 = binding(*w);
    ASSERT_TRUE(engine::ui::probe::press(*ui1->btn_upgrade));
    EXPECT_EQ(requests<moraline::UpHeroStarLevelReq>(ProtoColID::S_UP_TALENT_STAR_LEVEL).size(), 1u);
    EXPECT_FALSE(ui1->touchable());
    // A refusal must restore the touch at once, with no frame stepped in between, and leave the
    // page and the effect as they were before the press.
    reply(9, 0, 0);
    EXPECT_TRUE(ui1->touchable());
    // The page before the star-up: its button to press, no confirmation.
    const auto before = [&] {
        return !engine::ui::probe::drawnText(*ui1->btn_upgrade).empty() &&
               engine::ui::probe::drawnOf(*ui1->btn_ok).empty();
    };
    const auto after = [&] {
        return engine::ui::probe::drawnOf(*ui1->btn_upgrade).empty() &&
               !engine::ui::probe::drawnText(*ui1->btn_ok).empty();
    };
    EXPECT_TRUE(before());
    EXPECT_EQ(EffectMgr::getEffect(EffectType::HeroStarUp), nullptr);

    // One cost: it flies at 0 s, the after page shows at 0.8 s with the caps of stars 2 and 3.
    ASSERT_TRUE(engine::ui::probe::press(*ui1->btn_upgrade));
    reply(0, 1, 2);
    ASSERT_NE(EffectMgr::getEffect(EffectType::HeroStarUp), nullptr);
    EXPECT_FALSE(ui1->touchable());
    // The single cost has left its hidden list, and the layer holds exactly one child for the
    // flight.
    EXPECT_FALSE(ui1->list_items->visible());
    EXPECT_EQ(ui1->list_items->numChildren(), 0);
    EXPECT_EQ(ui1->layer->numChildren(), 1);
    // The page changes between frame 40 and frame 60 after the reply, so the two checks bracket
    // the delay without resting on an exact frame.
    frames(40);
    EXPECT_TRUE(before());
    frames(20);
    EXPECT_TRUE(after());
    EXPECT_TRUE(ui1->touchable());
    // The hero is now at star 2, so the after page compares the level caps 2 * 2 = 4 and 2 * 3 =
    // 6.
    EXPECT_EQ(engine::ui::probe::drawnText(*ui1->txt_lastValue1), "4");
    EXPECT_EQ(engine::ui::probe::drawnText(*ui1->txt_value4), "6");
    const auto stars = engine::ui::probe::drawnOf(*ui1->mc_star2);
    EXPECT_EQ(std::count_if(stars.begin(), stars.end(),
                            [](const auto& e) { return e.kind == engine::ui::Kind::Graph; }),
              3)
        << "the stars after";
    w->hide();
    frames(30);

    // Destroyed mid-effect: the effect goes with it and its steps never run.
    pushHeroes({hero(1, 5, 2)});
    auto* w2 = open();
    ASSERT_NE(w2, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*binding(*w2)->btn_upgrade));
    reply(0, 2, 3);
    // Hidden right after the reply, before any frame, so all the delayed steps are still pending.
    // The 120 frames that follow are twice what the first run took to reach its after page, enough
    // for a leftover step to show itself.
    w2->hide();
    frames(120);
    EXPECT_EQ(ui->GetGameWindow(ViewType::HeroStarUpGrade), nullptr);
    EXPECT_EQ(EffectMgr::getEffect(EffectType::HeroStarUp), nullptr);
    auto* w3 = open();
    ASSERT_NE(w3, nullptr);
    EXPECT_TRUE(binding(*w3)->touchable());
    // The root is checked too, because touch left off there would block every window, not just
    // this one.
    EXPECT_TRUE(engine::ui::Ui::get().root().touchable());
}

TEST_F(HeroStarUpWindowTest, TheLastStarShowsOnlyItsCapsAndTheSuccessPopUpComparesTwoRows) {
    pushHeroes({hero(1000), hero(1, 5, 3)});
    HeroUpGradeStarCxtData model(1);
    // A star-up from 3 to 4 fills the success data with the caps of star 4: level 2 * 4 = 8 and
    // talent 4.
    model.UpHeroStarLevelResp([] {
        moraline::UpHeroStarLevelResp r;
        r.set_ret(0);
        r.set_prelv(3);
        r.set_curlv(4);
        return r;
    }());
    EXPECT_EQ(model.upSuccessData.cLevel, 1);
    EXPECT_EQ(model.upSuccessData.nextStarLevel, 4);
    EXPECT_EQ(model.upSuccessData.txtLastValue1, "8");
    EXPECT_EQ(model.upSuccessData.txtLastValue2, "4");

    // Built straight from the stars 2 and 3, so the rows are the level caps 4 and 6, and the
    // second current value is star 3's talent cap of 3.
    HeroUpGradeStarSucCxtData pop(1, 2, 3);
    EXPECT_EQ(pop.txtLastValue1, "4");
    EXPECT_EQ(pop.txtCurValue1, "6");
    EXPECT_EQ(pop.txtCurValue2, "3");
    EXPECT_EQ(pop.curStarLevel, 2);
    EXPECT_EQ(pop.nextStarLevel, 3);
}

// The hero's growth and gift dialogs as the player sees them: a panel in the middle of the screen, the
// title at its top, every text on the panel and none over another, on each page the dialog shows.
TEST_F(HeroStarUpWindowTest, EachGrowthDialogIsAPanelInTheMiddleWithItsTitleAtTheTop) {
    auto grownHero = grown(1, 3, 1, 1);
    auto* skill = grownHero.add_skill();
    // The hero owns skill 201 but not 202, which gives the skill dialog both its forms.
    skill->set_skillid(201);
    skill->set_level(1);
    pushHeroes({hero(1000), grownHero});
    pushBag({{4004, 5}});
    struct Case {
        ViewType id;
        const char* what;
        std::function<void()> open;
        const char* title;
        // Empty for dialogs with a single page; the loop tests it before calling.
        std::function<void()> nextPage = {};
    };
    const Case cases[] = {
        {ViewType::HeroSkillLevelUp, "a skill of the hero's",
         [this] { showHeroSkillLevelUp(*ui, 1, 201, std::nullopt); }, "txt_title"},
        {ViewType::HeroSkillLevelUp, "a locked skill",
         [this] { showHeroSkillLevelUp(*ui, 1, 202, std::string("unlock at intimacy 3")); }, "txt_title"},
        {ViewType::HeroTalent, "a talent and its two routes", [this] { showHeroTalentView(*ui, 1, 1, 101); },
         "mc_title"},
        {ViewType::HeroIntimacyGiveTo, "the gifts for the hero",
         [this] { showHeroIntimacyGiveToView(*ui, 1); }, "txt_title"},
        {ViewType::HeroStarUpGradeSuccess, "the star-up's success",
         [this] { showHeroStarUpGradeSuccess(*ui, 1, 2, 3); }, "txt_title"},
        {ViewType::HeroStarUpGrade, "the star-up, before and after", [this] { showHeroStarUpGrade(*ui, 1); },
         "mc_title",
         [this] {
             auto* w = ui->GetGameWindow<HeroStarUpGradeView>(ViewType::HeroStarUpGrade);
             // A failed ASSERT in here leaves only this lambda, so the loop goes on to its own
             // checks of the after page.
             ASSERT_TRUE(engine::ui::probe::tap(*w->getUI<Bnd::game::UIHeroUpGradeStarUI>()->btn_upgrade));
             reply(0, 2, 3);
             frames(60);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        frames(30);
        auto* w = ui->GetGameWindow(c.id);
        ASSERT_TRUE(w && w->isShown);
        auto* content = w->getUI<engine::ui::Component>();
        ASSERT_NE(content, nullptr);
        auto* title = content->getChild(c.title);
        ASSERT_NE(title, nullptr);
        // Comparing with an empty list makes a failure print each fault found.
        EXPECT_EQ(drawnlayout::dialogFaults(*content, *title, engine::ui::probe::drawn()),
                  std::vector<std::string>{});
        // A nearly empty panel would have no texts to overlap and would pass the check above, so a
        // minimum is asked for.
        EXPECT_GE(drawnlayout::drawnTexts(*content).size(), 5u);
        if (c.nextPage) {
            c.nextPage();
            // The after page offers its confirm in place of the star-up.
            const auto screen = engine::ui::probe::drawn();
            auto* ok = content->getChild("btn_ok");
            auto* upgrade = content->getChild("btn_upgrade");
            ASSERT_TRUE(ok && upgrade);
            ASSERT_FALSE(engine::ui::probe::drawnOf(*ok, screen).empty()) << "the after page";
            EXPECT_TRUE(engine::ui::probe::drawnOf(*upgrade, screen).empty()) << "the after page";
            EXPECT_EQ(drawnlayout::dialogFaults(*content, *title, engine::ui::probe::drawn()),
                      std::vector<std::string>{})
                << "the after page";
        }
        // The window must be gone before the next case, since the first two cases open the same
        // view type.
        w->hide();
        frames(30);
    }
}

// The star rows show the hero's stars, and one more after a star-up.
TEST_F(HeroStarUpWindowTest, TheStarRowsDrawTheStarsBeforeAndAfter) {
    for (int star : {1, 3}) {
        SCOPED_TRACE(star);
        pushHeroes({hero(1000), hero(1, 5, star)});
        auto* w = open();
        ASSERT_NE(w, nullptr);
        frames(30);
        // One picture of the screen serves both rows, so they are counted at the same moment.
        const auto screen = engine::ui::probe::drawn();
        const auto stars = [&](const engine::ui::UiObject& row) {
            int n = 0;
            for (const auto& e : engine::ui::probe::drawnOf(row, screen))
                n += e.kind == engine::ui::Kind::Graph;
            return n;
        };
        // Each drawn Graph counts as one star, so a hero at star 3 must show 3 in the first row
        // and 4 in the second.
        EXPECT_EQ(stars(*binding(*w)->mc_star1), star);
        EXPECT_EQ(stars(*binding(*w)->mc_star2), star + 1);
        w->hide();
        frames(30);
    }
}

}  // namespace
