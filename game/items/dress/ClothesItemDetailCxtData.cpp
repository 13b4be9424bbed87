/*
 * Gathers the texts, icon path and ownership figures the detail dialog shows for a single item id.
 * The constructor runs initData, which reads the item row, then prefers the apparel row and the
 * player's own record and otherwise falls back to plain item data. The source list sits behind a
 * shared pointer made in the constructor; initData and dispose change its contents and not the
 * pointer, so a holder of it sees the change.
 */
#include "game/items/dress/ClothesItemDetailCxtData.h"

#include "content/resources/ResMgr.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/ItemRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/BagDataMgr.h"
#include "model/MainRolerDataMgr.h"

using vell::core::Language;

ClothesItemDetailCxtData::ClothesItemDetailCxtData(std::int32_t itemId, bool show)
    : getItemList(std::make_shared<std::vector<GetClothesPathData>>()) {
    initData(itemId, show);
}

void ClothesItemDetailCxtData::initData(std::int32_t itemId, bool show) {
    SCRIPT_HOOK(ClothesItemDetailCxtData, initData, itemId, show);
    const auto* item = BagDataMgr::getConfig(itemId);
    // Constructing with an id that has no item row leaves blank texts and an empty, non-null
    // source list.
    if (!item) {
        vell::core::DebugTool::LogError("apparel detail: item " + std::to_string(itemId) +
                                        " has no item row");
        return;
    }
    // An item of the apparel type whose apparel row is missing takes the plain item branch below.
    const auto* apparel = item->item_type() == static_cast<std::int32_t>(vellGameData::ItemType::APPERAL)
                              ? MainRolerDataMgr::getApparelData(itemId)
                              : nullptr;
    if (apparel) {
        curType = DisplayType::Apparel;
        txt_clothesName = vellGameData::realNameFull(*apparel);
        // A bonus of -1 means none and gives a blank label; 5 gives the translated caption
        // followed by +5, in brackets after a space.
        txt_fashion = apparel->apparel_fixed_add() == -1
                          ? std::string()
                          : " (" + Language::getText("txt_shishangli") + "+" +
                                std::to_string(apparel->apparel_fixed_add()) + ")";
        txt_decipe = Language::getText(apparel->key_apparel_desc());
        txt_none = Language::getText("txt_zwhq");
        icon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ApparelIcon, apparel->icon());
        const auto* roles = MainRolerDataMgr::getInstance();
        // A missing role manager or record counts as zero owned; three copies give num 3 and layer
        // 1.
        const auto* owned = roles ? roles->getAppareData(itemId) : nullptr;
        num = owned ? owned->num() : 0;
        hasNum = Language::getText("role_txt_yy") + std::to_string(num);
        layer = num > 0 ? 1 : 0;
        showNum = show;
    } else {
        curType = DisplayType::Item;
        txt_clothesName = vellGameData::realName(*item);
        txt_decipe = vellGameData::Effect_desc(*item);
        icon = vellGameData::itemIcon(*item);
    }
    level = std::to_string(item->quality());
    txt_miaoshu = Language::getText("txt_miaoshu");
    txt_huoqu = Language::getText("txt_huoqutujing");
    txt_canNotGet = vellGameData::From_desc(*item);
    txt_qianwang = Language::getText("btn_qianwan");
    *getItemList = NoEnoughItemCxtData::sourcesOf(itemId);
}

void ClothesItemDetailCxtData::dispose() {
    SCRIPT_HOOK(ClothesItemDetailCxtData, dispose);
    getItemList->clear();
    BaseWindowContextData::dispose();
}
