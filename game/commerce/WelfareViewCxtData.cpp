/*
 * Builds the state behind the welfare window: the sorted menu, the view-models of its panels, and
 * the page and parameter to open on. The constructor runs initData, which turns each id in the
 * submenu of row kMenuRow into an entry through menuEntry and orders them with menuBefore. The VIP
 * gift is not owned by this object alone: setVipData publishes it in a store property that the VIP
 * page watches. dispose releases the panels and empties that property.
 */
#include "game/commerce/WelfareViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ActivityRows.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_ACTIVITY_COORDINATE.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/VipDataMgr.h"
#include "model/RedPointSys.h"

using vell::core::DebugTool;
using vell::ui::GameSystem;
using MenuType = WelfareViewCxtData::MenuType;

// param has to be set before initData runs, because initData decides from it whether the caller
// asked for a certain page or the first menu entry should open.
WelfareViewCxtData::WelfareViewCxtData(std::int32_t type) : param(type) {
    initData();
}

MenuType WelfareViewCxtData::getCardType(GameSystem sysId) {
    SCRIPT_HOOK_STATIC(WelfareViewCxtData, getCardType, sysId);
    switch (sysId) {
        case GameSystem::MonthlyCard:
            return MenuType::MonthCard;
        case GameSystem::YearCard:
            return MenuType::YearCard;
        case GameSystem::GrowthFund:
            return MenuType::GrowthFund;
        case GameSystem::FashionFund:
            return MenuType::FashionFund;
        // Any system without a case of its own counts as a VIP gift, so a new kind of entry needs
        // a case here or menuEntry will read its parameter as a VIP level.
        default:
            return MenuType::VIP;
    }
}

std::int32_t WelfareViewCxtData::pageOf(MenuType type) {
    SCRIPT_HOOK_STATIC(WelfareViewCxtData, pageOf, type);
    // Indexed by the enum value: VIP (0) is page 2, MonthCard (1) page 0, YearCard (2) page 1, and
    // the funds keep 3 and 4. A new MenuType needs its slot here, or the lookup runs past the
    // array.
    static constexpr std::int32_t kPages[] = {2, 0, 1, 3, 4};
    return kPages[static_cast<std::size_t>(type)];
}

// An inactive entry with a red dot still comes before an active one without, whatever their
// priorities. Entries equal in all three respects compare false both ways, as std::stable_sort
// requires.
bool WelfareViewCxtData::menuBefore(const MenuCxtData& a, const MenuCxtData& b) {
    SCRIPT_HOOK_STATIC(WelfareViewCxtData, menuBefore, a, b);
    if (a.redPoint != b.redPoint) return a.redPoint;
    if (a.isActive != b.isActive) return a.isActive;
    return a.priority < b.priority;
}

std::optional<WelfareViewCxtData::MenuCxtData> WelfareViewCxtData::menuEntry(std::int32_t rowId) {
    SCRIPT_HOOK_STATIC(WelfareViewCxtData, menuEntry, rowId);
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ACTIVITY_COORDINATE>(rowId);
    if (!row) {
        DebugTool::LogError("welfare menu: no activity-coordinate row " + std::to_string(rowId));
        return std::nullopt;
    }
    // The system text is an id with an optional parameter: "12,5" gives system 12 and parameter
    // "5", while "12" alone gives parameter "1".
    const auto parts = vell::content::splitText(row->system(), ',');
    const auto system = vell::content::parseInt32(parts[0]);
    const std::string paramText = parts.size() > 1 ? std::string(parts[1]) : std::string("1");
    if (!system) {
        DebugTool::LogError("welfare menu: row " + std::to_string(rowId) + " has the system text " +
                            row->system());
        return std::nullopt;
    }
    MenuCxtData entry;
    entry.type = getCardType(static_cast<GameSystem>(*system));
    entry.isActive = true;
    switch (entry.type) {
        case MenuType::VIP: {
            const auto level = vell::content::parseInt32(paramText);
            if (!level) {
                DebugTool::LogError("welfare menu: row " + std::to_string(rowId) + " names no VIP level");
                return std::nullopt;
            }
            entry.redPointNames = {RedPointSys::getKey(RedPointType::Vip, *level)};
            const auto* vip = VipDataMgr::getInstance();
            // A gift counts as active while the player is below its level: at VIP 3 the level 5
            // gift is active and the level 3 gift is not. Without a VipDataMgr the player's level
            // is taken as 0.
            entry.isActive = (vip ? vip->vipLevel->Value() : 0) < *level;
            break;
        }
        case MenuType::MonthCard:
            // Both month cards share one menu entry, so it carries a key for each.
            entry.redPointNames = {RedPointSys::getKey(RedPointType::Card, 1),
                                   RedPointSys::getKey(RedPointType::Card, 2)};
            break;
        case MenuType::YearCard:
            entry.redPointNames = {RedPointSys::getKey(RedPointType::Card, 3)};
            break;
        case MenuType::GrowthFund:
            entry.redPointNames = {RedPointSys::getKey(RedPointType::GrowthFunds)};
            break;
        case MenuType::FashionFund:
            entry.redPointNames = {RedPointSys::getKey(RedPointType::FashionFunds)};
            break;
    }
    entry.name = vellGameData::realName(*row);
    entry.icon =
        vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Activity_MenuIcon, row->icon());
    // Funds get their fixed parameter in place of the table's, because WelfareView::openingRow
    // compares this text with the window's param: "9" and "10" are what it looks for.
    entry.param = entry.type == MenuType::FashionFund  ? std::to_string(kFashionFundParam)
                  : entry.type == MenuType::GrowthFund ? std::to_string(kGrowthFundParam)
                                                       : paramText;
    entry.priority = row->priority();
    entry.id = rowId;
    const auto* dots = RedPointSys::getInstance();
    // Read once, for the sorting. The row's badge is given the names instead, so the order of the
    // menu reflects the dots at the time it was built.
    entry.redPoint = dots && dots->getValue(entry.redPointNames);
    return entry;
}

