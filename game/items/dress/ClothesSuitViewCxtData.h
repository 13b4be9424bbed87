#pragma once
// The suit detail dialog's model: the suit's names and description, its bonus lines, its pieces with
// an owned mark, the avatar wearing it and, for a complete suit with a timed piece, the countdown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "ui/framework/BaseWindowContextData.h"

class ClothesSuitViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct SuitListData {
        std::string yongyou;
        std::int32_t isOwn = 1;
        std::string icon;
        std::string name;
        std::int32_t id = 0;
    };
    struct AdditionListData {
        std::string txt_addName;
        std::string txt_addContent;
    };

    explicit ClothesSuitViewCxtData(std::int32_t suitId);

    std::string rolerIcon;
    std::string txt_SuitName;
    std::string txt_addition;
    std::string txt_suitName;
    std::string txt_suitDecipe;
    std::string txt_suitPartsNum;
    std::int32_t cType = 0;
    vell::core::TimeCounter::Ptr cdTime;
    std::vector<std::string> spineSkins;
    std::shared_ptr<std::vector<SuitListData>> suitItemList;
    std::shared_ptr<std::vector<AdditionListData>> additionList;
    std::int32_t suitID = 0;

    using BaseWindowContextData::initData;
    void initData(std::int32_t suitId);
    void updata();
    void dispose() override;
};
