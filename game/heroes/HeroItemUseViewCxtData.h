#pragma once
// Using a bag item on one hero: the item's count line and, per hero it can be used on, what the hero
// now has of the thing the item gives; one item at once, or a chosen count through the count dialog.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/ItemRows.h"
#include "game/items/BagPackCxtData.h"
#include "model/HeroData.h"
#include "model/ItemData.h"
#include "ui/framework/BaseWindowContextData.h"

// The item as the count dialog receives it.
struct HeroUseItemCxtData {
    std::int32_t id = 0;
    std::string name;
    std::string desc;
    std::string icon;
};

class HeroItemUseViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    using ItemCxtData = HeroUseItemCxtData;
    using ItemType = vellGameData::ItemType;
    static constexpr std::int64_t kCountDialogFrom = 6;

    HeroItemUseViewCxtData(const BagPackCxtData::BagItemHeroCxtData& itemData, ItemType itemType);

    std::string title, txt_itemName, txt_itemNum, txt_itemDesc, itemIcon, tips, btnLabel;
    std::int32_t curItemId = 0;
    std::int64_t curItemNum = 0;
    ItemType curItemType = ItemType::Item;
    // The rows of the heroes the item can be used on, rebuilt as their records change.
    std::shared_ptr<std::vector<BagPackCxtData::BagHeroData>> heroDetails;
    ItemCxtData curItemData;
    std::vector<std::shared_ptr<const HeroData>> list;

    void HeroItemUseItem(std::int32_t heroId);
    // What the hero now has of what itemId stands for; nullopt (logged) for an id of nothing known.
    static std::optional<std::string> GetCurrentOpenGetItem(std::int32_t itemId, const HeroData& heroData);
    // The use button of a hero row: the count dialog from six items, one item from one, else the tip.
    void onUseClick(std::int32_t heroId);

  private:
    void onItemChanged(std::int64_t count);
    void onHeroChanged(const HeroData& hero);
};
