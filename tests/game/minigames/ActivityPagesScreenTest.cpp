// The mini-game activity pages through their launchers: the main pages with status, countdown,
// preview, tabs and the once-a-run special reward; the rank reward screens with tiers, tabs and
// claims; the ranking lists; the reward tracks with claims and the top track; the special reward
// dialog; the brick game's reward pool with its dialogs.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/brick/PetOfParadiseGameView.h"
#include "game/minigames/pages/PawHutScreens.h"
#include "game/minigames/pages/RankListScreen.h"
#include "game/minigames/pages/RankRewardScreen.h"
#include "game/minigames/pages/RewardTrackScreen.h"
#include "tests/game/DrawnCounts.h"
#include "tests/game/minigames/PagesFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/activitygame/activitygameBindings.h"
#include "ui/bindings/common/commonBindings.h"

namespace {

using pagestest::kBrickId;
using pagestest::kMergeId;
using vell::ui::ViewType;

using engine::ui::probe::drawnText;

// The helpers report a missing window or message as null or an empty optional, and the cases
// ASSERT on that result before relying on it. A launcher is followed by frames(), because the
// window, its model and the drawn screen are read only after the UI has run some frames. Server
// answers are played in by the answer and push helpers of the base fixture.
class ActivityPagesScreenTest : public pagestest::PagesFixture {
  protected:
    // Finds the window by its id and gives null as well when it exists but is not shown, so a
    // non-null result means the page is open. W has to be the class registered under that id.
    template <class W>
    W* window(ViewType id) {
        auto* w = ui->GetGameWindow<W>(id);
        return w && w->isShown ? w : nullptr;
    }
    // Both activities, the player as user 6, and the merge ranking opened on its type 3.
    RankListView* openMergeRanks() {
        pushBoth();
        // The own line of the ranking is found by this user id. The rows that carry 6 as their
        // last field, Tobi's in these cases, are the player's own, so his score is the one
        // expected there.
        data->userData().userId = 6;
        showMergeRankListView(*ui, 3);
        frames(30);
        return window<RankListView>(ViewType::MergeRankList);
    }
    // The brick game's reward track, opened.
    RewardTrackView* openTrack() {
        showPetParadiseActiveRewardView(*ui);
        frames(30);
        return window<RewardTrackView>(ViewType::PetParadiseActiveReward);
    }
    std::optional<moraline::ReqActivityRankData> lastRankRequest() const {
        // Gives only the latest ranking request, so a case reads it right after the tap it checks.
        // A tap that sent nothing would show the type of the request before it, which is why the
        // checks alternate between types 3 and 4.
        return lastSent<moraline::ReqActivityRankData>(ProtoColID::S_GET_ACTIVITY_RANK);
    }
    std::optional<moraline::GetActivityRewardReq> lastClaim() const {
        // The latest claim, of whatever kind: the rank screen and the reward track both send this
        // message. They differ in their parameters, where the rank screen puts the ranking type
        // into param(0).
        return lastSent<moraline::GetActivityRewardReq>(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
    }
};

// Walks one brick page through opening, ranking answer, special reward, both tabs, leaving and
// reopening, then opens the merge page. The order matters: the dialog has to be seen on the first
// opening for its absence on the second to mean anything.
TEST_F(ActivityPagesScreenTest, TheBrickPageShowsStatusPreviewAndOpensTheSpecialRewardOnce) {
    pushBoth();
    showPetOfParadiseView(*ui);
    frames(30);
    auto* page = window<ActivityMainView>(ViewType::PetOfParadise);
    ASSERT_TRUE(page && page->model());
    auto& m = *page->model();
    // The status comes from the fixture's clock and the activity's daily window. Inside that
    // window the page is Playing and the countdown label speaks of its end.
    EXPECT_EQ(m.status, minipages::PageStatus::Playing);
    EXPECT_EQ(m.txt_cd, "[color=24]ends in");
    ASSERT_TRUE(m.leftTimer);
    auto request = lastRankRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->activityid(), kBrickId);
    EXPECT_EQ(request->type(), 4);
    // The main page asks for just the four places it shows. The rank reward screen leaves this
    // field unset.
    EXPECT_EQ(request->nums(), 4);
    // Two entries are answered for four places, one name carries markup, and the own rank is 0.
    // This one answer covers the filling of empty places, the cleaning of names and the player
    // without a rank.
    answerRank({{1, "[b]Mira", "880", 5}, {3, "Tobi", "420", 6}}, 0, "0");
    frames(2);
    auto& bound = *page->getUI<Bnd::activitygame::UIPetOfParadiseView>();
    // The list keeps its four rows although only two entries came. The places left over read
    // "none".
    EXPECT_EQ(bound.list_rank->numItems(), 4);
    EXPECT_EQ(m.rankList[0].score, "880");
    // A player's name is text from outside, so its tags must not reach the text field, where they
    // would be taken as formatting.
    EXPECT_EQ(m.rankList[0].name.find("[b]"), std::string::npos);
    EXPECT_EQ(m.rankList[2].name, "none");  // rank 3 sent in the second place
    // Once the ranking is answered, a rank of 0 means unranked and the score is hidden with it,
    // even though the answer carries "0".
    EXPECT_EQ(m.myRank, "none");
    EXPECT_EQ(m.myScore, "none");
    EXPECT_TRUE(isShown(ViewType::PetSpecialReward));
    window<PetSpecialRewardView>(ViewType::PetSpecialReward)->hide();  // seen and put away
    frames(30);
    // The total tab asks for the total ranking, the single tab for the single one again.
    ASSERT_TRUE(engine::ui::probe::click(*bound.btn_add)) << tapReaches(*bound.btn_add);
    EXPECT_TRUE(drawsSelectedLook(*bound.btn_add)) << "the total tab stands selected";
    EXPECT_FALSE(drawsSelectedLook(*bound.btn_single));
    // Type 3 is the total ranking and type 4 the single one, on the main pages, the rank reward
    // screen and the ranking lists alike.
    EXPECT_EQ(lastRankRequest()->type(), 3);
    answerRank({}, 0, "0");  // the next tap comes once the ranking is answered
    frames(2);
    ASSERT_TRUE(engine::ui::probe::click(*bound.btn_single)) << tapReaches(*bound.btn_single);
    EXPECT_TRUE(drawsSelectedLook(*bound.btn_single)) << "the single tab stands selected";
    EXPECT_FALSE(drawsSelectedLook(*bound.btn_add));
    EXPECT_EQ(lastRankRequest()->type(), 4);
    page->back();
    frames(30);
    // The brick page is opened a second time in the same run, with the top track still not bought.
    // Only the remembered first showing keeps the dialog away.
    showPetOfParadiseView(*ui);
    frames(30);
    EXPECT_FALSE(isShown(ViewType::PetSpecialReward));  // once a run
    // The brick page is closed first, so the dialog found afterwards belongs to the merge page.
    // Both pages use the same dialog id.
    window<ActivityMainView>(ViewType::PetOfParadise)->back();
    frames(30);
    showMergeActiveMainView(*ui);
    frames(30);
    EXPECT_TRUE(isShown(ViewType::PetSpecialReward));  // the merge page keeps its own flag
}

// Covers the edges of the own rank on this page: "0" before an answer, "none" from 10000 on, and
// the number itself below that. The ranking lists treat the same 10000 differently and show
// "9999+".
TEST_F(ActivityPagesScreenTest, TheProjectPageRanksOnlyUpTo9999) {
    pushBoth();
    showProjectRunawayMainView(*ui);
    frames(30);
    auto* page = window<ActivityMainView>(ViewType::ProjectMain);
    ASSERT_TRUE(page && page->model());
    // No answer has arrived yet, so this is the model's starting value. After an answer, an
    // unranked player reads "none" instead.
    EXPECT_EQ(page->model()->myRank, "0");
    answerRank({}, 10000);
    EXPECT_EQ(page->model()->myRank, "none");
    EXPECT_EQ(page->model()->myScore, "none");  // an answer without entries
    // The ranking is asked for again before the second answer is played in, so that the answer has
    // a request to belong to. The page then has to replace "none" with the new rank and score.
    page->model()->refreshRank();
    answerRank({{1, "Mira", "880", 5}}, 12, "150");
    EXPECT_EQ(page->model()->myRank, "12");
    EXPECT_EQ(page->model()->myScore, "150");
    // This page shares its component with the brick page, where btn_draw leads to the reward pool.
    // Here the button has to stay hidden.
    EXPECT_FALSE(page->getUI<Bnd::activitygame::UIPetOfParadiseView>()->btn_draw->visible());
}

TEST_F(ActivityPagesScreenTest, APageWithoutADailyWindowStillOpensAndSaysWhy) {
    // Only the first parameter is filled here, the other two are empty, so the page finds no daily
    // window to count down to.
    pushActivities({activity(kBrickId, 90001, {"77", "", ""})});
    // The "1" marks the top track as bought, which is the other condition for the special reward
    // to stay away.
    pushRecord(kBrickId, "1");
    showPetOfParadiseView(*ui);
    frames(30);
    auto* page = window<ActivityMainView>(ViewType::PetOfParadise);
    ASSERT_TRUE(page && page->model());
    // Without a window there is no countdown timer, so code that uses leftTimer has to allow for
    // null.
    EXPECT_FALSE(page->model()->leftTimer);
    // The whole message is compared, not a part of it. It says that the activity has no time
    // period configured.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "活动没有配置时间段"), errors.end());
    EXPECT_FALSE(isShown(ViewType::PetSpecialReward));  // the top track is bought
}

TEST_F(ActivityPagesScreenTest, TheCountdownMovesThePageIntoTheNextStatus) {
    pushBoth();
    // The daily window ends 22 hours after kZero, at 79200 seconds. The clock is set to 79198
    // before the page opens, so the page starts with two seconds left and still reads Playing.
    setNow(pagestest::kZero + 22 * 3600 - 2);
    showPetOfParadiseView(*ui);
    frames(30);
    auto* page = window<ActivityMainView>(ViewType::PetOfParadise);
    ASSERT_TRUE(page && page->model());
    EXPECT_EQ(page->model()->status, minipages::PageStatus::Playing);
    // One second past the end, at 79201. No message is pushed and the page is not reopened, so the
    // change to Waiting has to come from the page's own countdown during the next frames.
    setNow(pagestest::kZero + 22 * 3600 + 1);
    frames(5);
    EXPECT_EQ(page->model()->status, minipages::PageStatus::Waiting);
}

// Follows one rank screen through a refused claim, a tab whose rank wins nothing, and a granted
// claim. The model keeps a status per tab, singleStatus and rankStatus, and the shared status line
// shows that of the open tab.
TEST_F(ActivityPagesScreenTest, TheRankScreenShowsTiersAndClaimsOnlyWithRetZero) {
    pushBoth();
    // 172860 seconds after kZero, one minute into the third day, when play is over and won ranks
    // can be claimed.
    setNow(pagestest::kZero + 2 * 86400 + 60);  // the reward period
    showPetParadiseRankView(*ui);
    frames(30);
    auto* view = window<RankRewardView>(ViewType::PetParadiseRank);
    ASSERT_TRUE(view && view->contextData);
    EXPECT_EQ(lastRankRequest()->type(), 4);
    // The field is left out altogether, not sent as 0, so the request carries no limit on the
    // number of places.
    EXPECT_FALSE(lastRankRequest()->has_nums());
    auto& m = *view->contextData;
    // A tier of one rank is named by that number and a tier of several by its first and last rank,
    // so ranks 1 to 10 win something here.
    ASSERT_EQ(m.singleTiers.size(), 2u);
    EXPECT_EQ(m.singleTiers[0].name, "1");
    EXPECT_EQ(m.singleTiers[0].rewardList.size(), 2u);  // the extra line of param[1]
    EXPECT_EQ(m.singleTiers[1].name, "2-10");
    // Rank 10 is the last one of the tier "2-10", which shows that the upper end is included. The
    // only row belongs to user 5, so no row gives the player's own score.
    answerRank({{1, "Mira", "880", 5}}, 10);
    EXPECT_EQ(m.txt_rankNum, "10");
    EXPECT_EQ(m.txt_scoreNum, "no score");  // ranked, but not among the rows
    EXPECT_EQ(m.singleStatus.status, minipages::RankStatus::EndReward);
    auto& bound = *view->getUI<Bnd::activitygame::UIPetParadiseRankView>();
    EXPECT_EQ(bound.list_singleReward->numItems(), 2);
    ASSERT_TRUE(engine::ui::probe::press(*bound.statusMc->btn_get));
    // The claim names the ranking it is for by the same type as the request, 4 for the single one.
    EXPECT_EQ(lastClaim()->param(0), "4");
    // Any result but 0 is a refusal. The reward window must stay closed and the screen must stay
    // on the tab it was on.
    answerClaim(3);
    frames(10);
    EXPECT_FALSE(isShown(ViewType::GetReward));
    EXPECT_TRUE(bound.list_singleReward->displayed());
    EXPECT_FALSE(bound.list_addReward->displayed());
    ASSERT_TRUE(engine::ui::probe::click(*bound.btn_addReward)) << tapReaches(*bound.btn_addReward);
    EXPECT_TRUE(drawsSelectedLook(*bound.btn_addReward)) << "the total tab stands selected";
    EXPECT_FALSE(drawsSelectedLook(*bound.btn_singleReward));
    EXPECT_TRUE(bound.list_addReward->displayed()) << "the total tab shows the total tiers";
    EXPECT_FALSE(bound.list_singleReward->displayed());
    // Changing the tab asks the server again, since each ranking has its own place for the player.
    EXPECT_EQ(lastRankRequest()->type(), 3);
    // 11 lies past the last total tier, which ends at rank 3, so the same period that allowed a
    // claim on the single tab offers none here.
    answerRank({}, 11);
    EXPECT_EQ(m.rankStatus.status, minipages::RankStatus::NotGet);  // beyond the total tiers' last rank 3
    EXPECT_FALSE(bound.statusMc->btn_get->displayed()) << "a rank that wins nothing has nothing to claim";
    // Back on the single tab, whose rank wins, a claim answered with 0 opens the rewards.
    ASSERT_TRUE(engine::ui::probe::click(*bound.btn_singleReward)) << tapReaches(*bound.btn_singleReward);
    // The tab asked anew, so its rank has to be answered again before the claim button comes back.
    // Rank 10 wins as before.
    answerRank({}, 10);
    EXPECT_EQ(m.singleStatus.status, minipages::RankStatus::EndReward);
    ASSERT_TRUE(engine::ui::probe::click(*bound.statusMc->btn_get)) << tapReaches(*bound.statusMc->btn_get);
    EXPECT_EQ(lastClaim()->param(0), "4");
    answerClaim(0);
    frames(10);
    EXPECT_TRUE(isShown(ViewType::GetReward));
    ASSERT_TRUE(engine::ui::probe::press(*bound.statusMc->btn_List));
    frames(30);
    EXPECT_TRUE(isShown(ViewType::PetParadiseRankList));
    // The list opened from the single tab asks for the single ranking, so the open tab is carried
    // over to it.
    EXPECT_EQ(lastRankRequest()->type(), 4);
}

// Checks the ranking list against an answer with a gap in its ranks, a name with markup and an own
// rank past the shown limit, then against an empty answer on the other tab.
TEST_F(ActivityPagesScreenTest, TheRankingListsShowEscapedRowsAndTheOwnLine) {
    auto* view = openMergeRanks();
    ASSERT_TRUE(view && view->contextData);
    auto& bound = *view->getUI<Bnd::activitygame::UIPetParadiseRankListView>();
    EXPECT_TRUE(drawsSelectedLook(*bound.btn_addRank)) << "the list opens on the total tab";
    EXPECT_FALSE(drawsSelectedLook(*bound.btn_singleRank));
    EXPECT_EQ(lastRankRequest()->activityid(), kMergeId);
    EXPECT_EQ(lastRankRequest()->type(), 3);
    // Opening the list sends exactly one request. Selecting the starting tab must not ask a second
    // time.
    EXPECT_EQ(sentCount(ProtoColID::S_GET_ACTIVITY_RANK), 1u);
    // Rank 3 is missing on purpose, so position and rank differ in the last row. The own rank of
    // 10000 is one past the largest that is written out.
    answerRank({{1, "[color=6]Mira", "880", 5}, {2, "Tobi", "610", 6}, {4, "Lune", "420", 7}}, 10000);
    frames(2);
    auto& m = *view->contextData;
    ASSERT_EQ(m.RankList.size(), 3u);
    // idx counts the rows and gives 3, while rank keeps the server's 4. Medals and place numbers
    // go by rank, so mixing the two would hand Lune a bronze medal.
    EXPECT_EQ(m.RankList[2].idx, 3);
    EXPECT_EQ(m.RankList[2].rank, 4);
    EXPECT_EQ(m.RankList[0].name.find("[color"), std::string::npos);
    // The own score is taken from the row of user 6, which is Tobi's. The own rank comes from the
    // answer's separate field, so the two may disagree, as they do here.
    EXPECT_EQ(m.txt_value, "610");
    EXPECT_EQ(m.txt_idx, "9999+");
    ASSERT_EQ(bound.list_rank->numItems(), 3);
    auto* first = dynamic_cast<Bnd::activitygame::UIPetParadiseRandItem*>(bound.list_rank->getChildAt(0));
    auto* third = dynamic_cast<Bnd::activitygame::UIPetParadiseRandItem*>(bound.list_rank->getChildAt(2));
    ASSERT_TRUE(first && third);
    // The first place wears the gold medal; the fourth place, past the medals, wears none.
    EXPECT_TRUE(drawsPart(first, "medal_1"));
    EXPECT_FALSE(drawsPart(first, "medal_2") || drawsPart(first, "medal_3"));
    for (const char* medal : {"medal_1", "medal_2", "medal_3"})
        EXPECT_FALSE(drawsPart(third, medal)) << medal;
    // The place is written through the text's "value" variable, so the variable is read and not
    // the plain text. It holds the rank 4, not the row number 3.
    EXPECT_EQ(third->txt_idx->var("value").value_or(""), "4");
    ASSERT_TRUE(engine::ui::probe::click(*bound.btn_singleRank)) << tapReaches(*bound.btn_singleRank);
    EXPECT_TRUE(drawsSelectedLook(*bound.btn_singleRank)) << "the single tab stands selected";
    EXPECT_FALSE(drawsSelectedLook(*bound.btn_addRank));
    EXPECT_EQ(lastRankRequest()->type(), 4);
    // An empty answer has to clear what the total tab showed. Had the own line kept its values,
    // 610 and "9999+" would still stand here.
    answerRank({}, 0);
    EXPECT_EQ(m.txt_value, "0");
    EXPECT_EQ(m.txt_idx, "0");
}

// Each row of the ranking list reads across under the column heads, its rank, name and score under
// theirs, one row below the other; the player's own line keeps to the same columns.
TEST_F(ActivityPagesScreenTest, TheRankingListRowsStandUnderTheirColumnHeads) {
    auto* view = openMergeRanks();
    ASSERT_TRUE(view);
    auto& bound = *view->getUI<Bnd::activitygame::UIPetParadiseRankListView>();
    // The ranks skip 3, so the last row draws a number where the first two draw medals, and both
    // kinds of place are measured.
    answerRank({{1, "Mira", "880", 5}, {2, "Tobi", "610", 6}, {4, "Lune", "420", 7}}, 12);
    frames(2);
    ASSERT_EQ(bound.list_rank->numItems(), 3);
    // One picture of the screen is taken and reused, so all boxes measured below come from the
    // same frame.
    const auto screen = engine::ui::probe::drawn();
    // Whether the middle of what `text` draws lies across the head's column.
    const auto under = [&](const engine::ui::UiObject& text, const engine::ui::UiObject& head) {
        const auto box = drawnlayout::drawnBox(text, screen), column = drawnlayout::drawnBox(head, screen);
        // The middle is compared and not the edges, so a long name may reach past its head and
        // still count as standing under it. Both borders of the column belong to it.
        const float middle = box.x + box.width / 2;
        return middle >= column.x && middle <= column.right();
    };
    // Holds the bottom edge of the row before. Rows may touch but not overlap, and the first row
    // only has to start at 0 or lower on the screen.
    float above = 0;
    for (int k = 0; k < 3; ++k) {
        auto* row = dynamic_cast<Bnd::activitygame::UIPetParadiseRandItem*>(bound.list_rank->getChildAt(k));
        ASSERT_TRUE(row) << k;
        EXPECT_TRUE(under(*row->txt_name, *bound.txt_title2)) << "row " << k;
        EXPECT_TRUE(under(*row->txt_value, *bound.txt_title3)) << "row " << k;
        // The place: a medal for the first three ranks, the number below them.
        const int rank = k < 2 ? k + 1 : 4;
        // Ranks 1 and 2 use the medal parts named after them, the last row its number. The name is
        // built from the rank, so a renamed medal part gives null and stops the case at the next
        // line.
        auto* place = rank <= 3 ? row->getChild("medal_" + std::to_string(rank)) : row->txt_idx;
        ASSERT_NE(place, nullptr) << "row " << k;
        // An object can exist and draw nothing, so its presence on the screen is asked for before
        // its position.
        EXPECT_FALSE(engine::ui::probe::drawnOf(*place, screen).empty()) << "row " << k << " draws no place";
        EXPECT_TRUE(under(*place, *bound.txt_title1)) << "row " << k;
        const auto box = drawnlayout::rootBox(*row);
        EXPECT_GE(box.y, above) << "row " << k << " is drawn over the row above it";
        above = box.bottom();
    }
    EXPECT_TRUE(under(*bound.txt_idx, *bound.txt_title1));
    EXPECT_TRUE(under(*bound.txt_name, *bound.txt_title2));
    EXPECT_TRUE(under(*bound.txt_value, *bound.txt_title3));
}

// Takes one claim from offered through refused and granted to recorded, and checks the red dot
// with it. The pop-up depends on the answer's result, while the claimed status is checked only
// after a new record has come.
TEST_F(ActivityPagesScreenTest, TheRewardTrackClaimsAndShowsThePopUpOnlyOnRetZero) {
    pushBoth();
    auto* view = openTrack();
    ASSERT_TRUE(view && view->model());
    auto& m = *view->model();
    EXPECT_EQ(m.buttonLabel, "6 yuan");
    ASSERT_EQ(m.selectedRewardList.size(), 3u);
    // The score of 150 lies halfway between the first threshold of 100 and the second of 200: (150
    // - 100) / (200 - 100) = 0.5.
    EXPECT_EQ(m.selectedProgressList[0].progress, 0.5);
    EXPECT_TRUE(m.redPoint);
    // The red dot is held twice, in the model and in the shared store that other pages read. Both
    // have to be lit while something can be claimed and dark afterwards.
    EXPECT_TRUE(RedPointSys::getInstance()->getValue(RedPointType::PetParadiseReward));
    auto& bound = *view->getUI<Bnd::activitygame::UIPetParadiseActiveRewardView>();
    ASSERT_EQ(bound.list_InRank->numItems(), 3);
    auto* row = dynamic_cast<Bnd::common::UISelectedRewardItem*>(bound.list_InRank->getChildAt(0));
    ASSERT_TRUE(row && row->btn_get);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*row->btn_get).empty()) << "the claimable row offers its claim";
    ASSERT_TRUE(engine::ui::probe::press(*row->btn_get));
    auto claim = lastClaim();
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->activityid(), kBrickId);
    // A track claim carries two parameters, both as text.
    ASSERT_EQ(claim->param_size(), 2);
    EXPECT_EQ(claim->param(1), "1");
    answerClaim(2, true);  // refused, though the reply carries a reward list
    frames(10);
    EXPECT_FALSE(isShown(ViewType::GetReward));
    // The same row is pressed again, so a refused claim must leave its button usable and must not
    // block the next request.
    ASSERT_TRUE(engine::ui::probe::press(*row->btn_get));
    answerClaim(0, true);
    frames(10);
    EXPECT_TRUE(isShown(ViewType::GetReward));
    // The record now gives the first threshold as claimed on the normal track, status 2, with the
    // top track still unbought. The other two thresholds are not reached, so nothing is left to
    // claim and both red dots go out.
    pushRecord(kBrickId, "0", 2);
    EXPECT_EQ(m.selectedRewardList[0].normalStatus, 2);
    EXPECT_FALSE(m.redPoint);
    EXPECT_FALSE(RedPointSys::getInstance()->getValue(RedPointType::PetParadiseReward));
    // The top reward before the purchase opens the unlock window and sends nothing.
    const auto claims = sentCount(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
    // The handler is called directly, as the row draws no top claim at this point. The number of
    // sent claims was taken just before, so a request slipped out here would show as one more.
    view->onClickContinue(2);
    frames(30);
    EXPECT_EQ(sentCount(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD), claims);
    EXPECT_TRUE(isShown(ViewType::UnLockActivityTopReward));
}

