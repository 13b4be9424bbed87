/*
 * Holds the clothes being edited beside those last saved, and builds the lists a dress-up window
 * draws. The watched showAppareList property fills originalApparelList, and putOn changes
 * currentApparelList; createSpineSkin turns the edited set into skins and asks for a redraw.
 * ChangeApparelReq sends the edited set, and a refusal brings the saved one back.
 * getApparePanelData has two forms: the one for a menu entry either passes on to the one for an
 * apparel type or fills the second menu level.
 */
#include "game/items/dress/FixClothesViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/TC_APPAREL_MENU.pb.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "content/tables/TC_APPAREL_TYPE.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/items/dress/DressRules.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::content::ProtoDatabase;
using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::Language;

namespace {

MainRolerDataMgr* roles() {
    return MainRolerDataMgr::getInstance();
}

bool owned(std::int32_t id) {
    return roles() && roles()->getAppareData(id);
}

bool hasRed(std::int32_t id) {
    return roles() && roles()->getAppareHasRed(id);
}

std::string dotKey(std::int32_t id) {
    return RedPointSys::getKey(RedPointType::FixClothes, id);
}

// The red-dot keys of the pieces of `ids` that have red.
std::vector<std::string> redKeys(const std::vector<std::int32_t>& ids) {
    std::vector<std::string> keys;
    for (std::int32_t id : ids)
        if (hasRed(id)) keys.push_back(dotKey(id));
    return keys;
}

// The ids of the apparel rows whose type is one of `types`, in table order.
std::vector<std::int32_t> piecesOfTypes(const std::vector<std::int32_t>& types) {
    std::vector<std::int32_t> ids;
    if (const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_APPAREL>())
        for (const auto& row : *rows)
            if (dress::holds(types, row.apparel_type())) ids.push_back(row.id());
    return ids;
}

const vellGameData::TC_APPAREL_TYPE* typeRow(ApparelType type) {
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL_TYPE>(
        static_cast<std::int32_t>(type));
}

}  // namespace

const vell::core::MethodTable& FixClothesViewCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("ChangeApparelResp", &FixClothesViewCxtData::ChangeApparelResp)});
    return table;
}

FixClothesViewCxtData::FixClothesViewCxtData()
    : menuDataList(std::make_shared<std::vector<AppareTabMenuData>>()),
      secondMenuDataList(std::make_shared<std::vector<AppareTabSecMenuData>>()) {
    // Both list pointers must be filled by now, since initData reaches buildMenu, which clears the
    // menu list through its pointer.
    initData();
}

void FixClothesViewCxtData::initData() {
    SCRIPT_HOOK(FixClothesViewCxtData, initData);
    buttonLabel1 = Language::getText("role_btn_yg");
    buttonLabel2 = Language::getText("role_btn_ss");
    buttonLabel3 = Language::getText("role_btn_yl");
    buttonLabel4 = Language::getText("role_btn_hf");
    buttonLabel5 = Language::getText("role_txt_bc");
    heroImageBg = ResMgr::getAssetsPath(ResIconType::Hero_ImageBg, "hero_background_img_30");
    OnUIEnable();
}

void FixClothesViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(FixClothesViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::shared_ptr<const std::vector<std::int32_t>>>(
        "showAppareList", [this](const auto&, const auto& current, bool) { onApparelChange(current); });
    buildMenu();
    reDrawUI();
}

void FixClothesViewCxtData::buildMenu() {
    SCRIPT_HOOK(FixClothesViewCxtData, buildMenu);
    // Cleared in place, so holders of this shared list see the new entries; getApparePanelData
    // replaces the second-level list by a new one instead.
    menuDataList->clear();
    const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_APPAREL_MENU>();
    if (!rows) return;
    for (const auto& row : *rows) {
        AppareTabMenuData entry;
        entry.icon = ResMgr::getAssetsPath(ResIconType::ApparelMenuIcon, row.icon());
        entry.name = vellGameData::realName(row);
        entry.type = static_cast<ApparelMenuType>(row.id());
        if (entry.type == ApparelMenuType::Suit) {
            // The suit tab takes its dots from complete suits only: a new piece of a suit still
            // missing others adds no key here.
            for (std::int32_t suit : dress::completeSuits(dress::suitIds(), owned)) {
                auto keys = redKeys(dress::suitPieces(suit));
                entry.redNames.insert(entry.redNames.end(), keys.begin(), keys.end());
            }
        } else {
            const auto types = vellGameData::types(row);
            if (types) entry.redNames = redKeys(piecesOfTypes(*types));
        }
        menuDataList->push_back(std::move(entry));
    }
}

