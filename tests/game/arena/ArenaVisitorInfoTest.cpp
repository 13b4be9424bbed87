// The visitor records: defence records latest first with their answer positions, the time texts,
// the enemy list asked for on each press, the search by id and its refusals, and strike back and
// pursuit only while the arena is idle.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <type_traits>
#include <utility>

#include "core/TimeCounter.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaPursuitView.h"
#include "game/arena/pvp/ArenaVisitorInfoView.h"
#include "model/ArenaText.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/arena/ArenaFixture.h"

namespace {

using vell::ui::ViewType;
using Model = ArenaVisitorInfoViewCxtData;

class ArenaVisitorInfoTest : public arenatest::ArenaFixture {
  protected:
    // The texts are set before any window opens, so that the rows can be built from them. Status 0
    // is the idle arena, which strike back and pursuit need; the last window test pushes the other
    // states.
    ArenaVisitorInfoTest() {
        texts({{"street_txt_qltz", "came with {0}, beat {1}"},
               {"street_txt_tq", "{0} days ago"},
               {"street_txt_dpsl", "Shops"},
               {"hero_name_1", "Lina"},
               {"hero_name_2", "Mara"}});
        pushArena(0);
    }
    ArenaVisitorInfoView* open() {
        showArenaVisitorInfoView(*ui);
        frames(30);
        return shownWindow<ArenaVisitorInfoView>(ViewType::ArenaVisitorInfo);
    }
    // Returns a reference to the window's own component, so the window must have been found and
    // must still be open.
    static Bnd::dungeon::UIArenaVisitorInfoView& bnd(ArenaVisitorInfoView& w) {
        return *w.getUI<Bnd::dungeon::UIArenaVisitorInfoView>();
    }
    // A missing field gives "?" and an unset label gives an empty string, so a failed comparison
    // tells the two apart and nothing is read through a null pointer.
    static std::string label(engine::ui::TextField* t) { return t ? t->var("label").value_or("") : "?"; }
    // Adds one record for each time, in the order given. Ids count up from 501 and the names
    // follow them: the second time belongs to "Foe502". All else is equal, so a test can tell from
    // the id where a record stood in the answer.
    void answerDefence(std::initializer_list<std::int64_t> times) {
        moraline::GetDefenseRecordResp resp;
        std::int64_t id = 500;
        for (auto t : times) {
            auto* r = resp.add_record();
            r->set_enemyid(++id);
            r->set_enemyname("Foe" + std::to_string(id));
            r->set_enemyheroid(2);
            r->set_fighttype(1);
            r->set_beatnum(3);
            r->set_reducescore(15);
            r->set_fighttime(static_cast<std::int32_t>(t));
        }
        deliver(ProtoColID::S_GET_ARENA_DEFENSE_RECORD, resp);
    }
    // A single enemy, fought a minute ago, whose id is the fixture's foe, 88002. Calling it again
    // delivers the same enemy, which lets a test see whether the list is replaced or grows.
    void answerEnemies() {
        moraline::GetEnemyDataResp resp;
        auto* e = resp.add_enemydata();
        e->set_enemyid(arenatest::kFoe);
        e->set_enemyname("Rival");
        e->set_enemyscore(100);
        e->set_title(1);
        e->set_fashion(4200);
        e->set_fighttime(static_cast<std::int32_t>(vell::core::TimeCounter::now() - 60));
        deliver(ProtoColID::S_GET_ARENA_ENEMY_DATA, resp);
    }
    // The search's answer; `adjust` changes the found player's record before it is delivered.
    void answerSearch(std::int32_t ret, std::int64_t id, const char* name,
                      const std::function<void(moraline::PursueAttackData&)>& adjust = {}) {
        moraline::GetPurseAttackDataResp resp;
        // The player's data is filled in even when `ret` refuses the search, so a test can prove
        // that the data of a refused answer is not used.
        resp.set_ret(ret);
        auto* d = resp.mutable_data();
        d->set_enemyid(id);
        d->set_enemyname(name);
        d->set_enemyscore(300);
        d->set_title(1);
        d->set_fashion(900);
        d->set_arenarank(12);
        d->set_buildingnum(4);
        d->set_headid("1");
        d->set_headframeid("1");
        // Runs after the defaults are set, so whatever it writes wins. The default argument is an
        // empty function, and calling that would throw, hence the check.
        if (adjust) adjust(*d);
        deliver(ProtoColID::S_GET_ARENA_PURSE_ATTACK_DATA, resp);
    }
    // Types the id on the search page, reached by its tab, and presses the search button.
    void search(ArenaVisitorInfoView& w, const std::string& text) {
        // The input is drawn only on the search page, so the tab has to come first. A failed
        // assertion ends this helper but not the test that called it.
        ASSERT_TRUE(engine::ui::probe::click(*bnd(w).btn_repel));
        // Tests search several times in one window. Emptying the field first makes the typed text
        // the whole id and not an addition to the last one.
        bnd(w).input_Id->setText("");
        bnd(w).input_Id->typeText(text);
        ASSERT_TRUE(engine::ui::probe::click(*bnd(w).btn_search));
    }
};

TEST_F(ArenaVisitorInfoTest, DefenceRecordsShowLatestFirstWithTheirAnswerPositions) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sentCount(ProtoColID::S_GET_ARENA_DEFENSE_RECORD), 1u);
    // The base lies 1000 seconds back, so all three times made from it are in the past.
    const std::int64_t base = vell::core::TimeCounter::now() - 1000;
    answerDefence({base + 100, base + 300, base + 200});
    const auto& rows = *w->contextData->defenseInfoDatas;
    ASSERT_EQ(rows.size(), 3u);
    // `idx` is the record's place in the answer, counted from 1, not its row. The latest time,
    // +300, came second, so the first row shows 2; +200 came third and +100 first.
    const int positions[] = {2, 3, 1};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(rows[i].idx, positions[i]) << i;
    EXPECT_EQ(rows[0].visitorId, "(ID:502)");
    // {0} is filled with the name of hero 2, Mara, and {1} with the number of shops beaten.
    EXPECT_EQ(rows[0].info, "came with Mara, beat 3");
    EXPECT_EQ(rows[0].arenaNum, "15");
    auto* list = bnd(*w).list_defenseInfo;
    ASSERT_EQ(list->numChildren(), 3);
    auto* first = dynamic_cast<Bnd::dungeon::UIDefenseInfoItem*>(list->getChildAt(0));
    ASSERT_NE(first, nullptr);
    // The row on screen shows the answer's position too, so the first row is labelled "2" and not
    // "1".
    EXPECT_EQ(label(first->txt_idx), "2");
    EXPECT_EQ(label(first->txt_visitorName), "Foe502");
}