// A row offers only the claim it has: by the normal and the top status of its threshold, the normal
// claim, the top claim, the note that the score falls short, or the claimed stamps. A hidden claim
// takes no tap.
TEST_F(ActivityPagesScreenTest, ARewardTrackRowOffersOnlyTheClaimItHas) {
    // One state of the first row and what it may show. The statuses are 0 for not claimable, 1 for
    // claimable and 2 for claimed, and the two flags say which claim button is drawn.
    struct Case {
        int normal, top;
        bool get, topClaim;
        const char* note;  // drawn where the normal claim stands
        const char* topNote;
    };
    // The normal claim goes before the top one: 1/1 offers only the normal button. While the top
    // claim is offered, the normal side draws no note, as in 2/1. A claimed top reward counts for
    // both sides, so 1/2 shows two claimed stamps and no button.
    const Case cases[] = {
        {0, 0, false, false, "未达成", ""},
        {1, 0, true, false, "", ""},
        {2, 0, false, false, "已领取", ""},
        {0, 1, false, true, "", ""},
        {2, 1, false, true, "", ""},
        {1, 1, true, false, "", ""},
        {1, 2, false, false, "已领取", "已领取"},
        {2, 2, false, false, "已领取", "已领取"},
    };
    // The activity stays the same for the whole table. Each pass changes only the record.
    pushActivities({pagestest::PagesFixture::activity(kBrickId, 90001)});
    for (const auto& c : cases) {
        const std::string at = std::to_string(c.normal) + "/" + std::to_string(c.top);
        // The "1" stands for a bought top track, so a missing top claim in the results below comes
        // from the statuses and not from the lock.
        pushRecord(kBrickId, "1", c.normal, c.top);
        auto* view = openTrack();
        ASSERT_TRUE(view) << at;
        auto& bound = *view->getUI<Bnd::activitygame::UIPetParadiseActiveRewardView>();
        auto* row = dynamic_cast<Bnd::common::UISelectedRewardItem*>(bound.list_InRank->getChildAt(0));
        ASSERT_TRUE(row && row->btn_get && row->btn_continue) << at;
        EXPECT_EQ(!engine::ui::probe::drawnOf(*row->btn_get).empty(), c.get) << at;
        EXPECT_EQ(!engine::ui::probe::drawnOf(*row->btn_continue).empty(), c.topClaim) << at;
        // The two texts share one place in the row. Joining them makes the check fail if both are
        // drawn, as well as if the wrong one is.
        const std::string note =
            drawnText(*row->getChild("txt_notReached")) + drawnText(*row->getChild("stamp_normal"));
        EXPECT_EQ(note, c.note) << at;
        EXPECT_EQ(drawnText(*row->getChild("stamp_top")), c.topNote) << at;
        const auto claims = sentCount(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
        // The result of the tap tells whether it reached the button. For a hidden claim it has to
        // be false, and the count of sent claims has to stay as it was.
        EXPECT_EQ(bool(engine::ui::probe::tap(*row->btn_get)), c.get) << at;
        EXPECT_EQ(sentCount(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD), claims + (c.get ? 1 : 0)) << at;
        // The open claim is answered before the page closes, so that it does not reach into the
        // next pass. The reply carries no reward list.
        if (c.get) answerClaim(0, false);
        frames(10);
        // The page is closed after each pass, so the next record is shown by a freshly opened one.
        view->back();
        frames(30);
    }
}

// Each point of the track stands level with its row, as tall as it and inside its own column, before
// and after the player drags the rows.
TEST_F(ActivityPagesScreenTest, TheRewardTrackPointsStayLevelWithTheirRows) {
    // Points and rows are two separate lists that have to scroll together. The positions are
    // compared once at rest and once after a drag.
    pushBoth();
    auto* view = openTrack();
    ASSERT_TRUE(view);
    auto& bound = *view->getUI<Bnd::activitygame::UIPetParadiseActiveRewardView>();
    ASSERT_EQ(bound.list_InRank->numItems(), 3);
    ASSERT_EQ(bound.list_point->numItems(), 3);
    // The rows list builds only the rows in sight.
    const auto level = [&](const char* when) {
        const auto column = drawnlayout::rootBox(*bound.list_point);
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            // Null for a row that is not built at the moment. Such a row is skipped, but a row in
            // sight must have its point.
            auto* shown = bound.list_InRank->itemObject(k);
            if (!shown) continue;
            ++seen;
            // This ASSERT leaves only the lambda, not the case, so the steps after the call still
            // run.
            ASSERT_NE(bound.list_point->itemObject(k), nullptr) << when << ": point " << k;
            const auto row = drawnlayout::rootBox(*shown);
            const auto point = drawnlayout::rootBox(*bound.list_point->itemObject(k));
            // One unit of difference is allowed, for rounding of the positions.
            EXPECT_NEAR(point.y, row.y, 1) << when << ": point " << k;
            EXPECT_NEAR(point.height, row.height, 1) << when << ": point " << k;
            EXPECT_GE(point.x, column.x) << when << ": point " << k;
            EXPECT_LE(point.right(), column.right()) << when << ": point " << k;
        }
        // Without this count the loop would pass when no row is built at all.
        EXPECT_GE(seen, 2) << when;
    };
    level("shown");
    // The rows are dragged 300 units upwards, and the longer run of frames afterwards gives the
    // scrolling time to come to rest.
    ASSERT_TRUE(engine::ui::probe::swipe(*bound.list_InRank, {0, -300}));
    frames(60);
    // Makes sure the drag has moved the list. Otherwise the second comparison would merely repeat
    // the first.
    ASSERT_GT(bound.list_InRank->scrollPane()->posY(), 0);
    level("dragged");
}

