/*
 * Drives the limited recruitment windows through pushed server messages and checks the model, the
 * drawn rows and the requests sent back. The constructor prepares tables and items, then a test
 * pushes heroes, an activity and the bag, and opens a window or builds the model over that state.
 * The claim test follows a whole round trip, from a button press through the confirm dialog and
 * the request to the reply that marks the hero as owned. The last tests reuse the same fixture
 * inside a window sweep, which opens windows in several data states and fails on warnings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/heroes/HeroDialogs.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/LimitedRecruitmentView.h"
#include "model/ActivityDataMgr.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/heroes/HeroGrowthFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using Model = LimitedRecruitmentCxtData;
using vell::ui::ViewType;

// Shared state for the recruitment tests: one activity row of type 60, two heroes with a price,
// and helpers that push an activity and open its window. The tests tell an owned hero from an
// unowned one through the heroes they push, so each test pushes its own list.
class LimitedRecruitmentTest : public heroestest::HeroGrowthFixture {
  protected:
    LimitedRecruitmentTest() {
        vellGameData::TC_ACTIVITY_TYPE_ARRAY rows;
        auto* row = rows.add_items();
        // The id and the type are both 60, the number the tests pass as activity type to the model
        // and the launcher. The activity itself has id 77, so a test that mixes up the two numbers
        // shows it.
        row->set_id(60);
        row->set_class_(6);
        row->set_type(60);
        vell::test::putTable(rows);
        vell::content::ResMgr::AddPackage("bnd/activity", true);
        // Heroes 2 and 3 cost 2 of item 4010 each; hero item 3 tells where to get the hero.
        heroCost(2, "4010,2");
        heroCost(3, "4010,2");
        // Hero item 3 is registered because the detail tests preview hero 3, who is not owned
        // there.
        items({{2, 1}, {4010, 5}, {3, 2}});
    }
    // Delivers one shown activity of type 60 that starts now and ends `endIn` seconds later. The
    // first param is the halo id and each param after it is an offered hero, so {"401", "2", "3"}
    // gives halo 401 with heroes 2 and 3. Calling it again with id 77 stands for an update of the
    // same activity.
    void pushActivity(std::initializer_list<const char*> param, std::int32_t endIn = 3600) {
        moraline::ActivityInfo info;
        info.set_id(77);
        info.set_type(60);
        const auto now = static_cast<std::int32_t>(vell::core::TimeCounter::now());
        info.set_starttime(now);
        info.set_endtime(now + endIn);
        // The reward time ends together with the activity, so there is no claim period after the
        // end.
        info.set_endrewardtime(now + endIn);
        info.set_show(true);
        for (const char* p : param) info.add_param(p);
        moraline::SyncActivityInfo push;
        *push.add_activityinfo() = info;
        deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, push);
    }
    // The recruitment window offering heroes 2 and 3, with two of their cost item in the bag.
    LimitedRecruitmentView* openOffer() {
        pushActivity({"401", "2", "3"});
        // The bag is filled before the window opens, so the rows are built with the cost already
        // payable: 2 held of 2 needed.
        pushBag({{4010, 2}});
        showLimitedRecruitmentView(*ui, 60);
        return window<LimitedRecruitmentView>(ViewType::LimitedRecruitment);
    }
    // Looks for `text` as a part of any collected error, so a test can name the telling words and
    // leave out the rest of the message.
    bool loggedError(std::string_view text) const {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

TEST_F(LimitedRecruitmentTest, TheOfferedHeroesShowTheirStockOwnershipAndCost) {
    // Hero 2 is owned and hero 3 is not, so one activity gives both an Already and a Can entry.
    pushHeroes({hero(1000), hero(1), hero(2)});
    pushActivity({"401", "2", "3"});
    pushBag({{4010, 2}});
    Model model(60);
    EXPECT_EQ(model.curActivityId, 77);
    EXPECT_EQ(model.haloId, 401);
    ASSERT_EQ(model.heroDatas.size(), 2u);
    const auto& owned = model.heroDatas[0];
    EXPECT_EQ(owned.status, Model::RecruitStatus::Already);
    // The label reads held over needed: 2 in the bag against a cost of "4010,2" gives 2/2 in
    // colour 24. With 1 in the bag the same cost reads 1/2 in colour 6.
    EXPECT_EQ(owned.num, "[size=30][color=24]2/2");
    EXPECT_EQ(owned.itemStatus, Model::ItemStatus::Enough);
    EXPECT_EQ(owned.costId, 4010);
    EXPECT_EQ(model.heroDatas[1].status, Model::RecruitStatus::Can);
    pushBag({{4010, 1}});
    // The activity is pushed again after the bag changed, and the entries are read from the model
    // after that push. They are fetched anew through `model.heroDatas`, as the reference `owned`
    // taken above may not outlive a rebuild of the list.
    pushActivity({"401", "2", "3"});
    EXPECT_EQ(model.heroDatas[1].num, "[size=30][color=6]1/2");
    EXPECT_EQ(model.heroDatas[1].itemStatus, Model::ItemStatus::NoEnough);
    EXPECT_FALSE(model.heroDatas[1].isAvaliable);
    // The countdown is made once and reset by a new record.
    const auto timer = model.leftTimer;
    // The new record drops hero 2 and doubles the time from 3600 to 7200 seconds. The list shrinks
    // to one entry while the timer stays the same object.
    pushActivity({"401", "3"}, 7200);
    EXPECT_EQ(model.leftTimer, timer);
    EXPECT_EQ(model.heroDatas.size(), 1u);
    // The model is built by hand here with no window to own it, so the test disposes of it itself.
    model.dispose();
}

// With no activity of the type, or an activity that offers no hero, the window lists nothing to
// claim and says why in the log.
TEST_F(LimitedRecruitmentTest, NoActivityOrNoHeroShowsNothingToClaim) {
    pushHeroes({hero(1000), hero(1)});
    // No activity has been pushed yet. The window still opens, with an empty list, so the check is
    // on the log and the row count, not on a missing window.
    showLimitedRecruitmentView(*ui, 60);
    auto* w = window<LimitedRecruitmentView>(ViewType::LimitedRecruitment);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getUI<Bnd::activity::UILimitedRecruitmentView>()->list_hero->numItems(), 0);
    EXPECT_TRUE(loggedError("no open activity of type 60"));
    // The first window is closed and a few frames run before the next opening, so the second half
    // reads a window opened for the new activity.
    w->back();
    frames(5);

    // Only the halo id is given and no hero follows it, which is the case of an open activity with
    // nothing to offer.
    pushActivity({"401"});
    showLimitedRecruitmentView(*ui, 60);
    auto* empty = window<LimitedRecruitmentView>(ViewType::LimitedRecruitment);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getUI<Bnd::activity::UILimitedRecruitmentView>()->list_hero->numItems(), 0);
    EXPECT_TRUE(loggedError("offers no hero"));
}

// Each offered hero's row shows its portrait inside the row and the list, though the portrait is
// shifted left of the row's edge; a hero not owned shows the recruit button, which a tap reaches, and
// an owned one the "already recruited" text instead.
TEST_F(LimitedRecruitmentTest, EachRowShowsItsPortraitAndRecruitsOnlyAHeroNotOwned) {
    pushHeroes({hero(1000), hero(1), hero(2)});
    auto* w = openOffer();
    ASSERT_NE(w, nullptr);
    auto* list = w->getUI<Bnd::activity::UILimitedRecruitmentView>()->list_hero;
    ASSERT_EQ(list->numItems(), 2);
    // Positions are measured after two more frames, so that the boxes are read from a list that
    // has been laid out.
    frames(2);
    const auto listBox = drawnlayout::rootBox(*list);
    // Rows follow the order of the activity's params: row 0 is hero 2, who is owned, and row 1 is
    // hero 3, who is not.
    const struct {
        int row;
        bool owned;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto* item = dynamic_cast<Bnd::activity::UIrecruitmentItem*>(list->getChildAt(c.row));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->heroBtn && item->heroBtn->heroImg);
        const auto row = drawnlayout::rootBox(*item);
        const auto portrait = drawnlayout::rootBox(*item->heroBtn->heroImg);
        // The left bound is the larger of the row's and the list's left edge. A portrait that is
        // inside the row but sticks out of the list would be cut, and this catches it.
        EXPECT_GE(portrait.x, std::max(row.x, listBox.x));
        EXPECT_LE(portrait.right(), row.right());
        EXPECT_GE(portrait.y, row.y);
        EXPECT_LE(portrait.bottom(), row.bottom());
        // Button and text exclude each other: an owned row has no button and some text, an unowned
        // row has the button and an empty text. Checking both catches a row that shows the two
        // together or neither.
        EXPECT_EQ(item->btn_recruitment->displayed(), !c.owned);
        EXPECT_EQ(engine::ui::probe::drawnText(*item->txt_already).empty(), !c.owned);
        if (!c.owned) EXPECT_TRUE(engine::ui::probe::tap(*item->btn_recruitment)) << "the recruit button";
    }
}

TEST_F(LimitedRecruitmentTest, AClaimAsksFirstThenASuccessOpensTheNewHeroAndRebuilds) {
    // Neither offered hero is owned at the start, so row 0, hero 2, has a recruit button to press.
    pushHeroes({hero(1000), hero(1)});
    auto* w = openOffer();
    ASSERT_NE(w, nullptr);
    auto* list = w->getUI<Bnd::activity::UILimitedRecruitmentView>()->list_hero;
    ASSERT_EQ(list->numItems(), 2);
    auto* item = dynamic_cast<Bnd::activity::UIrecruitmentItem*>(list->getChildAt(0));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_recruitment));
    frames(10);
    auto* confirm = ui->GetGameWindow(ViewType::SureUseItem);
    ASSERT_NE(confirm, nullptr);
    // The press has opened the confirm dialog but nothing may have gone to the server yet. Without
    // this check a claim sent on the first press would pass unseen.
    EXPECT_FALSE(sentAny(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD));

    // The dialog's use button sends the claim of the hero of the pressed entry.
    auto* use = confirm->getButton("btn_use");
    ASSERT_NE(use, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*use));
    frames(10);
    EXPECT_EQ(ui->GetGameWindow(ViewType::SureUseItem), nullptr);
    const auto sent = requests<moraline::GetActivityRewardReq>(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
    // Exactly one request is expected, so a dialog that sends twice on one press fails here.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].activityid(), 77);
    ASSERT_EQ(sent[0].param_size(), 2);
    EXPECT_EQ(sent[0].param(0), "1");
    // The second param is the hero id of the pressed row: row 0 offers hero 2, so it is "2". The
    // activity id 77 travels in its own field.
    EXPECT_EQ(sent[0].param(1), "2");
    // The hero's record arrives before the reply. When the reply is handled, hero 2 is therefore
    // already owned, and the entry can turn to Already.
    pushHeroes({hero(2)});
    moraline::GetActivityRewardResp done;
    done.set_ret(0);
    // The reply names the hero in its first param, in contrast to the request, where the hero is
    // the second.
    done.add_param("2");
    deliver(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, done);
    frames(10);
    auto* pop = ui->GetGameWindow<RewardGetNewHeroView>(ViewType::RewardGetNewHero);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->contextData->type, RewardWindowType::LimitHero);
    // The window `w` stayed open under the popup, and its own model must show the change without
    // being opened again.
    EXPECT_EQ(w->model()->heroDatas[0].status, Model::RecruitStatus::Already);
}

TEST_F(LimitedRecruitmentTest, ThePreviewOfAHeroNotOwnedShowsLevelOneAndWhereToGetIt) {
    // Hero 1 is owned at level 7 and hero 3 is not owned. The level of 7 differs from the
    // preview's 1, so a preview that ignores the owned record is noticed.
    pushHeroes({hero(1000), hero(1, 7)});
    LimitedRecruitHeroDetailCxtData stranger(3, RecruitConditionType::SevenDay);
    EXPECT_EQ(stranger.level, 1);
    EXPECT_NE(stranger.txt_status, stranger.label_yzm);
    LimitedRecruitHeroDetailCxtData owned(1, RecruitConditionType::LuckyShop);
    EXPECT_EQ(owned.level, 7);
    EXPECT_EQ(owned.txt_status, owned.label_yzm);
    // Hero 1 is owned, yet the status differs from the owned label once a text is passed: the text
    // given for where to get the hero takes precedence over ownership.
    LimitedRecruitHeroDetailCxtData described(1, RecruitConditionType::FirstCharge, std::string("VIP3"));
    EXPECT_NE(described.txt_status, described.label_yzm);

    showLimitedRecruitHeroDetailView(*ui, 3, static_cast<std::int32_t>(RecruitConditionType::LimitRecruit));
    auto* w = window<LimitedRecruitHeroDetailView>(ViewType::LimitedRecruitHeroDetail);
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::activity::UILimitedRecruitHeroDetailView>();
    EXPECT_EQ(view->txt_name->var("level"), "1");
    // The hero's figure stands in the middle of the screen, between the back button and the name.
    const auto figure = drawnlayout::rootBox(*view->mc_image2);
    // The centre is taken as x plus half the width and may be off by 2 from 375, which leaves room
    // for rounding in the layout.
    EXPECT_NEAR(figure.x + figure.width / 2, 375, 2);
    EXPECT_GE(figure.y, drawnlayout::rootBox(*view->btn_back).bottom());
    // The two vertical bounds alone would also accept a tiny figure, so the height check that
    // follows asks for at least 400.
    EXPECT_LE(figure.bottom(), drawnlayout::rootBox(*view->txt_name).y);
    EXPECT_GE(figure.height, 400) << "the figure fills the space above the name";
}

TEST_F(LimitedRecruitmentTest, ATalentOfAHeroNotOwnedOnlyAsksToUnlockTheHero) {
    pushHeroes({hero(1000), hero(1, 7)});
    // Hero 3 is not among the pushed heroes, so the talents shown are those of a preview.
    showLimitedRecruitHeroDetailView(*ui, 3, static_cast<std::int32_t>(RecruitConditionType::LimitRecruit));
    auto* w = window<LimitedRecruitHeroDetailView>(ViewType::LimitedRecruitHeroDetail);
    ASSERT_NE(w, nullptr);
    auto* talents = dynamic_cast<Bnd::game::UIHeroTalentView*>(
        w->getUI<Bnd::activity::UILimitedRecruitHeroDetailView>()->mc_talent);
    ASSERT_NE(talents, nullptr);
    ASSERT_GT(talents->list_info->numItems(), 0);
    ASSERT_TRUE(engine::ui::probe::press(*talents->list_info->getChildAt(0)));
    frames(5);
    auto* tip = ui->GetGameWindow(ViewType::TipsWindow);
    // The tip window can exist without being on screen, so both the pointer and `isShown` are
    // checked before its text is read.
    ASSERT_TRUE(tip && tip->isShown);
    EXPECT_NE(engine::ui::probe::dump(*tip->gui()).find("请先解锁该人才!"), std::string::npos);
    // The tip must replace the talent window, not come on top of it.
    EXPECT_EQ(ui->GetGameWindow(ViewType::HeroTalent), nullptr);
}

}  // namespace

namespace {

// Puts the recruitment fixture under the window sweep, so the same tables, items and push helpers
// serve the branches below.
class InclusionSweepTest : public windowsweep::WindowSweep<LimitedRecruitmentTest> {};

// The halo-completion window of the recruitment activity, its halo below its top level and at it: no
// lookup into the package misses.
TEST_F(InclusionSweepTest, TheHaloBelowAndAtItsTopLooksUpNothingItsPackageLacks) {
    // This window takes the activity as an argument, so the record is built by hand and not
    // pushed. It carries only the id and type.
    auto activity = std::make_shared<moraline::ActivityInfo>();
    activity->set_id(77);
    activity->set_type(60);
    // The branch arguments are given a pointer to a const record, so the type is fixed here once
    // and used in both branch lists.
    const std::shared_ptr<const moraline::ActivityInfo> info = activity;
    pushHeroes({hero(1)});
    frames(2);
    const windowsweep::Branch branches[] = {
        {ViewType::SuccessfulInclusion, "halo 401 with hero 1 of three owned", {std::int32_t{401}, info}}};
    openBranches(branches);
    // Owning hero 2 as well moves the halo to its top, so the same window and arguments now take
    // the other branch.
    pushHeroes({hero(1), hero(2)});
    frames(2);
    const windowsweep::Branch top[] = {{ViewType::SuccessfulInclusion,
                                        "halo 401 at its top, heroes 1 and 2 owned",
                                        {std::int32_t{401}, info}}};
    openBranches(top);
    failOnWarnings();
}

// The recruitment window over an activity of an owned and an unowned hero, short and long of the
// cost, and the detail of each hero: no lookup into the package misses.
TEST_F(InclusionSweepTest, TheRecruitmentAndItsHeroDetailsLookUpNothingTheirPackageLacks) {
    pushHeroes({hero(1000), hero(1), hero(2)});
    pushActivity({"401", "2", "3"});
    const windowsweep::Branch branches[] = {
        {ViewType::LimitedRecruitment, "an owned and an unowned hero", {std::int32_t{60}}},
        {ViewType::LimitedRecruitHeroDetail, "an owned hero", {std::int32_t{2}, std::int32_t{1}}},
    };
    // Where to get a hero is a text, which only the launcher takes.
    const windowsweep::Shown shown[] = {
        {ViewType::LimitedRecruitHeroDetail, "a hero not owned, with where to get it",
         [this] { showLimitedRecruitHeroDetailView(*ui, 3, "VIP3"); }},
    };
    // The rows are built once with 2 of item 4010, which meets the cost of 2, and once with 1,
    // which falls short. Both lists are opened in each state.
    for (int cost : {2, 1}) {
        pushBag({{4010, cost}});
        openBranches(branches);
        openShown(shown);
    }
    failOnWarnings();
}

}  // namespace
