// The leaderboard windows, the hall of fame with its worship window and history, and the honour
// titles: their rules, requests and replies on small tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/tables/TC_DUNGEON.pb.h"
#include "content/tables/TC_FAME_HALL.pb.h"
#include "content/tables/TC_RANK_WORSHIP_LINES.pb.h"
#include "core/AudioMgr.h"
#include "core/Language.h"
#include "core/LuaControllerScript.h"
#include "core/TimeUtilScript.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Probe.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/ranks/GameRankViews.h"
#include "game/activities/ranks/HallRankViews.h"
#include "game/activities/ranks/HonorViews.h"
#include "model/DungeonDataMgr.h"
#include "model/FigureLoaders.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/heroes/HeroGrowthFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgrScript.h"

namespace {

using vell::ui::ViewType;

TEST(RankRules, TabsBoardsPlacesAndWorshipBits) {
    struct Tab {
        GameRankType type;
        int index;
        SubRankType board;
    };
    // The middle tab differs between the two types: the dungeon board locally, the union board
    // across servers. An index therefore says nothing without its type.
    for (const auto& t : {Tab{GameRankType::Local, 0, SubRankType::Fashion},
                          Tab{GameRankType::Local, 1, SubRankType::Dungeon},
                          Tab{GameRankType::Local, 2, SubRankType::Intimacy},
                          Tab{GameRankType::Cross, 0, SubRankType::CrossFashion},
                          Tab{GameRankType::Cross, 1, SubRankType::CrossUnion},
                          Tab{GameRankType::Cross, 2, SubRankType::CrossIntimacy}})
        EXPECT_EQ(GameRankViewCxtData::boardOfTab(t.type, t.index), t.board) << t.index;
    // 0 means no place and reads the same as a place beyond the last one shown. 9999 is still
    // written as a number, 10000 is not.
    for (auto [rank, text] : {std::pair{0, "9999+"}, {1, "1"}, {9999, "9999"}, {10000, "9999+"}})
        EXPECT_EQ(GameRankViewCxtData::rankLabel(rank), text) << rank;
    // The flags use the board's number as the bit, and CrossFashion is 21. A set bit means the
    // board was already worshipped, so its worship is closed while Fashion, bit 1, stays open.
    const std::int64_t crossFashion = std::int64_t{1} << 21;
    EXPECT_FALSE(GameRankViewCxtData::worshipOpen(crossFashion, SubRankType::CrossFashion));
    EXPECT_TRUE(GameRankViewCxtData::worshipOpen(crossFashion, SubRankType::Fashion));
}

// The constructor supplies the packages and the two halls, and the helpers build the server's
// messages. Windows are opened through their launchers and then fed by deliver, as a reply from
// the server would do it.
class RankWindowsTest : public heroestest::HeroGrowthFixture {
  protected:
    // The default figure of hall 2, as its plaque opens the worship window.
    static HallRankItemCxtData defaultHolder() {
        // The values agree with the row of hall 2 made in the constructor: image 1002 and 1000 * 2
        // honour points. A change there has to be repeated here.
        HallRankItemCxtData robot;
        robot.type = 2;
        robot.isRobot = true;
        robot.npcId = 1002;
        robot.hallName = "Hall";
        robot.value = "2000";
        return robot;
    }
    RankWindowsTest() {
        // Done in the constructor because googletest runs it before SetUp, so the packages and the
        // halls are in place by then.
        vell::content::ResMgr::AddPackage("bnd/rank", true);
        vell::content::ResMgr::AddPackage("bnd/game", true);
        vellGameData::TC_FAME_HALL_ARRAY halls;
        // Hall 1 comes second, hall 2 first (priority).
        for (auto [id, priority, pet] : {std::tuple{1, 2, "0"}, {2, 1, "0"}}) {
            auto* row = halls.add_items();
            row->set_id(id);
            row->set_priority(priority);
            row->set_img("100" + std::to_string(id));
            row->set_head_portrait("1");
            row->set_head_frame("1");
            row->set_pet_img(pet);
            // Hall 1 gets 1000 points and hall 2 gets 2000, so the value on a plaque tells which
            // hall it shows.
            row->set_honor_points(1000 * id);
            row->set_key_name("fame_holder_" + std::to_string(id));
        }
        vell::test::putTable(halls);
    }
    static moraline::RankPlayerInfo player(std::int64_t id, const std::string& name,
                                           const std::string& value) {
        // The name goes in as given, which lets the tests pass markup such as [b] or [i] and check
        // that it does not reach the window as such.
        moraline::RankPlayerInfo info;
        info.set_userid(id);
        info.set_nickname(name);
        info.set_level(1);
        info.set_value(value);
        info.set_headicon("1");
        info.set_headframe("1");
        return info;
    }
    // The hall with feature 2700 open and Ada (user 46) holding hall 2, whose plaque (the first) the
    // player taps: the worship window shown, or null.
    HallWorshipUIView* openHoldersWorship() {
        // The feature has to be opened before the hall is shown: without 2700 the hall window does
        // not appear.
        moraline::UnlockSystemData opened;
        opened.add_systemid(2700);
        deliver(ProtoColID::S_SYNC_UN_LOCK_SYSTEM, opened);
        showHallRankView(*ui);
        frames(30);
        auto* hall = ui->GetGameWindow<HallRankUIView>(ViewType::HallRank);
        if (!hall) return nullptr;
        // The list is delivered after the hall is on screen, and it replaces the default figure of
        // hall 2 with Ada.
        moraline::GetHallFameListResp list;
        *list.add_list() = holder(2, "Ada", 46);
        deliver(ProtoColID::S_GET_HALL_FAME_LIST, list);
        auto* plaques = hall->getUI<Bnd::rank::UIHallRankUI>()->list_rank;
        // The count is an expectation, but the line after it still guards the access: with no
        // plaque, or one that cannot be pressed, the helper returns null and the caller's
        // assertion stops the test.
        EXPECT_EQ(plaques->numItems(), 2);
        if (plaques->numItems() < 1 || !engine::ui::probe::press(*plaques->getChildAt(0))) return nullptr;
        frames(30);
        auto* worship = ui->GetGameWindow<HallWorshipUIView>(ViewType::HallWorship);
        return worship && worship->isShown ? worship : nullptr;
    }
    static moraline::HallFameData holder(std::int32_t hall, const std::string& name, std::int64_t userId) {
        moraline::HallFameData data;
        // The hall number travels as the type. Server 3 is set on purpose: the plaques drop it and
        // show 0, while the history rows keep it.
        data.set_type(hall);
        data.set_serverid(3);
        data.set_nickname(name);
        data.set_headicon("1");
        data.set_frameicon("1");
        // Even a time of 0 is formatted for a holder, so the tests can tell a holder's filled time
        // from a default figure's empty one.
        data.set_rewardtime(0);
        data.set_value("77");
        data.set_level(1);
        data.set_userid(userId);
        return data;
    }
};

TEST_F(RankWindowsTest, TheMenuPutsLocalCardsFirstAndEscapesNames) {
    showGameRankMain(*ui);
    frames(30);
    // Opening the menu sends its request once; the cards come with the reply below.
    EXPECT_EQ(sentCount(ProtoColID::S_RANK_ENTRY_DATA), 1u);
    moraline::RankEntryDataMsg menu;
    // The cross card is sent first and the local one second, so finding Near in front proves that
    // the window sorts and does not just keep the order received.
    for (auto [type, name] : {std::pair{2, "[b]Far"}, {1, "Near"}}) {
        auto* entry = menu.add_rankdata();
        entry->set_type(type);
        entry->set_nickname(name);
        entry->set_value("9");
    }
    deliver(ProtoColID::S_RANK_ENTRY_DATA, menu);
    auto* w = ui->GetGameWindow<GameRankMainView>(ViewType::GameRankMain);
    ASSERT_NE(w, nullptr);
    const auto& cards = w->contextData->listData;
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].name, "Near");
    EXPECT_EQ(cards[1].type, GameRankType::Cross);
    EXPECT_EQ(cards[1].name.find("[b]"), std::string::npos);
    auto* list = w->getUI<Bnd::rank::UIGameRankMainView>()->list_menu;
    EXPECT_EQ(list->numItems(), 2);
    // Each card's avatar is the common package's masked skeleton, which the card dresses.
    auto* card = dynamic_cast<Bnd::rank::UIrankMenu*>(list->getChildAt(0));
    // Each cast is asserted before the next step uses its result, so a wrong class in the package
    // fails here by name and does not crash the test.
    ASSERT_NE(card, nullptr);
    auto* mask = dynamic_cast<Bnd::common::UIHeroSpineMaskImage*>(card->mc_spine);
    ASSERT_NE(mask, nullptr);
    EXPECT_NE(dynamic_cast<vell::ui::SpineLoader*>(mask->spine_mask_play), nullptr);
}

