#pragma once
// The not-enough-item dialog's view-model: the item and the places it is obtained, each with the
// jump that leads there (none for a source without a target).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GotoCommand.h"

class NoEnoughItemCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ItemFromCxtData {
        std::string decipe;
        std::int32_t type = 0;
        // None for a source without a target: its button opens nothing.
        std::optional<vell::ui::GotoCommand> systemID;
    };

    explicit NoEnoughItemCxtData(std::int64_t itemId);

    std::string name, title, title2, numLabel, Label1, form_Des, labelNull;
    std::int32_t quality = 0;
    std::string image;
    std::string buttonLabel;
    std::int64_t currentNum = 0;
    std::vector<ItemFromCxtData> fromList;

    using BaseWindowContextData::initData;
    void initData(std::int64_t itemId);
    // The places of TC_ITEM_FROM (table order) where the item is obtained.
    static std::vector<ItemFromCxtData> sourcesOf(std::int64_t itemId);
    // Runs the row's jump; false when the row has none or the jump is refused.
    static bool gotoSource(const ItemFromCxtData& row);
};
