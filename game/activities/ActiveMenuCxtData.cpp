/*
 * Builds the street's activity menu from table rows and keeps it in step with server pushes and
 * VIP experience. Triggers end in updata, directly or through the delayed callUpdata, which
 * filters the rows with hasActivity, turns the survivors into entries with entryOf and then asks
 * for a redraw. hasActivity and getRedPointKey read the same type and `system` text, so a button's
 * visibility and its red dots are chosen by matching branches. The three shared lists are refilled
 * in place until dispose drops them, after which updata does nothing.
 */
#include "game/activities/ActiveMenuCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/TC_ACTIVITY_COORDINATE.pb.h"
#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/VipDataMgr.h"
#include "model/ActivityDataMgr.h"
#include "model/RedPointSys.h"
#include "net/Event.h"
#include "ui/framework/GameTool.h"

using vell::core::DebugTool;
using Row = vellGameData::TC_ACTIVITY_COORDINATE;

namespace {

// Each string is both the event name and the handler name, so it must match a row of eventMethods.
// Enabling and disabling walk this one array, which keeps the two in balance.
constexpr const char* kHandlers[] = {"SyncActivityInfo", "SyncFirstRechargeStatusMsg", "SyncActivityClose"};

// The first two numbers of a `system` text; none (logged) when the text does not start with one.
struct SystemParams {
    std::int32_t p0 = 0;
    // Empty when the text holds a single number, so callers can tell a missing second number from
    // a 0.
    std::optional<std::int32_t> p1;
};
std::optional<SystemParams> systemParams(std::string_view system) {
    const auto numbers = vell::ui::GameTool::toIntList(system);
    if (!numbers || numbers->empty()) {
        DebugTool::LogError("ActiveMenuCxtData: bad system text " + std::string(system));
        return std::nullopt;
    }
    // Numbers after the second are ignored.
    SystemParams params{(*numbers)[0], {}};
    if (numbers->size() > 1) params.p1 = (*numbers)[1];
    return params;
}

// The activity_type of rows that depend on VIP state, or on nothing, instead of on a running
// activity.
constexpr std::int32_t kFeatureButton = -1;

}  // namespace

// The lists exist from the start because updata returns early when one is null.
ActiveMenuCxtData::ActiveMenuCxtData()
    : menuList(std::make_shared<MenuList>()),
      menuList1(std::make_shared<MenuList>()),
      menuList2(std::make_shared<MenuList>()) {}

// Repeats the clean-up of dispose for an object destroyed without it; stopRefresh can run twice
// because it empties the handle.
ActiveMenuCxtData::~ActiveMenuCxtData() {
    stopRefresh();
    vell::core::Event::deregisterIn(*this);
}

const vell::core::MethodTable& ActiveMenuCxtData::eventMethods() const {
    using vell::core::method;
    // One table serves all instances; it is built on the first call and extends the base class's
    // methods.
    static const vell::core::MethodTable table(
        baseMethods(),
        {method("SyncActivityInfo", &ActiveMenuCxtData::SyncActivityInfo),
         method("SyncActivityClose", &ActiveMenuCxtData::SyncActivityClose),
         method("SyncFirstRechargeStatusMsg", &ActiveMenuCxtData::SyncFirstRechargeStatusMsg)});
    return table;
}