TEST_F(ArenaVisitorInfoTest, ARecordWithANegativeCountOrAnIdTheListsCannotShowIsLeftOut) {
    // 2^53, or 9007199254740992, is the last number up to which a double holds every whole number
    // exactly. The lists accept an id of this size and refuse the next one.
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    // Either `shown` or `refusal` is filled in each case, and the other is an empty string, not
    // null, because the checks read its first character. Some refusals give only the start of the
    // logged message.
    const struct {
        std::int32_t beatNum;
        std::int64_t enemyId;
        const char* shown;    // the record's line; empty: left out
        const char* refusal;  // empty: none
    } cases[] = {
        {0, 501, "came with Mara, beat 0", ""},
        {std::numeric_limits<std::int32_t>::max(), kExact, "came with Mara, beat 2147483647", ""},
        {-1, 501, "", "DefenseRecord.beatNum -1 is outside 0..2147483647; refused"},
        {std::numeric_limits<std::int32_t>::min(), 501, "", "DefenseRecord.beatNum -2147483648 is outside"},
        {3, 0, "", "DefenseRecord.enemyId 0 is no player id; refused"},
        {3, -5, "", "DefenseRecord.enemyId -5 is no player id; refused"},
        {3, kExact + 1, "", "DefenseRecord.enemyId 9007199254740993 is no player id"},
        {3, std::numeric_limits<std::int64_t>::max(), "", "DefenseRecord.enemyId 9223372036854775807 is no"}};
    auto* w = open();
    ASSERT_NE(w, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.beatNum) + " " + std::to_string(c.enemyId));
        // The same id goes into a defence record and an enemy entry, so each case tries the id
        // rule on both lists. The shop count exists only in the defence record.
        moraline::GetDefenseRecordResp defence;
        auto* r = defence.add_record();
        r->set_enemyid(c.enemyId);
        r->set_enemyname("Foe");
        r->set_enemyheroid(2);
        r->set_fighttype(1);
        r->set_beatnum(c.beatNum);
        r->set_fighttime(static_cast<std::int32_t>(vell::core::TimeCounter::now() - 60));
        moraline::GetEnemyDataResp enemies;
        auto* e = enemies.add_enemydata();
        e->set_enemyid(c.enemyId);
        e->set_enemyname("Rival");
        e->set_title(1);
        // Cleared once before both answers, so the checks at the end see the errors of either
        // list.
        errors.clear();
        deliver(ProtoColID::S_GET_ARENA_DEFENSE_RECORD, defence);
        ASSERT_TRUE(engine::ui::probe::click(*bnd(*w).btn_opponent));
        deliver(ProtoColID::S_GET_ARENA_ENEMY_DATA, enemies);
        const auto& rows = *w->contextData->defenseInfoDatas;
        // The enemy list is judged by the id alone. With a count of -1 and id 501, the defence
        // record is dropped while the opponent still shows.
        const bool idShown = c.enemyId > 0 && c.enemyId <= kExact;
        EXPECT_EQ(bnd(*w).list_oppInfo->numChildren(), idShown ? 1 : 0);
        if (*c.shown) {
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].info, c.shown);
            EXPECT_EQ(rows[0].visitorId, "(ID:" + std::to_string(c.enemyId) + ")");
        } else {
            EXPECT_TRUE(rows.empty());
        }
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
            // A bad id is refused once by each list, and each names its own record, so the log
            // must hold both messages.
            if (!idShown) {
                EXPECT_TRUE(loggedError("EnemyData.enemyId " + std::to_string(c.enemyId)));
            }
        } else {
            // Values on the edge of what is allowed, such as 2147483647 shops or the id 2^53, must
            // pass without a single logged error.
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
    }
}

