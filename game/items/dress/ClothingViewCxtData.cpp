/*
 * Keeps a temporary outfit that starts as the complete suit of one piece and changes with each
 * putOn. It subscribes to the player's published apparel list to know what to fall back on when a
 * piece comes off. Every change ends in createSpineSkin, which derives the skins from
 * currentApparelList and signals the view. The outfit lives only in this object's vectors.
 */
#include "game/items/dress/ClothingViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/dress/DressRules.h"
#include "model/MainRolerDataMgr.h"

ClothingViewCxtData::ClothingViewCxtData(std::int32_t apparelId)
    : suitItemCxts(std::make_shared<std::vector<SuitItemCxtData>>()) {
    initData(apparelId);
}

void ClothingViewCxtData::initData(std::int32_t apparelId) {
    SCRIPT_HOOK(ClothingViewCxtData, initData, apparelId);
    txt_tips = vell::core::Language::getText("role_txt_cdts");
    bgImage = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ApprenticeBg,
                                                   "apprentice_background_img_30");
    // Subscribes ahead of the early returns, so the model follows the player's apparel even when
    // no suit is loaded.
    OnUIEnable();
    // With -1 the window gets only its tip and background, and no error is logged.
    if (apparelId == -1) return;
    const auto* piece = MainRolerDataMgr::getApparelData(apparelId);
    const auto* suit =
        piece ? vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL_SUIT>(
                    piece->suit_id())
              : nullptr;
    if (!suit) {
        // A piece of no suit (or without a row) has nothing to try on.
        vell::core::DebugTool::LogError("try-on: apparel " + std::to_string(apparelId) +
                                        " belongs to no suit");
        return;
    }
    currentApparelList = dress::suitPieces(suit->id());
    curSkinList = MainRolerDataMgr::getFullSkin(currentApparelList);
    txt_suitName = vellGameData::realName(*suit);
    suitItemCxts->clear();
    for (std::int32_t id : currentApparelList) {
        SuitItemCxtData item;
        item.apparelId = id;
        // A piece without a row keeps its id and empty texts, so its cell can still be tapped.
        if (const auto* row = MainRolerDataMgr::getApparelData(id)) {
            item.level = row->quality();
            item.name = vellGameData::realName(*row);
            item.icon = vellGameData::img(*row);
        }
        suitItemCxts->push_back(std::move(item));
    }
}

void ClothingViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(ClothingViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::shared_ptr<const std::vector<std::int32_t>>>(
        "showAppareList", [this](const auto&, const auto& current, bool) { onApparelChange(current); });
}

void ClothingViewCxtData::onApparelChange(const std::shared_ptr<const std::vector<std::int32_t>>& current) {
    SCRIPT_HOOK(ClothingViewCxtData, onApparelChange, current);
    // A null list is ignored and the last known apparel is kept.
    if (!current) return;
    // A copy of the published list, so putOn never edits the player's own data.
    originalApparelList = *current;
    createSpineSkin();
}

void ClothingViewCxtData::createSpineSkin() {
    SCRIPT_HOOK(ClothingViewCxtData, createSpineSkin);
    curSkinList = MainRolerDataMgr::getFullSkin(currentApparelList);
    batchUpdate();
}

void ClothingViewCxtData::putOn(std::int32_t apparelId) {
    SCRIPT_HOOK(ClothingViewCxtData, putOn, apparelId);
    // Suppose the outfit is 11 (type 1) and 12 (type 2), and the player wears 21 (type 1). Tapping
    // 11 removes it and appends 21, giving 12, 21. Tapping 11 again finds it absent, so wear
    // replaces 21 by type and gives 12, 11, if 11 rules out no other type.
    if (dress::takeOff(currentApparelList, apparelId)) {
        const std::int32_t type = MainRolerDataMgr::getApparelType(apparelId);
        const auto own =
            std::find_if(originalApparelList.begin(), originalApparelList.end(),
                         [type](std::int32_t id) { return MainRolerDataMgr::getApparelType(id) == type; });
        // When the player wears nothing of that type, the slot simply stays empty.
        if (own != originalApparelList.end()) currentApparelList.push_back(*own);
    } else {
        dress::wear(currentApparelList, apparelId);
    }
    createSpineSkin();
}

void ClothingViewCxtData::dispose() {
    SCRIPT_HOOK(ClothingViewCxtData, dispose);
    BaseWindowContextData::dispose();
    // Emptied but still allocated, so a view that holds the pointer sees an empty list and not
    // null.
    suitItemCxts->clear();
    currentApparelList.clear();
    originalApparelList.clear();
    curSkinList.clear();
}
