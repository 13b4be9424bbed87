/*
 * Builds the item tip's model, with all constructors and parse ending in fill, which turns a
 * config row into texts. The honour form delegates to the plain id form and then adds the status
 * and the countdown. The position and direction are not set here: the launcher writes them before
 * showing the window.
 */
#include "game/items/ItemInfoViewCxtData.h"

#include "content/tables/ItemRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/BagDataMgr.h"

using vell::core::Language;

ItemInfoViewCxtData::ItemInfoViewCxtData(std::int32_t itemId) {
    fill(BagDataMgr::getConfig(itemId));
    // fill accepts a missing row, so the tip still opens with its two headings and the error is
    // only logged.
    if (!BagDataMgr::getConfig(itemId))
        vell::core::DebugTool::LogError("item tip: item " + std::to_string(itemId) + " has no item row");
}

ItemInfoViewCxtData::ItemInfoViewCxtData(const vellGameData::TC_ITEM& curData) {
    fill(&curData);
}

ItemInfoViewCxtData::ItemInfoViewCxtData(std::int32_t itemId, std::int32_t status_,
                                         std::shared_ptr<vell::core::TimeCounter> leftTime,
                                         std::int32_t hornDisplay)
    : ItemInfoViewCxtData(itemId) {
    m_hornDisplay = hornDisplay;
    honorLeftTime = std::move(leftTime);
    // Any nonzero status picks the first text; 0 picks the second. The color tag is left open, so
    // it colours the whole status text.
    status = status_ != 0 ? "[color=6](" + Language::getText("role_txt_whd") + ")"
                          : "[color=24](" + Language::getText("task_txt_ydc") + ")";
}

// Gives the same model as the id constructor, but logs nothing when the item has no row.
std::shared_ptr<ItemInfoViewCxtData> ItemInfoViewCxtData::parse(std::int32_t itemId) {
    SCRIPT_HOOK_STATIC(ItemInfoViewCxtData, parse, itemId);
    auto model = std::make_shared<ItemInfoViewCxtData>();
    model->fill(BagDataMgr::getConfig(itemId));
    return model;
}

void ItemInfoViewCxtData::fill(const vellGameData::TC_ITEM* row) {
    SCRIPT_HOOK(ItemInfoViewCxtData, fill, row);
    effect = Language::getText("shop_txt_xg");
    produce = Language::getText("shop_txt_cc");
    // The headings are set above this check so that they are there even without a row.
    if (!row) return;
    itemName = vellGameData::realName(*row);
    itemImg = vellGameData::itemIcon(*row);
    effect_desc = vellGameData::Effect_desc(*row);
    produce_desc = vellGameData::From_desc(*row);
}

void ItemInfoViewCxtData::dispose() {
    SCRIPT_HOOK(ItemInfoViewCxtData, dispose);
    BaseWindowContextData::dispose();
    // The model owns the countdown and stops it here. The reset then lets a second dispose skip
    // it.
    if (honorLeftTime) honorLeftTime->dispose();
    honorLeftTime.reset();
}