TEST_F(ArenaVisitorInfoTest, AFoundPlayersNegativeShopCountShowsZero) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    // A negative shop count does not drop the found player, as a negative beaten count drops a
    // defence record. The player stays, with 0 shown and the real value logged. "Shops" is the
    // text set in the constructor.
    for (const auto& [shops, shown] : {std::pair{4, "Shops:4"}, std::pair{-1, "Shops:0"},
                                       std::pair{std::numeric_limits<std::int32_t>::min(), "Shops:0"}}) {
        SCOPED_TRACE(shops);
        search(*w, "88002");
        errors.clear();
        // The value is copied into the lambda under its own name, because a structured binding
        // cannot be captured directly before C++20.
        answerSearch(0, arenatest::kFoe, "Rival",
                     [shops = shops](moraline::PursueAttackData& d) { d.set_buildingnum(shops); });
        // The list is a pointer that may still be null, so both the pointer and the list are
        // checked before `front()` is used.
        ASSERT_TRUE(w->contextData->repelHeroInfoDatas && !w->contextData->repelHeroInfoDatas->empty());
        EXPECT_EQ(w->contextData->repelHeroInfoDatas->front().shopNum, shown);
        // The logged error and the negative value must go together: 4 has to stay silent, and both
        // negative values have to be reported.
        EXPECT_EQ(loggedError("PursueAttackData.buildingNum " + std::to_string(shops) + " is outside"),
                  shops < 0)
            << ::testing::PrintToString(errors);
    }
}

