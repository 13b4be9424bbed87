#pragma once
// The street's activity menu: the buttons and folders of TC_ACTIVITY_COORDINATE that the running
// activities and the VIP state allow, in priority order, split into the vertical and the horizontal
// list. Rebuilt at once on an activity push and 0.1 s after the last of a burst of close pushes,
// first-recharge pushes or VIP-experience changes, while enabled.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Routine.h"
#include "net/messages/activities.pb.h"
#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GotoCommand.h"

namespace vellGameData {
class TC_ACTIVITY_COORDINATE;
}

class ActiveMenuCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ActivityMenuData {
        std::string Icon;
        vell::ui::GotoCommand command;
        std::vector<std::string> redPointKey;
        std::vector<ActivityMenuData> menuList;
        bool isOpen = false;
        std::int32_t priority = 0;
        std::string name;
        bool needEffect = false;
    };
    using MenuList = std::vector<ActivityMenuData>;

    static constexpr double kRefreshDelay = 0.1;

    ActiveMenuCxtData();
    ~ActiveMenuCxtData() override;

    std::shared_ptr<MenuList> menuList;
    std::shared_ptr<MenuList> menuList1;
    std::shared_ptr<MenuList> menuList2;
    bool isOpen = false;

    void initData() override {}
    void OnUIEnable() override;
    void OnUIDisEnable() override;
    void dispose() override;

    void SyncActivityInfo(const moraline::SyncActivityInfo& msg);
    void SyncActivityClose(const moraline::SyncActivityClose& msg);
    void SyncFirstRechargeStatusMsg(const moraline::SyncFirstRechargeStatusMsg& msg);
    void onVipExpChanged(int lastValue, int currentValue, bool isFirst);
    // One rebuild 0.1 s after the last call.
    void callUpdata();
    void updata();
    bool hasPendingUpdata() const { return static_cast<bool>(refresh_); }

    static bool hasActivity(std::int32_t type, std::string_view system);
    static std::vector<std::string> getRedPointKey(std::int32_t type, std::string_view system);
    static std::vector<std::string> getRedPointKeyNames(const std::vector<std::int64_t>& ids);

    const vell::core::MethodTable& eventMethods() const override;

  private:
    static ActivityMenuData entryOf(const vellGameData::TC_ACTIVITY_COORDINATE& row);
    static bool available(const vellGameData::TC_ACTIVITY_COORDINATE& row);
    void stopRefresh();
    engine::runtime::Routine refreshLater();

    engine::runtime::RoutineHandle refresh_;
};
