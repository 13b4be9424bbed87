#pragma once
// The try-on window's model: the whole suit of a piece on the avatar, each piece taken off and put
// on again without saving; a piece taken off gives way to the player's own piece of its type.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/BaseWindowContextData.h"

class ClothingViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct SuitItemCxtData {
        std::int32_t apparelId = 0;
        std::string level;
        std::string name;
        std::string icon;
    };

    explicit ClothingViewCxtData(std::int32_t apparelId);

    std::string txt_suitName;
    std::string txt_tips;
    std::shared_ptr<std::vector<SuitItemCxtData>> suitItemCxts;
    std::vector<std::int32_t> currentApparelList;
    std::vector<std::int32_t> originalApparelList;
    std::vector<std::string> curSkinList;
    std::string bgImage;

    using BaseWindowContextData::initData;
    void initData(std::int32_t apparelId);
    void OnUIEnable() override;
    void onApparelChange(const std::shared_ptr<const std::vector<std::int32_t>>& current);
    void createSpineSkin();
    void putOn(std::int32_t apparelId);
    void dispose() override;
};
