/*
 * Sets up the game's client-side data when the object is created, beginning with the investment
 * entry, user data and main-task data and then registering the managers through addDataMgr.
 * clear() empties that state in place, so nothing made in initData() is built again afterwards.
 * getValue() turns a few text keys into numbers and reads them through each manager's own
 * getInstance(), not through dataMgrList.
 */
#include "core/Data.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/activities/ActivityDataMgr.h"
#include "game/activities/ActivityPopupMgr.h"
#include "game/activities/RankDataMgr.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "game/arena/ArenaDataMgr.h"
#include "game/arena/DungeonDataMgr.h"
#include "game/commerce/ShopDataMgr.h"
#include "game/commerce/VipDataMgr.h"
#include "game/heroes/HeroDataMgr.h"
#include "game/heroes/PetDataMgr.h"
#include "game/items/BagDataMgr.h"
#include "game/street/BuildeDataMgr.h"
#include "game/street/HeadIcomDataMgr.h"
#include "game/street/MainRolerDataMgr.h"
#include "game/tasks/GuideDataMgr.h"
#include "game/tasks/MailNoticeDataMgr.h"
#include "game/tasks/PlotDataMgr.h"
#include "game/tasks/RedPointSys.h"
#include "game/tasks/SystemDataMgr.h"
#include "game/tasks/TalkDataMgr.h"
#include "game/tasks/TaskDataMgr.h"
#include "game/union/UnionDataMgr.h"

void Data::onCreate() {
    SCRIPT_HOOK(Data, onCreate);
    // Set before initData(), so code that runs while the managers are being added can already
    // reach this object through instance_.
    instance_ = engine::runtime::Weak<Data>(this);
    initData();
}

void Data::initData() {
    SCRIPT_HOOK(Data, initData);
    _investData = InvestmentEntry::getProperty("InvestmentData");
    // The entry starts with an empty message but holds null after clear(), so its readers have to
    // cope with both.
    _investData->Value(std::make_shared<moraline::InvestmentDataMsg>());
    _userData = std::make_unique<UserData>();
    mainTaskData = std::make_unique<MainTaskData>();

    // Fixed order: a later manager may use an earlier one; the red dots come first.
    addDataMgr<RedPointSys>();
    addDataMgr<HeroDataMgr>();
    addDataMgr<BagDataMgr>();
    addDataMgr<DungeonDataMgr>();
    addDataMgr<BuildeDataMgr>();
    addDataMgr<PlotDataMgr>();
    addDataMgr<MainRolerDataMgr>();
    addDataMgr<PetDataMgr>();
    addDataMgr<JourneyDataMgr>();
    addDataMgr<ApprenticeDataMgr>();
    addDataMgr<RankDataMgr>();
    addDataMgr<ArenaDataMgr>();
    addDataMgr<ShopDataMgr>();
    addDataMgr<UnionDataMgr>();
    addDataMgr<TalkDataMgr>();
    addDataMgr<TaskDataMgr>();
    addDataMgr<SystemDataMgr>();
    addDataMgr<ActivityDataMgr>();
    addDataMgr<HeadIcomDataMgr>();
    addDataMgr<GuideDataMgr>();
    addDataMgr<VipDataMgr>();
    addDataMgr<MailNoticeDataMgr>();
    addDataMgr<ActivityPopupMgr>();
}

void Data::clear() {
    SCRIPT_HOOK(Data, clear);
    for (BaseNet* mgr : dataMgrList) {
        // Logged before the call, so with logging on, the last such line names the manager being
        // cleared if one of them throws.
        vell::core::DebugTool::Log("Data clear:" + mgr->toString());
        mgr->clear();
    }
    _userData->clear();
    // Only the value is reset; mainTaskData and its curID stay the same objects, so references to
    // them remain usable.
    mainTaskData->curID->Value(MainTaskData::kFirstTask);
    _investData->Value(nullptr);
}

// Keys must match exactly as spelled here: "vip_leve" gives the VIP level, while "vip_level" falls
// through to 0. An unknown key therefore looks the same as a real count of 0.
int Data::getValue(std::string_view key) const {
    SCRIPT_HOOK(Data, getValue, key);
    if (key == "hero_num") return HeroDataMgr::getInstance()->getHeroNums();
    if (key == "vip_leve") return VipDataMgr::getInstance()->vipLevel->Value();
    if (key == "student_num") return ApprenticeDataMgr::getInstance()->getApprenticeCurCount();
    if (key == "building_num") return BuildeDataMgr::getInstance()->getOpenBudilerNums();
    if (key == "dungeon_id") return DungeonDataMgr::getInstance()->taskIdx();
    return 0;
}
