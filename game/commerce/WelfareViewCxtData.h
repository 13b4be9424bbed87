#pragma once
// The welfare window's state: its menu of VIP gifts, month cards, year card and the two funds from
// the activity-coordinate table with their red dots and order, the page to open on, the view-models
// of the four panels and the VIP gift shown through the store.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Property.h"
#include "game/commerce/FundViewCxtData.h"
#include "game/commerce/VipCardViewCxtData.h"
#include "game/commerce/VipViewCxtData.h"
#include "game/commerce/YearCardViewCxtData.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameSystem.h"

// The month-card panel of the welfare window is the card page of the recharge window.
using MonthCardViewCxtData = VipViewCxtData::MonthCardViewCxtData;

class WelfareViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class MenuType { VIP = 0, MonthCard = 1, YearCard = 2, GrowthFund = 3, FashionFund = 4 };
    struct MenuCxtData {
        std::string name;
        std::string icon;
        MenuType type = MenuType::VIP;
        std::string param;
        std::int32_t priority = 0;
        bool isActive = false;
        std::int32_t id = 0;
        bool redPoint = false;
        std::vector<std::string> redPointNames;
    };
    using VipEntry = Property<std::shared_ptr<VipCardViewCxtData>>;
    static constexpr std::string_view kVipKey = "welfare_vip_data";
    // The activity-coordinate row whose submenu lists the entries.
    static constexpr std::int32_t kMenuRow = 4;
    static constexpr std::int32_t kGrowthFundParam = 9;
    static constexpr std::int32_t kFashionFundParam = 10;

    explicit WelfareViewCxtData(std::int32_t type);

    std::string title;
    std::shared_ptr<MonthCardViewCxtData> monthCardData;
    std::shared_ptr<YearCardViewCxtData> yearCardData;
    std::shared_ptr<VipEntry> vipData;
    std::shared_ptr<GrowthFundViewCxtData> growthFundData;
    std::shared_ptr<FashionFundViewCxtData> fashionFundData;
    std::vector<MenuCxtData> menuList;
    std::int32_t param = 0;
    std::int32_t UIType = 0;

    void initData() override;
    static MenuType getCardType(vell::ui::GameSystem sysId);
    // The page of the panel controller that shows an entry's panel.
    static std::int32_t pageOf(MenuType type);
    // The menu order: shown red dots first, then active entries, then by ascending priority.
    static bool menuBefore(const MenuCxtData& a, const MenuCxtData& b);
    // The entry of one activity-coordinate row; none (logged) for a missing row or a bad system text.
    static std::optional<MenuCxtData> menuEntry(std::int32_t rowId);
    void setVipData(std::int32_t level);
    void dispose() override;
};
