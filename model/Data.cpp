/*
 * Sets up the game state at creation and resets it on logout. onCreate publishes the instance and
 * the clock offset, then initData makes the records and creates the data managers, matching the
 * rows the feature modules declare against a fixed list of names. clear and getValue rely on that
 * set-up having run.
 */
#include "model/Data.h"

#include <map>
#include <string>

#include "core/DebugTool.h"
#include "core/TimeCounter.h"
#include "engine/script/MethodHooks.h"
#include "model/AreaHooks.h"
#include "model/BuildeDataMgr.h"
#include "model/DungeonDataMgr.h"
#include "ui/framework/FeatureModule.h"

namespace {

// The data managers in their fixed creation order: a later manager may use an earlier one, and the
// red dots come first.
constexpr std::string_view kManagerOrder[] = {
    "RedPointSys", "HeroDataMgr",       "BagDataMgr",       "DungeonDataMgr",  "BuildeDataMgr",
    "PlotDataMgr", "MainRolerDataMgr",  "PetDataMgr",       "JourneyDataMgr",  "ApprenticeDataMgr",
    "RankDataMgr", "ArenaDataMgr",      "ShopDataMgr",      "UnionDataMgr",    "TalkDataMgr",
    "TaskDataMgr", "SystemDataMgr",     "ActivityDataMgr",  "HeadIcomDataMgr", "GuideDataMgr",
    "VipDataMgr",  "MailNoticeDataMgr", "ActivityPopupMgr",
};

}  // namespace

void Data::onCreate() {
    SCRIPT_HOOK(Data, onCreate);
    // The instance is set before initData, so a manager whose set-up runs during creation can
    // already reach it through getInstance.
    instance() = engine::runtime::Weak<Data>(this);
    // The lambda looks the instance up on each call, so it follows later changes of offServerTime
    // and yields 0 once the object is gone.
    vell::core::TimeCounter::serverOffset() = [] {
        const Data* data = Data::getInstance();
        return data ? data->offServerTime : 0;
    };
    initData();
}

void Data::initData() {
    SCRIPT_HOOK(Data, initData);
    _investData = InvestmentEntry::getProperty("InvestmentData");
    _investData->Value(std::make_shared<moraline::InvestmentDataMsg>());
    _userData = std::make_unique<UserData>();
    mainTaskData = std::make_unique<MainTaskData>();

    std::map<std::string_view, const vell::ui::ManagerRow*> rows;
    for (const vell::ui::FeatureModule* module : vell::ui::FeatureModules::all())
        for (const vell::ui::ManagerRow& row : module->managers) rows.emplace(row.name, &row);
    for (std::string_view name : kManagerOrder) {
        auto it = rows.find(name);
        if (it == rows.end()) {
            vell::core::DebugTool::LogError("Data: no area declares the data manager " + std::string(name));
            continue;
        }
        dataMgrList.push_back(&it->second->create(gameObject()));
        rows.erase(it);
    }
    // Created rows were erased above, so what remains is declared but has no place in the order:
    // it is logged and not created. A new manager needs both a module row and a name in
    // kManagerOrder.
    for (const auto& [name, row] : rows)
        vell::core::DebugTool::LogError("Data: the data manager " + std::string(name) +
                                        " has no place in the order");
}

void Data::clear() {
    SCRIPT_HOOK(Data, clear);
    for (BaseNet* mgr : dataMgrList) {
        vell::core::DebugTool::Log("Data clear:" + mgr->toString());
        mgr->clear();
    }
    _userData->clear();
    mainTaskData->curID->Value(MainTaskData::kFirstTask);
    // After a logout the entry holds null, whereas initData puts an empty message there, so
    // readers have to handle both.
    _investData->Value(nullptr);
}

int Data::getValue(std::string_view key) const {
    SCRIPT_HOOK(Data, getValue, key);
    const AreaHooks& hooks = AreaHooks::current();
    if (key == "hero_num") return hooks.heroCount ? hooks.heroCount() : 0;
    if (key == "vip_leve") return hooks.vipLevel ? hooks.vipLevel() : 0;
    if (key == "student_num") return hooks.apprenticeCount ? hooks.apprenticeCount() : 0;
    if (key == "building_num") return BuildeDataMgr::getInstance()->getOpenBudilerNums();
    if (key == "dungeon_id") return DungeonDataMgr::getInstance()->taskIdx();
    return 0;
}