void WelfareViewCxtData::initData() {
    SCRIPT_HOOK(WelfareViewCxtData, initData);
    // Done before the menu is built, since menuEntry reads the red dots to order the entries.
    if (auto* dots = RedPointSys::getInstance()) dots->checkPrivilegeRedPoint();
    title = vell::core::Language::getText("welfare_txt_fl");
    // The same property that WelfareVIPCardInfoView binds to; it may still be null, which
    // setVipData and dispose allow for.
    vipData = VipEntry::getProperty(kVipKey);
    monthCardData = std::make_shared<MonthCardViewCxtData>();
    yearCardData = std::make_shared<YearCardViewCxtData>();
    growthFundData = std::make_shared<GrowthFundViewCxtData>();
    fashionFundData = std::make_shared<FashionFundViewCxtData>();
    menuList.clear();
    const auto* menu =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ACTIVITY_COORDINATE>(
            kMenuRow);
    if (!menu) DebugTool::LogError("welfare menu: no activity-coordinate row " + std::to_string(kMenuRow));
    // Bad ids and rows that menuEntry rejects are logged and skipped, so one faulty row does not
    // cost the whole menu.
    if (menu && !vell::content::isNoneText(menu->submenu()))
        for (auto id : vell::content::splitText(menu->submenu(), ',')) {
            const auto rowId = vell::content::parseInt32(id);
            if (!rowId) {
                DebugTool::LogError("welfare menu: bad submenu entry " + std::string(id));
                continue;
            }
            if (auto entry = menuEntry(*rowId)) {
                menuList.push_back(std::move(*entry));
                // The sort is stable and new entries go in at the end, so entries that tie keep
                // their submenu order.
                std::stable_sort(menuList.begin(), menuList.end(), menuBefore);
            }
        }
    BaseWindowContextData::initData();
    // A requested type serves as both page and parameter: 2 opens page 2 and looks for the entry
    // with parameter "2". The fund values 9 and 10 are stored as they are and turned into pages 3
    // and 4 by WelfareView.
    if (param != 0) {
        UIType = param;
        return;
    }
    // An empty menu opens on the month cards.
    if (menuList.empty()) return;
    // With no request, the top entry decides: a level 5 gift in front gives UIType 2 and param 5.
    // A parameter that is no number becomes 0.
    UIType = pageOf(menuList.front().type);
    param = vell::content::parseInt32(menuList.front().param).value_or(0);
}

// Replaces the shown gift, even when the level is the same. Writing the property is what makes the
// VIP page switch over, so nobody has to call the page directly.
void WelfareViewCxtData::setVipData(std::int32_t level) {
    SCRIPT_HOOK(WelfareViewCxtData, setVipData, level);
    if (!vipData) return;
    if (auto held = vipData->Value()) held->dispose();
    vipData->Value(std::make_shared<VipCardViewCxtData>(level));
}

// The panel pointers are reset and null ones skipped, so they are not disposed twice.
void WelfareViewCxtData::dispose() {
    SCRIPT_HOOK(WelfareViewCxtData, dispose);
    BaseWindowContextData::dispose();
    for (vell::ui::BaseWindowContextData* panel : std::initializer_list<vell::ui::BaseWindowContextData*>{
             monthCardData.get(), yearCardData.get(), growthFundData.get(), fashionFundData.get()})
        if (panel) panel->dispose();
    monthCardData.reset();
    yearCardData.reset();
    growthFundData.reset();
    fashionFundData.reset();
    if (vipData) {
        if (auto held = vipData->Value()) {
            held->dispose();
            // The property is held outside this object as well; emptying it keeps a disposed gift
            // from being picked up by a later reader.
            vipData->Value(nullptr);
        }
    }
}