void FixClothesViewCxtData::onApparelChange(const std::shared_ptr<const std::vector<std::int32_t>>& current) {
    SCRIPT_HOOK(FixClothesViewCxtData, onApparelChange, current);
    if (!current) return;
    originalApparelList = *current;
    // Filled only while empty, so a later update does not overwrite edits in progress: with {1, 2}
    // saved and {1, 3} being edited, an update to {1, 2, 4} changes the saved set and leaves {1,
    // 3}.
    if (currentApparelList.empty()) currentApparelList = originalApparelList;
    const auto worn = dress::completeSuits(
        dress::suitIds(), [this](std::int32_t id) { return dress::holds(originalApparelList, id); });
    // With several complete suits worn the first counts; with none the previous suitId stays.
    if (!worn.empty()) suitId = worn.front();
    createSpineSkin();
}

FixClothesViewCxtData::ApparePanelData FixClothesViewCxtData::getApparePanelData(ApparelMenuType menuType) {
    SCRIPT_HOOK_FORM(FixClothesViewCxtData, getApparePanelData, menuType);
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL_MENU>(
        static_cast<std::int32_t>(menuType));
    const auto types = row ? vellGameData::types(*row) : std::nullopt;
    if (!types || types->empty()) {
        vell::core::DebugTool::LogError("apparel menu " + std::to_string(static_cast<int>(menuType)) +
                                        " lists no apparel type");
        ApparePanelData empty;
        // The list is empty but not null, because the window reads a null list as a request to
        // open the second level.
        empty.listData = std::make_shared<std::vector<AppareUIData>>();
        return empty;
    }
    // A single type needs no second level: an entry listing {5} goes straight to the panel of type
    // 5, while one listing {5, 6} builds two second-level tabs below.
    if (types->size() == 1) return getApparePanelData(static_cast<ApparelType>(types->front()));
    secondMenuDataList = std::make_shared<std::vector<AppareTabSecMenuData>>();
    for (std::int32_t t : *types) {
        AppareTabSecMenuData entry;
        entry.type = static_cast<ApparelType>(t);
        if (const auto* type = typeRow(entry.type)) {
            entry.icon = ResMgr::getAssetsPath(ResIconType::ApparelTypeIcon, type->icon());
            entry.name = vellGameData::realName(*type);
        }
        entry.redNames = redKeys(piecesOfTypes({t}));
        secondMenuDataList->push_back(std::move(entry));
    }
    // The null list is the sign for onTabMenuClick to slide in the second level. currentselType
    // stays as it was until a tab there is chosen.
    return {};
}

FixClothesViewCxtData::ApparePanelData FixClothesViewCxtData::getApparePanelData(ApparelType type) {
    SCRIPT_HOOK_FORM(FixClothesViewCxtData, getApparePanelData, type);
    // Remembered for putOn, which reads an id as a suit or a piece by it, and for the window,
    // which rebuilds this same panel after a change.
    currentselType = type;
    ApparePanelData panel;
    panel.title = getTitleByType(type);
    panel.type = type;
    panel.listData = std::make_shared<std::vector<AppareUIData>>();
    if (type == ApparelType::Suit) {
        const auto suits = dress::suitIds();
        for (std::int32_t id : dress::completeSuits(suits, owned)) {
            const auto* suit = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPAREL_SUIT>(id);
            if (!suit) continue;
            AppareUIData cell;
            cell.name = vellGameData::realName(*suit);
            cell.id = id;
            cell.levelName = suit->quality();
            cell.icon = ResMgr::getAssetsPath(ResIconType::SuitIcon, suit->img());
            // Suits are marked by suitId, not by comparing the pieces worn.
            cell.isSel = suitId == id;
            cell.redNames = redKeys(dress::suitPieces(id));
            panel.listData->push_back(std::move(cell));
        }
        // Complete suits over existing ones: 3 complete out of 12 reads "3/12".
        panel.numLabel = std::to_string(panel.listData->size()) + "/" + std::to_string(suits.size());
        return panel;
    }
    const auto hidden = dress::hiddenPieces();
    if (roles())
        for (const auto& record : roles()->getAppareListData(type)) {
            const std::int32_t id = record.apparelno();
            const auto* row = MainRolerDataMgr::getApparelData(id);
            // Hidden pieces and records without a table row get no cell, and are therefore left
            // out of the first number in numLabel too.
            if (!row || dress::holds(hidden, id)) continue;
            AppareUIData cell;
            cell.name = vellGameData::realName(*row);
            cell.id = id;
            cell.levelName = row->quality();
            cell.icon = ResMgr::getAssetsPath(ResIconType::ApparelIcon, row->icon());
            // Marked from the edited set, so the choice shows before it is saved.
            cell.isSel = dress::holds(currentApparelList, id);
            if (hasRed(id)) cell.redNames.push_back(dotKey(id));
            panel.listData->push_back(std::move(cell));
        }
    panel.numLabel =
        std::to_string(panel.listData->size()) + "/" + std::to_string(MainRolerDataMgr::getAppareTotal(type));
    return panel;
}