TEST_F(ArenaVisitorInfoTest, AFoundPlayersFashionOutsideACountsRangeShowsZero) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    // The field holds 64 bits, but what is shown is a count up to 2147483647. A value above that
    // becomes 0 and is not cut to the highest count, so the largest 64-bit number also shows "0".
    for (const auto& [fashion, shown] :
         {std::pair{std::int64_t{0}, "0"}, std::pair{std::int64_t{2147483647}, "2147483647"},
          std::pair{std::int64_t{-1}, "0"}, std::pair{std::numeric_limits<std::int64_t>::max(), "0"},
          std::pair{std::numeric_limits<std::int64_t>::min(), "0"}}) {
        SCOPED_TRACE(fashion);
        search(*w, "88002");
        errors.clear();
        answerSearch(0, arenatest::kFoe, "Rival",
                     [fashion = fashion](moraline::PursueAttackData& d) { d.set_fashion(fashion); });
        ASSERT_TRUE(w->contextData->repelHeroInfoDatas && !w->contextData->repelHeroInfoDatas->empty());
        EXPECT_EQ(w->contextData->repelHeroInfoDatas->front().fashionNum, shown);
        // A refusal is expected just where the shown text is not the sent number. -1 shows "0" and
        // must be logged; a real 0 shows "0" as well but is no error.
        EXPECT_EQ(loggedError("PursueAttackData.fashion " + std::to_string(fashion) + " is outside"),
                  std::string(shown) != std::to_string(fashion))
            << ::testing::PrintToString(errors);
    }
}

TEST_F(ArenaVisitorInfoTest, AFoundPlayersArenaScoreAndRankOutsideACountsRangeShowZero) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    using Found = moraline::PursueAttackData;
    using Row = std::decay_t<decltype(w->contextData->repelHeroInfoDatas->front())>;
    // Ties together the name used in the log, the setter that writes the value and the row's text
    // that shows it, so that one loop can check both fields by the same rules.
    struct Field {
        const char* name;
        void (Found::*set)(std::int32_t);
        std::string Row::*shown;
    };
    for (const Field& f : {Field{"PursueAttackData.enemyScore", &Found::set_enemyscore, &Row::arenaScoreNum},
                           Field{"PursueAttackData.arenaRank", &Found::set_arenarank, &Row::arenaRankNum}}) {
        // 0 and 2147483647 are the two ends of the allowed range and are shown as they are. -1 and
        // the lowest 32-bit number lie below it and turn into "0".
        for (const auto& [value, shown] :
             {std::pair{0, "0"}, std::pair{300, "300"}, std::pair{kMax, "2147483647"}, std::pair{-1, "0"},
              std::pair{kMin, "0"}}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(value));
            search(*w, "88002");
            errors.clear();
            // Calls the setter that this field points to. The other field keeps its default from
            // `answerSearch`.
            answerSearch(0, arenatest::kFoe, "Rival", [&f, value = value](Found& d) { (d.*f.set)(value); });
            ASSERT_TRUE(w->contextData->repelHeroInfoDatas && !w->contextData->repelHeroInfoDatas->empty());
            EXPECT_EQ(w->contextData->repelHeroInfoDatas->front().*f.shown, shown);
            EXPECT_EQ(loggedError(std::string(f.name) + " " + std::to_string(value) + " is outside"),
                      value < 0)
                << ::testing::PrintToString(errors);
        }
    }
}

TEST_F(ArenaVisitorInfoTest, ADefenceRecordsLostScoreOutsideACountsRangeShowsZero) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    // A negative lost score only shows as 0 and the record stays. This is milder than the rule for
    // the beaten count, where a negative value leaves the whole record out.
    for (const auto& [lost, shown] : {std::pair{15, "15"}, std::pair{0, "0"}, std::pair{-1, "0"},
                                      std::pair{std::numeric_limits<std::int32_t>::min(), "0"}}) {
        SCOPED_TRACE(lost);
        moraline::GetDefenseRecordResp resp;
        auto* r = resp.add_record();
        r->set_enemyid(501);
        r->set_enemyname("Foe");
        r->set_enemyheroid(2);
        r->set_fighttype(1);
        r->set_beatnum(3);
        r->set_reducescore(lost);
        r->set_fighttime(static_cast<std::int32_t>(vell::core::TimeCounter::now() - 60));
        errors.clear();
        deliver(ProtoColID::S_GET_ARENA_DEFENSE_RECORD, resp);
        // Each round delivers one record, so a size of 1 shows both that the record was kept and
        // that a new answer replaces the earlier rows.
        ASSERT_EQ(w->contextData->defenseInfoDatas->size(), 1u);
        EXPECT_EQ(w->contextData->defenseInfoDatas->front().arenaNum, shown);
        EXPECT_EQ(loggedError("DefenseRecord.reduceScore " + std::to_string(lost) + " is outside"), lost < 0)
            << ::testing::PrintToString(errors);
    }
}

