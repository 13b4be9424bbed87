#pragma once
// The models of the cooperation requests of other players (accepted or refused one by one, or all
// refused at once), of the player's own requests that ended without a partner, and of a partner's
// choice and its success.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/messages/apprentices.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class EntrepreneurshipRequestCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ApprentPlayerInfoCxtData {
        std::string name, apprenticeName, fathionValue, levelName, image;
        std::int32_t level = 0;
        std::int64_t cooperationId = 0;
    };

    explicit EntrepreneurshipRequestCxtData(std::function<void()> callback);

    std::string title, buttonLabel, descript, sourceLabel, levelLabel, fashionLabel;
    std::vector<ApprentPlayerInfoCxtData> cooperateList;
    std::int64_t cooperateSuccessID = 0;

    void initData() override;
    void GetCooperationApplyReq();
    void GetCooperationApplyResp(const moraline::GetCooperationApplyResp& info);
    void DealCooperationReq(std::int64_t otherCooperationId, bool agree, std::int64_t selfCooperationId,
                            std::int32_t itemId);
    void DealCooperationResp(const moraline::DealCooperationResp& info);
    void RejectAllCooperationReq();
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class EntrepreneurshipReqFaileCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class CoorationFailType : int { Refuse = 0, TimeOut = 1 };
    struct RequestCxtData {
        std::string name, apprenticeshipName, itemIcon, itemNums, apprenticeshipImage, title;
    };

    EntrepreneurshipReqFaileCxtData();

    std::string title, apprenticeshipLabel, ObjectLabel, backMoneyLabel, descript, buttonLabel, timeOutLable,
        reFuseLable;
    std::vector<RequestCxtData> msgList;

    void initData() override;
    void dispose() override;
};

// The choice of a partner for a cooperation and its success, as models alone: no window shows them.
class ApprentCooperateSelectedCxtData : public vell::ui::BaseWindowContextData {
  public:
    using PlayerInfo = EntrepreneurshipRequestCxtData::ApprentPlayerInfoCxtData;

    std::string title, timeLable, fashionLabel, levelLabel, apprenticeLabel, buttonLabel;
    PlayerInfo myInfo, cooperateInfo;
    std::vector<PlayerInfo> cooperateList;
};

class ApprentCooperationSuccessCxtData : public vell::ui::BaseWindowContextData {
  public:
    using PlayerInfo = EntrepreneurshipRequestCxtData::ApprentPlayerInfoCxtData;

    std::string title, timeLable, fashionLabel, levelLabel, apprenticeLabel, buttonLabel;
    PlayerInfo playerInfo1, playerInfo2;
};