std::string FixClothesViewCxtData::getTitleByType(ApparelType type) {
    SCRIPT_HOOK_STATIC(FixClothesViewCxtData, getTitleByType, type);
    const auto* row = typeRow(type);
    return row ? vellGameData::realName(*row) : std::string();
}

void FixClothesViewCxtData::putOn(std::int32_t id) {
    SCRIPT_HOOK(FixClothesViewCxtData, putOn, id);
    if (currentselType == ApparelType::Suit) {
        // A second tap on the chosen suit takes everything off, and -1 stands for no suit. Another
        // suit replaces the whole edited set instead of adding to it.
        if (id == suitId) {
            currentApparelList.clear();
            suitId = -1;
        } else {
            currentApparelList = dress::suitPieces(id);
            suitId = id;
            std::vector<std::int32_t> unread;
            for (std::int32_t piece : currentApparelList)
                if (hasRed(piece)) unread.push_back(piece);
            // An unread piece here proves that roles() is not null, because hasRed is false
            // without it; the same holds for the single piece below.
            if (!unread.empty()) roles()->ReadApparelReq(unread);
        }
    } else if (!dress::takeOff(currentApparelList, id)) {
        // Reached when takeOff found no such piece to remove, so a tap works as a toggle.
        dress::wear(currentApparelList, id);
        if (hasRed(id)) {
            std::vector<std::int32_t> read{id};
            roles()->ReadApparelReq(read);
        }
    }
    if (saveAtonce)
        ChangeApparelReq();
    else
        createSpineSkin();
}

void FixClothesViewCxtData::createSpineSkin() {
    SCRIPT_HOOK(FixClothesViewCxtData, createSpineSkin);
    // The skins must be set before the redraw, because the window reads them from here while
    // drawing.
    spineSkins = MainRolerDataMgr::getFullSkin(currentApparelList);
    reDrawUI();
}

bool FixClothesViewCxtData::hasChanged() const {
    SCRIPT_HOOK(FixClothesViewCxtData, hasChanged);
    return dress::differs(currentApparelList, originalApparelList);
}

void FixClothesViewCxtData::ChangeApparelReq() {
    SCRIPT_HOOK(FixClothesViewCxtData, ChangeApparelReq);
    if (!hasChanged()) return;
    moraline::ChangeApparelReq req;
    // The full set is sent, not the difference from the saved one.
    for (std::int32_t id : currentApparelList) req.add_apparelnos(id);
    sendMsg(ProtoColID::S_CHANGE_APPAREL_WEAR, playerID(), &req, true);
}

void FixClothesViewCxtData::ChangeApparelResp(const moraline::ChangeApparelResp& resp) {
    SCRIPT_HOOK(FixClothesViewCxtData, ChangeApparelResp, resp);
    // A ret other than 0 is a refusal: the edits are dropped and the figure goes back to the saved
    // set. On success this handler only shows a tip; originalApparelList changes when
    // onApparelChange next runs.
    if (resp.ret() != 0) {
        currentApparelList = originalApparelList;
        createSpineSkin();
        return;
    }
    if (auto* ui = vell::ui::UIMgr::getInstance())
        ui->showTipBox(Language::getText("role_tip_bccg"), nullptr);
}

void FixClothesViewCxtData::reBuilde() {
    SCRIPT_HOOK(FixClothesViewCxtData, reBuilde);
    currentApparelList = originalApparelList;
    createSpineSkin();
}

void FixClothesViewCxtData::restoreApparel() {
    SCRIPT_HOOK(FixClothesViewCxtData, restoreApparel);
    // Unlike reBuilde, this leaves the skins and the display alone.
    currentApparelList = originalApparelList;
}

void FixClothesViewCxtData::dispose() {
    SCRIPT_HOOK(FixClothesViewCxtData, dispose);
    // With the edited set empty, the next onApparelChange fills it again from the saved one.
    currentApparelList.clear();
    originalApparelList.clear();
    BaseWindowContextData::dispose();
}
