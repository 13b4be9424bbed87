/*
 * Opens the window that explains an item when its icon is tapped. The click handler captures the
 * direction but not the item: onTap reads id at the time of the tap, so storing a new id is enough
 * when an icon is reused.
 */
#include "game/items/ItemLoader.h"

#include "content/tables/ItemRows.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "model/BagDataMgr.h"
#include "ui/framework/UIMgr.h"

void ItemLoader::setToolTipData(std::int32_t itemId, ToolTipDir dir) {
    SCRIPT_HOOK_FORM(ItemLoader, setToolTipData, itemId, dir);
    id = itemId;
    addToolTip(dir);
}

// An enum class doesn't convert to an integer, so passing a ToolTipDir never lands here by
// accident.
void ItemLoader::setToolTipData(std::int32_t itemId, std::int32_t) {
    id = itemId;
}

void ItemLoader::setToolTipData(std::int32_t itemId, const std::string&) {
    id = itemId;
}

void ItemLoader::addToolTip(ToolTipDir dir) {
    SCRIPT_HOOK(ItemLoader, addToolTip, dir);
    // The handler can outlive the icon, so it holds a weak reference and does nothing once the
    // icon is gone.
    engine::runtime::Weak<ItemLoader> self(this);
    onClick().set([self, dir](engine::ui::EventContext&) {
        if (self) self->onTap(dir);
    });
}

engine::ui::Vec2 ItemLoader::tipPoint(ToolTipDir dir) const {
    SCRIPT_HOOK(ItemLoader, tipPoint, dir);
    // For width 80, height 80 and y() 20, DOWN gives the local point (40, 80) and any other
    // direction (40, -165), before the conversion to global.
    const float y = dir == ToolTipDir::DOWN ? height() : -(this->y() + 145);
    return localToGlobal({width() * 0.5f, y});
}

void ItemLoader::onTap(ToolTipDir dir) {
    SCRIPT_HOOK(ItemLoader, onTap, dir);
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    const auto* row = BagDataMgr::getConfig(id);
    // An item without a row is not treated as a suit; it goes on to the tip, whose model logs the
    // missing row.
    if (row && row->item_type() == static_cast<std::int32_t>(vellGameData::ItemType::Suit)) {
        showClothesSuitView(*ui, id);
        return;
    }
    showItemDetailView(*ui, id, tipPoint(dir), dir);
}