TEST_F(RankWindowsTest, ABoardOpensOnItsFirstTabAndShowsRowsOwnPlaceAndUnionLine) {
    // The union board is asked for, yet the window starts on the fashion board. The board passed
    // to the launcher does not choose the tab.
    showGameRankUI(*ui, GameRankType::Cross, SubRankType::CrossUnion);
    frames(30);
    auto* w = ui->GetGameWindow<GameRankView>(ViewType::GameRankUI);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->contextData->subRankType, SubRankType::CrossFashion) << "every board opens on its first tab";
    // Only one request may go out, for board 21. A second one would mean the union board was asked
    // for as well.
    auto sent = requests<moraline::GetRankListReq>(ProtoColID::S_CR_GET_RANK_DATA);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ranktype(), 21);
    moraline::GetRankListResp list;
    list.set_myrank(1);
    list.mutable_rankmsg()->set_ranktype(21);
    // Four rows are the least that show both kinds of place, three with medals and one with a
    // number.
    for (int i = 1; i <= 4; ++i)
        *list.mutable_rankmsg()->add_rankinfo() = player(i, "[i]P" + std::to_string(i), "5");
    deliver(ProtoColID::S_CR_GET_RANK_DATA, list);
    const auto& rows = w->contextData->listData;
    ASSERT_EQ(rows.size(), 4u);
    // The place in a row counts from one, so the row at index 3 carries 4.
    EXPECT_EQ(rows[3].idx, 4);
    EXPECT_EQ(rows[0].name.find("[i]"), std::string::npos);
    EXPECT_EQ(w->contextData->myRankLabel, "1");
    auto* ui_ = w->getUI<Bnd::rank::UIGameRankUI>();
    ASSERT_EQ(ui_->list_rank->numItems(), 4);
    // Places 1 to 3 show their medals without a number, place 4 its number without a medal.
    const auto medals = [](const engine::ui::UiObject& row) {
        // Joins the last path part of each medal drawn in the row. A row with two medals would
        // give medal_1medal_2 and fail the comparison, so the check also shows that no second
        // medal is drawn.
        std::string out;
        for (const auto& e : engine::ui::probe::drawnOf(row))
            if (e.path.find("/medal_") != std::string::npos) out += e.path.substr(e.path.rfind('/') + 1);
        return out;
    };
    const char* wanted[] = {"medal_1", "medal_2", "medal_3", ""};
    for (int i = 0; i < 4; ++i) {
        auto* row = dynamic_cast<Bnd::rank::UIRandItem*>(ui_->list_rank->getChildAt(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(medals(*row), wanted[i]) << i;
        EXPECT_EQ(engine::ui::probe::drawnText(*row->txt_idx), i == 3 ? "4" : "") << i;
    }
    // The second cross tab is the cross union board with its own line.
    ASSERT_TRUE(engine::ui::probe::click(*ui_->getChild("btn_tab2")));
    // btn_tab2 is the tab of index 1, because the button names count from one.
    EXPECT_EQ(w->contextData->subRankType, SubRankType::CrossUnion);
    // The same list is sent again under another board number, still with place 1. The label turns
    // into the union text all the same, so the board decides it and not the place.
    list.mutable_rankmsg()->set_ranktype(24);
    deliver(ProtoColID::S_CR_GET_RANK_DATA, list);
    EXPECT_EQ(w->contextData->myRankLabel, vell::core::Language::getText("rank_txt_swjrlm"));
    EXPECT_TRUE(w->contextData->myValue.empty());
    EXPECT_EQ(engine::ui::probe::drawnText(*ui_->mc_value->txt_rank),
              vell::core::Language::getText("rank_txt_swjrlm"));
}

// Each tab of both board windows, tapped as a player does, asks for its board and draws that
// board's column heads and rows; back on a tab seen before, its list comes from the cache.
TEST_F(RankWindowsTest, EachTabTappedShowsItsBoard) {
    using vell::core::Language;
    // One tap: the tab's index from zero, the board number it must ask for, and the language keys
    // of the second and third column heads.
    struct Case {
        int tab;
        int board;
        const char* title2;
        const char* title3;
    };
    const struct {
        GameRankType type;
        std::vector<Case> tabs;  // in the order tapped; the window opens on the first tab
    } windows[] = {
        {GameRankType::Local,
         {{1, 2, "txt_wanjiamingcheng", "rank_txt_jq"},
          {2, 3, "txt_wanjiamingcheng", "rank_txt_qmdb"},
          {0, 1, "txt_wanjiamingcheng", "txt_shishangli"}}},
        {GameRankType::Cross,
         {{1, 24, "role_txt_lm", "rank_txt_qf"},
          {2, 23, "txt_wanjiamingcheng", "rank_txt_qmdb"},
          {0, 21, "txt_wanjiamingcheng", "txt_shishangli"}}},
    };
    for (const auto& window : windows) {
        // Fashion is passed for the cross window too, which makes no difference as a board window
        // starts on its first tab.
        showGameRankUI(*ui, window.type, SubRankType::Fashion);
        frames(30);
        auto* w = ui->GetGameWindow<GameRankView>(ViewType::GameRankUI);
        ASSERT_NE(w, nullptr);
        auto* b = w->getUI<Bnd::rank::UIGameRankUI>();
        // Replies with a single row whose name carries the board number, so the drawn list shows
        // which reply it came from.
        const auto answer = [&](int board) {
            moraline::GetRankListResp list;
            list.set_myrank(3);
            list.mutable_rankmsg()->set_ranktype(board);
            *list.mutable_rankmsg()->add_rankinfo() = player(board, "Board" + std::to_string(board), "7");
            deliver(ProtoColID::S_CR_GET_RANK_DATA, list);
        };
        // back() is right only because tab 0 stands last in each list of cases. A case added after
        // it would answer the wrong board here.
        answer(window.tabs.back().board);  // the first tab's board, asked for on opening
        for (const auto& c : window.tabs) {
            SCOPED_TRACE(std::to_string(static_cast<int>(window.type)) + " tab " + std::to_string(c.tab));
            // Counted before the tap, so the checks below look at what this tap alone has sent.
            const auto asked = requests<moraline::GetRankListReq>(ProtoColID::S_CR_GET_RANK_DATA).size();
            auto* tab = b->getChild("btn_tab" + std::to_string(c.tab + 1));
            ASSERT_NE(tab, nullptr);
            ASSERT_TRUE(engine::ui::probe::click(*tab));
            const auto sent = requests<moraline::GetRankListReq>(ProtoColID::S_CR_GET_RANK_DATA);
            // Tab 0 was answered when the window opened, and the clock has not been moved, so its
            // list is still fresh. The tap must show it without a new request.
            if (c.tab == 0) {
                EXPECT_EQ(sent.size(), asked) << "a board seen a moment ago comes from the cache";
            } else {
                ASSERT_EQ(sent.size(), asked + 1);
                EXPECT_EQ(sent.back().ranktype(), c.board);
                answer(c.board);
            }
            // The column heads and rows are read as drawn, so the frames have to run first.
            frames(2);
            EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_title2), Language::getText(c.title2));
            EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_title3), Language::getText(c.title3));
            EXPECT_NE(engine::ui::probe::drawnText(*b->list_rank).find("Board" + std::to_string(c.board)),
                      std::string::npos);
        }
        // Hidden before the next type, so the cross window opens on its own first tab and not on
        // what the local one left.
        ui->HideWindow(ViewType::GameRankUI, nullptr);
        frames(5);
    }
}

