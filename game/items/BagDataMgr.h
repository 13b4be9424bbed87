#pragma once
// The bag of items.

#include <cstdint>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_ITEM.pb.h"
#include "game/state/Data.h"
#include "net/BaseNet.h"

class BagDataMgr : public BaseNetSingleton<BagDataMgr> {
  public:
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
};
