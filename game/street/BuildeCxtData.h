#pragma once
// The view-models of the street's items: the base of one item, and one shop.

#include <cstdint>
#include <string>

#include "engine/ui/Types.h"
#include "model/BuildeData.h"
#include "ui/framework/BaseWindowContextData.h"

enum class BuidleType : std::int32_t { Store = 1, Static = 2, Investment = 3 };

class BuildeBasicCxtData : public vell::ui::BaseWindowContextData {
  public:
    engine::ui::Vec2 pos{};
    std::string buildeImage;
    BuidleType buidleType = BuidleType::Store;
    std::int32_t id = 0;
};

class BuildeCxtData : public BuildeBasicCxtData {
  public:
    // With `self` the shop follows the player's own record ("BudilerData" + bId).
    BuildeCxtData(std::int32_t bId, bool self);

    std::int32_t level = 1;
    std::string levelLabel;
    std::string name;
    std::string lockDes;
    BuildeData::StatusType status = BuildeData::StatusType::OFF;

    void onData(const BuildeData& lastData, const BuildeData& curData, bool isfirst);
    void OnUIEnable() override;

  private:
    bool self_;
};