TEST_F(ArenaVisitorInfoTest, WithinADayTheClockTimeAfterItTheDaysSince) {
    const std::int64_t t = 1700000000;
    // The first argument is the time passed in seconds, the second the moment itself. Up to 86399
    // seconds, one short of a day, the moment's clock time is shown.
    EXPECT_EQ(Model::getTimeToText(3600, t), arena::clockTime(t));
    // The pattern checks only the form, two digits three times over. The text itself is compared
    // with what `clockTime` gives.
    EXPECT_TRUE(std::regex_match(arena::clockTime(t), std::regex(R"(\d\d:\d\d:\d\d)")));
    EXPECT_EQ(Model::getTimeToText(86399, t), arena::clockTime(t));
    // Exactly 86400 seconds already counts as one day.
    EXPECT_EQ(Model::getTimeToText(86400, t), "1 days ago");
    // Only whole days count: 200000 / 86400 is about 2.3, which gives 2.
    EXPECT_EQ(Model::getTimeToText(200000, t), "2 days ago");
}

TEST_F(ArenaVisitorInfoTest, TheEnemyListIsAskedForOnEveryPressAndStrikesBack) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    // Before the first press the enemy data is a null pointer, not an empty list, and nothing has
    // been asked for. Opening the window requests only the defence records.
    EXPECT_FALSE(w->contextData->opponentInfoDatas);
    EXPECT_EQ(bnd(*w).list_oppInfo->numChildren(), 0);
    EXPECT_EQ(sentCount(ProtoColID::S_GET_ARENA_ENEMY_DATA), 0u);
    ASSERT_TRUE(engine::ui::probe::click(*bnd(*w).btn_opponent));
    answerEnemies();
    // The first answer is already there, yet the second press asks again: the enemy list is not
    // kept between presses.
    ASSERT_TRUE(engine::ui::probe::click(*bnd(*w).btn_opponent));
    answerEnemies();
    EXPECT_EQ(sentCount(ProtoColID::S_GET_ARENA_ENEMY_DATA), 2u);
    // Two answers with the same enemy leave one row, so an answer replaces the list instead of
    // adding to it.
    ASSERT_EQ(bnd(*w).list_oppInfo->numChildren(), 1);
    const auto& enemy = w->contextData->opponentInfoDatas->front();
    EXPECT_EQ(enemy.txt_oppId, "(ID:88002)");
    EXPECT_EQ(enemy.fashionNum, "4200");
    auto* item = dynamic_cast<Bnd::dungeon::UIOpponentInfoItem*>(bnd(*w).list_oppInfo->getChildAt(0));
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_StrikeBack));
    frames(30);
    auto* dialog = shownWindow<ArenaPursuitView>(ViewType::ArenaPursuit);
    ASSERT_NE(dialog, nullptr);
    // The dialog is the same one the search page uses for pursuit. It must be told which kind of
    // fight this is and get the row's enemy as its target.
    EXPECT_EQ(dialog->contextData->figthtType, ArenaFigthtType::Strike);
    EXPECT_EQ(dialog->contextData->defendID, arenatest::kFoe);
}

