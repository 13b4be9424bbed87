/*
 * Tests the halo, intimacy skill and gift dialogs of a hero, and the tabs of the info window that
 * lead to them. Model tests build the context data straight from pushed heroes and compare its
 * texts and states. Window tests open a dialog through its launcher, press its buttons, and check
 * what is drawn, which requests went out and what a delivered reply changes. Pushed heroes, bag
 * contents and tables are shared by the whole test, so they must be set before the model or window
 * that reads them is made, and loops close their window before the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/ColorUtils.h"
#include "core/Language.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/heroes/HeroHaloView.h"
#include "game/heroes/HeroInfoView.h"
#include "game/heroes/HeroIntimacyGiveToView.h"
#include "game/heroes/HeroSkillsLevelUpView.h"
#include "game/heroes/HeroTalentView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "tests/game/heroes/HeroGrowthFixture.h"
#include "ui/framework/EffectMgr.h"

namespace {

using Halo = HeroHaloCxtData;
using Skill = HeroSkillsLevelUpViewCxtData;
using vell::ui::ViewType;

// Whether a skill row or dialog draws the dimmer of a locked skill.
bool drawsLock(const engine::ui::Component& view) {
    // Looks at what reaches the screen, so a dimmer that exists but is hidden counts as not
    // locked, and so does a view without that part.
    const auto* dim = view.getChild("dim_locked");
    return dim && !engine::ui::probe::drawnOf(*dim).empty();
}

class HeroHaloSkillGiftTest : public heroestest::HeroGrowthFixture {
  protected:
    static moraline::HeroDataMsg withHalo(int id, int personal) {
        auto msg = hero(id);
        auto* halo = msg.add_halo();
        // Halo id 0 stands for the hero's own halo; the level-up request uses the same 0.
        // Combination halos need no entry here, as their level is counted from the owned heroes.
        halo->set_haloid(0);
        halo->set_level(personal);
        return msg;
    }
    static moraline::HeroDataMsg withSkill(int id, int level, std::int64_t exp) {
        auto msg = hero(id);
        auto* skill = msg.add_skill();
        skill->set_skillid(201);
        skill->set_level(level);
        // The experience belongs to the hero message and not to the skill entry, which holds just
        // the id and level.
        msg.set_intimacyskillexp(exp);
        return msg;
    }
};

TEST_F(HeroHaloSkillGiftTest, TheHaloEntriesFollowTheLevelsOwnedHeroesAndCaps) {
    // The personal halo adds 150 a level up to 3; halo 401 of heroes 1, 2, 3 reaches level 2.
    pushHeroes({hero(1000), hero(1), hero(2)});
    Halo fresh(1);
    ASSERT_EQ(fresh.haloCxtData.size(), 2u);
    const auto& personal = fresh.haloCxtData[0];
    EXPECT_EQ(personal.status, Halo::StatusType::CanUpLevel);
    // Joining both levels into one text makes a failure show the pair at once.
    EXPECT_EQ(personal.curLevel + ">" + personal.nextLevel, "0>1");
    EXPECT_EQ(personal.curAddtion, "0");
    // The table's 150 is in hundredths of a percent, so one level reads 1.5.
    EXPECT_EQ(personal.nextAddtion, "1.5");
    EXPECT_EQ(personal.needItemData.itemId, 4004);
    const auto& group = fresh.haloCxtData[1];
    EXPECT_EQ(group.status, Halo::StatusType::FullLevel);  // two owned of a halo capped at 2
    // The level of a combination halo is the number of its heroes that are owned, here 1 and 2,
    // held to the halo's top level.
    EXPECT_EQ(group.curLevel, "2");
    EXPECT_EQ(group.nextLevel, "2");
    EXPECT_EQ(group.curAddtion, group.nextAddtion);
    EXPECT_TRUE(group.unLockDescript.empty());
    ASSERT_EQ(group.heroImages.size(), 3u);
    // The pictures follow the order of the halo's hero list "1,2,3", so index 1 is the owned hero
    // 2 and index 2 the missing hero 3.
    EXPECT_TRUE(group.heroImages[1].hased);
    EXPECT_FALSE(group.heroImages[2].hased);
    EXPECT_EQ(group.sign, "2");

    halos({{401, "1,2,3", 3}});
    // Only hero 1 is sent again; hero 2 stays owned from the first push. With the top level now 3,
    // two owned heroes no longer fill halo 401, so it turns from full to locked and gives a text
    // on how to unlock it.
    pushHeroes({withHalo(1, 3)});
    Halo top(1);
    EXPECT_EQ(top.haloCxtData[0].status, Halo::StatusType::FullLevel);
    // At the top the next level stays at 3 instead of moving on to 4. The limit comes from the
    // config value hero_max_halo_level.
    EXPECT_EQ(top.haloCxtData[0].nextLevel, "3");
    EXPECT_EQ(top.haloCxtData[1].status, Halo::StatusType::Lock);
    EXPECT_EQ(top.haloCxtData[1].nextLevel, "3");
    EXPECT_FALSE(top.haloCxtData[1].unLockDescript.empty());

    // Hero 3 is not owned: personal 0 -> 1 to level up, the group counted from the owned heroes.
    Halo stranger(3);
    EXPECT_EQ(stranger.haloCxtData[0].status, Halo::StatusType::CanUpLevel);
    // Hero 3 is a member but does not count itself while it is not owned, so the level remains 2
    // of 3.
    EXPECT_EQ(stranger.haloCxtData[1].curLevel, "2");
    EXPECT_EQ(stranger.haloCxtData[1].status, Halo::StatusType::Lock);

    // Hero 2 belongs to halo 401 too; a hero in no halo has one entry.
    halos({{401, "1,3", 3}});
    // Halo 401 has just been replaced by one that lists only heroes 1 and 3, so hero 2 keeps its
    // personal entry alone.
    Halo alone(2);
    EXPECT_EQ(alone.haloCxtData.size(), 1u);
}

// The first halo row, the hero's own, draws its state: the ring round the level-up while it can
// rise, the band once it is full; never the dimmer of a locked one.
TEST_F(HeroHaloSkillGiftTest, TheOwnHaloRowDrawsItsState) {
    struct Case {
        const char* what;
        bool capped;  // the personal halo at its top level
        const char* mark;
    };
    // A fresh hero is at level 0 of 3 and can rise; the capped one is pushed with level 3, which
    // is the limit.
    for (const auto& c : {Case{"fresh", false, "rim_ready"}, Case{"capped", true, "band_full"}}) {
        if (c.capped) {
            halos({{401, "1,2,3", 3}});
            pushHeroes({hero(1000), withHalo(1, 3), hero(2)});
        } else {
            pushHeroes({hero(1000), hero(1), hero(2)});
        }
        showHeroHaloView(*ui, 1);
        auto* w = window<HeroHaloView>(ViewType::HeroHalo);
        ASSERT_NE(w, nullptr) << c.what;
        auto* list = w->getUI<Bnd::game::UIHeroHaloUI>()->mc_container->list_items;
        ASSERT_GE(list->numItems(), 1) << c.what;
        auto* item = list->getChildAt(0)->as<engine::ui::Component>();
        ASSERT_NE(item, nullptr);
        std::string drawn;
        // The names of all the drawn marks are added up, so the comparison proves that the
        // expected one is drawn and that the other two are not.
        for (const char* mark : {"dim_locked", "rim_ready", "band_full"}) {
            const auto* part = item->getChild(mark);
            if (part && !engine::ui::probe::drawnOf(*part).empty()) drawn += mark;
        }
        EXPECT_EQ(drawn, c.mark) << c.what;
        ui->closeWindow(ViewType::HeroHalo);
        frames(5);
    }
}

// Both halo rows stand inside the dialog's panel: what the list cannot show at once, a swipe brings up.
TEST_F(HeroHaloSkillGiftTest, TheHaloListStaysInItsPanelAndScrollsToTheSecondRow) {
    pushHeroes({hero(1000), hero(1), hero(2)});
    showHeroHaloView(*ui, 1);
    frames(30);
    auto* w = window<HeroHaloView>(ViewType::HeroHalo);
    ASSERT_NE(w, nullptr);
    auto* binding = w->getUI<Bnd::game::UIHeroHaloUI>();
    auto* list = binding->mc_container->list_items;
    ASSERT_EQ(list->numItems(), 2);
    const auto* frame = binding->getChild("frame");
    ASSERT_NE(frame, nullptr);
    const auto panel = engine::ui::probe::drawnOf(*frame);
    ASSERT_FALSE(panel.empty());
    const int panelBottom = panel[0].rect.y + panel[0].rect.height;
    // The top and bottom of what the second row draws.
    const auto span = [list] {
        // The start values lie outside any screen: if the row draws nothing, bottom stays at -1,
        // which the check after the first measurement catches.
        int top = 1 << 30, bottom = -1;
        for (const auto& e : engine::ui::probe::drawnOf(*list->getChildAt(1))) {
            top = std::min(top, e.rect.y);
            bottom = std::max(bottom, e.rect.y + e.rect.height);
        }
        return std::pair{top, bottom};
    };
    const auto before = span();
    ASSERT_GE(before.second, 0) << "the second row draws nothing";
    EXPECT_LE(before.second, panelBottom) << "the second row is drawn below the panel";
    // The finger moves up by 400, which carries the content up and brings the second row into
    // view.
    ASSERT_TRUE(engine::ui::probe::swipe(*list, {0, -400}));
    frames(30);
    const auto after = span();
    // A row that drew nothing after the swipe would keep the huge start value as its top and fail
    // here, so the bottom check below cannot pass on an empty row.
    EXPECT_LT(after.first, before.first) << "the list does not scroll";
    EXPECT_LE(after.second, panelBottom);
}

// The personal halo's level-up sends it; the full combination halo offers no level-up at all. Each bonus
// stands apart from its caption, as a percentage.
TEST_F(HeroHaloSkillGiftTest, OnlyARisingHaloOffersItsLevelUpAndTheReplyPlaysOnTheFirstItem) {
    pushHeroes({hero(1000), hero(1), hero(2)});
    // Five of item 4004 cover the cost of 2 for one level, so the press leads to a request and not
    // to a shortage.
    pushBag({{4004, 5}});
    showHeroHaloView(*ui, 1);
    auto* w = window<HeroHaloView>(ViewType::HeroHalo);
    ASSERT_NE(w, nullptr);
    auto* list = w->getUI<Bnd::game::UIHeroHaloUI>()->mc_container->list_items;
    ASSERT_EQ(list->numItems(), 2);
    // Rests on the fixture's halo 401 with top level 2 and on heroes 1 and 2 both being owned. The
    // rest of the test depends on this row being full.
    ASSERT_EQ(w->contextData->haloCxtData[1].status, Halo::StatusType::FullLevel);
    const auto caption = vell::core::Language::getText("hero_txt_ssljc");
    // Builds the whole expected line, with the full-width colon between caption and number, so a
    // bonus running into its caption would fail.
    const auto bonus = [&](int row) {
        return caption + "：" + w->contextData->haloCxtData[row].nextAddtion + "%";
    };
    auto* personal = dynamic_cast<Bnd::game::UIHaloItemMc*>(list->getChildAt(0));
    ASSERT_NE(personal, nullptr);
    EXPECT_EQ(engine::ui::probe::drawnText(*personal->txt_label4), bonus(0));
    // The second row, brought up.
    ASSERT_TRUE(engine::ui::probe::swipe(*list, {0, -400}));
    frames(30);
    auto* full = dynamic_cast<Bnd::game::UIHaloItemMc*>(list->getChildAt(1));
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(engine::ui::probe::drawnText(*full->txt_label4), bonus(1));
    EXPECT_FALSE(engine::ui::probe::drawnText(*full->txt_label8).empty());
    // Nothing drawn is the measure here, so a hidden button passes while one that is merely
    // disabled but still visible does not.
    EXPECT_TRUE(engine::ui::probe::drawnOf(*full->btn_uplevel).empty()) << "a full halo offers a level-up";
    ASSERT_TRUE(engine::ui::probe::press(*personal->btn_uplevel));
    const auto sent = requests<moraline::UpHeroHaloReq>(ProtoColID::S_UP_TALENT_HALO_LEVEL);
    ASSERT_FALSE(sent.empty());
    // The number of requests is left open; what counts is that each one is for the personal halo.
    for (const auto& req : sent) EXPECT_EQ(req.haloid(), 0);
    moraline::UpHeroHaloResp done;
    done.set_ret(0);
    deliver(ProtoColID::S_UP_TALENT_HALO_LEVEL, done);
    EXPECT_NE(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::HeroHaloUpLevel), nullptr);
    // The row is fetched from the list again, so the check does not lean on the earlier pointer
    // should the reply have rebuilt the rows.
    EXPECT_TRUE(dynamic_cast<Bnd::game::UIHaloItemMc*>(list->getChildAt(0))->mc_effect->visible());
}

TEST_F(HeroHaloSkillGiftTest, TheSkillDialogShowsLevelsBonusesAndTheExperienceLine) {
    struct Case {
        int level;
        std::int64_t exp;
        const char *before, *after, *left;
        int full;
        Skill::CanLvUp status;
    };
    // With 80 points against a cost of 20 the skill can rise; with 10 against 30 it cannot, and
    // the line gets a colour tag. Level 3 is the top, so the next level and the cost line are
    // empty. The last three values do not fit the range from 0 to the largest 32-bit number: each
    // is shown as 0 and blocks the level-up.
    for (const Case& c : {Case{1, 80, "Lv.1", "Lv.2", "80/20", 0, Skill::CanLvUp::Yes},
                          Case{2, 10, "Lv.2", "Lv.3", "[clr=22]10/30", 0, Skill::CanLvUp::No},
                          Case{3, 10, "Lv.3", "", "", 1, Skill::CanLvUp::No},
                          Case{1, -1, "Lv.1", "Lv.2", "[clr=22]0/20", 0, Skill::CanLvUp::No},
                          Case{1, std::numeric_limits<std::int32_t>::min(), "Lv.1", "Lv.2", "[clr=22]0/20", 0,
                               Skill::CanLvUp::No},
                          Case{1, std::numeric_limits<std::int64_t>::max(), "Lv.1", "Lv.2", "[clr=22]0/20", 0,
                               Skill::CanLvUp::No}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.exp));
        // Errors collect over the loop, so the list is emptied to tie each message to its own
        // case.
        errors.clear();
        pushHeroes({hero(1000), withSkill(1, c.level, c.exp)});
        // The third argument is the unlock text; having none means that the skill is open.
        Skill model(1, 201, std::nullopt);
        EXPECT_EQ(model.txt_upbefore, c.before);
        EXPECT_EQ(model.txt_upAfter, c.after);
        EXPECT_EQ(model.txt_leftNums, c.left);
        EXPECT_EQ(model.isFull, c.full);
        EXPECT_EQ(model.status, c.status);
        // Comparing the two truth values checks both directions: a bad number must be logged, and
        // a good one must not be.
        EXPECT_EQ(loggedError("HeroData.intimacySkillExp " + std::to_string(c.exp) + " is outside"),
                  c.exp < 0 || c.exp > std::numeric_limits<std::int32_t>::max())
            << ::testing::PrintToString(errors);
    }
    // A percentage skill, locked: levels 1 and 2, 15% and 25%, no experience line.
    Skill locked(1, 202, std::string("unlock at intimacy 3"));
    // The hero does not have skill 202 at all, yet the dialog previews it as if at level 1. The
    // table's 1500 and 2500 read as 15% and 25%.
    EXPECT_EQ(locked.txt_upbefore, "Lv.1");
    EXPECT_TRUE(locked.txt_fashionB.ends_with("+15%"));
    EXPECT_TRUE(locked.txt_fashionA.ends_with("+25%"));
    EXPECT_TRUE(locked.txt_leftNums.empty());
}

// Experience short of the cost draws as the count in its palette colour, never with the tag.
TEST_F(HeroHaloSkillGiftTest, TheSkillDialogDrawsAShortExperienceInItsColourWithoutTheTag) {
    // Colours are set up before the window opens, since the line takes its colour from the
    // palette.
    vell::core::ColorUtils::init();
    pushHeroes({hero(1000), withSkill(1, 2, 10)});
    showHeroSkillLevelUp(*ui, 1, 201, std::nullopt);
    auto* w = window<HeroSkillsLevelUpView>(ViewType::HeroSkillLevelUp);
    ASSERT_NE(w, nullptr);
    auto* line = w->getUI<Bnd::game::UIHeroSkillsLevelUpView>()->txt_leftNums;
    ASSERT_NE(line, nullptr);
    // The model holds this line as "[clr=22]10/30", as the case with the same level and experience
    // shows; the tag must be gone by the time it is drawn.
    EXPECT_EQ(engine::ui::probe::drawnText(*line), "10/30");
}

// A locked skill's cost is never known: its button neither sends nor opens the shortage dialog.
TEST_F(HeroHaloSkillGiftTest, ALockedSkillsButtonDoesNothing) {
    pushHeroes({hero(1000), withSkill(1, 1, 0)});
    showHeroSkillLevelUp(*ui, 1, 202, std::string("unlock at intimacy 3"));
    auto* w = window<HeroSkillsLevelUpView>(ViewType::HeroSkillLevelUp);
    ASSERT_NE(w, nullptr);
    auto* binding = w->getUI<Bnd::game::UIHeroSkillsLevelUpView>();
    EXPECT_TRUE(drawsLock(*binding));
    // The press itself must succeed, otherwise the checks that nothing was sent would pass without
    // the button having been reached.
    ASSERT_TRUE(engine::ui::probe::press(*binding->btn_up));
    frames(30);
    EXPECT_FALSE(sentAny(ProtoColID::S_UP_TALENT_INTIMACY_SKILL));
    EXPECT_EQ(ui->GetGameWindow(ViewType::NotEnoughRes), nullptr);
    // The next part opens the same window type for another skill, so this one is closed first.
    ui->closeWindow(ViewType::HeroSkillLevelUp);
    frames(5);

    // An open skill short of experience asks the bag for item 1002 and sends when it has enough.
    pushBag({{1002, 50}});
    // Skill 201 at level 1 costs 20 and the hero has no experience, so the 50 items in the bag
    // cover all that is lacking.
    showHeroSkillLevelUp(*ui, 1, 201, std::nullopt);
    auto* open = window<HeroSkillsLevelUpView>(ViewType::HeroSkillLevelUp);
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*open->getUI<Bnd::game::UIHeroSkillsLevelUpView>()->btn_up));
    const auto sent = requests<moraline::UpIntimacySkillReq>(ProtoColID::S_UP_TALENT_INTIMACY_SKILL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].skillid(), 201);
}

TEST_F(HeroHaloSkillGiftTest, TheInfoWindowsTalentAndSkillTabsLeadToTheirWindows) {
    // The hero gets talents 101 and 102 and only skill 201. Its table row also lists skill 202,
    // which therefore appears as locked.
    auto owned = grown(1, 2, 1, 1);
    auto* skill = owned.add_skill();
    skill->set_skillid(201);
    skill->set_level(1);
    pushHeroes({hero(1000), owned});
    showHeroInfoView(*ui, 1);
    auto* info = window<HeroInfoView>(ViewType::HeroInfo);
    ASSERT_NE(info, nullptr);
    auto* binding = info->getUI<Bnd::game::UIHeroInfoViewUI>();
    // The talents tab: a talent opens the talent window at its slot.
    ASSERT_TRUE(engine::ui::probe::click(*binding->getChild("btn_tab2")));
    frames(5);
    auto* talents = dynamic_cast<Bnd::game::UIHeroTalentView*>(binding->mc_talent);
    ASSERT_TRUE(talents && talents->visible());
    ASSERT_EQ(talents->list_info->numItems(), 2);
    // The second row is talent 102, which proves that the window opens at the talent pressed and
    // not at the first one.
    ASSERT_TRUE(engine::ui::probe::press(*talents->list_info->getChildAt(1)));
    auto* talent = window<HeroTalentView>(ViewType::HeroTalent);
    ASSERT_NE(talent, nullptr);
    EXPECT_EQ(talent->contextData->heroID, 1);
    EXPECT_EQ(talent->contextData->m_talentId, 102);
    ui->closeWindow(ViewType::HeroTalent);
    // Gives the talent window time to go, since the tab pressed next lies in the info window
    // beneath it. If the tap still fails, the message tells what it reaches.
    frames(30);
    // The skills tab: a locked skill passes its unlock text, an open one none; the gift button.
    ASSERT_TRUE(engine::ui::probe::click(*binding->getChild("btn_tab3")))
        << tapReaches(*binding->getChild("btn_tab3"));
    frames(5);
    auto* skills = dynamic_cast<Bnd::game::UIHeroSkillView*>(binding->mc_skill);
    ASSERT_TRUE(skills && skills->visible());
    ASSERT_EQ(skills->mc->list_info->numItems(), 2);
    struct Case {
        int index;
        int skill;
        bool locked;
    };
    for (const auto& c : {Case{0, 201, false}, Case{1, 202, true}}) {
        auto* item = dynamic_cast<Bnd::game::UISkillItem*>(skills->mc->list_info->getChildAt(c.index));
        ASSERT_NE(item, nullptr);
        // The lock is checked twice: on the row here, and again on the dialog opened from it,
        // which learns of it through the unlock text.
        EXPECT_EQ(drawsLock(*item), c.locked) << c.skill;
        ASSERT_TRUE(engine::ui::probe::press(*item));
        auto* levelUp = window<HeroSkillsLevelUpView>(ViewType::HeroSkillLevelUp);
        ASSERT_NE(levelUp, nullptr) << c.skill;
        EXPECT_EQ(levelUp->contextData->curSkillId, c.skill);
        EXPECT_EQ(drawsLock(*levelUp->getUI<Bnd::game::UIHeroSkillsLevelUpView>()), c.locked) << c.skill;
        ui->closeWindow(ViewType::HeroSkillLevelUp);
        frames(5);
    }
    ASSERT_TRUE(engine::ui::probe::press(*skills->mc->btn_give));
    auto* gift = window<HeroIntimacyGiveToView>(ViewType::HeroIntimacyGiveTo);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->contextData->heroID, 1);
}

// The skills tab's intimacy bar draws the share of the level reached, as its count reads.
TEST_F(HeroHaloSkillGiftTest, TheSkillTabsIntimacyBarDrawsTheShareItsCountReads) {
    struct Case {
        std::int64_t exp;
        double share;
        const char* count;
    };
    // Level 2 runs from 100 to 200; past its end the bar stays full.
    for (const auto& c : {Case{150, 0.5, "50/100"}, Case{100, 0.0, "0/100"}, Case{250, 1.0, "150/100"}}) {
        auto owned = grown(1, 2, 1, 1);
        // This sets the level reached, while the experience is a running total: 150 in all is 50
        // into level 2, hence "50/100".
        owned.set_intimacy(2);
        owned.set_intimacyexp(c.exp);
        pushHeroes({hero(1000), owned});
        showHeroInfoView(*ui, 1);
        auto* info = window<HeroInfoView>(ViewType::HeroInfo);
        ASSERT_NE(info, nullptr);
        auto* binding = info->getUI<Bnd::game::UIHeroInfoViewUI>();
        ASSERT_TRUE(engine::ui::probe::click(*binding->getChild("btn_tab3")));
        frames(5);
        auto* skills = dynamic_cast<Bnd::game::UIHeroSkillView*>(binding->mc_skill);
        ASSERT_TRUE(skills && skills->visible());
        auto& bar = *skills->mc->img_progress;
        EXPECT_EQ(engine::ui::probe::drawnText(*skills->mc->txt_exp), c.count);
        const auto drawn = engine::ui::probe::drawnOf(bar);
        // A bar with a share of 0 may draw nothing, which is taken as width 0 instead of reading
        // the front of an empty list.
        const double width = drawn.empty() ? 0 : drawn.front().rect.width;
        // The bar's own width stands for the full length. At 250 the count reads "150/100" but the
        // bar stops at that width. Two units of slack allow for rounding.
        EXPECT_NEAR(width, bar.width() * c.share, 2) << c.count;
        ui->closeWindow(ViewType::HeroInfo);
        frames(30);
    }
}

TEST_F(HeroHaloSkillGiftTest, TheGiftListHoldsTheHeroGiftsAndTheCountDecidesTheRoute) {
    pushHeroes({hero(1000), hero(1)});
    pushBag({{7001, 1}, {7002, 3}});
    showHeroIntimacyGiveToView(*ui, 1);
    auto* w = window<HeroIntimacyGiveToView>(ViewType::HeroIntimacyGiveTo);
    ASSERT_NE(w, nullptr);
    const auto& list = w->contextData->listData;
    // The list does not depend on what is held: further down, 7001 is still shown with a count of
    // 0.
    ASSERT_EQ(list.size(), 2u);  // 7003 is for the main role only
    // Finds a row through its named button on each call, so it still works after the dialog has
    // been rebuilt. A missing button gives null, which the two helpers below turn into an empty
    // text or false.
    auto row = [&](int index) {
        auto* give = w->getButton("item" + std::to_string(index));
        return give ? dynamic_cast<Bnd::game::UIHeroSkillItem*>(give->parent()) : nullptr;
    };
    // Each row reads the gift's name and, apart from it, the count held.
    auto shown = [&](int index) {
        auto* item = row(index);
        return item ? engine::ui::probe::drawnText(*item->txt_name) : std::string();
    };
    EXPECT_EQ(shown(0), list[0].name + " ×1");
    EXPECT_EQ(shown(1), list[1].name + " ×3");
    auto give = [&](int index) {
        auto* item = row(index);
        return item && engine::ui::probe::press(*item->btn_give);
    };
    // One held: given at once; the answer rebuilds the dialog.
    ASSERT_TRUE(give(0));
    auto sent = requests<moraline::UseItemReq>(ProtoColID::S_USE_ITEM);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].itemid(), 7001);
    EXPECT_EQ(sent[0].target(), 1);
    // The new bag count comes in before the answer, because the answer rebuilds the dialog and the
    // rebuilt row has to read 0.
    pushBag({{7001, 0}});
    moraline::UseItemResp done;
    done.set_ret(0);
    deliver(ProtoColID::S_USE_ITEM, done);
    // The name is read through the window's context data again and not through the list reference
    // taken before the rebuild.
    EXPECT_EQ(shown(0), w->contextData->listData[0].name + " ×0");
    // Three held: the count dialog decides.
    ASSERT_TRUE(give(1));
    frames(10);
    EXPECT_NE(ui->GetGameWindow(ViewType::UseItem), nullptr);
    // Still the one request from the first gift: with three held, the press opens the count dialog
    // and sends nothing by itself.
    EXPECT_EQ(requests<moraline::UseItemReq>(ProtoColID::S_USE_ITEM).size(), 1u);
    ui->closeWindow(ViewType::UseItem);
    // None held: the shortage dialog for one, nothing sent.
    ASSERT_TRUE(give(0));
    frames(30);
    EXPECT_NE(ui->GetGameWindow(ViewType::NotEnoughRes), nullptr);
    // The total is unchanged once more, so a press without stock leads to the shortage dialog and
    // no request.
    EXPECT_EQ(requests<moraline::UseItemReq>(ProtoColID::S_USE_ITEM).size(), 1u);
}

}  // namespace
