/*
 * Prepares the VIP model for a test: it installs a UI fake, stores small tables, empties the VIP
 * message entry and only then starts the game and fetches the two singletons. Tests then feed the
 * model through pushVip and pushCards, which deliver protocol messages just as other pushes are
 * delivered. The red dots follow some frames later, so a test runs frames before reading them. The
 * desktop SDK is started only by a call to desktopChannel, and TearDown unhooks it again.
 */
#pragma once
// The VIP model on small tables: recharge items, VIP levels and privileges, with a UI fake that
// counts the long-time loading, and the desktop SDK's services on demand.

#include <memory>
#include <string>

#include "content/tables/TC_PRIVILEGE.pb.h"
#include "content/tables/TC_RECHARGE_ITEM.pb.h"
#include "content/tables/TC_VIP.pb.h"
#include "engine/java/DesktopActivity.h"
#include "game/commerce/VipDataMgr.h"
#include "login/ChannelMgr.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"

namespace viptest {

// Shows and closes are counted apart, so a test can tell a loading left open from one that was
// never shown.
struct PurchaseUi : nettest::FakeUi {
    int longShown = 0;
    int longClosed = 0;
    void showLongTimeLoading() override { ++longShown; }
    void closeLongTimeLoading() override { ++longClosed; }
};

class VipFixture : public streettest::StreetFixture {
  protected:
    void SetUp() override {
        auto fake = std::make_unique<PurchaseUi>();
        // Both raw pointers are taken before the move below, which leaves fake empty and gives the
        // object to NetServices.
        purchaseUi = fake.get();
        netUi = fake.get();
        vell::core::NetServices::setUi(std::move(fake));
        vellGameData::TC_VIP_ARRAY levels;
        // Only the first pair names its type; the braces after it are converted to that same type.
        for (auto [level, exp] : {std::pair{0, 0}, {1, 60}, {2, 300}, {3, 1000}}) {
            auto* row = levels.add_items();
            row->set_level(level);
            row->set_vip_exp(exp);
        }
        vell::test::putTable(levels);
        vellGameData::TC_RECHARGE_ITEM_ARRAY items;
        for (auto [id, type] : {std::pair{101, 0}, {105, 4}, {50001, 4}}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_type(type);
            row->set_recharge_id(1);
            row->set_key_name("recharge_item_" + std::to_string(id));
        }
        vell::test::putTable(items);
        vellGameData::TC_PRIVILEGE_ARRAY privileges;
        auto* row = privileges.add_items();
        row->set_id(1);
        // Entries are split by semicolons and lead with the privilege type, so holding row 1
        // answers for types 1 and 6 but not for 3.
        row->set_privilege_type("1,3600;6,1");
        vell::test::putTable(privileges);
        // The entry other tests of the process may have filled.
        VipDataMgr::MsgEntry<moraline::SyncVipDataMsg>::getProperty("vipMsg")->Value(nullptr);
        start({}, {}, {});
        vip = VipDataMgr::getInstance();
        dots = RedPointSys::getInstance();
    }

    void pushVip(int level, int exp, std::initializer_list<int> claimed) {
        moraline::SyncVipDataMsg push;
        push.set_lv(level);
        push.set_exp(exp);
        for (int c : claimed) push.add_rewardlist(c);
        deliver(ProtoColID::S_SYNC_VIP_DATA, push);
    }
    void pushCards(std::initializer_list<std::tuple<int, std::int64_t, bool>> cards) {
        moraline::SyncCardMsg push;
        for (auto [id, expire, reward] : cards) {
            auto* card = push.add_carddata();
            card->set_id(id);
            // The message field has 32 bits while the clock gives 64, hence the narrowing; present
            // times in seconds fit.
            card->set_expiretime(static_cast<std::int32_t>(expire));
            card->set_canreward(reward);
        }
        deliver(ProtoColID::U_SYNC_CARD_DATA, push);
    }

    void TearDown() override {
        // The activity is unhooked before the base teardown and before the java member is
        // destroyed, so the current activity never points at a dead object.
        if (java) engine::java::setCurrentActivity(nullptr);
        StreetFixture::TearDown();
    }
    // The channel manager over the desktop's SDK services (test store, test adverts, analytics).
    ChannelMgr& desktopChannel(engine::java::DesktopConfig config = {}) {
        java = std::make_unique<engine::java::DesktopActivity>(std::move(config));
        // Made current before the ChannelMgr component is added, so the manager finds this desktop
        // activity from its first frame.
        engine::java::setCurrentActivity(java.get());
        channel = &engine().createObject("channel").addComponent<ChannelMgr>();
        frames(5);
        return *channel;
    }
    // The analytics events of that name the SDK adapter reported.
    int eventCount(const std::string& name) const {
        int n = 0;
        // Both logs are searched. The equals signs come right before the name, so counting "pay"
        // does not pick up "repay", and ends_with leaves out "pay2".
        for (const auto* list : {&lines, &errors})
            for (const auto& line : *list)
                if (line.ends_with("Cavo LogEvent=====trackName========" + name)) ++n;
        return n;
    }

    PurchaseUi* purchaseUi = nullptr;
    VipDataMgr* vip = nullptr;
    RedPointSys* dots = nullptr;
    std::unique_ptr<engine::java::DesktopActivity> java;
    ChannelMgr* channel = nullptr;
};

}  // namespace viptest