TEST_F(RankWindowsTest, OffTheDungeonBoardTheOwnValueIsTheCurrentStage) {
    vellGameData::TC_DUNGEON_ARRAY dungeons;
    // The two rows let the ids be turned into stages: 123 is stage 12-3, the player's own, and 56
    // is 5-6, that of the other player on the board.
    for (auto [id, chapter, stageId] : {std::tuple{123, 12, 3}, {56, 5, 6}}) {
        auto* row = dungeons.add_items();
        row->set_id(id);
        row->set_chapter_id(chapter);
        row->set_stage_id(stageId);
    }
    vell::test::putTable(dungeons);
    moraline::DungeonDataMsg stage;
    stage.set_id(123);
    stage.set_strongholdid(4);
    stage.set_removeblood("0");
    // Handed straight to the manager and not through deliver. It is the source of the player's own
    // stage when the board does not hold them.
    DungeonDataMgr::getInstance()->DungeonDataMsg(stage);
    showGameRankUI(*ui, GameRankType::Local, SubRankType::Fashion);
    frames(30);
    auto* w = ui->GetGameWindow<GameRankView>(ViewType::GameRankUI);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(engine::ui::probe::click(*w->getUI<Bnd::rank::UIGameRankUI>()->getChild("btn_tab2")));
    ASSERT_EQ(w->contextData->subRankType, SubRankType::Dungeon);
    // Place 1 of a single row is not found on the board (1 is not below 1).
    for (int myRank : {0, 1}) {
        moraline::GetRankListResp list;
        list.set_myrank(myRank);
        list.mutable_rankmsg()->set_ranktype(2);
        *list.mutable_rankmsg()->add_rankinfo() = player(99, "Other", "567");
        deliver(ProtoColID::S_CR_GET_RANK_DATA, list);
        // The board value 567 is read as dungeon 56 and stronghold 7: the last digit is split off
        // and the rest looked up in the table, which gives 5-6.(7).
        EXPECT_EQ(w->contextData->listData[0].value, "5-6.(7)");
        // The only row belongs to another player, so the own value comes from the dungeon manager
        // instead: dungeon 123 with stronghold 4 gives 12-3.(4), for either place.
        EXPECT_EQ(w->contextData->myValue, "12-3.(4)") << myRank;
    }
}

TEST_F(RankWindowsTest, AWorshipReplyWithoutARewardOpensTheResultWithNone) {
    showGameRankUI(*ui, GameRankType::Local, SubRankType::Fashion);
    frames(30);
    auto* w = ui->GetGameWindow<GameRankView>(ViewType::GameRankUI);
    ASSERT_NE(w, nullptr);
    // Called on the model before any board has arrived. The request needs just the chosen board,
    // number 1 for local fashion.
    w->contextData->WorshipReq();
    auto sent = requests<moraline::WorshipReq>(ProtoColID::S_RANK_WORSHIP);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ranktype(), 1);
    moraline::WorshipResp reply;
    // A success that carries a name and no reward field. The result window must open all the same
    // and treat the reward as absent.
    reply.set_ret(0);
    reply.mutable_worshipdata()->set_nickname("[b]Leader");
    deliver(ProtoColID::S_RANK_WORSHIP, reply);
    frames(10);
    auto* result = ui->GetGameWindow<RankWorshipView>(ViewType::WorshipUI);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->contextData->hasReward);
    EXPECT_TRUE(result->contextData->rewardStr.empty());
    EXPECT_EQ(result->contextData->name.find("[b]"), std::string::npos);
    // The counterpart with a reward, built straight from the data without a window: the reward
    // text is the count as sent.
    moraline::WorshipPlayerData paid;
    auto* r = paid.mutable_reward()->add_reward();
    r->set_itemid(2);
    r->set_value("200");
    EXPECT_EQ(RankWorshipCxtData(paid, GameRankType::Local).rewardStr, "200");
}

TEST_F(RankWindowsTest, ABoardOpenedAgainFromTheMenuAsksForTheNewCardsBoard) {
    showGameRankMain(*ui);
    frames(30);
    moraline::RankEntryDataMsg menu;
    // Type 1 makes the local card and type 2 the cross card, so the visits below find them at
    // index 0 and 1.
    for (int type : {1, 2}) {
        auto* entry = menu.add_rankdata();
        entry->set_type(type);
        entry->set_nickname("Leader" + std::to_string(type));
        entry->set_value("9");
    }
    deliver(ProtoColID::S_RANK_ENTRY_DATA, menu);
    auto* cards = ui->GetGameWindow<GameRankMainView>(ViewType::GameRankMain)
                      ->getUI<Bnd::rank::UIGameRankMainView>()
                      ->list_menu;
    ASSERT_EQ(cards->numItems(), 2);
    struct Visit {
        int card;
        int board;
        const char* leader;
    };
    // The local card is visited twice with the cross board in between, to catch a window that
    // keeps its former board. The text is the name in the reply, and it also labels a failure.
    for (const auto& v : {Visit{0, 1, "Local"}, Visit{1, 21, "Cross"}, Visit{0, 1, "Local again"}}) {
        // On the first visit this is 0, which is how the condition below tells it from the third,
        // when the local board is already cached.
        const auto before = requests<moraline::GetRankListReq>(ProtoColID::S_CR_GET_RANK_DATA).size();
        ASSERT_TRUE(engine::ui::probe::press(*cards->getChildAt(v.card))) << v.leader;
        frames(30);
        auto* board = ui->GetGameWindow<GameRankView>(ViewType::GameRankUI);
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->isShown) << v.leader;
        auto sent = requests<moraline::GetRankListReq>(ProtoColID::S_CR_GET_RANK_DATA);
        // On the third visit no reply is delivered, so the row can only come from the list stored
        // on the first one.
        if (v.board == 1 && before > 0) {
            EXPECT_EQ(sent.size(), before) << "the local board is still cached";
        } else {
            ASSERT_EQ(sent.size(), before + 1) << v.leader;
            EXPECT_EQ(sent.back().ranktype(), v.board) << v.leader;
            moraline::GetRankListResp list;
            list.set_myrank(0);
            list.mutable_rankmsg()->set_ranktype(v.board);
            *list.mutable_rankmsg()->add_rankinfo() = player(v.board, v.leader, "5");
            deliver(ProtoColID::S_CR_GET_RANK_DATA, list);
        }
        auto* view = board->getUI<Bnd::rank::UIGameRankUI>();
        ASSERT_EQ(view->list_rank->numItems(), 1) << v.leader;
        auto* row = dynamic_cast<Bnd::rank::UIRandItem*>(view->list_rank->getChildAt(0));
        ASSERT_NE(row, nullptr);
        // The third visit expects Local and not Local again: that name was never sent, because the
        // cached list is shown.
        EXPECT_EQ(row->txt_name->var("value").value_or(""), v.board == 1 ? "Local" : "Cross");
        ASSERT_TRUE(engine::ui::probe::press(*view->mc_value->btn_mobai));
        auto worship = requests<moraline::WorshipReq>(ProtoColID::S_RANK_WORSHIP);
        ASSERT_FALSE(worship.empty());
        EXPECT_EQ(worship.back().ranktype(), v.board) << "the worship button asks for the board on show";
        // Refused on purpose: a reply with ret 0 would open the result window over the board, and
        // the press on the back button comes next.
        deliver(ProtoColID::S_RANK_WORSHIP, [] {
            moraline::WorshipResp refused;
            refused.set_ret(5);
            return refused;
        }());
        // Back to the menu, with time to settle, so that the next card can be pressed.
        ASSERT_TRUE(engine::ui::probe::press(*view->btn_back));
        frames(30);
    }
}