// A point's dot is its status as drawn: the score of 150 has passed the threshold 100 (yellow) and
// not those of 200 and 300 (blue). What the player sees at the dot's middle is that dot.
TEST_F(ActivityPagesScreenTest, TheRewardTrackDotsShowWhichThresholdsTheScoreHasPassed) {
    pushBoth();
    auto* view = openTrack();
    ASSERT_TRUE(view);
    auto& bound = *view->getUI<Bnd::activitygame::UIPetParadiseActiveRewardView>();
    ASSERT_EQ(bound.list_point->numItems(), 3);
    const auto screen = engine::ui::probe::drawn();
    // In the order of the thresholds: 150 >= 100 gives yellow, 150 < 200 and 150 < 300 give blue.
    const char* dots[] = {"dot_yellow", "dot_blue", "dot_blue"};
    int seen = 0;
    for (int k = 0; k < 3; ++k) {
        auto* point = bound.list_point->itemObject(k);
        ASSERT_NE(point, nullptr) << k;
        // The dot stands at the top middle of its point.
        const auto at = point->localToGlobal({point->width() / 2, 16});
        // This asks for whatever lies topmost at the spot, so a dot covered by something else
        // fails even though it is drawn.
        const auto* top = engine::ui::probe::seenAt(screen, at);
        // This form asks whether the point itself is seen there. A point scrolled out of its
        // column is skipped, as the spot then shows some other part of the page.
        if (!engine::ui::probe::seenAt(screen, at, *point)) continue;  // scrolled out of the column
        ++seen;
        ASSERT_NE(top, nullptr) << k;
        // The slash before the name makes the whole last part of the path count, so a part whose
        // name merely ends the same way does not match.
        EXPECT_TRUE(top->path.ends_with(std::string("/") + dots[k])) << k << ": " << top->path;
    }
    EXPECT_GE(seen, 2) << "the passed and the next threshold are in sight";
}

