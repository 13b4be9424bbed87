#pragma once
// The street with the login pop-ups' data: the seven-day table with one card of each reward kind,
// the items they name, a gift-pack activity type, and pushes of the seven-day state and of an open
// gift-pack activity.

#include <initializer_list>
#include <string>

#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "content/tables/TC_APPAREL.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_LOGIN_REWARD.pb.h"
#include "core/GameCore.h"
#include "core/TimeCounter.h"
#include "game/activities/ActivityPopupMgr.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/activities.pb.h"
#include "tests/game/street/StreetFixture.h"

namespace popuptest {

// The core component as the host of delayed calls, without the start-up it runs.
class HostCore : public vell::core::GameCore {
  protected:
    void onCreate() override { It() = this; }
};

struct Item {
    int id, type;
};

class LoginPopupFixture : public streettest::StreetFixture {
  protected:
    static constexpr std::int64_t kGiftPack = 5001;

    LoginPopupFixture() {
        engine().createObject("host").addComponent<HostCore>();
        texts({{"login_txt_qrdl", "Seven days"},
               {"item_2", "Gold"},
               {"item_1003", "Hero"},
               {"item_3001", "Pet"},
               {"item_5001", "Coat"},
               {"item_4004", "Box"},
               {"item_9", "Energy"},
               {"show_1", "Row 1 {0} talent {1}"},
               {"show_2", "Row 2 {0}"},
               {"show_3", "Row 3 {0}"},
               {"show_7", "Row 7 {0}"},
               {"detail", "Details"}});
        start({{1001, 0}}, {}, {});
        // Items of each kind: 1 a value, 2 a hero, 3 a pet, 4 an apparel, 5 a bag item, -1 other.
        vellGameData::TC_ITEM_ARRAY items;
        for (const Item& i :
             {Item{2, 1}, Item{1003, 2}, Item{3001, 3}, Item{5001, 4}, Item{4004, 5}, Item{9, -1}}) {
            auto* row = items.add_items();
            row->set_id(i.id);
            row->set_item_type(i.type);
            row->set_key_name("item_" + std::to_string(i.id));
        }
        vell::test::putTable(items);
        vellGameData::TC_APPAREL_ARRAY apparel;
        auto* coat = apparel.add_items();
        coat->set_id(5001);
        coat->set_icon("coat");
        vell::test::putTable(apparel);
        // Day d's card gives the reward of row d; the preview rows are told apart by their texts.
        vellGameData::TC_LOGIN_REWARD_ARRAY days;
        const char* rewards[] = {"2,100", "1003,1", "3001,1", "5001,1", "4004,2", "9,1", "2,500"};
        for (int d = 1; d <= 7; ++d) {
            auto* row = days.add_items();
            row->set_login_days(d);
            row->set_reward(rewards[d - 1]);
            row->set_show_reward(d == 1 ? 1003 : 2);
            row->set_show_img("show_" + std::to_string(d));
            row->set_key_show_text("show_" + std::to_string(d));
            row->set_key_show_detail("detail");
        }
        vell::test::putTable(days);
        vellGameData::TC_ACTIVITY_TYPE_ARRAY types;
        auto* type = types.add_items();
        type->set_id(50001);
        type->set_type(50001);
        type->set_class_(5);
        vell::test::putTable(types);
        queue = ActivityPopupMgr::getInstance();
        guides = GuideDataMgr::getInstance();
    }

    void pushSeven(int loginDays, std::initializer_list<int> claimed) {
        moraline::SyncSevenLoginMsg push;
        push.set_logindays(loginDays);
        for (int d : claimed) push.add_rewarddays(d);
        deliver(ProtoColID::S_SYNC_SEVEN_LOGIN_DATA, push);
    }
    void pushGiftPack() {
        const auto now = vell::core::TimeCounter::now();
        moraline::SyncActivityInfo push;
        auto* info = push.add_activityinfo();
        info->set_id(kGiftPack);
        info->set_type(50001);
        info->set_starttime(0);
        info->set_endtime(static_cast<std::int32_t>(now + 3600));
        info->set_endrewardtime(static_cast<std::int32_t>(now + 7200));
        info->set_show(true);
        deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, push);
    }
    bool isShown(vell::ui::ViewType id) const {
        auto* w = ui->GetGameWindow(id);
        return w && w->isShown;
    }
    void runFor(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

    ActivityPopupMgr* queue = nullptr;
    GuideDataMgr* guides = nullptr;
};

}  // namespace popuptest
