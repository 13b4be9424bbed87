#pragma once
// The detail panel the bag window opens under a tapped prop: its name, effect and source, and what
// it offers (use one, use several on a slider, compose, use on a hero picked from a row of heads).

#include <cstdint>
#include <memory>
#include <vector>

#include "game/items/BagPackCxtData.h"
#include "ui/bindings/bagpack/bagpackBindings.h"
#include "ui/bindings/common/commonBindings.h"

class PacksItemDetail : public Bnd::bagpack::UIPacksItemDetail {
  public:
    enum class ItemWindowType : std::int32_t {
        unUse = 0,
        canSingleUse = 1,
        canBatchUse = 2,
        Compose = 3,
        SingHero = 4,
        BatchHero = 5
    };

    std::shared_ptr<BagPackCxtData> contextData;
    // True after a reset to a hero page until a hero row is tapped.
    bool isReset = false;
    std::int32_t count = -1;
    engine::runtime::Weak<Bnd::bagpack::UIHeroItemButton> curHero;
    // The ingredient rows of the shown recipe.
    std::vector<engine::runtime::Weak<Bnd::common::UINeedItemMc>> itemList;
    bool canNotCompose = false;
    ItemWindowType type = ItemWindowType::unUse;

    void resetData(std::shared_ptr<BagPackCxtData> contentData);
    ItemWindowType GetBagType(BagPackCxtData::ItemFuncType funcType);
    void SetBagItem(ItemWindowType page, const BagPackCxtData::BagItemMoreCxtData& itemData);
    void SetBagItemCompose(ItemWindowType page, const BagPackCxtData::BagItemComposeCxtData& itemData);
    void SetBagItemHero(ItemWindowType page, const BagPackCxtData::BagItemHeroCxtData& itemData);
    void SetValue(std::int64_t currentNums);
    void onUpdateHero(std::int32_t idx, Bnd::bagpack::UIHeroItemButton& item,
                      const BagPackCxtData::BagHeroData& data);
    void onUpdateItem(std::int32_t idx, Bnd::common::UINeedItemMc& item, const NeedItemCxtData& data);
    void onClickHeroCB(Bnd::bagpack::UIHeroItemButton& item, const BagPackCxtData::BagHeroData& data);
    void selecteHero(Bnd::bagpack::UIHeroItemButton& hero, std::int32_t heroId, std::int32_t idx);
    // Opens the composition window unless an ingredient is short (a tip then).
    void OpenComposeItemView(std::int64_t itemID);
    // Gives back the images of the hero heads and the ingredient icons, then the component goes.
    void dispose() override;

  private:
    void setUse(std::function<void()> action);
    engine::runtime::Subscription useClick_;
    // The hero rows' click handlers.
    std::vector<engine::runtime::Subscription> onClickHero;
};
