#pragma once
// The journey's item dialog: strength items (6004) or fortune items (6046), the count to use and the
// VIP free fortune recoveries left.

#include <cstdint>
#include <string>

#include "ui/framework/BaseWindowContextData.h"

class UseMedicineViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class ItemType : std::int32_t { Fortune = 0, Strength = 1 };
    enum class SliderStatus : std::int32_t { Hide = 0, Display = 1 };

    UseMedicineViewCxtData(std::int32_t itemId, std::int32_t freeCount);

    std::int32_t currentItemId = 0;
    std::int32_t curFreeCount = 0;
    ItemType cType = ItemType::Strength;
    std::int64_t itemNum = 0;
    std::int64_t currentNums = 0;
    SliderStatus sliderStatus = SliderStatus::Hide;
    std::string icon;
    std::string txt_itemName, txt_itemEffect, txt_produce, txt_free, txt_use;

    using BaseWindowContextData::initData;
    void initData(std::int32_t itemId, std::int32_t freeCount);
    // Whether the use button may be pressed: some items chosen, or for fortune a free recovery left.
    bool canUse() const;
    // The count a use asks for: the chosen count, else 1 for a free recovery, else 0.
    std::int32_t useCount() const;
    void TravelUseItem();
    void UpdateCurNum(std::int64_t value);
};
