/*
 * Turns a cost into a display line by comparing the needed count with what BagDataMgr says the
 * player owns. One parse reads a text entry, the other takes the numbers directly, and they fill
 * different fields and order the label differently. The result is a snapshot: later bag changes do
 * not reach it.
 */
#include "game/items/NeedItemCxtData.h"

#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "engine/script/FormHooks.h"
#include "model/BagDataMgr.h"

namespace {

std::string iconOf(std::int64_t itemId) {
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, std::to_string(itemId));
}

}  // namespace

NeedItemCxtData NeedItemCxtData::parse(std::string_view str) {
    SCRIPT_HOOK_FORM_STATIC(NeedItemCxtData, parse, str);
    NeedItemCxtData line;
    const auto parts = vell::content::splitText(str, ',');
    const auto id = parts.size() >= 2 ? vell::content::parseInt64(parts[0]) : std::nullopt;
    const auto need = parts.size() >= 2 ? vell::content::parseInt64(parts[1]) : std::nullopt;
    // The test is on the optionals, not on their values, so an id or count of 0 passes.
    if (!id || !need) {
        vell::core::DebugTool::LogError("cost \"" + std::string(str) + "\" is no item and count");
        return line;
    }
    const std::int64_t owned = BagDataMgr::getItemNums(*id);
    line.itemId = *id;
    line.icon = iconOf(*id);
    line.itemNums = std::to_string(owned);
    line.needNum = std::string(parts[1]);
    // With 3 owned, "1001,5" gives the label "3/5" and NoEnough; owning exactly 5 is Enough.
    line.numLabel = line.itemNums + "/" + line.needNum;
    line.status = owned < *need ? ItemStatus::NoEnough : ItemStatus::Enough;
    if (const auto* row = BagDataMgr::getConfig(*id))
        line.type = static_cast<vellGameData::ItemType>(row->item_type());
    return line;
}

NeedItemCxtData NeedItemCxtData::parse(std::int32_t itemId, std::int64_t itemNums) {
    SCRIPT_HOOK_FORM_STATIC(NeedItemCxtData, parse, itemId, itemNums);
    NeedItemCxtData line;
    const std::int64_t owned = BagDataMgr::getItemNums(std::int64_t{itemId});
    line.icon = iconOf(itemId);
    line.itemNums = std::to_string(owned);
    // The order is reversed here: 5 needed and 3 owned give "5/3".
    line.numLabel = std::to_string(itemNums) + "/" + line.itemNums;
    line.status = owned < itemNums ? ItemStatus::NoEnough : ItemStatus::Enough;
    if (const auto* row = BagDataMgr::getConfig(itemId)) line.name = vellGameData::realName(*row);
    return line;
}
