#pragma once
// The view-models of the union's rename and banner-change dialogs, each with its price.

#include <cstdint>
#include <memory>
#include <string>

#include "game/union/UnionSelectedBannerCxtData.h"
#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class UnionModifyNameCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionModifyNameCxtData() { initData(); }

    std::string inputTips, costItemIcon, costNum;

    void initData() override;
    // An empty name sends nothing; any other is sent as typed.
    void ChangeUnionNameReq(const std::string& newName);
    // Accepted: closes the dialog; a refusal keeps it open with the typed name.
    void ChangeUnionNameResp(const moraline::ChangeUnionNameResp& info);

    const vell::core::MethodTable& eventMethods() const override;
};

// The banner list, the selection and the request without a change of the guild's banner are the
// picker's; this one follows the guild's banner as it is pushed.
class UnionModifyBannerCxtData : public UnionSelectedBannerCxtData {
  public:
    UnionModifyBannerCxtData();

    std::string costItemIcon, costNum;

    void initData() override;
    void onUnionMsgChange(const std::shared_ptr<moraline::SyncUnionDataMsg>& current);
    void setBannerId(std::int32_t bannerId);
};
