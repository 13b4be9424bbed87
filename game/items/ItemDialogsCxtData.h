/*
 * Five independent models share the base context class, which lets the window manager carry any of
 * them to its view. A model is complete once its constructor returns: it holds display texts, icon
 * paths and, apart from the reward-box preview, a slot for the caller's callback. Afterwards the
 * view reads the fields and reports back through small methods such as updateCurrentNums and
 * select.
 */
#pragma once
// The view-models of the small item dialogs: confirm-spend, use-count, item-select, returned item and
// the reward-box preview. None of them sends a request: each hands the player's answer to its caller.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/ItemRows.h"
#include "core/Callback.h"
#include "model/ItemData.h"
#include "ui/framework/BaseWindowContextData.h"

class SureUseItemCxtData : public vell::ui::BaseWindowContextData {
  public:
    // tips: {0} the item's name, {1} the needed amount, {2} target (second form).
    SureUseItemCxtData(std::int32_t itemID, const std::string& needNum, const std::string& title,
                       const std::string& tips, vell::core::Callback<> clickok);
    // The extra target string fills {2}; apart from that both forms run the same initData.
    SureUseItemCxtData(std::int32_t itemID, const std::string& needNum, const std::string& title,
                       const std::string& tips, const std::string& target, vell::core::Callback<> clickok);

    std::string title;
    std::string txt_tips;
    // The owned count, in money format for gold, not the amount to be spent.
    std::string num;
    std::string icon;
    std::shared_ptr<ItemData> itemData;
    vell::core::Callback<> clickok;

    using BaseWindowContextData::initData;
    // Overwrites the texts and the callback, so one model can be filled again. The using line
    // above keeps the base initData callable, which this overload would otherwise hide.
    void initData(std::int32_t itemID, const std::string& needNum, const std::string& title,
                  const std::string& tips, const std::optional<std::string>& target,
                  vell::core::Callback<> clickok);
};

class UseItemCxtData : public vell::ui::BaseWindowContextData {
  public:
    // Batch is chosen from two owned items upward, where there is a count to choose.
    enum class UseType : std::int32_t { Single = 0, Batch = 1 };
    // Close means that none is owned, Can that there is at least one.
    enum class UseStatus : std::int32_t { Can = 0, Close = 1 };

    UseItemCxtData(std::int32_t itemID, vell::core::Callback<long> callback);

    // The callback given to the constructor; it takes one long.
    vell::core::Callback<long> selecteItemNumCallBack;
    std::string name;
    std::string Label1;
    std::string effectDes;
    std::string form_Des;
    // Owned count read once in initData and not refreshed by this class; 0 without a bag record.
    std::int64_t itemNums = 0;
    std::int32_t quality = 0;
    std::string image;
    std::string buttonLabel;
    // Starts at 1 after initData and is then changed through updateCurrentNums.
    std::int64_t currentNum = 1;
    std::shared_ptr<ItemData> itemData;
    vell::core::Callback<> clickok;
    UseType useType = UseType::Single;
    UseStatus useState = UseStatus::Can;

    using BaseWindowContextData::initData;
    void initData(std::int32_t itemID, vell::core::Callback<long> callback);
    void updateCurrentNums(long num);
};

class SelecteItemCxtData : public vell::ui::BaseWindowContextData {
  public:
    // One list row, copied out of the config row and bag record, so later changes to the bag don't
    // show in it. addItem fills it by position, which makes the field order matter.
    struct ItemDataCxt {
        std::string name;
        std::string effect;
        std::string image;
        std::string itemNums;
        std::int32_t quality = 0;
        // The item id, which is what select expects, not the row's position in listData.
        std::int64_t id = 0;
    };

    SelecteItemCxtData(vellGameData::ItemType type, vell::core::Callback<long> callback);
    // The rows serve only as a source of ids; items without a bag record are not listed.
    SelecteItemCxtData(const std::vector<vellGameData::TC_ITEM>& rows, vell::core::Callback<long> callback);
    // This form and the next set no callback, so the creator has to assign selecteCallBack for
    // select to report anything.
    explicit SelecteItemCxtData(const std::vector<std::shared_ptr<ItemData>>& records);
    explicit SelecteItemCxtData(const std::vector<std::int32_t>& ids);

    std::string buttonLabel;
    std::vector<ItemDataCxt> listData;
    vell::core::Callback<long> selecteCallBack;

    void init();
    // One row for the record; a missing record, or one whose item has no row, adds nothing.
    void addItem(const std::shared_ptr<ItemData>& item);
    // Hands the chosen id to the caller; false for a dialog without a callback.
    bool select(std::int64_t id) const;
    void dispose() override;
};

class ReturnItemCxtData : public vell::ui::BaseWindowContextData {
  public:
    ReturnItemCxtData(std::int32_t itemID, const std::optional<std::string>& needNum,
                      const std::string& title, const std::string& tips, vell::core::Callback<> clickok);

    std::string title;
    std::string txt_tips;
    // nullopt when no amount was given; otherwise the amount with a leading plus sign, such as
    // "+3".
    std::optional<std::string> num;
    std::string icon;
    std::shared_ptr<ItemData> itemData;
    vell::core::Callback<> clickok;

    using BaseWindowContextData::initData;
    void initData(std::int32_t itemID, const std::optional<std::string>& needNum, const std::string& title,
                  const std::string& tips, vell::core::Callback<> clickok);
};

// One item of an activity box as the task window hands it over.
struct ActiveRewardData {
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;
};

class RewardBoxInfoViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct RewardItem {
        std::string itemImg;
        std::int32_t itemId = 0;
        std::int32_t itemNum = 0;
    };

    // list may be null, which gives an empty preview. It is read only during construction and the
    // pointer is not kept.
    explicit RewardBoxInfoViewCxtData(const std::vector<ActiveRewardData>* list);

    std::string txt_title;
    std::string txt_yjlhd;
    std::string btn_queding;
    std::vector<RewardItem> rewardItems;

    using BaseWindowContextData::initData;
    void initData(const std::vector<ActiveRewardData>* list);
    // Appends to rewardItems without clearing it, so a second call adds its entries behind the
    // first ones.
    void InitItemList(const std::vector<ActiveRewardData>* list);
};
