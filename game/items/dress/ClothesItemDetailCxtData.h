#pragma once
// The apparel detail dialog's model: name, icon, quality, description and fashion bonus of an
// apparel piece (or of any item), the owned count, and the places where it is obtained.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/items/NoEnoughItemCxtData.h"
#include "ui/framework/BaseWindowContextData.h"

enum class DisplayType : std::int32_t { Item = 0, Apparel = 1 };

class ClothesItemDetailCxtData : public vell::ui::BaseWindowContextData {
  public:
    using GetClothesPathData = NoEnoughItemCxtData::ItemFromCxtData;

    ClothesItemDetailCxtData(std::int32_t itemId, bool show);

    std::string txt_clothesName;
    std::string txt_miaoshu;
    std::string txt_huoqu;
    std::string txt_canNotGet;
    std::string txt_fashion;
    std::string txt_decipe;
    std::string txt_none;
    std::string txt_qianwang;
    std::string level;
    std::string icon;
    std::int32_t num = 0;
    std::string hasNum;
    std::int32_t layer = 0;
    bool showNum = false;
    DisplayType curType = DisplayType::Item;
    std::shared_ptr<std::vector<GetClothesPathData>> getItemList;

    using BaseWindowContextData::initData;
    void initData(std::int32_t itemId, bool show);
    void dispose() override;
};
