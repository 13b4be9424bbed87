#pragma once
// The view-model of the rename dialog: its title, the cost of a new nickname and the request.

#include <cstdint>
#include <string>

#include "net/messages/login.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class MainRolerReNameCxtData : public vell::ui::BaseWindowContextData {
  public:
    // Display units a nickname keeps (an ideograph counts 2).
    static constexpr int kNameLimit = 12;

    std::string btn_qm;
    std::int32_t itemId = 0;
    std::string itemUrl;
    std::string costNum;

    void initData() override;
    void ChangeNameReq(const std::string& name);
    // 0 closes the dialog; a refusal leaves it open with the typed name.
    void ChangeNameResp(const moraline::ChangeNameResp& resp);

    const vell::core::MethodTable& eventMethods() const override;
};
