#pragma once
// The sum of one quick travel: the intimacy and intimacy-skill points heroes gained, one cell per hero
// result, and the gold won from NPCs in one cell.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/apprentices.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class QuickTravelRewardsCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct DetailResuleData {
        std::int32_t type = 0;
        std::string icon;
        std::string itemIcon;
        std::string itemNum;
        std::int32_t cItem = 0;
        bool operator==(const DetailResuleData&) const = default;
    };
    struct QuickResultData {
        std::int32_t type = 0;
        std::string title;
        std::shared_ptr<std::vector<DetailResuleData>> eventRewards =
            std::make_shared<std::vector<DetailResuleData>>();
    };

    QuickTravelRewardsCxtData(const std::vector<moraline::TravelResultMsg>& results,
                              std::function<void()> callback);

    std::string txt_getReward, txt_close;
    std::shared_ptr<std::vector<QuickResultData>> quickResults =
        std::make_shared<std::vector<QuickResultData>>();

    using BaseWindowContextData::initData;
    void initData(const std::vector<moraline::TravelResultMsg>& results);
    // The list height for the summed heights of the groups' inner lists; none keeps the layout's.
    static std::optional<float> listHeight(float totalHeight);
};
