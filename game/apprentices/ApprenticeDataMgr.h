#pragma once
// The player's apprentice seats and cooperation entries as the server pushes them, one store entry
// each ("ApprenticeData" + pos, "CooperationData" + id), the fetched cooperation results until a
// window takes them, and the apprentice requests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/TC_APPRENTICE_UPGRADE.pb.h"
#include "core/Property.h"
#include "game/apprentices/ApprenticeData.h"
#include "net/BaseNet.h"
#include "net/messages/apprentices.pb.h"

class ApprenticeDataMgr : public BaseNetSingleton<ApprenticeDataMgr> {
  public:
    using SeatEntry = Property<std::shared_ptr<ApprenticeData>>;
    using CooperationEntry = Property<std::shared_ptr<CooperationData>>;

    std::vector<std::shared_ptr<SeatEntry>> apprenticeDataList;
    std::vector<std::shared_ptr<CooperationEntry>> CooperationDataList;
    std::optional<std::vector<moraline::CooperationRecordData>> CooperationRecordList;
    std::optional<std::vector<moraline::CooperationFailedData>> CooperationFaileList;

    // Getters.
    std::vector<std::shared_ptr<ApprenticeData>> getApprenticeList() const;
    std::shared_ptr<ApprenticeData> getApprenticeData(std::int64_t id) const;
    // Seats with an apprentice below the top level of its star.
    int getApprenticeCurCount() const;
    int getStudentNums() const;
    static std::int64_t getApprenticeUpGradeNeedExp(int level);
    std::shared_ptr<CooperationData> getCooperationDataData(std::int64_t id) const;
    std::vector<std::shared_ptr<CooperationData>> getCooperationDataList() const;
    // Each fetched record is handed out once: the first caller takes them all.
    std::vector<moraline::CooperationRecordData> getUnReadCooperationSuccessList();
    bool hasCooperationFaileList() const;
    std::vector<moraline::CooperationFailedData> getCooperationFaileList();

    // Requests.
    void GetUnCooperationDataReq();
    void GetCooperationSuccessReq();
    void GetCooperationFailedReq();
    void CooperationRecordReq();
    void ResetWaitStatusReq(std::int64_t cooperationId);
    void CancelPublishReq(std::int64_t cooperationId);
    void AgreeServerCooperationReq(std::int64_t selfCooperationId, std::int64_t otherCooperationId,
                                   std::int32_t itemId);
    void DealCooperationReq(std::int64_t otherCooperationId, bool agree, std::int64_t selfCooperationId,
                            std::int32_t itemId);
    void ApprenticeTrainReq(std::int64_t id);
    void ApprenticeGraduationReq(std::int64_t id);
    void ApprenticeChangeNameReq(std::int64_t id, const std::string& name);
    void AddApprenticeSiteReq();

    // Replies and pushes.
    void SyncApprenticeData(const moraline::SyncApprenticeData& msg);
    void GetUnCooperationDataResp(const moraline::GetUnCooperationDataResp& msg);
    void GetCooperationSuccessResp(const moraline::GetCooperationSuccessResp& msg);
    void GetCooperationFailedResp(const moraline::GetCooperationFailedResp& msg);

    void updateData(const moraline::ApprenticeDataMsg& m);
    void updateData(const moraline::CooperationDataMsg& m);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onCreate() override;
};
