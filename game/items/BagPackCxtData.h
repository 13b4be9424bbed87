#pragma once
// The bag window's view-model: the rows of the props and compose tabs, the selected entry and the
// detail panel's data, the use request, and a refresh after every use or composition answer.

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/ItemRows.h"
#include "game/items/NeedItemCxtData.h"
#include "model/HeroData.h"
#include "model/ItemData.h"
#include "net/messages/street.pb.h"
#include "ui/framework/BaseWindowContextData.h"

// How an item is used: one at a time or in a batch (the item row's rules_of_use).
enum class BagRuleType : std::int32_t { None = -1, Single = 1, Batch = 2 };
// A hero the selected item can be used on, as the detail panel and the hero item-use window show it.
struct BagHeroData {
    std::int32_t idx = 0;
    std::int32_t heroId = 0;
    std::string heroName, icon, property, propertyExp;
};
// The selected item with the heroes it can be used on.
struct BagItemHeroCxtData {
    std::string name, effectLabel;
    std::int32_t id = 0;
    BagRuleType ruleType = BagRuleType::None;
    std::vector<BagHeroData> heroList;
};

class BagPackCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class TabSubType : std::int32_t { Normal = 0, Compose_Star = 1, Compose_Other = 2 };
    using RuleType = BagRuleType;
    using ItemObjectOfType = vellGameData::ItemObjectOfType;
    enum class ItemFuncType : std::int32_t {
        Normal = 0,
        Single = 1,
        Batch = 2,
        Compose = 3,
        Single_Hero = 4,
        Batch_Hero = 5
    };

    struct BagItemCxtData {
        std::int64_t itemId = 0;
        std::int32_t quality = 0;
        std::string icon;
        std::string itemName;
        std::string numLabel;
        std::int64_t itemNums = 0;
        RuleType ruleType = RuleType::None;
        ItemFuncType funcType = ItemFuncType::Normal;
        ItemObjectOfType objectofType = ItemObjectOfType::None;
        std::int32_t itemType = 0;
        std::int32_t pos = 0;
        std::int32_t canCompose = 0;
    };
    struct BagLineItemData {
        std::string icon;
        TabSubType type = TabSubType::Normal;
        std::vector<BagItemCxtData> list;
        std::int32_t idx = 0;
    };
    // The rows of one tab; the window builds its rows per tab type instead.
    struct BagTabData {
        std::vector<BagLineItemData> list;
    };
    struct BagItemMoreCxtData {
        std::int64_t numLabel = 0;
        std::string name, effectLabel, fromLabel, btnLabel;
        std::int32_t currentNum = 1;
        RuleType ruleType = RuleType::None;
        ItemFuncType funcType = ItemFuncType::Normal;
    };
    struct BagItemComposeCxtData {
        std::int64_t numLabel = 0;
        std::string name, effectLabel, label, btnLabel;
        std::vector<NeedItemCxtData> needList;
    };
    using BagHeroData = ::BagHeroData;
    using BagItemHeroCxtData = ::BagItemHeroCxtData;

    static const std::vector<std::string> tabNames;

    BagPackCxtData();

    std::int32_t tabIdex = 0;
    std::string title, tabLabel1, tabLabel2;
    std::int64_t currentTargetId = 0;
    std::int64_t currentItemId = 0;
    std::int64_t currentNums = 1;
    BagItemCxtData currentItemData;
    std::string btn_sy, btn_hc;

    void initData() override;
    std::vector<BagLineItemData> getItemList(BagPackTabType type) const;
    std::vector<BagLineItemData> getComposeItemList() const;
    static ItemFuncType getFuncType(std::int32_t tabId, std::int32_t object_of_use, std::int32_t ruleType);
    // Sends the use of currentNums (kept within 1 and the count held) of the selected item; false
    // when nothing is sent (no item, none held, or a value beyond the request's 32 bits).
    bool BagUseItem();
    void oUpdateData();
    BagItemMoreCxtData getItemDataInfo_More() const;
    BagItemComposeCxtData getItemDataInfo_Compose() const;
    // The heroes the selected item can be used on (without the main role for HeroOutMainRoler).
    BagItemHeroCxtData getItemDataInfo_Hero(ItemObjectOfType type, std::int32_t itemType) const;
    // The hero's figure the source item raises: talent (1001), intimacy (1005), fashion (1006) exp.
    static std::int64_t GetCurrentOpenGetItem(std::int32_t itemId, const HeroData& heroData);

    void ComposeResp(const moraline::ComposeResp& info);
    void UseItemResp(const moraline::UseItemResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};
