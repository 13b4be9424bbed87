/*
 * Prepares the state the activity pages read, then plays the server's side for them. The
 * constructor fills the tables and texts, sets the clock and adds the component that ticks
 * countdowns. After that, each push or answer helper builds one message and hands it to deliver
 * under its protocol id. Activities and records are tied together by activity id, and pushBoth
 * sends the activities before the records that refer to them.
 */
#pragma once
// The mini-game activity pages on small tables: both games' activity types, a top-track price, the
// pet of the special reward, a fixed clock at noon, and helpers that push the two activities and the
// player's records and answer the ranking and claim requests.

#include <string>
#include <vector>

#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "content/tables/TC_RECHARGE.pb.h"
#include "content/tables/TC_RECHARGE_ITEM.pb.h"
#include "core/GameCore.h"
#include "game/minigames/pages/ActivityMainPage.h"
#include "game/minigames/pages/SpecialRewardDialog.h"
#include "tests/game/minigames/BrickFixture.h"

namespace pagestest {

// A whole number of days since the epoch, so midnight in UTC. The value is 1728000000, and even
// three days later it still fits the 32-bit times of ActivityInfo.
inline constexpr std::int64_t kZero = 20000LL * 86400;  // a midnight
inline constexpr std::int64_t kNoon = kZero + 12 * 3600;
// These name the two running activities. Their types are the separate numbers 90001 and 90002,
// which are the row ids in the activity type table.
inline constexpr std::int64_t kBrickId = 9001;
inline constexpr std::int64_t kMergeId = 9002;

class PagesFixture : public bricktest::BrickFixture {
  protected:
    PagesFixture() {
        vellGameData::TC_ACTIVITY_TYPE_ARRAY types;
        for (auto [id, cls] : {std::pair{90001, 9}, std::pair{90002, 11}}) {
            auto* row = types.add_items();
            row->set_id(id);
            row->set_class_(cls);
            row->set_type(id);
            row->set_img("activity_" + std::to_string(id));
        }
        vell::test::putTable(types);
        vellGameData::TC_RECHARGE_ITEM_ARRAY items;
        // The price is reached in two steps: the first param of an activity is "77", this item's
        // id, and its recharge id 5 leads to the row with amount 600.
        auto* item = items.add_items();
        item->set_id(77);
        item->set_recharge_id(5);
        vell::test::putTable(items);
        vellGameData::TC_RECHARGE_ARRAY prices;
        auto* price = prices.add_items();
        price->set_id(5);
        price->set_amount(600);
        price->set_amount_rmb("6 yuan");
        vell::test::putTable(prices);
        texts({{"brick_txt_zw", "none"},
               {"brick_txt_hdjsdjs", "ends in"},
               {"brick_txt_mcly", "Pet paradise"},
               {"brick_txt_wdpm", "My rank"},
               {"brick_txt_wdjf", "My score"},
               {"brick_txt_ylj", "Claimed"},
               {"brick_txt_wddljtj", "No prize"},
               {"brick_btn_lqjl", "Claim"},
               {"brick_btn_cbbd", "All ranks"},
               {"brick_btn_qwgm", "Go buy"},
               {"activity_txt_zwpm", "unranked"},
               {"activity_txt_zwjf", "no score"},
               {"brick_txt_gmts", "Buy all for {0}"}});
        setNow(kNoon);
        // The GUI pass that ticks the countdowns.
        engine().createObject("pagesCore").addComponent<vell::core::GameCore>();
    }

    // Only moves the clock. Countdowns follow on the next frames, so a test has to run some before
    // it reads them.
    void setNow(std::int64_t seconds) {
        clock().setNow(engine::runtime::Clock::WallTime{std::chrono::seconds(seconds)});
    }

