#pragma once
// The apprentice panel's model for one seat: level, experience bar, fashion, teacher, energy with its
// recovery countdown, the quick-training privilege, and the training, graduation and energy requests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/TimeCounter.h"
#include "game/apprentices/ApprenticeData.h"
#include "net/messages/apprentices.pb.h"
#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"

namespace apprentices {

// The experience bar 0..100: ceil(exp / nextExp * 100) in single precision, full for nextExp 0.
std::int32_t expProgress(std::int64_t exp, std::int64_t nextExp);
// Trainings that bring curExp to sum with cultureExp each; none (logged) when the tunable is not a
// positive number.
std::optional<std::int64_t> quickTrainCount(std::int64_t sum, std::int64_t curExp,
                                            const std::string& cultureExp);
// The energy items offered when energy is out: count = min(owned, ceil(maxEnergy / perItem)), target =
// owned * perItem when short of a full refill, else maxEnergy.
struct EnergyOffer {
    std::int64_t count = 0;
    std::int64_t target = 0;
};
EnergyOffer energyOffer(std::int32_t maxEnergy, std::int64_t perItem, std::int64_t owned);

}  // namespace apprentices

class ApprenticeInfoCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr std::int32_t kEnergyItem = 6005;

    std::string txt_level, txt_fashion, txt_teacher, txt_energy, txt_giveNameOn, btn_py, btn_qm,
        txt_graduation, txt_yjpy, txt_tips, txt_title, txt_tipsRecover, txt_fastRecover;
    std::int32_t currentItemId = kEnergyItem;
    std::int64_t curID = 0;
    std::int32_t curNum = 0;
    std::int32_t gender = 0;
    std::int32_t value_levelNum = 0, value_maxLevleNum = 0;
    std::int64_t value_nextExp = 0;
    std::int32_t value_progess = 0;
    std::int64_t curExp = 0, needExp = 0;
    std::int32_t value_maxEnergy = 0, value_slotNum = 0, value_energyNum = 0;
    std::int64_t recoverEnergrTime = 0;
    vell::core::TimeCounter::Ptr energrTimer;
    vell::core::TimeCounter::Ptr cdTime;
    std::string txt_levelNum, txt_fashionNum, txt_teacherName, txt_Intimacy, txt_apprenticeName, msg;

    std::shared_ptr<ApprenticeInfoCxtData> Init(const ApprenticeData& record);
    void onVipChange(int last, int level, bool first);
    void onSyncProvilegeTime(const std::shared_ptr<moraline::SyncPrivilegeMsg>& last,
                             const std::shared_ptr<moraline::SyncPrivilegeMsg>& current, bool first);

    void ApprenticeTrainReq();
    void ApprenticeQuickTrainReq(std::int64_t id);
    void ApprenticeGraduationReq(std::int64_t id);
    void ApprenticeTrainUseItem(std::int64_t count);
    void QuickRecoverEnergyReq();
    void ApprenticeTrainResp(const moraline::ApprenticeTrainResp& reply);
    void ApprenticeQuickTrainResp(const moraline::ApprenticeQuickTrainResp& reply);
    void ApprenticeGraduationResp(const moraline::ApprenticeGraduationResp& reply);
    void QuickRecoverEnergyResp(const moraline::QuickRecoverEnergyResp& reply);

    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};