TEST_F(RankWindowsTest, TheWorshipResultPlaysItsSoundOncePerShow) {
    std::vector<std::string> sounds;
    // Replaces the loader of sound clips with one that notes each path and gives no clip. The test
    // then counts requested sounds and needs no sound files.
    vell::core::AudioMgr::loadClip() = [&sounds](const std::string& path) -> vell::core::AudioMgr::Clip {
        sounds.push_back(path);
        return nullptr;
    };
    moraline::WorshipPlayerData leader;
    leader.set_nickname("Leader");
    for (int show = 1; show <= 2; ++show) {
        showWorshipUI(*ui, leader, GameRankType::Local);
        frames(30);
        auto* w = ui->GetGameWindow<RankWorshipView>(ViewType::WorshipUI);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getUI<Bnd::rank::UIWorshipUI>()->txt_title->text(), "Leader");
        // The list of paths is not cleared between the shows, so the count must be 1 after the
        // first and 2 after the second. A sound played twice, or not again, breaks one of the two.
        const auto played = std::count_if(sounds.begin(), sounds.end(), [](const std::string& path) {
            return path.find("spec_award_min") != std::string::npos;
        });
        EXPECT_EQ(played, show);
        w->back();
        frames(30);
    }
}

// The worship result stands the figure in the middle alone, and beside the place of its pet when the
// leader has one.
TEST_F(RankWindowsTest, TheWorshipResultMakesRoomForTheLeadersPet) {
    // Filled on the first pass and compared on the second, so the case without a pet has to stay
    // first.
    float alone = 0;
    for (int pet : {0, 7}) {
        SCOPED_TRACE(pet);
        moraline::WorshipPlayerData leader;
        leader.set_nickname("Leader");
        leader.set_petno(pet);
        showWorshipUI(*ui, leader, GameRankType::Local);
        frames(30);
        auto* w = ui->GetGameWindow<RankWorshipView>(ViewType::WorshipUI);
        ASSERT_NE(w, nullptr);
        auto* view = w->getUI<Bnd::rank::UIWorshipUI>();
        // The shadow on the floor serves as the sign of the pet's place: it is drawn when the
        // leader has a pet number and not when that number is 0.
        bool shadow = false;
        for (const auto& e : engine::ui::probe::drawnOf(*view))
            shadow = shadow || e.path.ends_with("/img_petShadow");
        EXPECT_EQ(shadow, pet != 0);
        const float x = drawnlayout::drawnBox(*view->mc_spine2, engine::ui::probe::drawn()).x;
        // The 50 units are a margin, so that a shift by a rounding error does not count as making
        // room.
        if (pet == 0)
            alone = x;
        else
            EXPECT_LT(x, alone - 50) << "the figure steps aside for the pet";
        w->back();
        frames(30);
    }
}

// The speech bubble shows the first reward's count and the item's icon, and the worship line.
TEST_F(RankWindowsTest, TheWorshipBubbleShowsTheRewardsCountAndIcon) {
    items({{2, 1}});
    // The icon's path ends in the item id, here 2. The picture is 4 by 4 with four bytes a pixel,
    // hence 64. The cast is to a reference, so another kind of store would throw here and not give
    // null.
    dynamic_cast<engine::assets::MemoryAssetStore&>(vell::content::ResMgr::store())
        .resources["ui/bags/icon/2"] =
        std::make_shared<engine::assets::Texture>("ui/bags/icon/2", 4, 4, std::vector<std::uint8_t>(64, 200));
    vellGameData::TC_RANK_WORSHIP_LINES_ARRAY lines;
    // The row holds a language key and not the sentence itself, so the test has to supply both the
    // row and the text behind its key.
    auto* line = lines.add_items();
    line->set_id(1);
    line->set_key_service_worship_lines("worship_line_local");
    vell::test::putTable(lines);
    texts({{"worship_line_local", "Thank you"}});
    moraline::WorshipPlayerData leader;
    leader.set_nickname("Leader");
    // The item id leads to the icon and the value to the number in the bubble; the two are checked
    // apart below.
    auto* r = leader.mutable_reward()->add_reward();
    r->set_itemid(2);
    r->set_value("200");
    showWorshipUI(*ui, leader, GameRankType::Local);
    frames(30);
    auto* w = ui->GetGameWindow<RankWorshipView>(ViewType::WorshipUI);
    ASSERT_NE(w, nullptr);
    auto* talk = w->getUI<Bnd::rank::UIWorshipUI>()->mc_talk;
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->txt_reward->text(), "200");
    EXPECT_EQ(talk->txt_msg->text(), "Thank you");
    auto* icon = dynamic_cast<Bnd::common::UIItemMc*>(talk->mc_icon);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->loader_img, nullptr);
    // The texture's name shows which asset was loaded. That a texture is there at all would not
    // tell the item's icon from another.
    ASSERT_NE(icon->loader_img->texture(), nullptr);
    EXPECT_EQ(icon->loader_img->texture()->name(), "ui/bags/icon/2");
}

TEST_F(RankWindowsTest, PlaquesShowDefaultFiguresInPriorityOrderUntilTheServerNamesAHolder) {
    // Tried first with the feature closed: the call must leave no window behind, not even a hidden
    // one.
    showHallRankView(*ui);
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::HallRank), nullptr) << "the hall waits for feature 2700";
    moraline::UnlockSystemData opened;
    opened.add_systemid(2700);
    deliver(ProtoColID::S_SYNC_UN_LOCK_SYSTEM, opened);
    showHallRankView(*ui);
    frames(30);
    auto* w = ui->GetGameWindow<HallRankUIView>(ViewType::HallRank);
    ASSERT_NE(w, nullptr);
    // A reference into the model, so the checks after the delivery read the updated plaques
    // without fetching them again.
    const auto& plaques = w->contextData->rankList1;
    ASSERT_EQ(plaques.size(), 2u);
    // Hall 2 has priority 1 and hall 1 has priority 2, so the lower number comes first, whatever
    // the id.
    EXPECT_EQ(plaques[0].type, 2);
    EXPECT_TRUE(plaques[0].isRobot);
    EXPECT_EQ(plaques[0].value, "2000");
    EXPECT_TRUE(plaques[0].rewardTime.empty());
    // Hall 1 is named twice and hall 9 is not in the table. One message thus tests both that the
    // first entry counts and that an unknown hall is dropped.
    moraline::GetHallFameListResp list;
    *list.add_list() = holder(1, "[b]Ada", 46);
    *list.add_list() = holder(1, "Second", 47);
    *list.add_list() = holder(9, "Nobody", 48);
    deliver(ProtoColID::S_GET_HALL_FAME_LIST, list);
    // The number of plaques comes from the table and not from the list: hall 9 adds none.
    ASSERT_EQ(plaques.size(), 2u);
    // Index 1 is hall 1, the one the server named. Hall 2 in front of it was not in the list.
    EXPECT_FALSE(plaques[1].isRobot);
    EXPECT_EQ(plaques[1].userId, 46) << "the first entry of a hall wins";
    EXPECT_EQ(plaques[1].name.find("[b]"), std::string::npos);
    // The message carried server 3, yet the plaque shows 0, and a card opened from it later asks
    // with 0 too.
    EXPECT_EQ(plaques[1].serverId, 0);
    // 19 characters is a date with a four-digit year and a time to the second. It is filled even
    // though the time sent was 0.
    EXPECT_EQ(plaques[1].rewardTime.size(), 19u);
    EXPECT_TRUE(plaques[1].petImage.empty());
}

