/*
 * Derives display texts, picture paths and a reduced kind from item rows. Texts go through
 * rows::text, and most pictures through rows::asset with the item id as asset name. Apparel
 * differs: its picture and quality come from a second row, which apparelOf finds in ProtoDatabase
 * under the same id.
 */
#include "content/tables/ItemRows.h"

#include <fmt/format.h>

#include "content/ProtoDatabase.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/RowSupport.h"

namespace vellGameData {

using vell::content::ProtoDatabase;
using vell::content::ResIconType;

namespace {

// Both callers turn the null of a missing row into an empty string; the error is logged again on
// each failing call.
const TC_APPAREL* apparelOf(const TC_ITEM& row) {
    const auto* apparel = ProtoDatabase::getInstance().GetTypeAndId<TC_APPAREL>(int64_t{row.id()});
    if (!apparel)
        rows::logBad("TC_ITEM", "id", fmt::format("apparel item {} has no TC_APPAREL row", row.id()));
    return apparel;
}

std::string apparelImg(const TC_ITEM& row) {
    const auto* apparel = apparelOf(row);
    return apparel ? img(*apparel) : std::string();
}

}  // namespace

std::string realName(const TC_ITEM& row) {
    return rows::text(row.key_name());
}
std::string Effect_desc(const TC_ITEM& row) {
    return rows::text(row.key_effect_desc());
}
std::string From_desc(const TC_ITEM& row) {
    return rows::text(row.key_from_desc());
}

ItemType itemType(const TC_ITEM& row) {
    return row.item_type() == static_cast<int32_t>(ItemType::APPERAL) ? ItemType::APPERAL : ItemType::Item;
}

std::string itemIcon(const TC_ITEM& row) {
    const std::string id = std::to_string(row.id());
    // ItemType has a fixed underlying type, so casting a number it does not list is well defined
    // and lands in default.
    switch (static_cast<ItemType>(row.item_type())) {
        case ItemType::HERO:
        case ItemType::PET:
            return rows::asset(ResIconType::Hero_Icon, id);
        case ItemType::APPERAL:
            return apparelImg(row);
        default:
            return rows::asset(ResIconType::ItemIcon, id);
    }
}

std::string turnTabelShopIcon(const TC_ITEM& row) {
    const std::string id = std::to_string(row.id());
    // Differs from itemIcon in two kinds: a hero gets its thumbnail, and a pet falls to default
    // and gets an item icon.
    switch (static_cast<ItemType>(row.item_type())) {
        case ItemType::APPERAL:
            return apparelImg(row);
        case ItemType::HERO:
            return rows::asset(ResIconType::Hero_Thumb, id);
        default:
            return rows::asset(ResIconType::ItemIcon, id);
    }
}

std::string thumbIcon(const TC_ITEM& row) {
    if (row.item_type() != static_cast<int32_t>(ItemType::HERO)) return {};
    return rows::asset(ResIconType::Hero_Thumb, std::to_string(row.id()));
}

std::string apparelQuality(const TC_ITEM& row) {
    // item_type is not checked here, so an item of another kind logs an error when no apparel row
    // has its id.
    const auto* apparel = apparelOf(row);
    return apparel ? apparel->quality() : std::string();
}

std::string descript(const TC_ITEM_FROM& row) {
    return rows::text(row.key_guidance_des());
}

}  // namespace vellGameData