    // Both activities, open from yesterday to tomorrow at 10:00-22:00, with three thresholds and two
    // tiers of each ranking.
    static moraline::ActivityInfo activity(std::int64_t id, std::int32_t type,
                                           std::vector<std::string> param = {"77", "6069,1", "",
                                                                             "10:00-22:00"}) {
        moraline::ActivityInfo info;
        info.set_id(id);
        info.set_type(type);
        info.set_starttime(static_cast<std::int32_t>(kZero - 86400));
        // The end is the midnight that closes tomorrow, 36 hours after kNoon. The time for rewards
        // runs one day longer.
        info.set_endtime(static_cast<std::int32_t>(kZero + 2 * 86400));
        info.set_endrewardtime(static_cast<std::int32_t>(kZero + 3 * 86400));
        info.set_show(true);
        // The params are read by position, and a caller's list replaces the default as a whole, so
        // a test that changes one entry has to pass the others too.
        for (auto& p : param) info.add_param(p);
        auto add = [&info](int t, int cid, const char* reward, std::vector<std::string> params) {
            auto* c = info.add_condition();
            c->set_type(t);
            c->set_id(cid);
            c->set_reward(reward);
            for (auto& p : params) c->add_paramlist(p);
        };
        // Types 1 and 2 get the same thresholds of 100, 200 and 300. The score of 150 in
        // pushRecord therefore reaches the first and not the second.
        for (int k = 1; k <= 3; ++k) {
            add(1, k, "6068,1", {std::to_string(100 * k)});
            add(2, k, "6069,1", {std::to_string(100 * k)});
        }
        // Type 4 has two tiers, 1 to 1 and 2 to 10, while type 3 has a single one, 1 to 3.
        add(4, 1, "6068,2", {"1", "1"});
        add(4, 2, "6068,1", {"2", "10"});
        add(3, 1, "6070,1", {"1", "3"});
        return info;
    }
    void pushActivities(std::vector<moraline::ActivityInfo> list) {
        moraline::SyncActivityInfo push;
        for (const auto& a : list) *push.add_activityinfo() = a;
        deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, push);
    }
    // The player's record: score 150, the flag of the bought top track, first threshold claimable (and
    // its top reward in `firstTopStatus`), and the two rankings' rewards in `rankStatus`.
    void pushRecord(std::int64_t id, const char* bought = "0", int firstStatus = 1, int firstTopStatus = 0,
                    int rankStatus = 0) {
        moraline::SyncUserActivityData push;
        auto* data = push.add_data();
        data->set_id(id);
        // These values also go by position: the score comes first and the bought flag second.
        for (const char* v : {"150", bought, "0", "10"}) data->add_value(v);
        for (int k = 1; k <= 3; ++k)
            for (int t : {1, 2}) {
                auto* c = data->add_conditiondata();
                c->set_type(t);
                c->set_id(k);
                c->set_value("150");
                // Thresholds 2 and 3 stay at 0. For the first, type 1 takes firstStatus and type 2
                // firstTopStatus, so the defaults give 1 and 0.
                c->set_status(k != 1 ? 0 : t == 1 ? firstStatus : firstTopStatus);
            }
        // Both rankings get data for their first tier only, with the same status.
        for (int t : {4, 3}) {
            auto* c = data->add_conditiondata();
            c->set_type(t);
            c->set_id(1);
            c->set_value("0");
            c->set_status(rankStatus);
        }
        deliver(ProtoColID::S_SYNC_ACTIVITY_DATA, push);
    }
    void pushBoth() {
        pushActivities({activity(kBrickId, 90001), activity(kMergeId, 90002)});
        pushRecord(kBrickId);
        pushRecord(kMergeId);
    }
    // A ranking answer of {rank, name, score, user} rows.
    void answerRank(std::vector<std::tuple<int, const char*, const char*, std::int64_t>> rows, int myRank,
                    const char* myScore = "150") {
        // The player's own rank and score are sent apart from the rows and are not checked against
        // them, so a test can give a rank that no row holds.
        moraline::RespActivityRankData answer;
        for (auto [rank, name, score, user] : rows) {
            auto* row = answer.add_data();
            row->set_rankidx(rank);
            row->set_name(name);
            row->set_value(score);
            row->set_userid(user);
            row->set_headicon("1001");
            row->set_headframeicon("1");
        }
        answer.set_rankidx(myRank);
        answer.set_myscore(myScore);
        deliver(ProtoColID::S_GET_ACTIVITY_RANK, answer);
    }
    void answerClaim(std::int32_t ret, bool withReward = true) {
        moraline::GetActivityRewardResp answer;
        answer.set_ret(ret);
        // mutable_reward creates the reward part of the message, so skipping this block leaves it
        // unset and not merely empty.
        if (withReward) {
            auto* reward = answer.mutable_reward()->add_reward();
            reward->set_itemid(6068);
            reward->set_value("1");
        }
        deliver(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, answer);
    }
    // A window that exists but is hidden counts as not shown, just like one that was never opened.
    bool isShown(vell::ui::ViewType id) const {
        auto* window = ui->GetGameWindow<vell::ui::UIWindowBase>(id);
        return window && window->isShown;
    }
};

}  // namespace pagestest
