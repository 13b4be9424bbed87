#pragma once
// One bag entry: the item's last pushed count joined with its item row.

#include <cstdint>

#include "content/tables/TC_ITEM.pb.h"
#include "net/messages/street.pb.h"

class ItemData {
  public:
    moraline::BagMsg data;

    std::int64_t itemId() const { return data.itemid(); }
    std::int64_t itemNums() const { return data.num(); }
    // The item row, looked up on first use; a missing row is looked up again next time.
    const vellGameData::TC_ITEM* config() const;

  private:
    mutable const vellGameData::TC_ITEM* tableData = nullptr;
};

// An item and its count as a plain record; the bag itself keeps ItemData.
struct BagData {
    std::int64_t itemId = 0;
    std::int32_t itemType = 0;
    std::int32_t num = 0;
    bool isExist = false;
};

// What the caller of an item-use request wants shown with its answer.
enum class UseItemType : std::int32_t {
    ApprenticeTrain = 0,
    SelectNumForHero = 1,
    BagPack = 2,
    HeroAddIntimacy = 3,
    HeroUseItem = 4,
    TravelItem = 5,
    HeroIntimacyGive = 6,
};

// The two tabs of the bag.
enum class BagPackTabType : std::int32_t { Prop = 0, Compose = 1 };