void ActiveMenuCxtData::OnUIEnable() {
    SCRIPT_HOOK(ActiveMenuCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    for (const char* name : kHandlers) vell::core::Event::registerIn(name, *this, name);
    addPropertyChange<int>(
        "vipExp", [this](int last, int current, bool isFirst) { onVipExpChanged(last, current, isFirst); });
}

void ActiveMenuCxtData::OnUIDisEnable() {
    SCRIPT_HOOK(ActiveMenuCxtData, OnUIDisEnable);
    BaseWindowContextData::OnUIDisEnable();
    for (const char* name : kHandlers) vell::core::Event::deregisterIn(name, *this, name);
}

void ActiveMenuCxtData::SyncActivityInfo(const moraline::SyncActivityInfo& msg) {
    SCRIPT_HOOK(ActiveMenuCxtData, SyncActivityInfo, msg);
    updata();
}

void ActiveMenuCxtData::SyncActivityClose(const moraline::SyncActivityClose& msg) {
    SCRIPT_HOOK(ActiveMenuCxtData, SyncActivityClose, msg);
    callUpdata();
}

void ActiveMenuCxtData::SyncFirstRechargeStatusMsg(const moraline::SyncFirstRechargeStatusMsg& msg) {
    SCRIPT_HOOK(ActiveMenuCxtData, SyncFirstRechargeStatusMsg, msg);
    callUpdata();
}

void ActiveMenuCxtData::onVipExpChanged(int lastValue, int currentValue, bool isFirst) {
    SCRIPT_HOOK(ActiveMenuCxtData, onVipExpChanged, lastValue, currentValue, isFirst);
    callUpdata();
}

void ActiveMenuCxtData::stopRefresh() {
    // The host may already be gone, for example at shutdown; the handle is cleared either way, so
    // hasPendingUpdata turns false.
    if (refresh_ && vell::core::GameCore::It()) vell::core::GameCore::It()->stopRoutine(refresh_);
    refresh_ = {};
}

// Each call cancels the waiting rebuild and starts the delay again. Calls at 0, 0.06 and 0.09 s
// therefore give one rebuild at about 0.19 s, not three.
void ActiveMenuCxtData::callUpdata() {
    SCRIPT_HOOK(ActiveMenuCxtData, callUpdata);
    stopRefresh();
    auto* host = vell::core::GameCore::It();
    if (!host) {
        DebugTool::LogError("ActiveMenuCxtData: no routine host, the menu rebuilds at once");
        updata();
        return;
    }
    refresh_ = host->startRoutine(refreshLater(), lifeToken());
}

engine::runtime::Routine ActiveMenuCxtData::refreshLater() {
    SCRIPT_HOOK_ROUTINE(ActiveMenuCxtData, refreshLater);
    co_await engine::runtime::waitSeconds(kRefreshDelay);
    // Cleared before the rebuild: the wait is over, and a callUpdata made during updata must start
    // a new routine instead of stopping the one that is running.
    refresh_ = {};
    updata();
}

std::vector<std::string> ActiveMenuCxtData::getRedPointKeyNames(const std::vector<std::int64_t>& ids) {
    SCRIPT_HOOK_STATIC(ActiveMenuCxtData, getRedPointKeyNames, ids);
    std::vector<std::string> keys;
    for (auto id : ids) keys.push_back(RedPointSys::getKey(RedPointType::Activity, id));
    return keys;
}

// Decides whether a row's button may show. "-1" is tested before parsing because it means the row
// has no parameters; for other texts the first number selects the rule of a feature button, and
// unparsable text hides the row.
bool ActiveMenuCxtData::hasActivity(std::int32_t type, std::string_view system) {
    SCRIPT_HOOK_STATIC(ActiveMenuCxtData, hasActivity, type, system);
    auto* activities = ActivityDataMgr::getInstance();
    if (system == "-1")
        return type == kFeatureButton || (activities && activities->hasActivityInfoByType(type));
    const auto params = systemParams(system);
    if (!params) return false;
    if (type == kFeatureButton) {
        auto* vip = VipDataMgr::getInstance();
        if (!vip) return false;
        switch (params->p0) {
            case 1600:
                if (!params->p1) {
                    DebugTool::LogError("ActiveMenuCxtData: a VIP button without its level");
                    return false;
                }
                // The second number is the level to ask for: 1600 followed by 5 asks
                // hasToVipLevel(5).
                return vip->hasToVipLevel(*params->p1);
            case 1601:
                return !vip->isFirstCharged();
            case 1602:
                return !vip->isSecondCharged();
            case 1701:
                return !vip->hasMonthCard();
            case 2100:
                return vip->hasGrowthFundReward();
            case 3300:
                return vip->hasFashionFundReward();
            default:
                // A code without a condition here is shown unconditionally; 1700 is one, although
                // getRedPointKey does give it a dot.
                return true;
        }
    }
    if (!activities) return false;
    // For this type the activity is looked up by the second number, not by the row's own type;
    // without that number the button stays hidden.
    if (type == static_cast<std::int32_t>(ActivityType::LimitedRecruit))
        return params->p1 && activities->getActivityInfoByType(*params->p1) != nullptr;
    return activities->hasActivityInfoByType(type);
}

std::vector<std::string> ActiveMenuCxtData::getRedPointKey(std::int32_t type, std::string_view system) {
    SCRIPT_HOOK_STATIC(ActiveMenuCxtData, getRedPointKey, type, system);
    auto* activities = ActivityDataMgr::getInstance();
    // Gives one key for each activity id of the class, or none while the manager does not exist.
    auto activityKeys = [activities](std::int32_t activityClass) {
        if (!activities) return std::vector<std::string>{};
        return getRedPointKeyNames(activities->getActivityIds(static_cast<ActivityType>(activityClass)));
    };
    if (system == "-1") return type == kFeatureButton ? std::vector<std::string>{} : activityKeys(type);
    const auto params = systemParams(system);
    if (!params) return {};
    if (type == kFeatureButton) {
        switch (params->p0) {
            case 1600:
                return {RedPointSys::getKey(RedPointType::Vip)};
            case 1601:
                return {RedPointSys::getKey(RedPointType::ReChargeTimes, 1)};
            case 1602:
                return {RedPointSys::getKey(RedPointType::ReChargeTimes, 2)};
            case 1700:
                return {RedPointSys::getKey(RedPointType::Welfare)};
            case 1701:
                return {RedPointSys::getKey(RedPointType::Card, 1)};
            case 2100:
                return {RedPointSys::getKey(RedPointType::GrowthFunds)};
            case 3300:
                return {RedPointSys::getKey(RedPointType::FashionFunds)};
            default:
                return {};
        }
    }
    if (type == static_cast<std::int32_t>(ActivityType::LimitedRecruit)) {
        // The condition groups as (activities && params->p1), so the second number is read only
        // when it is present.
        const auto info = activities && params->p1 ? activities->getActivityInfoByType(*params->p1) : nullptr;
        if (!info) return {};
        return {RedPointSys::getKey(RedPointType::Activity, info->id())};
    }
    return activityKeys(type);
}

// Converts one row without checking availability, which is the caller's task. The child list stays
// empty for updata to fill, and a row without an icon keeps an empty Icon, which updata tests.
ActiveMenuCxtData::ActivityMenuData ActiveMenuCxtData::entryOf(const Row& row) {
    ActivityMenuData entry;
    if (!row.icon().empty())
        entry.Icon =
            vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Activity_MenuIcon, row.icon());
    // A text that does not parse leaves the default command in place.
    if (auto command = vell::ui::GotoCommand::parse(row.system())) entry.command = std::move(*command);
    entry.redPointKey = getRedPointKey(row.activity_type(), row.system());
    entry.priority = row.priority();
    entry.name = vell::core::Language::getText(row.key_name());
    entry.needEffect = row.spine() == 1;
    return entry;
}

