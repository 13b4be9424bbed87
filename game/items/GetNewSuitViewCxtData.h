#pragma once
// The new-suit pop-up's model: the suit's name, quality and bonus lines, the main role wearing it,
// and the first hero of the reward list it came from.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/BaseWindowContextData.h"

class GetNewSuitViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct FashionAddData {
        std::string msg;
    };

    GetNewSuitViewCxtData(std::int32_t suitId, const std::optional<std::vector<std::int32_t>>& rewardList);

    std::string txt_title;
    std::string txt_suitName;
    std::string txt_quality;
    std::string btnLabel;
    std::optional<std::vector<std::int32_t>> m_rewardList;
    std::int32_t heroRewardId = 0;
    std::vector<std::string> spineSkins;
    std::shared_ptr<std::vector<FashionAddData>> fashionList =
        std::make_shared<std::vector<FashionAddData>>();

    using BaseWindowContextData::initData;
    void initData(std::int32_t suitId, const std::optional<std::vector<std::int32_t>>& rewardList);
    // The new-hero window of the hero the list granted with the suit.
    static void ShowNextWindow(std::int32_t rewardID);
    void dispose() override;
};
