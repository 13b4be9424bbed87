/*
 * Prepares the price shown in the rename dialog, sends the wanted nickname and closes the dialog
 * when the answer is a success. The answer arrives by method name through the table from
 * eventMethods, not as a return value of the request.
 */
#include "game/street/MainRolerReNameCxtData.h"

#include <exception>

#include "content/ProtoDatabase.h"
#include "content/tables/ItemRows.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

// Built once and shared by all instances. It extends the base table, so inherited handlers stay
// reachable; the string is the name the handler is found by and must stay in step with the
// message.
const vell::core::MethodTable& MainRolerReNameCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("ChangeNameResp", &MainRolerReNameCxtData::ChangeNameResp)});
    return table;
}

void MainRolerReNameCxtData::initData() {
    SCRIPT_HOOK(MainRolerReNameCxtData, initData);
    btn_qm = vell::core::Language::getText("apprentice_btn_qm");
    // Reading the configuration can throw. The failure is logged and the dialog still opens, with
    // the cost text and icon path left empty.
    try {
        itemId = vell::core::GameConfig::PlayerEditNameCostID();
        costNum = std::to_string(vell::core::GameConfig::PlayerEditNameCostNum());
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("rename cost: ") + e.what());
        return;
    }
    if (const auto* item =
            vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM>(itemId))
        itemUrl = vellGameData::itemIcon(*item);
}

// Sends the name exactly as given; the length limit is applied by the dialog before it calls this.
void MainRolerReNameCxtData::ChangeNameReq(const std::string& name) {
    SCRIPT_HOOK(MainRolerReNameCxtData, ChangeNameReq, name);
    moraline::ChangeNameReq req;
    req.set_nickname(name);
    sendMsg(ProtoColID::S_CHANGE_NAME, &req, true);
}

void MainRolerReNameCxtData::ChangeNameResp(const moraline::ChangeNameResp& resp) {
    SCRIPT_HOOK(MainRolerReNameCxtData, ChangeNameResp, resp);
    if (resp.ret() != 0) return;
    // Closes by window type, so the view-model needs no pointer to its view. The type must match
    // the id the view sets in SetWindowId.
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->closeWindow(vell::ui::ViewType::MainRolerReName);
}
