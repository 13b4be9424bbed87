#pragma once
// The models of the open cooperation entries: the row of icons with the selected entry followed in
// the store, and the information panel of that entry published in "EntrepreneurInfoData".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Property.h"
#include "core/TimeCounter.h"
#include "game/apprentices/ApprenticeData.h"
#include "ui/framework/BaseWindowContextData.h"

namespace apprentices {

// The count of itemId that the title of the cooperation entry asks (the last pair with that id); 0
// when none.
std::int32_t getItemCountByItemId(std::int64_t cooperationId, std::int32_t itemId);
// The refund of a withdrawn offer paid with count of itemId, as a decimal without trailing zeros.
std::string refundText(std::int32_t itemId, std::int32_t count);

}  // namespace apprentices

class EntrepreneurshipNotyetCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ApprenticeIconData {
        int idx = 0;
        int cStar = 0;
        std::string apprenticeIcon;
        std::int64_t apprenticeId = 0;
        std::int64_t apprenticeNo = 0;
        int status = 0;
        std::string value_fashion;
    };

    class EntrepreneurshipInfoCxtData : public vell::ui::BaseWindowContextData {
      public:
        std::string txt_level, txt_fashion, txt_teacher, txt_cancel, txt_ok, btn_fbcy, btn_zhhr,
            txt_cancelRequest, txt_cancelRequestTips, txt_tips;
        int status = 0;
        std::int64_t curId = 0;
        std::int32_t requestItemId = 0;
        std::int32_t publishEndTime = 0;
        vell::core::TimeCounter::Ptr publishTimer;
        std::int32_t gender = 0;
        std::string value_giveName, value_title, value_fashion, value_teacher, value_intimacy;
        std::optional<std::string> refuseName;

        std::shared_ptr<EntrepreneurshipInfoCxtData> Init(const CooperationData& entry);
        void dispose() override;
    };

    using InfoEntry = Property<std::shared_ptr<EntrepreneurshipInfoCxtData>>;
    static constexpr const char* kInfoKey = "EntrepreneurInfoData";

    EntrepreneurshipNotyetCxtData();

    std::string txt_title, txt_requestDialog1, txt_requestDialog2, apprenticeBg, apprenticeImage;
    std::vector<std::shared_ptr<CooperationData>> cdList;
    std::shared_ptr<std::vector<ApprenticeIconData>> apprenticeList =
        std::make_shared<std::vector<ApprenticeIconData>>();
    int hasStudent = 1;
    std::int64_t curID = 0;
    int curRequestStatus = 0;
    std::optional<moraline::PartnerInfo> partnerInfo;
    std::string nickName;
    std::int64_t partnerId = 0;
    std::shared_ptr<InfoEntry> entrepreneurInfo;

    void initData() override;
    void updata();
    void InitHeadListData();
    void setCurSelectePos(std::int64_t id, bool mustbe);
    void onDataChanged(const std::shared_ptr<CooperationData>& last,
                       const std::shared_ptr<CooperationData>& current, bool first);
    std::optional<ApprenticeIconData> getCurrentData() const;
    void dispose() override;

  private:
    static std::string entryKey(std::int64_t id) { return "CooperationData" + std::to_string(id); }
    std::shared_ptr<EntrepreneurshipInfoCxtData> panel_;
};
