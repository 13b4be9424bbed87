#pragma once
// The item tip's model: the item's name, icon, effect and source texts, where the tip points and
// from which side; the honour form adds a status text and a countdown it owns.

#include <cstdint>
#include <memory>
#include <string>

#include "content/tables/TC_ITEM.pb.h"
#include "core/TimeCounter.h"
#include "engine/ui/Types.h"
#include "game/items/ToolTipDir.h"
#include "ui/framework/BaseWindowContextData.h"

class ItemInfoViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    ItemInfoViewCxtData() = default;
    explicit ItemInfoViewCxtData(std::int32_t itemId);
    explicit ItemInfoViewCxtData(const vellGameData::TC_ITEM& curData);
    ItemInfoViewCxtData(std::int32_t itemId, std::int32_t status,
                        std::shared_ptr<vell::core::TimeCounter> leftTime, std::int32_t hornDisplay);

    std::string itemName;
    std::string itemImg;
    std::string effect;
    std::string effect_desc;
    std::string produce;
    std::string produce_desc;
    std::string status;
    engine::ui::Vec2 pos{};
    ToolTipDir dir = ToolTipDir::UP;
    std::int32_t m_hornDisplay = 0;
    std::shared_ptr<vell::core::TimeCounter> honorLeftTime;

    static std::shared_ptr<ItemInfoViewCxtData> parse(std::int32_t itemId);
    void dispose() override;

  private:
    void fill(const vellGameData::TC_ITEM* row);
};
