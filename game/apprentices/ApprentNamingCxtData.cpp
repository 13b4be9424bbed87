/*
 * Holds what the naming dialog shows and carries its one exchange with the server. The view passes
 * the typed name to ApprenticeChangeNameReq, which sends it for the apprentice given at
 * construction; the reply comes back by event name through eventMethods and closes the window on
 * success.
 */
#include "game/apprentices/ApprentNamingCxtData.h"

#include <exception>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeConfig.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

ApprentNamingCxtData::ApprentNamingCxtData(std::int32_t first, std::int64_t id, std::int32_t no) {
    initData(first, id, no);
}

const vell::core::MethodTable& ApprentNamingCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, and shared by the instances; the quoted name is the key under
    // which the reply finds its handler.
    static const vell::core::MethodTable table(
        baseMethods(), {method("ApprenticeChangeNameResp", &ApprentNamingCxtData::ApprenticeChangeNameResp)});
    return table;
}

void ApprentNamingCxtData::initData(std::int32_t first, std::int64_t id, std::int32_t no) {
    SCRIPT_HOOK(ApprentNamingCxtData, initData, first, id, no);
    // itemId and the "1" in the icon path name the same item and have to change together.
    itemId = 1;
    itemUrl = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, "1");
    curNo = no;
    isFirst = first;
    curApprenticeId = id;
    // A rename cost that cannot be read is logged and left empty, so the dialog still opens.
    try {
        costNum = ApprenticeConfig::ReNameCostNum();
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("apprentices: no rename cost: ") + e.what());
        costNum.clear();
    }
    btn_qm = vell::core::Language::getText("apprentice_btn_qm");
}

void ApprentNamingCxtData::ApprenticeChangeNameReq(const std::string& name) {
    SCRIPT_HOOK(ApprentNamingCxtData, ApprenticeChangeNameReq, name);
    moraline::ApprenticeChangeNameReq msg;
    msg.set_apprenticeid(curApprenticeId);
    msg.set_name(name);
    sendMsg(ProtoColID::S_APPRENTICE_CHANGE_NAME, playerID(), &msg, true);
}

void ApprentNamingCxtData::ApprenticeChangeNameResp(const moraline::ApprenticeChangeNameResp& reply) {
    SCRIPT_HOOK(ApprentNamingCxtData, ApprenticeChangeNameResp, reply);
    // With a ret other than 0 the window stays open, and the player can try another name.
    if (reply.ret() != 0) return;
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->closeWindow(vell::ui::ViewType::ApprentNaming);
}
