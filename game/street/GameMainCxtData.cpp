/*
 * Builds the view-models behind the street window and switches them on and off as one group.
 * initData creates them and ends by calling OnUIEnable itself, which follows the newest chat
 * message, fills the shop rows once and enables the children; OnUIDisEnable passes the switch-off
 * on to the same children. The shop rows are copies of the manager's records taken when they are
 * filled, not live links. After dispose userData is null, and that null is what keeps a later
 * OnUIEnable from touching the children.
 */
#include "game/street/GameMainCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/TC_BUILD_BASE.pb.h"
#include "content/tables/TC_DUNGEON.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/ActivityDataMgr.h"
#include "model/BuildeDataMgr.h"
#include "model/RedPointSys.h"
#include "model/StreetText.h"
#include "model/TalkDataMgr.h"

using vell::content::ProtoDatabase;
using vell::content::ResIconType;
using vell::content::ResMgr;

GameMainCxtData::GameMainCxtData() = default;

GameMainCxtData::~GameMainCxtData() {
    vell::core::DebugTool::Log("~GameMainCxtData===================");
}

void GameMainCxtData::initData() {
    SCRIPT_HOOK(GameMainCxtData, initData);
    investmentBuildeCxtData = std::make_shared<InvestmentBuildeCxtData>();
    gameMenuCxtData = std::make_shared<GameMenuCxtData>(GameMenuCxtData::MenuType::Main);
    userData = std::make_shared<UserCxtData>();
    userData->initData();
    mainTaskData = std::make_shared<MainTaskCxtData>();
    activeMenuCxtData = std::make_shared<ActiveMenuCxtData>();
    auto* activities = ActivityDataMgr::getInstance();
    hasLoginSevenDay = activities && activities->hasActivitySevenDay();
    sevenMenuUrl = ResMgr::getAssetsPath(ResIconType::Activity_MenuIcon, "activity_seven_day_login");
    mailMenuUrl = ResMgr::getAssetsPath(ResIconType::Activity_MenuIcon, "mail");
    watchVideoMenuUrl = ResMgr::getAssetsPath(ResIconType::Activity_MenuIcon, "activity_watch_video");
    linkMenuUrl = ResMgr::getAssetsPath(ResIconType::Activity_MenuIcon, "fb");
    headIconRed = RedPointSys::getKey(RedPointType::HeadFrame);
    // Must come last: OnUIEnable gives up when userData is null and skips each child that has not
    // been created yet.
    OnUIEnable();
}

void GameMainCxtData::OnUIEnable() {
    SCRIPT_HOOK(GameMainCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::shared_ptr<moraline::TalkDataMsg>>(
        std::string(TalkDataMgr::kFirst),
        [this](const auto&, const auto& current, bool) { onFirstMsgChange(current); });
    if (!userData) return;
    // Tried again on each enable, because initBuildeData leaves the list empty when the manager or
    // the table is not there yet.
    initBuildeData();
    userData->OnEnable();
    if (mainTaskData) mainTaskData->OnEnable();
    if (investmentBuildeCxtData) investmentBuildeCxtData->OnEnable();
    if (activeMenuCxtData) activeMenuCxtData->OnEnable();
}

void GameMainCxtData::OnUIDisEnable() {
    SCRIPT_HOOK(GameMainCxtData, OnUIDisEnable);
    BaseWindowContextData::OnUIDisEnable();
    if (userData) userData->OnDisable();
    if (mainTaskData) mainTaskData->OnDisable();
    if (investmentBuildeCxtData) investmentBuildeCxtData->OnDisable();
    if (activeMenuCxtData) activeMenuCxtData->OnDisable();
}

// A stage with chapter 3 and stage id 5 gives "3-5.(8)", which is then put into the text
// build_txt_tggk. An id without a table row does not fail but reads as "0-0.(8)".
std::string GameMainCxtData::lockText(std::int32_t unlockDungeonId) {
    SCRIPT_HOOK_STATIC(GameMainCxtData, lockText, unlockDungeonId);
    const auto* stage = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_DUNGEON>(unlockDungeonId);
    const std::int32_t chapter = stage ? stage->chapter_id() : 0;
    const std::int32_t step = stage ? stage->stage_id() : 0;
    const std::string place = std::to_string(chapter) + "-" + std::to_string(step) + ".(8)";
    return street::format("build_txt_tggk", place);
}

void GameMainCxtData::initBuildeData() {
    SCRIPT_HOOK(GameMainCxtData, initBuildeData);
    // Rows already present are kept, so repeated enables neither duplicate shops nor replace row
    // objects that views may hold. It also means that this method does not refresh a status or
    // level.
    if (!buildeDatas.empty()) return;
    auto* mgr = BuildeDataMgr::getInstance();
    auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_BUILD_BASE>();
    if (!mgr || !rows) return;
    for (const auto& row : *rows) {
        const BuildeData record = mgr->getBudilerData(row.id());
        auto shop = std::make_shared<BuildeCxtData>(row.id(), true);
        shop->buidleType = BuidleType::Store;
        shop->status = record.status;
        shop->level = record.level;
        // Only CANBUDILE is told apart here. Every other status, an open shop included, gets the
        // text naming the stage from unlock_dungeon_id.
        shop->lockDes = record.status == BuildeData::StatusType::CANBUDILE
                            ? vell::core::Language::getText("dungeon_txt_jsxdp")
                            : lockText(row.unlock_dungeon_id());
        buildeDatas.push_back(std::move(shop));
    }
}

void GameMainCxtData::dispose() {
    SCRIPT_HOOK(GameMainCxtData, dispose);
    for (auto& row : buildeDatas) row->dispose();
    buildeDatas.clear();
    if (userData) userData->dispose();
    userData.reset();
    if (investmentBuildeCxtData) investmentBuildeCxtData->dispose();
    if (gameMenuCxtData) gameMenuCxtData->dispose();
    if (mainTaskData) mainTaskData->dispose();
    if (activeMenuCxtData) activeMenuCxtData->dispose();
    BaseWindowContextData::dispose();
}

void GameMainCxtData::onFirstMsgChange(const std::shared_ptr<moraline::TalkDataMsg>& current) {
    SCRIPT_HOOK(GameMainCxtData, onFirstMsgChange, current);
    // A null message leaves the previous marquee line standing.
    if (!current) return;
    // Stored before batchUpdate, since GameUIView::onBatchUpdate takes its text from scrollMsg.
    scrollMsg = TalkDataMgr::getScrollText(*current);
    batchUpdate();
}
