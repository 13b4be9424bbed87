/*
 * Collects what the city scene displays and owns the view-models of its header card, bottom menu
 * and task shortcut. initData fills pictures, names and red-dot keys and creates those three
 * parts; OnUIEnable then subscribes to the newest chat message and enables the user and task
 * parts. A new message updates only the ticker text before a redraw. dispose releases the parts
 * before the base class.
 */
#include "game/street/MainSceneViewCxtData.h"

#include "content/resources/ResMgr.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/RedPointSys.h"
#include "model/TalkDataMgr.h"

using vell::core::Language;

namespace {

std::string scenePicture(std::string_view name) {
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::MainScene, name);
}

}  // namespace

void MainSceneViewCxtData::initData() {
    SCRIPT_HOOK(MainSceneViewCxtData, initData);
    bgImage = scenePicture("BG");
    petImg = scenePicture("pet");
    rankImg = scenePicture("rank");
    streetImg = scenePicture("street");
    honorImg = scenePicture("honor");
    travelImg = scenePicture("travel");
    unionImg = scenePicture("union");
    collegeImg = scenePicture("college");
    rankName = Language::getText("txt_paihangbang");
    honorName = Language::getText("fame_txt_mrt");
    unionName = Language::getText("txt_lianmeng");
    petName = Language::getText("txt_chongwu");
    travelName = Language::getText("txt_chuyou");
    collegeName = Language::getText("txt_xueyuan");
    streetName = Language::getText("txt_jingji");
    travelRed = RedPointSys::getKey(RedPointType::travel);
    // Two keys for the arena, with index 1 and 2, go to the same plate.
    arenaRedList = {RedPointSys::getKey(RedPointType::Arena, 1), RedPointSys::getKey(RedPointType::Arena, 2)};
    unionRedList = {RedPointSys::getKey(RedPointType::UnionApply),
                    RedPointSys::getKey(RedPointType::UnionDungeon)};
    // The sub-models have to exist before the window's InitWindow runs, which passes them to its
    // sub-views. Only the user data is initialised here as well.
    gameMenuCxtData = std::make_shared<GameMenuCxtData>(GameMenuCxtData::MenuType::SecondMain);
    userData = std::make_shared<UserCxtData>();
    userData->initData();
    mainTaskData = std::make_shared<MainTaskCxtData>();
}

void MainSceneViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(MainSceneViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::shared_ptr<moraline::TalkDataMsg>>(
        std::string(TalkDataMgr::kFirst),
        [this](const auto&, const auto& current, bool) { onFirstMsgChange(current); });
    // After dispose the user data is null, so nothing further is enabled and no redraw is
    // requested.
    if (!userData) return;
    userData->OnUIEnable();
    if (mainTaskData) mainTaskData->OnEnable();
    reDrawUI();
}

void MainSceneViewCxtData::OnUIDisEnable() {
    SCRIPT_HOOK(MainSceneViewCxtData, OnUIDisEnable);
    if (userData) userData->OnDisable();
    if (mainTaskData) mainTaskData->OnDisable();
}

void MainSceneViewCxtData::dispose() {
    SCRIPT_HOOK(MainSceneViewCxtData, dispose);
    if (mainTaskData) mainTaskData->dispose();
    // Resetting each pointer after its dispose makes a later OnUIDisEnable or second dispose skip
    // that part.
    mainTaskData.reset();
    if (userData) userData->dispose();
    userData.reset();
    if (gameMenuCxtData) gameMenuCxtData->dispose();
    gameMenuCxtData.reset();
    BaseWindowContextData::dispose();
}

void MainSceneViewCxtData::onFirstMsgChange(const std::shared_ptr<moraline::TalkDataMsg>& current) {
    SCRIPT_HOOK(MainSceneViewCxtData, onFirstMsgChange, current);
    // A null message keeps the line already shown.
    if (!current) return;
    scrollMsg = TalkDataMgr::getScrollText(*current);
    batchUpdate();
    reDrawUI();
}
