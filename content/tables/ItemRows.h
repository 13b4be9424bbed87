// Computed accessors of the item tables: names, icons and kinds of items, and their source hints.
#pragma once

#include <cstdint>
#include <string>

#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_ITEM_FROM.pb.h"

namespace vellGameData {

// The values of TC_ITEM.item_type.
enum class ItemType : int32_t {
    UserValue = 1,
    HERO = 2,
    PET = 3,
    APPERAL = 4,
    Item = 5,
    Union = 6,
    Skill = 7,
    HeroValue = 8,
    Suit = 9,
    TeQuan = 10,
    other = -1,
};

// The values of TC_ITEM.object_of_use.
enum class ItemObjectOfType : int32_t {
    None = -1,
    Hero = 1,
    HeroOutMainRoler = 2,
    MainRoler = 3,
    RandomHero = 4
};

std::string realName(const TC_ITEM& row);
std::string Effect_desc(const TC_ITEM& row);
std::string From_desc(const TC_ITEM& row);
// APPERAL for apparel items, Item for every other kind.
ItemType itemType(const TC_ITEM& row);
// Hero and pet tokens: the hero icon of the id; apparel: the apparel row's icon ("" without one);
// anything else: the item icon of the id.
std::string itemIcon(const TC_ITEM& row);
std::string turnTabelShopIcon(const TC_ITEM& row);
// Heroes: the hero thumbnail of the id; anything else "".
std::string thumbIcon(const TC_ITEM& row);
// The quality text of the apparel row of this id; "" without one.
std::string apparelQuality(const TC_ITEM& row);

std::string descript(const TC_ITEM_FROM& row);

}  // namespace vellGameData