// Each row of the reward track stands under the column heads as drawn: its score under the score
// head, its normal rewards and their claim button under the normal head, its top rewards and their
// claim button under the top head, all inside the row.
TEST_F(ActivityPagesScreenTest, TheRewardTrackRowsStandUnderTheirColumnHeads) {
    pushBoth();
    auto* view = openTrack();
    ASSERT_TRUE(view);
    auto& bound = *view->getUI<Bnd::activitygame::UIPetParadiseActiveRewardView>();
    const auto screen = engine::ui::probe::drawn();
    const auto under = [&](const engine::ui::UiObject& part, const engine::ui::UiObject& head) {
        // The part is measured by what it draws, but the head by its whole box, so the column is
        // as wide as the head's field and not just as wide as its words.
        const auto box = drawnlayout::drawnBox(part, screen), column = drawnlayout::rootBox(head);
        const float middle = box.x + box.width / 2;
        return middle >= column.x && middle <= column.right();
    };
    const auto within = [&](const engine::ui::UiObject& part, const engine::ui::Rect& row) {
        const auto box = drawnlayout::drawnBox(part, screen);
        // Only the height is compared: the part may stick out of the row by at most one unit above
        // and below together. The sideways position is left to the other check.
        return drawnlayout::intersection(box, row).height >= box.height - 1;
    };
    ASSERT_GE(bound.list_InRank->numChildren(), 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        auto* row = dynamic_cast<Bnd::common::UISelectedRewardItem*>(bound.list_InRank->getChildAt(k));
        ASSERT_TRUE(row);
        const auto box = drawnlayout::drawnBox(*row, screen);
        EXPECT_TRUE(under(*row->txt_score, *bound.txt_score));
        // Ties each reward list to its claim button and its column head, so the normal and the top
        // side go through the same checks.
        const struct {
            engine::ui::List* rewards;
            engine::ui::UiObject* button;
            engine::ui::UiObject* head;
        } columns[] = {{row->list_normalRewardList, row->btn_get, bound.txt_reward},
                       {row->list_topRewardList, row->btn_continue, bound.txt_SeniorReward}};
        for (const auto& c : columns) {
            // A row without rewards would skip the inner loop and prove nothing, so an empty list
            // fails here.
            ASSERT_GT(c.rewards->numChildren(), 0);
            for (int i = 0; i < c.rewards->numChildren(); ++i) {
                auto* cell = dynamic_cast<Bnd::common::UICompetitionItemMc*>(c.rewards->getChildAt(i));
                ASSERT_TRUE(cell && cell->mc_item);
                EXPECT_TRUE(under(*cell->mc_item, *c.head)) << c.rewards->name() << " " << i;
                EXPECT_TRUE(within(*cell->mc_item, box)) << c.rewards->name() << " " << i;
                // A claimable reward is ringed; none here is claimed yet.
                EXPECT_EQ(engine::ui::probe::drawnOf(*cell->getChild("ring_claimable"), screen).empty(),
                          !(k == 0 && c.button == row->btn_get))
                    << c.rewards->name() << " " << i;
                // The dimming marks claimed rewards. Nothing is claimed in this record, so a
                // dimmed cell would show the wrong status.
                EXPECT_TRUE(engine::ui::probe::drawnOf(*cell->getChild("dim_rewarded"), screen).empty());
            }
            // Only the first row's normal reward is claimable, so only its claim is offered.
            const bool offered = !engine::ui::probe::drawnOf(*c.button, screen).empty();
            // The first threshold is reached and the track is not bought, so one button of the
            // four looked at is drawn: the normal claim of row 0.
            EXPECT_EQ(offered, k == 0 && c.button == row->btn_get) << c.button->name();
            if (offered) EXPECT_NE(drawnText(*c.button), "") << c.button->name();
            EXPECT_TRUE(under(*c.button, *c.head)) << c.button->name();
            EXPECT_TRUE(within(*c.button, box)) << c.button->name();
        }
    }
    // A last look at the whole page for faults in the reading of its texts. Comparing with an
    // empty list makes a failure print the faults found.
    EXPECT_EQ(drawnlayout::readingFaults(*view->getUI<engine::ui::Component>()), std::vector<std::string>{});
}

