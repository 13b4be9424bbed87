#pragma once
// The view-models of the dialogs that act on members and on the union as a whole: the kick-out
// confirmation, the change of a member's post, the hand-over to a deputy and the disbanding. The
// last two ask for the union password through the masked prompt before they send anything.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/union/UnionMemberCxtData.h"
#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class UnionKickOutSureCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionKickOutSureCxtData(const UnionMemberCxtData& memberInfo, std::function<void()> callback);

    std::string label1;
    UnionMemberCxtData memberInfo;

    using BaseWindowContextData::initData;
    void initData(const UnionMemberCxtData& info);
    void KickOutReq();
    // Closes the dialog and asks for the member list again, whatever the answer.
    void KickOutResp(const moraline::KickOutResp& info);

    const vell::core::MethodTable& eventMethods() const override;
};

class UnionChangePostCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionChangePostCxtData(const UnionMemberCxtData& memberInfo, std::function<void()> callback);

    UnionMemberCxtData memberInfo;
    std::shared_ptr<std::vector<UnionPostCxtData>> postDataList =
        std::make_shared<std::vector<UnionPostCxtData>>();

    using BaseWindowContextData::initData;
    void initData(const UnionMemberCxtData& info);
    void onMemberListChanged(const std::shared_ptr<std::vector<moraline::UnionMemberDataMsg>>& members);
    void ChangeUnionPositionReq(UnionPostType post);
    // Closes the dialog and asks for the member list again, whatever the answer.
    void ChangeUnionPositionResp(const moraline::ChangeUnionPositionResp& info);

    const vell::core::MethodTable& eventMethods() const override;
};

// The wealth line of the hand-over: colour 22 while the wealth is below the cost.
std::string unionDemiseWealthText(std::int64_t wealth, std::int64_t cost);

class UnionDemiseCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionDemiseCxtData() { initData(); }

    std::string label1, label2, label3;
    std::shared_ptr<std::vector<UnionMemberCxtData>> memberList =
        std::make_shared<std::vector<UnionMemberCxtData>>();
    std::int64_t currentUserId = 0;

    void initData() override;
    void onMemberListChanged(const std::shared_ptr<std::vector<moraline::UnionMemberDataMsg>>& members);
    void onUnionMsgChange(const std::shared_ptr<moraline::SyncUnionDataMsg>& current);
    // Remembers the candidate and opens the password prompt.
    void UnionDemiseReq(std::int64_t userId);
    void onPassWordSure(std::string passWord);
    // Accepted: closes, shows the tip and asks for the member list; a refusal keeps the dialog.
    void UnionDemiseResp(const moraline::UnionDemiseResp& info);

    const vell::core::MethodTable& eventMethods() const override;
};

class UnionDisbandCxtData : public vell::ui::BaseWindowContextData {
  public:
    void DisbandUnionReq();
    void onPassWordSure(std::string passWord);
    // Accepted: hides the dialog; a refusal keeps it open.
    void DisbandUnionResp(const moraline::DisbandUnionResp& info);

    const vell::core::MethodTable& eventMethods() const override;
};