TEST_F(RankWindowsTest, TheWorshipWindowPagesThroughTheHallsHolders) {
    HallRankItemCxtData robot = defaultHolder();
    showHallWorshipView(*ui, robot);
    frames(30);
    auto* w = ui->GetGameWindow<HallWorshipUIView>(ViewType::HallWorship);
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::rank::UIHallWorshipUI>();
    // The hall's name, the honour points and the reward line show.
    EXPECT_EQ(view->txt_title->text(), "Hall");
    // The points are the value the plaque passed along, put behind the language text, not
    // something read from the server.
    EXPECT_EQ(view->txt_score->text(), vell::core::Language::getText("fame_txt_ryjf") + "2000");
    EXPECT_EQ(view->txt_label->text(),
              vell::core::Language::getText("fame_txt_tjjl") + w->contextData->rewardValue);
    EXPECT_EQ(view->txt_label2->text(), vell::core::Language::getText("fame_txt_ytj"));
    EXPECT_EQ(view->txt_level->text(),
              vell::core::Language::getText("fame_txt_wdtx") + w->contextData->levelLabel);
    EXPECT_EQ(view->txt_name->text(), w->contextData->userName);
    EXPECT_FALSE(view->txt_name->text().empty());
    EXPECT_FALSE(view->btn_history->visible()) << "a default figure has no history";
    // The press itself succeeds, so the silence that follows is the window's decision for a
    // default figure and not a head that cannot be touched.
    EXPECT_TRUE(engine::ui::probe::press(*view->mc_headIcon));
    EXPECT_EQ(sentCount(ProtoColID::S_SHOW_USER_DATA), 0u) << "a default figure has no card";
    auto sent = requests<moraline::GetHallFameByTypeReq>(ProtoColID::S_GET_HALL_FAME_LIST_BY_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    // Opening the window asks for the holders of the hall it was given, here 2.
    EXPECT_EQ(sent[0].type(), 2);
    auto& m = *w->contextData;
    // Paging reports false when it cannot move. That holds before a list has come and, further
    // down, with a single holder.
    EXPECT_FALSE(m.moveRight()) << "no list, no paging";
    moraline::GetHallFameByTypeResp one;
    *one.add_list() = holder(2, "Only", 1);
    deliver(ProtoColID::S_GET_HALL_FAME_LIST_BY_TYPE, one);
    EXPECT_FALSE(view->btn_left->visible());
    EXPECT_FALSE(m.moveLeft());
    // Opened again, the hall names three holders.
    w->back();
    frames(30);
    // The second opening starts with a fresh list. The window, its view and its model are all
    // fetched again, as the earlier pointers belong to the closed one.
    showHallWorshipView(*ui, robot);
    frames(30);
    w = ui->GetGameWindow<HallWorshipUIView>(ViewType::HallWorship);
    ASSERT_NE(w, nullptr);
    view = w->getUI<Bnd::rank::UIHallWorshipUI>();
    auto& m3 = *w->contextData;
    moraline::GetHallFameByTypeResp more;
    for (int id = 1; id <= 3; ++id) *more.add_list() = holder(2, "H" + std::to_string(id), id);
    deliver(ProtoColID::S_GET_HALL_FAME_LIST_BY_TYPE, more);
    EXPECT_TRUE(view->btn_right->visible());
    std::vector<std::int64_t> seen;
    // Holder 1 is on show at first, so three steps to the right give 2, 3 and then 1 again: the
    // list wraps at its end.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(m3.moveRight());
        seen.push_back(m3.userId);
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{2, 3, 1}));
    // The speed decides whether a swipe counts and its sign the direction: 3 is too slow, while -6
    // goes one to the left, from holder 1 round to holder 3.
    w->onSwipe(3);
    EXPECT_EQ(m3.userId, 1) << "a slow swipe pages nowhere";
    w->onSwipe(-6);
    EXPECT_EQ(m3.userId, 3);
    // The holders delivered have the value 77 and no hall name, so Hall and 2000 must be kept from
    // the opening data while the holder changes.
    EXPECT_EQ(m3.rankName, "Hall") << "paging keeps the hall's name";
    EXPECT_EQ(m3.myhornorScore, "2000");
    m3.HallFameWorshipReq();
    // A refusal must not lead to the reward window.
    moraline::HallFameWorshipResp refused;
    refused.set_ret(5);
    deliver(ProtoColID::S_HALL_FAME_WORSHIP, refused);
    frames(5);
    auto* reward = ui->GetGameWindow(ViewType::GetReward);
    // The window may not exist at all or exist hidden; both count as not shown.
    EXPECT_TRUE(!reward || !reward->isShown);
}

TEST_F(RankWindowsTest, TheHistoryIsADialogAndClosingItLeavesTheWorshipBackToTheHall) {
    auto* worship = openHoldersWorship();
    ASSERT_NE(worship, nullptr);
    // The worship window takes the hall's place, unlike the history below, which leaves the window
    // under it on show.
    EXPECT_FALSE(ui->GetGameWindow(ViewType::HallRank)->isShown);
    auto* worshipUi = worship->getUI<Bnd::rank::UIHallWorshipUI>();
    ASSERT_TRUE(engine::ui::probe::press(*worshipUi->btn_history));
    frames(30);
    auto* history = ui->GetGameWindow<HallHistoryRankUIView>(ViewType::HallHistoryRank);
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(history->isShown);
    EXPECT_TRUE(worship->isShown) << "a dialog over the worship window";
    // These three settings make it a dialog: the worship window stays shown beneath it, and back
    // leads from there to the hall.
    EXPECT_EQ(history->windowData.windowGroup, vell::ui::UIWindowGroup::Tip);
    EXPECT_EQ(history->windowData.colliderMode, vell::ui::UIWindowColliderMode::WithBg);
    EXPECT_EQ(history->windowData.navigationMode, vell::ui::UIWindowNavigationMode::IgnoreNavigation);
    auto sent = requests<moraline::GetHallFameHistoryReq>(ProtoColID::S_GET_HALL_FAME_HISTORY);
    ASSERT_EQ(sent.size(), 1u);
    // The history is asked for by the hall's number, handed on from the worship window.
    EXPECT_EQ(sent[0].type(), 2);
    moraline::GetHallFameHistoryResp past;
    *past.add_list() = holder(2, "Former", 40);
    deliver(ProtoColID::S_GET_HALL_FAME_HISTORY, past);
    auto* historyUi = history->getUI<Bnd::rank::UIHallHistoryRankUI>();
    // The heading and the column headings show.
    const std::pair<engine::ui::TextField*, const char*> headings[] = {
        {historyUi->txt_title, "fame_txt_lshjmd"},
        {historyUi->txt_title1, "fame_txt_wjxx"},
        {historyUi->txt_title2, "fame_txt_hjsjf"},
        {historyUi->txt_title3, "fame_txt_hjsj"}};
    for (const auto& [heading, key] : headings) {
        ASSERT_NE(heading, nullptr) << key;
        EXPECT_EQ(heading->text(), vell::core::Language::getText(key)) << key;
        // Without this check a field that was left blank would pass wherever the language text
        // itself is empty.
        EXPECT_FALSE(heading->text().empty()) << key;
    }
    ASSERT_EQ(historyUi->list_rank->numItems(), 1);
    auto* row = dynamic_cast<Bnd::rank::UIHallHistroryRankItem*>(historyUi->list_rank->getChildAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txt_name->text(), "Former");
    EXPECT_EQ(row->txt_value->text(), "77");
    EXPECT_FALSE(row->txt_time->text().empty());
    // The row reads across: each value drawn below the heading of its column, within its span.
    frames(2);
    // Taken after two more frames, so that the row just delivered is laid out and drawn before it
    // is measured.
    const auto screen = engine::ui::probe::drawn();
    const std::pair<engine::ui::TextField*, engine::ui::TextField*> columns[] = {
        {historyUi->txt_title1, row->txt_name},
        {historyUi->txt_title2, row->txt_value},
        {historyUi->txt_title3, row->txt_time}};
    for (const auto& [heading, value] : columns) {
        const auto head = drawnlayout::drawnBox(*heading, screen),
                   cell = drawnlayout::drawnBox(*value, screen);
        // The middle of the value is compared, not its edges, so a long value may reach beyond its
        // heading as long as it is centred within that heading's span.
        const float middle = cell.x + cell.width / 2;
        EXPECT_TRUE(middle >= head.x && middle <= head.right() && cell.y >= head.bottom())
            << drawnlayout::describe({value->name(), cell}) << " is not under "
            << drawnlayout::describe({heading->name(), head});
    }
    ASSERT_TRUE(engine::ui::probe::press(*historyUi->btn_close));
    frames(30);
    auto* closed = ui->GetGameWindow(ViewType::HallHistoryRank);
    // As with other closed windows, it may be gone or merely hidden.
    EXPECT_TRUE(!closed || !closed->isShown) << "the dialog closed";
    ASSERT_TRUE(worship->isShown);
    // Pressed once the dialog is closed, because the back button belongs to the worship window
    // beneath it.
    ASSERT_TRUE(engine::ui::probe::press(*worshipUi->btn_back));
    frames(30);
    EXPECT_FALSE(worship->isShown) << "back leaves the worship window";
    // Looked up again and not kept from before: the hall was hidden while the worship window was
    // open.
    auto* again = ui->GetGameWindow<HallRankUIView>(ViewType::HallRank);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isShown) << "and shows the hall again";
}

