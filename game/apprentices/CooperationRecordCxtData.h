#pragma once
// The models of the finished cooperations: the records window (one row per record, the chosen one
// shown side by side) and the success window (both apprentices, the fashion added, the date).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/apprentices.pb.h"
#include "ui/framework/BaseWindowContextData.h"

namespace apprentices {

// "2021-3-5   9:7:2" (numbers as they are) or, padded, "2021-03-05   09:07:02" in local time.
std::string cooperationDate(std::int64_t stamp, bool padded);
// The picture of the character n (icon or portrait), its grown form.
std::string grownIcon(std::int32_t apprenticeNo);
std::string grownImage(std::int32_t apprenticeNo);
// The star page of a pushed title (title 1 is page 0); page 0, logged, for a title below 1.
int titlePage(std::int32_t title);

}  // namespace apprentices

class EntrepreneurshipAlreadyCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ApprenticeIconData {
        int idx = 0;
        int cStar = 0;
        std::string apprenticeIcon;
        std::int64_t self_id = 0;
        std::string self_name, other_name, other_nickName, self_fashion, other_fashion, selfImage, otherImage,
            dateTime, self_talk, other_talk;
    };

    EntrepreneurshipAlreadyCxtData();

    std::string txt_title, txt_coopTitle, txt_coopName, txt_coopTime, txt_myStudent, txt_targetStudent,
        txt_myFashion, txt_targetFashion, bgImage;
    std::vector<moraline::CooperationRecordData> recordList;
    std::shared_ptr<std::vector<ApprenticeIconData>> apprenticeList =
        std::make_shared<std::vector<ApprenticeIconData>>();
    int listCount = 0;

    void initData() override;
    void CooperationRecordResp(const moraline::CooperationRecordResp& reply);
    void InitHeadListData(const std::vector<moraline::CooperationRecordData>& records);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class EntrepreneurshipSuccessCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct SuccessApprenticeInfo {
        std::string txt_name, txt_value1, txt_value2, txt_value3, txt_label1, txt_label2, txt_label3;
    };

    EntrepreneurshipSuccessCxtData(const std::optional<moraline::CooperationRecordData>& record,
                                   std::function<void()> callBack);

    std::string txt_success, txt_fashion, txt_time, txt_xt, txt_level, value_fashion, dateTime, myImg,
        partnerImg, bgImage;
    std::vector<SuccessApprenticeInfo> infoList;

    using BaseWindowContextData::initData;
    void initData(const std::optional<moraline::CooperationRecordData>& record,
                  std::function<void()> callBack);
    void dispose() override;
};