// The three pages as a player reaches them, by tapping their tabs: each tab draws its page alone,
// and the opponents' tab asks for the enemy list.
TEST_F(ArenaVisitorInfoTest, EachTabShowsItsPageAlone) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    auto& b = bnd(*w);
    // Every page gets a name that the other two do not have: Foe501 for the defences, Rival for
    // the opponents and Seeker for the search. Finding a name in the drawing then tells which page
    // is visible.
    answerDefence({vell::core::TimeCounter::now() - 100});
    ASSERT_TRUE(engine::ui::probe::click(*b.btn_opponent));
    EXPECT_EQ(sentCount(ProtoColID::S_GET_ARENA_ENEMY_DATA), 1u);
    answerEnemies();
    search(*w, "88002");
    answerSearch(0, arenatest::kFoe, "Seeker");
    const struct {
        engine::ui::Button* tab;
        engine::ui::UiObject* page;
        const char* drawn;  // a name only this page draws
    } tabs[] = {{b.btn_opponent, b.list_oppInfo, "Rival"},
                {b.btn_repel, b.list_searchResult, "Seeker"},
                {b.btn_defenseInfo, b.list_defenseInfo, "Foe501"}};
    for (const auto& t : tabs) {
        ASSERT_TRUE(engine::ui::probe::click(*t.tab)) << t.tab->name();
        // Pressing this tab sends a new request, so it is answered again before the pages are
        // looked at.
        if (t.tab == b.btn_opponent) answerEnemies();
        for (const auto& other : tabs) {
            const std::string drawn = engine::ui::probe::drawnText(*other.page);
            // Compares the two entries by address: the name must be drawn when the page belongs to
            // the pressed tab and must not be drawn otherwise. Over the three tabs this makes nine
            // checks.
            EXPECT_EQ(drawn.find(other.drawn) != std::string::npos, &other == &t)
                << t.tab->name() << ": " << other.page->name() << " draws '" << drawn << "'";
        }
        // The input field is not part of the result list, so it is checked separately: it may be
        // drawn only while the search tab is chosen.
        EXPECT_EQ(engine::ui::probe::drawnOf(*b.input_Id).empty(), t.tab != b.btn_repel)
            << "the search stays on its own page";
    }
}

TEST_F(ArenaVisitorInfoTest, TheSearchSendsOnlyAnotherPlayersWholeId) {
    struct Case {
        const char* typed;
        std::int32_t refusal;  // 0: sent
        std::int64_t sentId;
    };
    // Only plain digits that fit a signed 64-bit number are accepted: a sign, a leading space or a
    // letter is refused. 9223372036854775807 is the largest such number and is sent; one more is
    // refused like an empty input. The own id has a code of its own.
    const Case cases[] = {
        {"", Model::kEmptyIdCode, 0},
        {"77001", Model::kOwnIdCode, 0},
        {"077001", Model::kOwnIdCode, 0},  // the own id after parsing, not as text
        {"12a", Model::kEmptyIdCode, 0},
        {"-5", Model::kEmptyIdCode, 0},
        {" 88002", Model::kEmptyIdCode, 0},
        {"9223372036854775808", Model::kEmptyIdCode, 0},
        {"9223372036854775807", 0, 9223372036854775807},
        {"88002", 0, 88002},
    };
    auto* w = open();
    ASSERT_NE(w, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Boxes and requests pile up over the cases, so each case compares with the counts taken
        // just before its search.
        const auto boxes = netUi->boxes.size();
        const auto before = sentCount(ProtoColID::S_GET_ARENA_PURSE_ATTACK_DATA);
        search(*w, c.typed);
        // The model keeps the text exactly as typed, even when the search is then refused.
        EXPECT_EQ(w->contextData->currnetInputId, c.typed);
        if (c.refusal) {
            ASSERT_EQ(netUi->boxes.size(), boxes + 1);
            // The box's text ends in the code, which tells an unusable id from the player's own.
            // Nothing may have been sent in either case.
            EXPECT_EQ(netUi->boxes.back().text, "lost KeyName=" + std::to_string(c.refusal));
            EXPECT_EQ(sentCount(ProtoColID::S_GET_ARENA_PURSE_ATTACK_DATA), before);
        } else {
            EXPECT_EQ(netUi->boxes.size(), boxes);
            const auto sent =
                lastSent<moraline::GetPurseAttackDataReq>(ProtoColID::S_GET_ARENA_PURSE_ATTACK_DATA);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->userid(), c.sentId);
            // Answers the request that was just sent with a refusal, so that the next case does
            // not start with a search still waiting.
            answerSearch(1, 0, "");
        }
    }
}