// A holder's plaque: a worship shows its reward, the head asks for the holder's card, and a history
// row for that past holder's card.
// The player pages through a hall's holders by the arrows on each side of the figure, each arrow
// and button drawn with its caption, the holder's lines readable below the figure.
TEST_F(RankWindowsTest, TheWorshipWindowsArrowsFlankTheFigureAndEveryButtonShowsItsCaption) {
    auto* worship = openHoldersWorship();
    ASSERT_NE(worship, nullptr);
    moraline::GetHallFameByTypeResp more;
    // Three holders are sent because the arrows are hidden when a hall has just one.
    for (int id = 1; id <= 3; ++id) *more.add_list() = holder(2, "H" + std::to_string(id), id);
    deliver(ProtoColID::S_GET_HALL_FAME_LIST_BY_TYPE, more);
    frames(2);
    auto* view = worship->getUI<Bnd::rank::UIHallWorshipUI>();
    // Both arrows have to be visible before they are measured, or their boxes would mean nothing.
    ASSERT_TRUE(view && view->btn_left->visible() && view->btn_right->visible());
    const auto screen = engine::ui::probe::drawn();
    const auto figure = drawnlayout::rootBox(*view->mc_hero);
    const auto left = drawnlayout::drawnBox(*view->btn_left, screen);
    const auto right = drawnlayout::drawnBox(*view->btn_right, screen);
    // The left arrow must end before the figure begins, and the right one begin after it ends;
    // touching the edge is allowed.
    EXPECT_LE(left.right(), figure.x) << drawnlayout::describe({"btn_left", left});
    EXPECT_GE(right.x, figure.right()) << drawnlayout::describe({"btn_right", right});
    // The height is checked for both arrows alike: each has to lie wholly between the figure's top
    // and bottom.
    for (const auto& arrow : {left, right})
        EXPECT_TRUE(arrow.y >= figure.y && arrow.bottom() <= figure.bottom())
            << drawnlayout::describe({"an arrow", arrow}) << " beside "
            << drawnlayout::describe({"the figure", figure});
    for (auto* button : {view->btn_left, view->btn_right, view->btn_fight, view->btn_history}) {
        const auto drawn = engine::ui::probe::drawnOf(*button, screen);
        // A caption counts as drawn when at least one part of the button carries text. This looks
        // at the screen and not at the button's title field.
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const auto& e) { return !e.text.empty(); }))
            << button->name() << " draws no caption";
    }
    EXPECT_EQ(drawnlayout::readingFaults(*view), std::vector<std::string>{});
}

TEST_F(RankWindowsTest, AHoldersWorshipRewardsAndTheirHeadAndHistoryRowOpenCards) {
    auto* worship = openHoldersWorship();
    ASSERT_NE(worship, nullptr);
    auto* view = worship->getUI<Bnd::rank::UIHallWorshipUI>();

    ASSERT_TRUE(engine::ui::probe::press(*view->btn_fight));
    EXPECT_EQ(sentCount(ProtoColID::S_HALL_FAME_WORSHIP), 1u);
    moraline::HallFameWorshipResp worshipped;
    // Success with one reward entry: item 1, count 30. That is what separates this reply from the
    // refused one in the paging test, which opens nothing.
    worshipped.set_ret(0);
    auto* gained = worshipped.mutable_reward()->add_reward();
    gained->set_itemid(1);
    gained->set_value("30");
    deliver(ProtoColID::S_HALL_FAME_WORSHIP, worshipped);
    frames(30);
    auto* reward = ui->GetGameWindow(ViewType::GetReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->isShown) << "a successful worship shows its reward";
    // Put away before going on, so that the presses that follow reach the worship window and not
    // the reward on top of it.
    ui->HideWindow(ViewType::GetReward);
    frames(30);

    ASSERT_TRUE(engine::ui::probe::press(*view->mc_headIcon));
    auto cards = requests<moraline::ShowUserDataReq>(ProtoColID::S_SHOW_USER_DATA);
    ASSERT_EQ(cards.size(), 1u) << "a real holder's head asks for the card";
    // User 46 is Ada, whom openHoldersWorship placed in hall 2.
    EXPECT_EQ(cards[0].userid(), 46);
    EXPECT_EQ(cards[0].serverid(), 0) << "the plaques carry no server";
    // Answered with a ret other than 0 and without a user, so the test goes on from the worship
    // window.
    moraline::ShowUserDataResp none;
    none.set_ret(1);
    deliver(ProtoColID::S_SHOW_USER_DATA, none);
    frames(30);

    ASSERT_TRUE(engine::ui::probe::press(*view->btn_history));
    frames(30);
    auto* history = ui->GetGameWindow<HallHistoryRankUIView>(ViewType::HallHistoryRank);
    ASSERT_NE(history, nullptr);
    moraline::GetHallFameHistoryResp past;
    *past.add_list() = holder(2, "Former", 40);
    deliver(ProtoColID::S_GET_HALL_FAME_HISTORY, past);
    auto* rows = history->getUI<Bnd::rank::UIHallHistoryRankUI>()->list_rank;
    ASSERT_EQ(rows->numItems(), 1);
    ASSERT_TRUE(engine::ui::probe::press(*rows->getChildAt(0)));
    // The list holds both requests sent so far, so the one from the history row is at index 1.
    cards = requests<moraline::ShowUserDataReq>(ProtoColID::S_SHOW_USER_DATA);
    ASSERT_EQ(cards.size(), 2u) << "a history row asks for that holder's card";
    EXPECT_EQ(cards[1].userid(), 40);
    // Here the server is kept: a history row carries the 3 that holder() set, unlike the plaque.
    EXPECT_EQ(cards[1].serverid(), 3);
}

TEST_F(RankWindowsTest, HonourTitlesMarkHeldOnesWithTheirCountdowns) {
    items({{4001, 5}, {4002, 5}, {2, 1}});
    HonorDetailCxtData model;
    ASSERT_GE(model.titleList.size(), 2u);
    // Status 1 is a title not held. No title data has been given yet, so every title starts that
    // way.
    for (const auto& t : model.titleList) EXPECT_EQ(t.status, 1);
    auto held = std::make_shared<std::vector<moraline::TitleData>>();
    moraline::TitleData title;
    title.set_titleid(4002);
    // Ten seconds in the past, so the countdown is over from its first moment and the check needs
    // no waiting.
    title.set_expiretime(static_cast<std::int32_t>(vell::core::TimeCounter::now()) - 10);
    held->push_back(title);
    // The model follows this named property: setting it updates titleList without a message or a
    // call to the model. The value must have exactly this type, a shared pointer to a const
    // vector.
    Property<std::shared_ptr<const std::vector<moraline::TitleData>>>::getProperty("title_data")->Value(held);
    // Searched by id, because the update need not leave the title at a given index.
    const auto it = std::find_if(model.titleList.begin(), model.titleList.end(),
                                 [](const auto& t) { return t.id == 4002; });
    ASSERT_NE(it, model.titleList.end());
    EXPECT_EQ(it->status, 0);
    // A held title has a countdown even when its time has run out, so it is the counter that has
    // to be asked, not its presence.
    ASSERT_NE(it->leftTime, nullptr);
    EXPECT_TRUE(it->leftTime->checkTimeOut()) << "a past expiry is already over";
    model.dispose();
    // With false, a y of -400 comes out as 0, so the panel does not leave the top, and x 100
    // becomes 57. With true the panel goes to the left of the point and above it: 500 becomes 150
    // and 400 becomes 290.
    const auto below = HonorDetailInfoView::panelPlace({100, -400}, 300, false);
    EXPECT_EQ(below.y, 0);
    EXPECT_EQ(below.x, 57);
    const auto beside = HonorDetailInfoView::panelPlace({500, 400}, 300, true);
    EXPECT_EQ(beside.x, 150);
    EXPECT_EQ(beside.y, 290);
}

