#pragma once
// The naming dialog: a first naming is free, a rename costs "apprentice_rename" diamonds.

#include <cstdint>
#include <string>

#include "net/messages/apprentices.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class ApprentNamingCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The name limit by weighted length (an ideograph counts 2).
    static constexpr int kNameLimit = 12;

    ApprentNamingCxtData(std::int32_t isFirst, std::int64_t id, std::int32_t no);

    std::string btn_qm;
    std::int64_t curApprenticeId = 0;
    std::int32_t curNo = 0;
    std::int32_t isFirst = 0;
    std::int32_t itemId = 1;
    std::string itemUrl;
    std::string costNum;

    using BaseWindowContextData::initData;
    void initData(std::int32_t first, std::int64_t id, std::int32_t no);
    void ApprenticeChangeNameReq(const std::string& name);
    void ApprenticeChangeNameResp(const moraline::ApprenticeChangeNameResp& reply);

    const vell::core::MethodTable& eventMethods() const override;
};
