#pragma once
// The investment button's view-model: charges left, the recovery amount, the countdown to the next
// recovery while none is left, and the investment request with its reply.

#include <cstdint>
#include <memory>
#include <string>

#include "core/TimeCounter.h"
#include "game/street/BuildeCxtData.h"
#include "net/messages/login.pb.h"

class InvestmentBuildeCxtData : public BuildeBasicCxtData {
  public:
    enum class InvestMentStatus : std::int32_t { YES = 0, NO = 1 };

    InvestmentBuildeCxtData();

    std::string investmentTimeNums;
    vell::core::TimeCounter::Ptr timer;
    InvestMentStatus status = InvestMentStatus::YES;
    std::string txtMenuLabel;
    std::string cellAddNum;

    void OnUIEnable() override;
    void onData(const std::shared_ptr<moraline::InvestmentDataMsg>& lastValue,
                const std::shared_ptr<moraline::InvestmentDataMsg>& currentValue, bool isFirst);
    void InvestMentReq();
    void SyncInvestmentReq();
    void InvestResp(const moraline::InvestResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    void dropTimer();
};