// The tip draws the countdown of the dialog's title and leaves it running when it closes.
TEST_F(RankWindowsTest, TheHonourTipShowsATitlesCountdownAndClosesOnATouch) {
    items({{4001, 5}, {4002, 5}, {2, 1}});
    auto held = std::make_shared<std::vector<moraline::TitleData>>();
    moraline::TitleData title;
    title.set_titleid(4001);
    // An hour ahead, so the countdown is still running while the tip is opened and closed.
    title.set_expiretime(static_cast<std::int32_t>(vell::core::TimeCounter::now()) + 3600);
    held->push_back(title);
    // Set before the dialog is shown, so the dialog opens with title 4001 already held.
    Property<std::shared_ptr<const std::vector<moraline::TitleData>>>::getProperty("title_data")->Value(held);
    showHonorDetailView(*ui);
    frames(30);
    auto* dialog = ui->GetGameWindow<HonorDetailView>(ViewType::MainRolerMile);
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->getUI<Bnd::game::UIHonorDetailView>()->list_honors;
    // Three items were given, but item 2 is no title, which leaves two rows.
    ASSERT_EQ(list->numItems(), 2);
    auto* row = dynamic_cast<Bnd::game::UIHonorItem*>(list->getChildAt(0));
    ASSERT_NE(row, nullptr);
    // A held title draws its icon at full strength (one not held draws it faded).
    const auto icon = [](const engine::ui::UiObject& item) {
        for (const auto& e : engine::ui::probe::drawnOf(item))
            if (e.path.ends_with("/loader_img")) return e.color ? e.color->toString() : std::string("plain");
        return std::string("not drawn");
    };
    EXPECT_EQ(icon(*row), "#ffffff") << "held";
    // A copy of the shared pointer, so the counter can still be asked after the tip has closed. It
    // is the dialog's own object, not a second countdown.
    const auto countdown = dialog->contextData->titleList[0].leftTime;
    ASSERT_NE(countdown, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*row));
    frames(10);
    auto* tip = ui->GetGameWindow<HonorDetailInfoView>(ViewType::HonorDetail);
    ASSERT_NE(tip, nullptr);
    auto* panel = tip->getUI<Bnd::common::UIHonorDetailInfoView>()->mc_info;
    // The countdown shows on its plate, and the arrow stands on the panel's top edge, pointing at the row.
    const auto screen = engine::ui::probe::drawn();
    EXPECT_FALSE(engine::ui::probe::drawnOf(*panel->getChild("plate_cd"), screen).empty());
    EXPECT_FALSE(engine::ui::probe::drawnOf(*panel->txt_cd, screen).empty());
    const auto horn = engine::ui::probe::drawnOf(*panel->horn, screen);
    ASSERT_EQ(horn.size(), 1u);
    // The panel's origin is turned into screen coordinates, because the drawn arrow is measured
    // there. One unit of rounding is allowed.
    EXPECT_NEAR(horn[0].rect.y, panel->localToRoot({0, 0}).y, 1);
    // The title's name, effect and state show.
    const auto& d = *tip->contextData;
    // The fields are compared with the tip's own model, and the name is also checked for not being
    // empty, since two empty texts would agree.
    for (const auto& [field, text] : {std::pair{panel->txt_itemName, d.itemName},
                                      {panel->txt_effect, d.effect},
                                      {panel->txt_status, d.status}}) {
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), text);
    }
    EXPECT_FALSE(panel->txt_itemName->text().empty());
    // The corner of the window, away from the panel, so this tests a touch anywhere and not one on
    // a button.
    engine::ui::probe::clickAt(*tip->gui(), {5, 5});
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::HonorDetail), nullptr) << "a touch closes the tip";
    // The tip was lent this countdown. If it disposed of it on closing, the dialog's row would
    // lose its running time.
    EXPECT_FALSE(countdown->isDispose) << "the dialog's countdown outlives the tip";
}

// Opened beside the main role's icon, without a countdown: the arrow stands on the panel's right edge
// and no countdown plate shows.
TEST_F(RankWindowsTest, TheHonourTipBesideAPointPointsRightAndShowsNoCountdownWithoutOne) {
    items({{4001, 5}});
    // The null stands for the countdown, and the last argument, 1, chooses the place beside the
    // point and not below it.
    showHonorDetailInfoView(*ui, 4001, 0, {600, 600}, nullptr, 1);
    frames(10);
    auto* tip = ui->GetGameWindow<HonorDetailInfoView>(ViewType::HonorDetail);
    ASSERT_NE(tip, nullptr);
    auto* panel = tip->getUI<Bnd::common::UIHonorDetailInfoView>()->mc_info;
    const auto screen = engine::ui::probe::drawn();
    EXPECT_TRUE(engine::ui::probe::drawnOf(*panel->getChild("plate_cd"), screen).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*panel->txt_cd, screen).empty());
    const auto horn = engine::ui::probe::drawnOf(*panel->horn, screen);
    ASSERT_EQ(horn.size(), 1u);
    // The right edge is found by taking the panel's width as a local point and turning it into
    // screen coordinates, the same ones the arrow is drawn in.
    const auto right = panel->localToRoot({panel->width(), 0}).x;
    EXPECT_NEAR(horn[0].rect.x + horn[0].rect.width, right, 2);
    // More than a unit below the panel's top, which tells this arrow from the one that stands on
    // the top edge.
    EXPECT_GT(horn[0].rect.y, panel->localToRoot({0, 0}).y + 1) << "beside the point, not over the panel";
}

// A script opens the honour tip with its own point and countdown, as a C++ caller does: the tip draws
// the same, its countdown's plate with a countdown and none without.
TEST_F(RankWindowsTest, AScriptOpensTheHonourTipAtItsPointWithItsOwnCountdown) {
    items({{4001, 5}});
    engine::script::LuaState env;
    // The script names these three: Vector2 for the point, TimeCounter for the countdown and UIMgr
    // for the call. Without them it could not even build its arguments.
    engine::script::bindClasses(
        env,
        engine::script::ScriptClasses<engine::runtime::Vec2, vell::core::TimeCounter, vell::ui::UIMgr>{});
    // Writes down the path, position and text of each part drawn in the tip, then closes it, so
    // the next opening starts without it. No tip gives an empty list.
    const auto tipDrawn = [&] {
        frames(10);
        auto* tip = ui->GetGameWindow<HonorDetailInfoView>(ViewType::HonorDetail);
        std::vector<std::string> out;
        if (tip == nullptr) return out;
        for (const auto& e :
             engine::ui::probe::drawnOf(*tip->getUI<Bnd::common::UIHonorDetailInfoView>()->mc_info))
            out.push_back(e.path + " " + std::to_string(e.rect.x) + "," + std::to_string(e.rect.y) + " " +
                          e.text);
        ui->closeWindow(ViewType::HonorDetail);
        frames(10);
        return out;
    };
    const auto has = [](const std::vector<std::string>& drawn, const std::string& part) {
        return std::any_of(drawn.begin(), drawn.end(),
                           [&](const auto& e) { return e.find(part) != std::string::npos; });
    };
    // Both openings of a pass get the same title, point and countdown length, so what they draw
    // can be compared part by part.
    for (const bool counting : {true, false}) {
        SCOPED_TRACE(counting ? "with a countdown" : "without");
        showHonorDetailInfoView(*ui, 4001, 0, {600, 600},
                                counting ? std::make_shared<vell::core::TimeCounter>(3600) : nullptr, 1);
        const auto own = tipDrawn();
        // The arguments go in as one packed table, and the nil in the second pass keeps its place
        // in it. The assert inside the script turns a refused call into a failed run, whose reason
        // lastError then gives.
        ASSERT_TRUE(env.run(
            std::string(
                "assert(vell.ui.UIMgr.showHonorDetailInfoView(table.pack(4001, 0, Vector2(600, 600), ") +
                (counting ? "vell.core.TimeCounter.new(3600)" : "nil") + ", 1)))",
            "tip"))
            << env.lastError();
        const auto script = tipDrawn();
        // Needed before the comparison: two openings that both drew nothing would be equal as
        // well.
        ASSERT_FALSE(script.empty()) << "the script's call opens the tip";
        EXPECT_EQ(script, own);
        // The space after plate_cd is the one written behind each path, so this matches the plate
        // itself and not a longer name that begins alike.
        EXPECT_EQ(has(script, "/plate_cd "), counting);
    }
}

