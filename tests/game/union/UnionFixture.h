/*
 * Fills the banner, post and level tables and lets a test play the server by delivering hand-built
 * union messages over the street fixture's connection. startUnion has to run first, because it
 * puts the tables, starts the game state and only then fetches the manager the tests read. The
 * push helpers then change that manager's state message by message.
 */
#pragma once
// The union on small tables: three banners, posts 1 to 4 with their names, union levels 1 and 2,
// and the street fixture's game-state root on a fake connection.

#include <cstdint>
#include <string>

#include "content/tables/TC_UNION.pb.h"
#include "content/tables/TC_UNION_BANNER.pb.h"
#include "content/tables/TC_UNION_JOB.pb.h"
#include "game/union/UnionDataMgr.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"

namespace uniontest {

class UnionFixture : public streettest::StreetFixture {
  protected:
    // The three tables are put before start runs, and mgr stays null until this has returned.
    void startUnion() {
        vellGameData::TC_UNION_BANNER_ARRAY banners;
        for (int id : {1, 2, 3}) {
            auto* row = banners.add_items();
            row->set_id(id);
            row->set_icon("banner_" + std::to_string(id));
        }
        vell::test::putTable(banners);
        vellGameData::TC_UNION_JOB_ARRAY posts;
        for (int id : {1, 2, 3, 4}) {
            auto* row = posts.add_items();
            row->set_id(id);
            // Every right granted: the fixed rights must not read them.
            row->set_application(1);
            row->set_key_naem("union_post_" + std::to_string(id));
        }
        vell::test::putTable(posts);
        vellGameData::TC_UNION_ARRAY levels;
        for (int lv : {1, 2}) {
            auto* row = levels.add_items();
            row->set_id(lv);
            // Level 1 needs 100 and level 2 needs 200.
            row->set_need_exp(lv * 100);
        }
        vell::test::putTable(levels);
        start({}, {}, {});
        mgr = UnionDataMgr::getInstance();
    }

    void pushUnion(std::int64_t id, const std::string& name = "Silk Road", std::int32_t banner = 2) {
        moraline::SyncUnionDataMsg msg;
        auto* d = msg.mutable_data();
        d->set_unionid(id);
        d->set_unionname(name);
        d->set_unionlv(1);
        d->set_membernum(3);
        d->set_maxmembernum(30);
        d->set_banner(banner);
        d->set_exp(40);
        deliver(ProtoColID::S_SYNC_UNION_DATA, msg);
    }
    // A pos of 0 leaves the data submessage unset, so pushMember(0, t) describes a player without
    // a union who may join at t, and pushMember(4) one who holds post 4 with no cooldown.
    void pushMember(std::int32_t pos, std::int32_t nextJoinTime = 0) {
        moraline::SyncUnionUserDataMsg msg;
        msg.set_nextjointime(nextJoinTime);
        if (pos) msg.mutable_data()->set_pos(pos);
        deliver(ProtoColID::S_SYNC_USER_UNION_DATA, msg);
    }
    // The parameters keep their order, since the notice texts take them by index.
    void pushNotice(UnionMsgType type, std::initializer_list<const char*> params = {}) {
        moraline::NoticePositionChangeMsg msg;
        msg.set_type(static_cast<std::int32_t>(type));
        for (const char* p : params) msg.add_param(p);
        deliver(ProtoColID::S_UNION_NOTICE, msg);
    }
    bool dot(RedPointType type) const { return RedPointSys::getInstance()->getValue(type); }

    UnionDataMgr* mgr = nullptr;
};

}  // namespace uniontest
