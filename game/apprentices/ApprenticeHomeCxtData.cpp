/*
 * Fills the apprentice home's model with its fixed labels and picture paths, then sends two
 * requests so that the window has something to draw before an answer comes. The reply to the first
 * finds its handler by name through the method table. One test on that reply sets both the guide's
 * line and the red dot, so the two agree, and the window is then asked to redraw.
 */
#include "game/apprentices/ApprenticeHomeCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/SystemRows.h"
#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/GameSystem.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::Language;

ApprenticeHomeCxtData::ApprenticeHomeCxtData() {
    initData();
}

const vell::core::MethodTable& ApprenticeHomeCxtData::eventMethods() const {
    using vell::core::method;
    // Built once on the first call and shared by all instances. The base table stays included, so
    // handlers registered there keep working.
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetCooperationApplyResp", &ApprenticeHomeCxtData::GetCooperationApplyResp)});
    return table;
}

void ApprenticeHomeCxtData::initData() {
    SCRIPT_HOOK(ApprenticeHomeCxtData, initData);
    title = Language::getText("txt_xueyuan");
    txt_py = Language::getText("apprentice_txt_xtpy");
    txt_cy = Language::getText("apprentice_txt_xtcy");
    buttonPyUrl = ResMgr::getAssetsPath(ResIconType::ApprenticeBg, "1");
    buttonCyUrl = ResMgr::getAssetsPath(ResIconType::ApprenticeBg, "2");
    bgImage = ResMgr::getAssetsPath(ResIconType::ApprenticeBg, "apprentice_background_img_10");
    if (const auto* row =
            vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_SYSTEM_UNLOCK>(
                static_cast<std::int32_t>(vell::ui::GameSystem::ApprenticeSys)))
        heroImage = vellGameData::heroImage(*row);
    // Stands until the reply arrives, and is the same line an empty reply chooses.
    heroTalk = Language::getText("apprentice_txt_xtcyts");
    GetCooperationApplyReq();
    if (auto* mgr = ApprenticeDataMgr::getInstance()) mgr->GetUnCooperationDataReq();
}

void ApprenticeHomeCxtData::GetCooperationApplyReq() {
    SCRIPT_HOOK(ApprenticeHomeCxtData, GetCooperationApplyReq);
    moraline::GetCooperationApplyReq msg;
    sendMsg(ProtoColID::S_GET_COOPERATION_APPLY_DATA, &msg, true);
}

void ApprenticeHomeCxtData::GetCooperationApplyResp(const moraline::GetCooperationApplyResp& reply) {
    SCRIPT_HOOK(ApprenticeHomeCxtData, GetCooperationApplyResp, reply);
    // Only the presence of entries matters: one or five give the same line and dot, none hides the
    // dot again.
    const bool waiting = reply.data_size() > 0;
    heroTalk = Language::getText(waiting ? "apprentice_txt_npcdhp" : "apprentice_txt_xtcyts");
    if (auto* red = RedPointSys::getInstance())
        red->updata(RedPointType::Apprentice, waiting ? RedPointStatus::Show : RedPointStatus::Hide);
    reDrawUI();
}