TEST_F(ArenaVisitorInfoTest, ARefusedSearchKeepsTheEarlierFoundPlayer) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    search(*w, "88002");
    answerSearch(0, arenatest::kFoe, "Rival");
    ASSERT_EQ(bnd(*w).list_searchResult->numChildren(), 1);
    // Used only until the next answer arrives. The checks after it read the list anew, since an
    // answer may replace what this refers to.
    const auto& found = w->contextData->repelHeroInfoDatas->front();
    EXPECT_EQ(found.shopNum, "Shops:4");
    EXPECT_EQ(found.arenaRankNum, "12");
    search(*w, "99");
    // The refused answer carries another id and name. If its data were taken, the row would read
    // "Other" and the pursuit would go to 99.
    answerSearch(5, 99, "Other");
    ASSERT_EQ(w->contextData->repelHeroInfoDatas->size(), 1u);
    EXPECT_EQ(w->contextData->repelHeroInfoDatas->front().heroName, "Rival");
    auto* item = dynamic_cast<Bnd::dungeon::UIRepelHeroInfoItem*>(bnd(*w).list_searchResult->getChildAt(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(label(item->txt_heroName), "Rival");
    // Pressing the row's button proves that it still leads to the earlier player, not just that
    // the old name is still drawn.
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_Pursuit));
    frames(30);
    auto* dialog = shownWindow<ArenaPursuitView>(ViewType::ArenaPursuit);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->contextData->figthtType, ArenaFigthtType::Pursuit);
    EXPECT_EQ(dialog->contextData->defendID, arenatest::kFoe);
}

TEST_F(ArenaVisitorInfoTest, StrikeBackAndPursuitWaitForAnIdleArena) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(engine::ui::probe::click(*bnd(*w).btn_opponent));
    answerEnemies();
    // The enemy list and the search are both filled while the arena is idle, because the row
    // buttons are collected before its status changes.
    search(*w, "88002");
    answerSearch(0, arenatest::kFoe, "Rival");
    // Each row button on its own page, reached by the page's tab.
    const std::pair<engine::ui::Button*, engine::ui::UiObject*> pages[] = {
        {bnd(*w).btn_opponent,
         dynamic_cast<Bnd::dungeon::UIOpponentInfoItem*>(bnd(*w).list_oppInfo->getChildAt(0))
             ->btn_StrikeBack},
        {bnd(*w).btn_repel,
         dynamic_cast<Bnd::dungeon::UIRepelHeroInfoItem*>(bnd(*w).list_searchResult->getChildAt(0))
             ->btn_Pursuit}};
    // Status 0 is the idle one set in the constructor; each of these three has to block both
    // buttons.
    for (int status : {1, 2, 3}) {
        SCOPED_TRACE(status);
        pushArena(status);
        for (auto [tab, button] : pages) {
            const auto boxes = netUi->boxes.size();
            // On the opponents' page this asks for the list again, but no answer is delivered, so
            // the row whose button is held in `pages` is not rebuilt.
            ASSERT_TRUE(engine::ui::probe::click(*tab));
            ASSERT_TRUE(engine::ui::probe::click(*button));
            frames(30);
            // Each press must bring up exactly one box, with code 277, and open no pursuit dialog.
            // The frames before it give a dialog the time to appear, so its absence means
            // something.
            ASSERT_EQ(netUi->boxes.size(), boxes + 1);
            EXPECT_EQ(netUi->boxes.back().text, "lost KeyName=277");
            EXPECT_EQ(ui->GetGameWindow(ViewType::ArenaPursuit), nullptr);
        }
    }
}

// The records window with defences, opponents and a found player, each page shown: no lookup into the
// package misses.
struct ArenaVisitorInfoSweepTest : windowsweep::WindowSweep<ArenaVisitorInfoTest> {};

TEST_F(ArenaVisitorInfoSweepTest, EachPageOverRecordsLooksUpNothingItsPackageLacks) {
    const auto now = static_cast<std::int64_t>(vell::core::TimeCounter::now());
    // The window is opened once with all three lists filled, so that each of its pages has rows to
    // draw when it is shown.
    const windowsweep::Shown shown[] = {
        {ViewType::ArenaVisitorInfo, "defences, opponents and a found player, each page",
         [this, now] {
             auto* w = open();
             // Returns from this opener only; the test around it goes on.
             ASSERT_NE(w, nullptr);
             answerDefence({now - 100, now - 300});
             answerEnemies();
             // Searches for the same foe that the enemy list holds, so the opponents' page and the
             // search page both show this player.
             search(*w, std::to_string(arenatest::kFoe));
             answerSearch(0, arenatest::kFoe, "Rival");
         },
         "cPage"},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace
