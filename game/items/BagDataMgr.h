#pragma once
// The bag of items.

#include <cstdint>
#include <functional>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_ITEM.pb.h"
#include "game/state/Data.h"
#include "net/BaseNet.h"
#include "net/messages/street.pb.h"

// What a use of items is for, which decides what its answer shows.
enum class UseItemType : std::int32_t { ApprenticeTrain = 0, TravelItem = 5 };

class BagDataMgr : public BaseNetSingleton<BagDataMgr> {
  public:
    // Uses itemNum of an item on targetId; on success the answer's tip of the use type shows, then
    // callback runs. A refused use shows its error only.
    void UseItemReq(std::int32_t itemId, std::int32_t itemNum, std::int64_t targetId, UseItemType type,
                    std::function<void()> callback);
    void UseItemResp(const moraline::UseItemResp& msg);
    const vell::core::MethodTable& eventMethods() const override;

    static const vellGameData::TC_ITEM* getConfig(std::int64_t itemId) {
        return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM>(itemId);
    }
    // The count held: the account value of a currency (item type 1), else the bag's count (none is
    // kept yet); 0 when none is held.
    static std::int64_t getItemNums(std::int64_t itemId) {
        const auto* row = getConfig(itemId);
        const Data* data = Data::getInstance();
        if (!row || !data || row->item_type() != 1) return 0;
        return data->userData().getUserValue(itemId);
    }

  private:
    UseItemType useType_ = UseItemType::TravelItem;
    std::function<void()> useCallback_;
};
