/*
 * Puts the client into a state where the arena can be opened, then lets a test play the server:
 * static builders make protobuf messages, and the push and answer helpers hand them to deliver as
 * if they had arrived. A test usually calls ownHeroes and pushArena first, opens a window, and
 * then answers the request which that window sent. Arena state lives in the shared ArenaDataMgr
 * and in the player's data, so the constructor sets the user id and empties the round record and
 * the notices before a test body runs.
 */
#pragma once
// The arena on small tables: the heroes fixture's heroes 1000 (main role), 1, 2 and 3, shops 1001
// and 1002, items 4004 and 6006, the arena tunables and box pool, and helpers that push the arena
// state and answer its requests.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "game/arena/pvp/ArenaDataMgr.h"
#include "model/RedPointSys.h"
#include "net/messages/arena.pb.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace arenatest {

// The constructor stores kSelf as the player's id, so a notice with this attacker is the player's
// own and a fight whose winid equals it is won. kFoe just has to differ from it.
constexpr std::int64_t kSelf = 77001;
constexpr std::int64_t kFoe = 88002;

class ArenaFixture : public heroestest::HeroesFixture {
  protected:
    ArenaFixture() {
        tunables("11,5;12,10");
        // The slots are positional and need not appear in order: "{0} swept {2} of {1}" takes the
        // hero, the defender and the count, so Lina, Velvet and 3 give "Lina swept 3 of Velvet".
        texts({{"street_txt_csdsnc", "Nobody"},
               {"street_txt_yppdjqwjj", "Matched {0}"},
               {"street_txt_djzlppds", "Tap to match"},
               {"street_txt_jrywcjcs", "No attempts"},
               {"street_txt_jjzcxx", "Cooling"},
               {"street_txt_jjcsydsx", "Extra only"},
               {"street_txt_cjcs", "Free"},
               {"street_txt_ewcs", "Extra"},
               {"street_txt_lq", "CD"},
               {"street_txt_qxrcws", "{0} swept {2} of {1}"},
               {"street_txt_qxrcjb", "{0} beat {2} of {1}"},
               {"street_txt_wjbh", "{0} #{1}"},
               {"street_txt_wcjlj", "x{0}"},
               {"street_txt_lxjbjj", "{0} over {1} x{2}"},
               {"street_txt_zbxsfqtz", "Challenge {0}"},
               {"street_btn_tz", "Attack "},
               {"street_txt_xzywrctz", "Pick a defender"},
               {"street_btn_wfsrctzcg", "Taking the shop"},
               {"street_txt_bcjjzsdfdp", "Beat {0} shops for {1}"},
               {"street_txt_zb", "Report"},
               {"street_txt_hyhbcjjsb", "Lost"},
               {"hero_name_1", "Lina"},
               {"hero_name_2", "Mara"},
               {"hero_name_3", "Oda"},
               {"build_name_1001", "Flower shop"},
               {"item_name_11", "Thread"},
               {"item_name_12", "Button"},
               {"item_name_4004", "Star stone"}});
        // Items 11 and 12 are the two ids of the box pool above, so they get a row here as well as
        // a name text.
        heroestest::HeroesFixture::items({{2, 1}, {4004, 5}, {6006, 5}, {11, 5}, {12, 5}});
        data->userData().userId = kSelf;
        // The routines of the view-models run on the core component.
        engine().createObject("arenaCore").addComponent<vell::core::GameCore>();
        moraline::UnlockSystemData opened;
        opened.add_systemid(600);
        deliver(ProtoColID::S_SYNC_UN_LOCK_SYSTEM, opened);
        mgr = ArenaDataMgr::getInstance();
        // The manager comes from getInstance and is not owned by the fixture. A leftover record
        // could open a round report in a test that only wants the home, so both are emptied here.
        mgr->gameRecord.reset();
        mgr->noticeList.clear();
    }

