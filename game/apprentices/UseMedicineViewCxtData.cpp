/*
 * Holds the state behind the travel item dialog: the item, the owned and chosen counts, and the
 * finished texts. initData derives all of it from an item id and a free count; the slider then
 * changes the chosen count, which canUse and useCount read. TravelUseItem sends the request and,
 * in its callback, refreshes the owned count and asks for a redraw.
 */
#include "game/apprentices/UseMedicineViewCxtData.h"

#include <limits>

#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/BagDataMgr.h"
#include "model/StreetText.h"

using vell::core::Language;

UseMedicineViewCxtData::UseMedicineViewCxtData(std::int32_t itemId, std::int32_t freeCount) {
    initData(itemId, freeCount);
}

void UseMedicineViewCxtData::initData(std::int32_t itemId, std::int32_t freeCount) {
    SCRIPT_HOOK(UseMedicineViewCxtData, initData, itemId, freeCount);
    curFreeCount = freeCount;
    currentItemId = itemId;
    // Without a config row the name, effect, source and icon keep their former values, while the
    // counts are still set.
    if (const auto* row = BagDataMgr::getConfig(itemId)) {
        txt_itemName = Language::getText(row->key_name());
        txt_itemEffect = street::format("item_txt_xg", Language::getText(row->key_effect_desc()));
        txt_produce = street::format("item_txt_cc", Language::getText(row->key_from_desc()));
        icon = vellGameData::itemIcon(*row);
    }
    txt_use = Language::getText("btn_shiyong");
    cType = itemId == 6046 ? ItemType::Fortune : ItemType::Strength;
    itemNum = BagDataMgr::getItemNums(itemId);
    txt_free = freeCount < 1 ? Language::getText("travel_txt_viphdys")
                             : Language::getText("travel_txt_mfzycs") + std::to_string(freeCount) + "/1";
    // With 5 owned, 1 is chosen and the slider shows; with 1 owned, 1 is chosen and it is hidden;
    // with 0, nothing is chosen.
    currentNums = itemNum > 0 ? 1 : 0;
    sliderStatus = itemNum > 1 ? SliderStatus::Display : SliderStatus::Hide;
}

bool UseMedicineViewCxtData::canUse() const {
    SCRIPT_HOOK(UseMedicineViewCxtData, canUse);
    if (cType == ItemType::Fortune) return currentNums >= 1 || curFreeCount >= 1;
    return currentNums >= 1;
}

std::int32_t UseMedicineViewCxtData::useCount() const {
    SCRIPT_HOOK(UseMedicineViewCxtData, useCount);
    // Chosen items take precedence over a free use: 3 chosen gives 3. The 64-bit count is capped,
    // not wrapped, to fit the request.
    if (currentNums > 0)
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(currentNums, std::numeric_limits<std::int32_t>::max()));
    return curFreeCount > 0 ? 1 : 0;
}

void UseMedicineViewCxtData::TravelUseItem() {
    SCRIPT_HOOK(UseMedicineViewCxtData, TravelUseItem);
    auto* bag = BagDataMgr::getInstance();
    if (!bag) return;
    // Needs a shared_ptr owner already in place. The weak copy keeps a pending request from
    // prolonging the context's life.
    std::weak_ptr<BaseWindowContextData> weak = shared_from_this();
    bag->UseItemReq(currentItemId, useCount(), 0, UseItemType::TravelItem, [weak] {
        auto self = std::static_pointer_cast<UseMedicineViewCxtData>(weak.lock());
        if (!self || self->disposed()) return;
        self->itemNum = BagDataMgr::getItemNums(self->currentItemId);
        self->reDrawUI();
    });
}

void UseMedicineViewCxtData::UpdateCurNum(std::int64_t value) {
    SCRIPT_HOOK(UseMedicineViewCxtData, UpdateCurNum, value);
    currentNums = value;
}
