/*
 * Turns the apparel, menu and suit tables plus the player's owned pieces into ready-to-show cells
 * for the wardrobe. The constructor prepares the captions and tab list once, while the piece and
 * suit cells are computed afresh at each request. A piece request also updates the progress fields
 * as a side effect, so these describe the most recently requested kind. Both cell lists put what
 * the player has completed or owns first.
 */
#include "game/items/dress/ClothesPackViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/TC_APPAREL_MENU.pb.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/dress/DressRules.h"
#include "game/items/dress/FixClothesViewCxtData.h"

using vell::content::ProtoDatabase;
using vell::content::ResIconType;
using vell::content::ResMgr;

ClothesPackViewCxtData::ClothesPackViewCxtData()
    : menuDataList(std::make_shared<std::vector<AppareTabMenuData>>()) {
    initData();
}

void ClothesPackViewCxtData::initData() {
    SCRIPT_HOOK(ClothesPackViewCxtData, initData);
    title = vell::core::Language::getText("role_txt_yg");
    buttonLabel1 = vell::core::Language::getText("role_txt_fs");
    buttonLabel2 = vell::core::Language::getText("role_txt_tz");
    allLabel = vell::core::Language::getText("role_btn_qb");
    menuDataList->clear();
    if (const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_APPAREL_MENU>())
        for (const auto& row : *rows)
            menuDataList->push_back({vellGameData::realName(row), static_cast<ApparelMenuType>(row.id())});
    // The last menu row is dropped and an entry for all pieces goes in front: rows A, B, C become
    // All, A, B. With a missing or empty table only the All entry remains.
    if (!menuDataList->empty()) menuDataList->pop_back();
    menuDataList->insert(menuDataList->begin(), {allLabel, ApparelMenuType::All});
}

std::vector<ClothesPackViewCxtData::AppareUIData> ClothesPackViewCxtData::getApparePanelData(
    ApparelMenuType type) {
    SCRIPT_HOOK(ClothesPackViewCxtData, getApparePanelData, type);
    std::vector<const vellGameData::TC_APPAREL*> rows;
    const auto* table = ProtoDatabase::getInstance().GetData<vellGameData::TC_APPAREL>();
    if (table) {
        if (type == ApparelMenuType::All) {
            for (const auto& row : *table) rows.push_back(&row);
        } else {
            const auto* menu = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL_MENU>(
                static_cast<std::int32_t>(type));
            // A menu kind can cover several apparel types. If the menu row or its types are
            // missing, no rows are gathered and the result is an empty list with "0/0".
            const auto types = menu ? vellGameData::types(*menu) : std::nullopt;
            if (types)
                for (std::int32_t t : *types)
                    for (const auto& row : *table)
                        if (row.apparel_type() == t) rows.push_back(&row);
        }
    }
    const auto hidden = dress::hiddenPieces();
    // Hidden pieces leave before the counting, so they add to neither side of the progress label,
    // even when owned.
    std::erase_if(rows, [&hidden](const auto* row) { return dress::holds(hidden, row->id()); });
    std::vector<std::int32_t> ownedIds;
    if (auto* roles = MainRolerDataMgr::getInstance())
        for (const auto& record : roles->getAppareListData(type)) ownedIds.push_back(record.apparelno());
    std::vector<AppareUIData> list;
    int ownedCount = 0;
    for (const auto* row : rows) {
        AppareUIData cell;
        cell.name = vellGameData::realName(*row);
        cell.id = row->id();
        cell.levelName = row->quality();
        cell.icon = ResMgr::getAssetsPath(ResIconType::ApparelIcon, row->icon());
        cell.unlock = dress::holds(ownedIds, row->id());
        ownedCount += cell.unlock ? 1 : 0;
        list.push_back(std::move(cell));
    }
    progressLabel = std::to_string(ownedCount) + "/" + std::to_string(list.size());
    // Progress runs from 0 to 100: 3 owned of 12 gives 25 and the label "3/12". The empty check
    // avoids dividing zero by zero.
    progress = list.empty() || ownedCount == 0
                   ? 0.0f
                   : static_cast<float>(ownedCount) / static_cast<float>(list.size()) * 100.0f;
    // Owned pieces come first, then lower ids: with only 7 owned, ids 5, 7, 2 become 7, 2, 5.
    std::stable_sort(list.begin(), list.end(), [](const AppareUIData& a, const AppareUIData& b) {
        if (a.unlock != b.unlock) return a.unlock;
        return a.id < b.id;
    });
    return list;
}

std::vector<ClothesPackViewCxtData::SuitUIData> ClothesPackViewCxtData::getSuitPanelData() const {
    SCRIPT_HOOK(ClothesPackViewCxtData, getSuitPanelData);
    std::vector<SuitUIData> list;
    const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_APPAREL_SUIT>();
    auto* roles = MainRolerDataMgr::getInstance();
    if (!rows) return list;
    for (const auto& row : *rows) {
        const auto pieces = dress::suitPieces(row.id());
        int ownedCount = 0;
        // Each piece counts once however many copies are owned, and without a role manager the
        // count stays at 0.
        for (std::int32_t id : pieces) ownedCount += roles && roles->getAppareData(id) ? 1 : 0;
        SuitUIData cell;
        cell.numLabel = std::to_string(ownedCount) + "/" + std::to_string(pieces.size());
        cell.name = vellGameData::realName(row);
        cell.id = row.id();
        cell.levelName = row.quality();
        cell.icon = ResMgr::getAssetsPath(ResIconType::SuitIcon, row.img());
        cell.bg = ResMgr::getAssetsPath(ResIconType::SuitBg, row.background_img());
        // A suit without pieces is never complete and has no share to show.
        cell.unlock = !pieces.empty() && ownedCount == static_cast<int>(pieces.size());
        // Here the share runs from 0 to 1, unlike the 0 to 100 of the piece page; 2 of 4 gives
        // 0.5.
        cell.progress =
            pieces.empty() ? 0.0f : static_cast<float>(ownedCount) / static_cast<float>(pieces.size());
        cell.priority = row.priority();
        list.push_back(std::move(cell));
    }
    // Complete suits lead, then the larger share, then the higher priority. Complete suits all
    // have a share of 1, so priority alone orders them, and the stable sort keeps table order for
    // full ties.
    std::stable_sort(list.begin(), list.end(), [](const SuitUIData& a, const SuitUIData& b) {
        if (a.unlock != b.unlock) return a.unlock;
        if (a.progress != b.progress) return a.progress > b.progress;
        return a.priority > b.priority;
    });
    return list;
}

std::string ClothesPackViewCxtData::getTitleByType(ApparelType type) {
    SCRIPT_HOOK_STATIC(ClothesPackViewCxtData, getTitleByType, type);
    return FixClothesViewCxtData::getTitleByType(type);
}

void ClothesPackViewCxtData::dispose() {
    SCRIPT_HOOK(ClothesPackViewCxtData, dispose);
    // Empties the tab list for everyone who shares the pointer, so this belongs after the window
    // has finished with its tabs.
    menuDataList->clear();
    BaseWindowContextData::dispose();
}
