/*
 * Pairs a model that is complete once constructed with a controller that paints it on a panel it
 * is given.
 */
#pragma once
// A privilege's list panel: its heading and one numbered line per privilege type it grants.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/commerce/VipViewCxtData.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/framework/BaiscViewController.h"
#include "ui/framework/BaseWindowContextData.h"

class PrivilegesDetailData : public vell::ui::BaseWindowContextData {
  public:
    using PrivilegeData = VipViewCxtData::MonthCardViewCxtData::PrivilegeData;

    // An unknown id is logged and leaves the list empty, with the name still set.
    explicit PrivilegesDetailData(std::int32_t privilege_id);

    std::string name;
    // In the order of the row's privilege types; types without a row are left out.
    std::vector<PrivilegeData> valueNameList;
};

class PrivilegesInfoView : public vell::ui::BaiscViewController<Bnd::activity::UIPrivilegeInfoView> {
  public:
    PrivilegesInfoView(Bnd::activity::UIPrivilegeInfoView* panel, std::shared_ptr<PrivilegesDetailData> data);

    std::shared_ptr<PrivilegesDetailData> contextData;

    // param goes unused here, as the model comes through the constructor.
    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void onDisplayUI() override;
};
