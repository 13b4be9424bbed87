#pragma once
// The bag: one store entry per item id the server pushed ("ItemData" + id), the one place that
// answers how many of an item the player owns, and the item-use request with its answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/ItemRows.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/Property.h"
#include "model/ItemData.h"
#include "net/BaseNet.h"
#include "net/messages/street.pb.h"

class BagDataMgr : public BaseNetSingleton<BagDataMgr> {
  public:
    using ItemEntry = Property<std::shared_ptr<ItemData>>;
    static constexpr std::string_view kItemKey = "ItemData";

    std::vector<std::shared_ptr<ItemEntry>> itemDataList;
    UseItemType useType = UseItemType::BagPack;
    std::function<void()> m_callback;

    static const vellGameData::TC_ITEM* getConfig(std::int64_t itemId);
    // The stored record, or a zero record that is not stored.
    std::shared_ptr<ItemData> getItemData(std::int64_t id) const;
    // A currency's account value, else the bag's count; 0 when none is held.
    static std::int64_t getItemNums(std::int64_t id);
    // The same with the id and the answer as decimal text; "0" for an id that is not a number.
    static std::string getItemNums(std::string_view id);
    std::vector<std::shared_ptr<ItemData>> getItemList(BagPackTabType type) const;
    std::vector<std::shared_ptr<ItemData>> getItemListByType(vellGameData::ItemType type) const;
    std::int64_t getDefaultSkillItemId() const;

    // Sends the use request and keeps type and callback for its answer. An id or count beyond the
    // wire's 32 bits is refused (logged) and nothing is sent; false then.
    bool UseItemReq(std::int64_t itemId, std::int64_t itemNum, std::int64_t targetId, UseItemType type,
                    std::function<void()> callback);
    void UseItemResp(const moraline::UseItemResp& info);
    void SyncBagMsg(const moraline::SyncBagMsg& info);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onCreate() override;

  private:
    // The head-frame dots of the frames that name the item, then the overall dot.
    void updateHeadFrameRedPoint(std::int64_t itemId);
};