    // The arena tunables with this box pool; heroes at level 1 or more may fight, five attempts free.
    static void tunables(const char* pool) {
        // The 5 free attempts are the second number of a counter such as "(1/5)"; tests that
        // expect such labels depend on this value.
        streettest::configValues({{"formula_hero_talent", "1,0,1,0,0,0,0,0,0"},
                                  {"formula_intimacy_upgrade", "100,1"},
                                  {"init_protagonist_makeup", ""},
                                  {"pvp_free_battle_num", "5"},
                                  {"pvp_battle_hero_level", "1"},
                                  {"pvp_tv_announcement_condition", "10"},
                                  {"pvp_challenge_building_victory_box_reward", pool}});
    }

    // fightTimes counts attempts already used, not those left: with two heroes, 2 leaves none.
    // nextMatchTime is a moment in seconds on the TimeCounter clock, not a duration, so a cooldown
    // of 90 seconds is passed as now() + 90 and 0 means no cooldown. Status 0 is the idle arena; 1
    // is a matched one.
    void pushArena(std::int32_t status, std::int32_t fightTimes = 0, std::int32_t nextMatchTime = 0,
                   bool recordDot = false) {
        moraline::ArenaDataMsg msg;
        msg.set_open(true);
        msg.set_status(status);
        msg.set_fighttimes(fightTimes);
        msg.set_nextmatchtime(nextMatchTime);
        msg.set_recoderedpoint(recordDot);
        deliver(ProtoColID::S_SYNC_ARENA_DATA, msg);
    }
    // `n` heroes of level 1 (ids 1, 2, 3, then unknown ones).
    void ownHeroes(int n) {
        moraline::SyncAllHeroDataMsg push;
        // A test that needs more than three known heroes has to install a larger hero table before
        // it calls this.
        for (int i = 0; i < n; ++i) *push.add_herodata() = hero(i + 1, 1);
        deliver(ProtoColID::U_SYNC_ALL_HERO, push);
    }
    // The attacking hero is 1, so its name comes out as Lina, and three shops of Velvet are
    // beaten. perfect selects the "swept" text instead of "beat", and a combo above 1 is needed
    // for the "x" label.
    static moraline::ArenaNoticeMsg notice(std::int64_t attacker, const char* name, int combo = 1,
                                           bool perfect = false) {
        moraline::ArenaNoticeMsg n;
        n.set_attackerid(attacker);
        n.set_attackername(name);
        n.set_attackheroid(1);
        n.set_defenderid(5);
        n.set_defendername("Velvet");
        n.set_buildingnum(3);
        n.set_combo(combo);
        n.set_fighttime(1700000000);
        n.set_perfect(perfect);
        return n;
    }
    // Each shop is a pair of id and whether it is already beaten; without the last argument the
    // opponent has no shops.
    static moraline::FinderPlayerData opponent(std::int64_t id, std::initializer_list<int> heroes,
                                               std::initializer_list<std::pair<int, bool>> shops = {}) {
        moraline::FinderPlayerData d;
        d.set_defenderid(id);
        d.set_defendername("Rival");
        d.set_score(1200);
        for (int h : heroes) d.add_herolist(h);
        for (auto [shop, beaten] : shops) {
            auto* s = d.add_buildingdata();
            s->set_buildingid(shop);
            s->set_level(2);
            s->set_isbeat(beaten);
        }
        return d;
    }
    // The answer to the match request the client sent.
    void answerMatch(const moraline::FinderPlayerData& data, std::int32_t ret = 0) {
        moraline::MatchResp resp;
        // The opponent data goes along whatever ret is, so a refusal needs just the second
        // argument.
        resp.set_ret(ret);
        *resp.mutable_data() = data;
        deliver(ProtoColID::S_ARENA_MATCH, resp);
    }
    // Each defender is a pair of hero id and whether it has already fought. The round stands at
    // shop 1001, not beaten yet, while 1002 is, so both kinds of shop are present. The default
    // blood of 800 out of 1000 keeps the current and total values apart.
    static moraline::EnterRoundData round(std::initializer_list<std::pair<int, bool>> defenders,
                                          std::int64_t cur = 800, std::int64_t total = 1000) {
        moraline::EnterRoundData r;
        r.mutable_defenderdata()->set_curbuildingid(1001);
        for (auto [id, beaten] : defenders) {
            auto* d = r.mutable_defenderdata()->add_hero();
            d->set_heroid(id);
            d->set_fight(beaten);
        }
        auto* me = r.mutable_attackerherodata();
        me->set_heroid(1);
        me->set_talent(321);
        me->set_curblood(cur);
        me->set_totalblood(total);
        for (auto [shop, beaten] : {std::pair{1001, false}, std::pair{1002, true}}) {
            auto* s = r.add_buildingdata();
            s->set_buildingid(shop);
            s->set_level(3);
            s->set_isbeat(beaten);
        }
        // Calling the mutable accessor marks the buff store as present although it stays empty, so
        // a has-check on the message succeeds.
        r.mutable_buffstore();
        return r;
    }
    void answerRound(const moraline::EnterRoundData& data, std::int32_t ret = 0) {
        moraline::EnterRoundResp resp;
        resp.set_ret(ret);
        *resp.mutable_enterrounddata() = data;
        deliver(ProtoColID::S_ARENA_ENTER_ROUND, resp);
    }
    static moraline::HeroStatus status(std::int64_t user, int hero, std::int64_t cur,
                                       std::int64_t total = 1000) {
        moraline::HeroStatus s;
        s.set_userid(user);
        s.set_heroid(hero);
        s.set_curblood(cur);
        s.set_totalblood(total);
        s.set_talent(100);
        return s;
    }
    // A fight answer: hits {attacker is the player, damage, critical}, won or lost.
    static moraline::AttackResp fight(std::initializer_list<std::tuple<bool, int, bool>> hits, bool won,
                                      std::initializer_list<std::pair<int, const char*>> rewards = {}) {
        moraline::AttackResp resp;
        resp.set_ret(0);
        auto* result = resp.mutable_fightresult();
        // The winner is taken from the argument and not from the blood below, so the caller has to
        // pass hits that agree with it.
        result->set_winid(won ? kSelf : kFoe);
        result->set_score(30);
        result->set_herotalentexp(12);
        // Both sides start at 1000 and each entry carries the blood left after its hit. For {true,
        // 300, false} then {false, 100, true}, the first entry has the player at 1000 and the foe
        // at 700, the second the foe at 700 and the player at 900. Nothing stops at 0, so damage
        // to one side should add up to 1000 at most.
        std::int64_t mine = 1000, theirs = 1000;
        for (auto [byMe, damage, crit] : hits) {
            auto* d = result->add_detail();
            (byMe ? theirs : mine) -= damage;
            *d->mutable_attackhero() = byMe ? status(kSelf, 1, mine) : status(kFoe, 2, theirs);
            *d->mutable_defensehero() = byMe ? status(kFoe, 2, theirs) : status(kSelf, 1, mine);
            d->set_damage(damage);
            d->set_criticalstrike(crit);
        }
        for (auto [id, value] : rewards) {
            auto* r = result->mutable_reward()->add_reward();
            r->set_itemid(id);
            r->set_value(value);
        }
        return resp;
    }

    // Null covers both a window that was never created and one that exists but is hidden, so
    // callers assert on the result before using it.
    template <class W>
    W* shownWindow(vell::ui::ViewType id) {
        auto* w = ui->GetGameWindow<W>(id);
        return w && w->isShown ? w : nullptr;
    }
    // Taps a shown dialog anywhere and lets its closing run.
    void tapAway(vell::ui::ViewType id) {
        auto* w = ui->GetGameWindow(id);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // statement.
        ASSERT_TRUE(w && w->isShown);
        engine::ui::probe::press(w->originPanel()->container());
        frames(30);
    }
    // Reads the value behind a dot, not its picture; the value can be checked without a window.
    bool dot(int id) const { return RedPointSys::getInstance()->getValue(RedPointType::Arena, id); }

    ArenaDataMgr* mgr = nullptr;
};

}  // namespace arenatest
