#pragma once
// The view-models of the union password dialogs: change (old, new, confirmation), set (new and
// confirmation, for a new leader) and the prompt that hands a typed password to its caller.

#include <cstdint>
#include <functional>
#include <string>

#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

// 0 when the new password may be sent, else the code to show: 235 when the confirmation differs,
// 252 when it has fewer than 6 UTF-16 units.
std::int32_t unionNewPassCheck(const std::string& newPass, const std::string& surePass);

class UnionChangePassWordCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionChangePassWordCxtData() { initData(); }

    std::string inputTips1, inputTips2, inputTips3;

    void initData() override;
    // False when the check refused and nothing was sent.
    bool ChangeUnionPassReq(const std::string& oldPass, const std::string& newPass,
                            const std::string& surePass);
    // Closes the dialog once the server accepted; a refusal keeps it open.
    void ChangeUnionPassResp(const moraline::ChangeUnionPassResp& resp);

    const vell::core::MethodTable& eventMethods() const override;
};

class UnionSetPassWordCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit UnionSetPassWordCxtData(std::function<void()> callback);

    std::string inputTips;

    void initData() override;
    bool ChangeUnionPassReq(const std::string& newPass, const std::string& surePass);
    // On success closes the dialog and runs the close callback; a refusal keeps it open.
    void ChangeUnionPassResp(const moraline::ChangeUnionPassResp& resp);

    const vell::core::MethodTable& eventMethods() const override;
};

class UnionPassWordSureCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit UnionPassWordSureCxtData(std::function<void(std::string)> callback);

    std::string label2;

    void initData() override;
    void sureClick(const std::string& passWord);
};