TEST_F(RankWindowsTest, TheWorshipWindowShowsTheHoldersPetAndClearsItForAHolderWithout) {
    HallRankItemCxtData robot = defaultHolder();
    // The default figure has no pet, so one is added here and taken away again for the second
    // opening.
    robot.petImage = "spine/pet/hall_cat";
    showHallWorshipView(*ui, robot);
    frames(30);
    auto* w = ui->GetGameWindow<HallWorshipUIView>(ViewType::HallWorship);
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::rank::UIHallWorshipUI>();
    // The pet is reached in steps, from the figure to its pet loader to the animation, each cast
    // being asserted before it is used.
    auto* figure = dynamic_cast<HeroPetLoader*>(view->mc_hero);
    ASSERT_NE(figure, nullptr);
    auto* pet = dynamic_cast<PetLoader*>(figure->mc_pet);
    ASSERT_NE(pet, nullptr);
    auto* animation = dynamic_cast<vell::ui::SpineLoader*>(pet->spine);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(pet->visible());
    // The loader remembers the path it was last asked for, which shows that the path in the
    // opening data got through.
    EXPECT_EQ(animation->lastPetURL, "spine/pet/hall_cat");
    // With a pet beside it the figure stands left of the middle.
    const float withPet = drawnlayout::drawnBox(*view->mc_hero, engine::ui::probe::drawn()).x;

    w->back();
    frames(30);
    // The same data but for the pet, so any change on the second opening comes from its absence. A
    // window that kept the former pet would fail here.
    robot.petImage.clear();
    showHallWorshipView(*ui, robot);
    frames(30);
    // The earlier pointers belong to the first opening, so the window and everything reached
    // through it are fetched again.
    w = ui->GetGameWindow<HallWorshipUIView>(ViewType::HallWorship);
    ASSERT_NE(w, nullptr);
    view = w->getUI<Bnd::rank::UIHallWorshipUI>();
    figure = dynamic_cast<HeroPetLoader*>(view->mc_hero);
    ASSERT_NE(figure, nullptr);
    pet = dynamic_cast<PetLoader*>(figure->mc_pet);
    ASSERT_NE(pet, nullptr);
    EXPECT_FALSE(pet->visible()) << "a holder without a pet shows none";
    // Without a pet the figure stands at least 50 units further to the right, the reverse of the
    // shift seen with one.
    EXPECT_GT(drawnlayout::drawnBox(*view->mc_hero, engine::ui::probe::drawn()).x, withPet + 50);
}

// The rank windows opened as a jump does over the shipped packages, each branch that draws other
// children with its data: no lookup into their packages misses.
class RankWindowsSweepTest : public windowsweep::WindowSweep<RankWindowsTest> {
  protected:
    // The result is an opening argument, and a std::any gives its value back only as the exact
    // type it was stored with. The const in this pointer type is therefore part of the call.
    static std::shared_ptr<const moraline::WorshipPlayerData> worshipped(bool paid, int pet) {
        auto info = std::make_shared<moraline::WorshipPlayerData>();
        info->set_nickname("Leader");
        info->set_petno(pet);
        // Unpaid leaves the reward field out altogether, which is another case than a reward of
        // nothing and makes the window draw other parts.
        if (paid) {
            auto* r = info->mutable_reward()->add_reward();
            r->set_itemid(2);
            r->set_value("200");
        }
        return info;
    }
    // Gives a board two rows, with the player in first place. The type must be the number of the
    // board the window is showing.
    void board(int type) {
        moraline::GetRankListResp list;
        list.set_myrank(1);
        list.mutable_rankmsg()->set_ranktype(type);
        *list.mutable_rankmsg()->add_rankinfo() = player(5, "Leader", "9");
        *list.mutable_rankmsg()->add_rankinfo() = player(6, "Second", "8");
        deliver(ProtoColID::S_CR_GET_RANK_DATA, list);
    }
};

TEST_F(RankWindowsSweepTest, EachBranchLooksUpNothingItsPackagesLack) {
    // Covers the titles of the honour windows as well as item 2, which the paid worship gives as
    // its reward.
    items({{4001, 5}, {4002, 5}, {2, 1}});
    moraline::UnlockSystemData opened;
    // The hall branch needs the feature open, or its window would not appear and nothing in it
    // would be looked up.
    opened.add_systemid(2700);
    deliver(ProtoColID::S_SYNC_UN_LOCK_SYSTEM, opened);
    HallRankItemCxtData withPet = defaultHolder();
    // Turns the default figure into a real holder. That matters for the sweep, because a default
    // figure hides its history button.
    withPet.isRobot = false;
    withPet.userId = 46;
    withPet.name = "Ada";
    withPet.petImage = "spine/pet/hall_cat";
    auto countdown = std::make_shared<vell::core::TimeCounter>();
    // Each branch gives the window, a label and its arguments, and some add a function that
    // delivers the server's data, so rows and cards are built too. The cross board is answered as
    // board 21, since that window starts on its first tab whatever it is asked for.
    const windowsweep::Branch branches[] = {
        {ViewType::GameRankMain,
         "cards of both servers",
         {},
         nullptr,
         [this] {
             moraline::RankEntryDataMsg menu;
             for (int type : {1, 2}) {
                 auto* entry = menu.add_rankdata();
                 entry->set_type(type);
                 entry->set_nickname("Leader");
                 entry->set_value("9");
             }
             deliver(ProtoColID::S_RANK_ENTRY_DATA, menu);
         }},
        {ViewType::GameRankUI,
         "the local fashion board with rows",
         {int32_t{1}, int32_t{1}},
         nullptr,
         [this] { board(1); }},
        {ViewType::GameRankUI,
         "the cross-server union board with rows",
         {int32_t{2}, int32_t{22}},
         nullptr,
         [this] { board(21); }},
        {ViewType::WorshipUI, "a paid worship of a leader with a pet", {worshipped(true, 2001), int32_t{1}}},
        {ViewType::WorshipUI,
         "an unpaid worship of a leader without one",
         {worshipped(false, 0), int32_t{1}}},
        {ViewType::HallRank,
         "a hall with a holder and a default figure",
         {},
         nullptr,
         [this] {
             // Hall 1 alone gets a holder, so hall 2 keeps its default figure and one window draws
             // both kinds of plaque.
             moraline::GetHallFameListResp list;
             *list.add_list() = holder(1, "Ada", 46);
             deliver(ProtoColID::S_GET_HALL_FAME_LIST, list);
         }},
        {ViewType::HallWorship, "a default figure", {defaultHolder()}},
        {ViewType::HallWorship,
         "a holder with a pet and history",
         {withPet},
         nullptr,
         [this] {
             moraline::GetHallFameByTypeResp more;
             // Two holders are enough to bring out the arrows, which a single one leaves hidden.
             for (int id = 1; id <= 2; ++id) *more.add_list() = holder(2, "H" + std::to_string(id), id);
             deliver(ProtoColID::S_GET_HALL_FAME_LIST_BY_TYPE, more);
         }},
        {ViewType::HallHistoryRank,
         "a hall's former holders",
         {int32_t{2}},
         nullptr,
         [this] {
             moraline::GetHallFameHistoryResp past;
             *past.add_list() = holder(2, "Former", 40);
             deliver(ProtoColID::S_GET_HALL_FAME_HISTORY, past);
         }},
        {ViewType::MainRolerMile, "titles held and not", {}},
        {ViewType::HonorDetail,
         "a held title with its countdown",
         {int32_t{4001}, int32_t{0}, engine::ui::Vec2{100, 100}, countdown, int32_t{1}}},
        {ViewType::HonorDetail,
         "a title not held",
         {int32_t{4002}, int32_t{1}, engine::ui::Vec2{100, 100}, std::any()}},
    };
    openBranches(branches);
    // Called once at the end, so the warnings of all branches count together.
    failOnWarnings();
}

}  // namespace