// Both games use one dialog, told apart by the activity type it is opened with. The loop runs it
// once per game in the same window id, so each pass has to clean up behind itself.
TEST_F(ActivityPagesScreenTest, TheSpecialRewardListsEveryRewardOnceAndLeadsToItsGamesTrack) {
    pushBoth();
    for (auto [type, track] : {std::pair{90001, ViewType::PetParadiseActiveReward},
                               std::pair{90002, ViewType::MergeActiveReward}}) {
        showPetSpecialRewardView(*ui, type);
        frames(30);
        auto* view = window<PetSpecialRewardView>(ViewType::PetSpecialReward);
        ASSERT_TRUE(view && view->contextData);
        EXPECT_EQ(view->contextData->txt_tips, "Buy all for 6");
        EXPECT_EQ(view->contextData->selectedItemCxts.size(), 6u);
        // A new record arrives while the dialog is open and makes it fill its list again. The
        // count has to stay at 6; entries added to the old ones would give 12.
        pushRecord(type == 90001 ? kBrickId : kMergeId);
        EXPECT_EQ(view->contextData->selectedItemCxts.size(), 6u);
        auto& bound = *view->getUI<Bnd::activitygame::UIPetSpecialRewardView>();
        // The band under the title names the game: green for the bricks, blue for the merge.
        EXPECT_EQ(drawsPart(&bound, "band_merge"), type == 90002) << type;
        EXPECT_EQ(drawsPart(&bound, "band_brick"), type == 90001) << type;
        ASSERT_TRUE(engine::ui::probe::press(*bound.btn_buy));
        frames(30);
        // The button must lead to the track of the game the dialog was opened for: 90001 to the
        // brick track, 90002 to the merge track.
        EXPECT_TRUE(isShown(track)) << type;
        window<RewardTrackView>(track)->back();
        frames(30);
        // The dialog may still be shown under the track that was just left. It is hidden if so,
        // because the next pass opens the same window id with the other type.
        if (auto* open = window<PetSpecialRewardView>(ViewType::PetSpecialReward)) open->hide();
        frames(30);
    }
}

// Takes one paw, then opens and closes the pool's dialogs over it and checks that the remaining 15
// are untouched. The pool is left and opened again at the end to see what is kept.
TEST_F(ActivityPagesScreenTest, TheRewardPoolShowsSixteenPawsAndItsDialogsOnlyClose) {
    pushBoth();
    showPetOfParadiseView(*ui);
    frames(30);
    auto* page = window<ActivityMainView>(ViewType::PetOfParadise);
    ASSERT_TRUE(page);
    ASSERT_TRUE(engine::ui::probe::press(*page->getUI<Bnd::activitygame::UIPetOfParadiseView>()->btn_draw));
    frames(30);
    auto* hut = window<PetParadiseBearPawHutView>(ViewType::PetParadiseBearPawHut);
    ASSERT_TRUE(hut);
    ASSERT_EQ(hut->itemList.size(), 16u);
    auto* paw = hut->itemList[5].get();
    ASSERT_TRUE(paw && engine::ui::probe::press(*paw));
    // More frames than for opening a window: the taken paw is expected to be gone from the list
    // and hidden only at the end of them.
    frames(120);
    // A taken paw leaves itemList, so positions in the list shift and an index is good only until
    // the next press. The pointer taken before the press is what identifies the paw below.
    EXPECT_EQ(hut->itemList.size(), 15u);
    EXPECT_FALSE(paw->visible());
    // Each dialog button closes its dialog and leaves the paws as they are.
    auto closesOn = [this, hut](ViewType id, const char* button) {
        frames(30);
        // The common window class is enough here, which lets one lambda serve dialogs of different
        // types.
        auto* dialog = ui->GetGameWindow<vell::ui::UIWindowBase>(id);
        ASSERT_TRUE(dialog && dialog->isShown) << button;
        // The button is looked up by name inside the dialog, so a same-named button of another
        // window cannot be taken for it.
        auto* found = engine::ui::probe::find(*dynamic_cast<engine::ui::Component*>(dialog->gui()), button);
        ASSERT_TRUE(found && engine::ui::probe::press(*found)) << button;
        frames(60);
        EXPECT_FALSE(isShown(id)) << button;
        // The confirming buttons are included: btn_ok neither puts the taken paw back nor removes
        // another.
        EXPECT_EQ(hut->itemList.size(), 15u);
    };
    for (const char* button : {"btn_ok", "btn_cancel", "btn_close"}) {
        // The dialog is opened anew for each button, as the press before has closed it.
        showPetParadiseBearResetRewardView(*ui);
        closesOn(ViewType::PetParadiseBearReset, button);
    }
    for (const char* button : {"btn_ok", "btn_close"}) {
        showPetParadiseBearRewardLvUp(*ui);
        closesOn(ViewType::PetParadiseBearRewardLvUp, button);
    }
    showPetParadiseRewardUpSuccessView(*ui);
    frames(30);
    auto* success = window<PetParadiseRewardUpSuccessView>(ViewType::PetParadiseRewardUpSuccess);
    ASSERT_TRUE(success && success->contextData);
    EXPECT_EQ(success->contextData->txt_success, "升级成功");
    // The press goes to the root of the window and not to a button, so a tap on the window itself
    // closes it.
    ASSERT_TRUE(engine::ui::probe::press(*success->gui()));
    frames(60);
    EXPECT_FALSE(isShown(ViewType::PetParadiseRewardUpSuccess));
    hut->back();
    frames(30);
    showPetParadiseBearPawHutView(*ui);
    frames(30);
    // The pointer has to be fetched again, since the pool was closed in between. The lambda above
    // copied the old pointer and is not used past this point.
    hut = window<PetParadiseBearPawHutView>(ViewType::PetParadiseBearPawHut);
    ASSERT_TRUE(hut);
    // The paw taken earlier is back. The pool starts with all 16 at each opening and does not
    // remember what was pulled.
    EXPECT_EQ(hut->itemList.size(), 16u);
}