bool ActiveMenuCxtData::available(const Row& row) {
    return hasActivity(row.activity_type(), row.system());
}

void ActiveMenuCxtData::updata() {
    SCRIPT_HOOK(ActiveMenuCxtData, updata);
    // Checked before clearing, since dispose resets all three pointers.
    if (disposed() || !menuList || !menuList1 || !menuList2) return;
    menuList->clear();
    menuList1->clear();
    menuList2->clear();
    auto& db = vell::content::ProtoDatabase::getInstance();
    // Holds pointers into the table, so sorting moves pointers and not rows. Rows with menu 2 are
    // left out at the top level but can still be reached by id through another row's activity_id.
    std::vector<const Row*> rows;
    if (const auto* all = db.GetData<Row>())
        for (const auto& row : *all)
            if (row.menu() != 2) rows.push_back(&row);
    // Lower priority values come first, and the stable sort keeps table order among equals.
    // Children and candidates are not sorted: they follow the order of the activity_id text.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row* a, const Row* b) { return a->priority() < b->priority(); });
    // A listed id without a row is skipped.
    auto listed = [&db](const Row& row) {
        std::vector<const Row*> found;
        for (const auto& text : vell::ui::GameTool::toList(row.activity_id())) {
            const auto id = vell::ui::GameTool::toIntList(text);
            // The piece must hold exactly one number: "12" finds row 12, while empty or compound
            // pieces are logged and skipped.
            const Row* child = id && id->size() == 1 ? db.GetTypeAndId<Row>((*id)[0]) : nullptr;
            if (!child) {
                DebugTool::LogError("ActiveMenuCxtData: no menu row " + text + " under " +
                                    std::to_string(row.id()));
                continue;
            }
            found.push_back(child);
        }
        return found;
    };
    for (const Row* row : rows) {
        // With menu 1, "-1" marks a plain button and any other activity_id a folder. Rows with
        // other menu values fill a single slot from a list of candidates.
        if (row->menu() == 1 && row->activity_id() == "-1") {
            if (available(*row)) menuList->push_back(entryOf(*row));
        } else if (row->menu() == 1) {
            // Only the children are tested with available, not the folder row itself.
            ActivityMenuData folder = entryOf(*row);
            for (const Row* child : listed(*row))
                if (available(*child)) folder.menuList.push_back(entryOf(*child));
            menuList->push_back(std::move(folder));
        } else {
            // The first available candidate wins, so the order of the ids is their precedence.
            std::optional<ActivityMenuData> taken;
            for (const Row* candidate : listed(*row)) {
                DebugTool::Log("id==" + std::to_string(candidate->id()));
                if (available(*candidate)) {
                    taken = entryOf(*candidate);
                    break;
                }
            }
            // The row itself stands in when no candidate is available or the chosen one has no
            // icon. A slot that still has no icon is dropped.
            if ((!taken || taken->Icon.empty()) && available(*row)) taken = entryOf(*row);
            if (taken && !taken->Icon.empty()) menuList->push_back(std::move(*taken));
        }
    }
    // The first entry goes to menuList1, the next three to menuList2 and the rest to menuList1
    // again. Six entries A to F split into A, E, F and B, C, D.
    for (auto& entry : *menuList) {
        if (menuList1->empty() || menuList2->size() > 2)
            menuList1->push_back(entry);
        else
            menuList2->push_back(entry);
    }
    // Comes last so that the view reads finished lists.
    reDrawUI();
}

// The pending routine and the event registrations go before the lists they would rebuild; the base
// class is disposed last.
void ActiveMenuCxtData::dispose() {
    SCRIPT_HOOK(ActiveMenuCxtData, dispose);
    stopRefresh();
    vell::core::Event::deregisterIn(*this);
    menuList.reset();
    menuList1.reset();
    menuList2.reset();
    BaseWindowContextData::dispose();
}