// The game's own button opens the same track as the launcher does, filled with its three
// thresholds and not just shown as an empty window.
TEST_F(ActivityPagesScreenTest, TheBrickGamesRewardButtonOpensItsTrack) {
    pushBoth();
    showPetOfParadiseGameView(*ui);
    frames(30);
    auto* game = window<PetOfParadiseGameView>(ViewType::PetOfParadiseGame);
    ASSERT_TRUE(game);
    ASSERT_TRUE(
        engine::ui::probe::press(*game->getUI<Bnd::activitygame::UIPetOfParadiseGameView>()->btn_reward));
    frames(30);
    auto* track = window<RewardTrackView>(ViewType::PetParadiseActiveReward);
    ASSERT_TRUE(track && track->model());
    EXPECT_EQ(track->model()->selectedRewardList.size(), 3u);
}

// Other cases read the page's model; this one reads the texts as they are drawn, so a value that
// is right in the model but not bound to its field fails here.
TEST_F(ActivityPagesScreenTest, ThePagesShowTheirLabelsAndValuesOnScreen) {
    pushBoth();
    showPetOfParadiseView(*ui);
    frames(30);
    auto* page = window<ActivityMainView>(ViewType::PetOfParadise);
    ASSERT_TRUE(page && page->model());
    answerRank({{1, "Mira", "880", 5}}, 3, "150");
    frames(2);
    auto& bound = *page->getUI<Bnd::activitygame::UIPetOfParadiseView>();
    EXPECT_EQ(drawnText(*bound.txt_title), "Pet paradise");
    EXPECT_EQ(drawnText(*bound.txt_myRank), "My rank：3");
    EXPECT_EQ(drawnText(*bound.txt_myScore), "My score：150");
    // The model holds this label with a colour tag in front. On the screen only the words may
    // appear.
    EXPECT_EQ(drawnText(*bound.txt_cd), "ends in");
    // The time is looked for as a part of the drawn text, which leaves room for words around it.
    EXPECT_NE(drawnText(*bound.txt_time).find(page->model()->timeStr), std::string::npos);
    auto* first = dynamic_cast<Bnd::activitygame::UIPetScoreRankItem*>(bound.list_rank->getChildAt(0));
    auto* second = dynamic_cast<Bnd::activitygame::UIPetScoreRankItem*>(bound.list_rank->getChildAt(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(
        drawnText(*first->txt_num) + " " + drawnText(*first->txt_name) + " " + drawnText(*first->txt_score),
        "1 Mira 880");
    // A place without an entry draws its "none", so an unfilled row is not simply blank.
    EXPECT_EQ(drawnText(*second->txt_name), "none");
}

// Sends one good answer and then five bad ones to the same open page. A bad rank or score must be
// logged and must not replace what is on the screen.
TEST_F(ActivityPagesScreenTest, AnOwnRankOrScoreThatIsNoneIsRefusedAndTheLastShown) {
    pushBoth();
    showPetOfParadiseView(*ui);
    frames(30);
    auto* page = window<ActivityMainView>(ViewType::PetOfParadise);
    ASSERT_TRUE(page && page->model());
    auto& bound = *page->getUI<Bnd::activitygame::UIPetOfParadiseView>();
    struct Case {
        int rank;
        const char* score;
        const char* refusal;  // empty: none
    };
    // The good answer has to come first, because it sets the 3 and the 150 that the later cases
    // expect to find unchanged. The bad ones cover -1, the smallest 32-bit rank, a negative score,
    // the smallest 64-bit value and a score that starts with a digit but goes on with control
    // characters.
    for (const Case& c : {Case{3, "150", ""}, Case{-1, "150", "RespActivityRankData.rankIdx -1 is outside"},
                          Case{std::numeric_limits<std::int32_t>::min(), "150",
                               "RespActivityRankData.rankIdx -2147483648 is outside"},
                          Case{3, "-1", "RespActivityRankData.myScore \"-1\" is no amount"},
                          Case{3, "-9223372036854775808", "RespActivityRankData.myScore"},
                          Case{3, "1\n\x1b", "RespActivityRankData.myScore"}}) {
        SCOPED_TRACE(std::to_string(c.rank) + " " + c.score);
        // Each answer gets a request of its own, otherwise the later ones would not be answers to
        // anything the page asked.
        page->model()->refreshRank();
        // The log is emptied before each answer, so a refusal found below belongs to this case and
        // the good answer can be checked for logging nothing.
        errors.clear();
        answerRank({{1, "Mira", "880", 5}}, c.rank, c.score);
        frames(2);
        EXPECT_EQ(drawnText(*bound.txt_myRank), "My rank：3");
        EXPECT_EQ(drawnText(*bound.txt_myScore), "My score：150");
        // An empty refusal text marks the good answer. For it the log must be empty, for the
        // others it must hold the given part of the message.
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
    }
}

// Here the list takes the other way with a bad score: it shows "0" and logs it, while the main
// page keeps the value it had. The good row beside it stays as sent.
TEST_F(ActivityPagesScreenTest, AScoreThatIsNoAmountShowsZeroInTheListAndTheOwnLine) {
    auto* view = openMergeRanks();
    ASSERT_TRUE(view && view->contextData);
    // Negative values down to the smallest 32-bit and 64-bit numbers, a number in exponent form
    // and an empty text. Only plain digits count as an amount, so "1e9" is not read as a billion
    // or as 1.
    for (const char* score : {"-1", "-2147483648", "-9223372036854775808", "1e9", ""}) {
        SCOPED_TRACE(score);
        view->contextData->updata(-1);
        errors.clear();
        // The bad score sits in the row of user 6, the player, so one answer reaches both the list
        // and the own line.
        answerRank({{1, "Mira", "880", 5}, {2, "Tobi", score, 6}}, 2);
        frames(2);
        const auto& m = *view->contextData;
        ASSERT_EQ(m.RankList.size(), 2u);
        EXPECT_EQ(m.RankList[0].score, "880");
        EXPECT_EQ(m.RankList[1].score, "0");
        EXPECT_EQ(m.txt_value, "0");
        // The log has to quote the score as it came, which makes even the empty one recognisable
        // by its pair of quotes.
        EXPECT_TRUE(loggedError("ActivityRankData.value \"" + std::string(score) + "\" is no amount"))
            << ::testing::PrintToString(errors);
    }
}

TEST_F(ActivityPagesScreenTest, TheRankScreenShowsEveryStatusOfItsLineAndItsButtonTitles) {
    // What the server's record and answer say, and the page of the status line that must follow
    // from it. The page number also picks the expected band colour further down.
    struct Case {
        int rankStatus, myRank;
        int page;
        const char* shown;  // the status line's text of that page
    };
    // The reward period: a won and unclaimed rank, a claimed one, a rank beyond the tiers.
    for (const auto& c : {Case{0, 1, 3, ""}, Case{2, 1, 4, "Claimed"}, Case{0, 50, 6, "No prize"}}) {
        pushActivities({pagestest::PagesFixture::activity(kBrickId, 90001)});
        // The last argument is the claim status of the rank reward, 2 for claimed. With 0, the own
        // rank decides between page 3 and page 6: rank 1 wins, rank 50 is past the last tier,
        // "2-10".
        pushRecord(kBrickId, "0", 1, 0, c.rankStatus);
        setNow(pagestest::kZero + 2 * 86400 + 60);
        showPetParadiseRankView(*ui);
        frames(30);
        auto* view = window<RankRewardView>(ViewType::PetParadiseRank);
        ASSERT_TRUE(view && view->contextData);
        answerRank({}, c.myRank);
        frames(2);
        auto& status = *view->getUI<Bnd::activitygame::UIPetParadiseRankView>()->statusMc;
        // The status line's band tells the status apart; a claimed reward shows its tick.
        const auto drawn = [&status](const char* name) {
            for (const auto& e : engine::ui::probe::drawnOf(status))
                if (e.path.ends_with(std::string("/") + name)) return e.color ? e.color->toString() : "drawn";
            return std::string();
        };
        // Indexed by the page number. Only 3, 4 and 6 occur in the cases, so the other entries are
        // left empty.
        const char* bands[] = {"", "", "", "#fbe7b5", "#dce9f7", "", "#f4d8d8"};
        EXPECT_EQ(drawn("statusBand"), bands[c.page]) << c.page;
        EXPECT_EQ(drawn("claimedTick").empty(), c.page != 4) << c.page;
        // Page 6 writes into the tip and page 4 into the claimed note. Page 3 has no text of its
        // own, so its comparison is skipped.
        const auto* line = c.page == 6 ? status.txt_tips : status.txt_alreadyGet;
        if (*c.shown) {
            EXPECT_EQ(drawnText(*line), c.shown);
        }
        // The claim button shows only while a won reward waits, the claimed note only once it is
        // claimed, the tip only on the other pages; the ranking list's button always.
        EXPECT_EQ(drawnText(*status.btn_get), c.page == 3 ? "Claim" : "") << c.page;
        EXPECT_EQ(drawnText(*status.txt_alreadyGet), c.page == 4 ? "Claimed" : "") << c.page;
        // On page 6 the tip is the expected text and was checked above.
        if (c.page != 6) EXPECT_EQ(drawnText(*status.txt_tips), "") << c.page;
        EXPECT_EQ(drawnText(*status.btn_List), "All ranks");
        // The screen is hidden so that the next pass opens it again under the new record.
        view->hide();
        frames(30);
    }
}

TEST_F(ActivityPagesScreenTest, TheRewardTrackShowsThresholdsCountsAPriceAndAClaimedTopReward) {
    pushActivities({pagestest::PagesFixture::activity(kBrickId, 90001)});
    // The top track is not bought and the first normal reward is claimed. The price has to stand
    // on the button as long as this lasts.
    pushRecord(kBrickId, "0", 2, 0);
    auto* view = openTrack();
    ASSERT_TRUE(view && view->model());
    {
        // These references belong to the first opening of the page. The inner block ends their use
        // before the page is closed and opened again.
        auto& bound = *view->getUI<Bnd::activitygame::UIPetParadiseActiveRewardView>();
        auto* buy = bound.btn_buy->as<Bnd::common::UIbtn_filletButton>();
        ASSERT_TRUE(buy && buy->txt_context);
        EXPECT_EQ(drawnText(*buy->txt_context), "6 yuan") << "the top track's price before it is bought";
        EXPECT_EQ(drawnText(*bound.getChild("txt_bought")), "");
    }
    view->back();
    frames(30);
    pushRecord(kBrickId, "1", 2, 2);  // bought, and the first threshold claimed on both tracks
    view = openTrack();
    ASSERT_TRUE(view && view->model());
    auto& bound = *view->getUI<Bnd::activitygame::UIPetParadiseActiveRewardView>();
    EXPECT_TRUE(engine::ui::probe::drawnOf(*bound.btn_buy).empty()) << "a bought track is not sold again";
    EXPECT_EQ(drawnText(*bound.getChild("txt_bought")), "已解锁高级奖励");
    auto* row = dynamic_cast<Bnd::common::UISelectedRewardItem*>(bound.list_InRank->getChildAt(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(drawnText(*row->getChild("stamp_top")), "已领取");
    EXPECT_EQ(drawnText(*row->txt_score), "100");
    auto* cell = dynamic_cast<Bnd::common::UICompetitionItemMc*>(row->list_normalRewardList->getChildAt(0));
    ASSERT_TRUE(cell);
    // The drawn count is compared with the model's label, not with a fixed text. The check after
    // it rules out that the two agree only because both are empty.
    EXPECT_EQ(drawnText(*cell->txt_label), view->model()->selectedRewardList[0].normalRewardList[0].numLabel);
    EXPECT_FALSE(drawnText(*cell->txt_label).empty());
    // A claimed reward is dimmed and no longer ringed.
    EXPECT_FALSE(engine::ui::probe::drawnOf(*cell->getChild("dim_rewarded")).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*cell->getChild("ring_claimable")).empty());
}

// Reads the dialog's texts from the screen, where the case for both games looks at its model and
// its button's target.
TEST_F(ActivityPagesScreenTest, TheSpecialRewardShowsItsCountsAndItsButtonLabel) {
    pushBoth();
    showPetSpecialRewardView(*ui, 90001);
    frames(30);
    auto* view = window<PetSpecialRewardView>(ViewType::PetSpecialReward);
    ASSERT_TRUE(view && view->contextData);
    auto& bound = *view->getUI<Bnd::activitygame::UIPetSpecialRewardView>();
    auto* buy = bound.btn_buy->as<Bnd::common::UIbtn_filletButton>();
    ASSERT_TRUE(buy && buy->txt_context);
    EXPECT_EQ(drawnText(*buy->txt_context), "Go buy");
    EXPECT_EQ(drawnText(*bound.txt_tips), "Buy all for 6");
    auto* cell = dynamic_cast<Bnd::common::UINeedItemMc*>(bound.list_reward->getChildAt(0));
    ASSERT_TRUE(cell);
    // The first cell has to draw the label of the first reward in the model, which ties the order
    // of the cells to the order of the rewards.
    EXPECT_EQ(drawnText(*cell->txt_label), view->contextData->selectedItemCxts[0].numLabel);
    EXPECT_FALSE(drawnText(*cell->txt_label).empty());
}

// Neither dialog needs an activity or a record, so nothing is pushed before they are opened.
TEST_F(ActivityPagesScreenTest, TheRewardPoolDialogsShowTheirButtonTitles) {
    showPetParadiseBearResetRewardView(*ui);
    frames(30);
    auto* reset = window<PetParadiseBearResetRewardView>(ViewType::PetParadiseBearReset);
    ASSERT_TRUE(reset && reset->contextData);
    auto* bound = reset->getUI<Bnd::activitygame::UIPetParadiseBearResetRewardView>();
    // The titles are compared with the dialog's own context, so this checks the binding and leaves
    // the wording open.
    EXPECT_EQ(drawnText(*bound->btn_ok), reset->contextData->btn_ok);
    EXPECT_EQ(drawnText(*bound->btn_cancel), reset->contextData->btn_cancel);
    EXPECT_EQ(drawnText(*bound->txt_item), "珍贵道具");
    // The first dialog is closed before the second opens, so they do not stand over each other
    // while the second is read.
    reset->close();
    showPetParadiseBearRewardLvUp(*ui);
    frames(30);
    auto* upgrade = window<PetParadiseBearRewardLvUpView>(ViewType::PetParadiseBearRewardLvUp);
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(drawnText(*upgrade->getUI<Bnd::activitygame::UIPetParadiseBearRewardLvUpView>()->btn_ok),
              "升级");
}

// The pool is destroyed with all 16 paws untouched. Clearing the list is not enough: the paws must
// also be hidden, or they would stay on the screen after their window.
TEST_F(ActivityPagesScreenTest, LeavingTheRewardPoolHidesEveryPawStillOnScreen) {
    showPetParadiseBearPawHutView(*ui);
    frames(30);
    auto* hut = window<PetParadiseBearPawHutView>(ViewType::PetParadiseBearPawHut);
    ASSERT_TRUE(hut);
    ASSERT_EQ(hut->itemList.size(), 16u);
    // The list is copied first, because DestroyWindow empties the original and the paws could not
    // be asked afterwards.
    const auto paws = hut->itemList;
    hut->DestroyWindow();
    EXPECT_TRUE(hut->itemList.empty());
    int shown = 0;
    for (const auto& paw : paws)
        if (paw && paw->visible()) ++shown;
    EXPECT_EQ(shown, 0);
}

}  // namespace

namespace {

// The reward buttons of both game pages, their dots lit through the red-dot store: each dot is a disc
// on the top right corner of the button it marks.
TEST_F(ActivityPagesScreenTest, TheRewardDotsStandOnTheCornersOfTheirButtons) {
    ui->regisiterComponents();  // the red-dot class of the common package, as the client's start-up does
    pushBoth();
    // One game page with its launcher and the two red dots that belong to its reward and rank
    // buttons. Both pages use the same component, so the same two buttons are measured.
    struct Case {
        const char* page;
        void (*open)(vell::ui::UIMgr&);
        ViewType id;
        RedPointType active, rank;
    };
    for (const auto& k : {Case{"brick", vell::ui::showPetOfParadiseView, ViewType::PetOfParadise,
                               RedPointType::PetParadiseActive, RedPointType::PetParadiseRank},
                          Case{"merge", vell::ui::showMergeActiveMainView, ViewType::MergeMain,
                               RedPointType::MergeActive, RedPointType::MergeRank}}) {
        k.open(*ui);
        frames(30);
        // The special reward opens by itself with a page whose top track is not bought. It is
        // hidden here so that it does not lie over the buttons in the picture taken below.
        if (auto* special = window<PetSpecialRewardView>(ViewType::PetSpecialReward)) special->hide();
        frames(30);
        auto* page = window<ActivityMainView>(k.id);
        ASSERT_TRUE(page) << k.page;
        // Both dots are lit through the store and not on the buttons, so a dot that is not
        // connected to its type stays dark and fails the count of discs.
        for (auto type : {k.active, k.rank}) RedPointSys::getInstance()->updata(type, RedPointStatus::Show);
        frames(2);
        auto& bound = *page->getUI<Bnd::activitygame::UIPetOfParadiseView>();
        const auto screen = engine::ui::probe::drawn();
        // The buttons are cast to their common base, because the entries of this list must all
        // have the same type.
        for (const auto& [name, button, dot] :
             {std::tuple{"btn_reward", static_cast<engine::ui::UiObject*>(bound.btn_reward),
                         bound.btn_reward->redPointMc1},
              std::tuple{"btn_rankReward", static_cast<engine::ui::UiObject*>(bound.btn_rankReward),
                         bound.btn_rankReward->redPointMc1}}) {
            const auto discs = drawnlayout::drawnPictures(*dot, screen);
            // Exactly one picture is expected: none means the dot is not drawn, and more than one
            // would leave open which of them to measure.
            ASSERT_EQ(discs.size(), 1u) << k.page << " " << name;
            const auto holder = drawnlayout::drawnBox(*button, screen);
            EXPECT_TRUE(drawnlayout::onTopRightCorner(discs[0], holder))
                << k.page << ": " << drawnlayout::describe({"dot", discs[0]}) << " on "
                << drawnlayout::describe({name, holder});
        }
        // The store is a single shared instance that outlives the page, so the dots are put out
        // again before the next page and the next case.
        for (auto type : {k.active, k.rank}) RedPointSys::getInstance()->updata(type, RedPointStatus::Hide);
        page->back();
        frames(30);
    }
}

}  // namespace

namespace {

// The special reward of the brick game: its pet stands clear of every text, and no two texts of the
// dialog are drawn over each other or off its panel.
TEST_F(ActivityPagesScreenTest, TheSpecialRewardsPetStandsClearOfItsTexts) {
    pushBoth();
    showPetSpecialRewardView(*ui, 90001);
    frames(30);
    auto* view = window<PetSpecialRewardView>(ViewType::PetSpecialReward);
    ASSERT_TRUE(view);
    auto& bound = *view->getUI<Bnd::activitygame::UIPetSpecialRewardView>();
    // The measuring below means something only if the pet is there at all.
    ASSERT_TRUE(bound.img_pet->visible());
    auto* panel = bound.getChild("frame");
    ASSERT_NE(panel, nullptr);
    const auto screen = engine::ui::probe::drawn();
    const auto pet = drawnlayout::drawnBox(*bound.img_pet, screen);
    const auto texts = drawnlayout::drawnTexts(bound);
    // An empty collection would pass both loops below, so the dialog has to draw some text.
    ASSERT_FALSE(texts.empty());
    for (const auto& text : texts) {
        const auto shared = drawnlayout::intersection(pet, text.box);
        // The shared area is zero when the boxes are apart or only touch along an edge, so
        // touching is allowed.
        EXPECT_EQ(shared.width * shared.height, 0) << "the pet " << drawnlayout::describe({"img_pet", pet})
                                                   << " covers " << drawnlayout::describe(text);
    }
    // Each fault is reported as a failure of its own, so one run names all texts that overlap or
    // leave the panel.
    for (const auto& fault : drawnlayout::faults(texts, drawnlayout::rootBox(*panel))) ADD_FAILURE() << fault;
}

}  // namespace

// Rewards the server sends with a negative id or a count that is not positive draw nothing, the good
// entry beside them draws its count, and the log names the odd text.
TEST_F(ActivityPagesScreenTest, TheRewardWindowsGivenOddRewardTextsDrawOnlyTheGoodEntries) {
    struct Case {
        const char* name;
        std::int32_t type;
        void (*open)(vell::ui::UIMgr&);
        ViewType window;
    };
    // Three windows that draw rewards from the same kind of text. The special reward needs its
    // type as an argument, so a small lambda gives it the signature of the other launchers.
    const Case cases[] = {
        {"brick special reward", 90001, [](vell::ui::UIMgr& ui) { showPetSpecialRewardView(ui, 90001); },
         ViewType::PetSpecialReward},
        {"brick track", 90001, vell::ui::showPetParadiseActiveRewardView, ViewType::PetParadiseActiveReward},
        {"merge track", 90002, vell::ui::showMergeActiveRewardView, ViewType::MergeActiveReward},
    };
    // A negative id and count, each of them alone, a count of zero, and an entry with no count at
    // all.
    for (const char* odd : {"-4001,-5", "6068,-5", "-4001,5", "6068,0", "6068"}) {
        // Entries are separated by semicolons, id and count by a comma. The odd entry comes first,
        // as in "6068,-5;6068,4321", so reading must go on past it to reach the good one. The
        // count 4321 is easy to tell from other numbers on the screen.
        const std::string reward = std::string(odd) + ";6068,4321";
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " given \"" + reward + "\"");
            auto info = pagestest::PagesFixture::activity(c.type == 90001 ? kBrickId : kMergeId, c.type);
            // All thresholds of the activity get the odd text, so it does not matter which of them
            // a window draws.
            for (auto& condition : *info.mutable_condition()) condition.set_reward(reward);
            pushActivities({info});
            pushRecord(info.id());
            // Emptied after the pushes and before the window opens, so the message looked for
            // below has to come from showing the rewards.
            errors.clear();
            c.open(*ui);
            frames(30);
            ASSERT_TRUE(isShown(c.window));
            // The whole screen is searched for the negative count, not just the reward cells.
            EXPECT_EQ(drawncounts::drawnHolding("-5"), std::vector<std::string>{});
            EXPECT_FALSE(drawncounts::drawnHolding("4321").empty()) << "the good entry draws its count";
            // The log quotes the complete reward text and not only the odd entry, so the line can
            // be found again in the configuration.
            EXPECT_TRUE(loggedError("\"" + reward + "\"")) << ::testing::PrintToString(errors);
            // The window is closed by its id, since the cases open different window classes. The
            // next pass then builds its rewards from the new text.
            ui->closeWindow(c.window);
            frames(30);
        }
    }
}
