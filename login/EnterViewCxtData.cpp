/*
 * Supplies the enter screen's content and holds back the version check until two things have
 * happened, in either order: the channel information is in (dataInit) and the screen is displayed
 * (endAni). Each event sets its own flag and calls startCheck, which goes on only when both are
 * set. A third flag, kept in the run's state and not in the model, stops a later model from
 * checking again. The end of the resource update sets inited, on which the view shows its buttons.
 */
#include "login/EnterViewCxtData.h"

#include "content/resources/ResMgr.h"
#include "content/resources/ResUpdate.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/PropertyType.h"
#include "core/Run.h"
#include "engine/script/MethodHooks.h"
#include "login/ChannelMgr.h"
#include "ui/framework/UIMgr.h"

namespace {

// Whether the first check of the run has run (kept across a logout).
struct EnterRun {
    bool firstCheck = false;
};

}  // namespace

// Returns a reference into the run's state, so startCheck can set the flag through it and the
// value outlives this model.
bool& EnterViewCxtData::firstCheck() {
    return vell::core::Run::state<EnterRun>().firstCheck;
}

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::content::ResUpdate;
using vell::core::Language;
using vell::ui::UIMgr;

// Joins the two parts with a dot: "1.2" and "7" give "1.2.7".
std::string EnterViewCxtData::clientVersion() {
    SCRIPT_HOOK_STATIC(EnterViewCxtData, clientVersion);
    return vell::core::GameConfig::serverVersion() + "." + vell::core::GameConfig::smallVersion();
}

void EnterViewCxtData::initData() {
    SCRIPT_HOOK(EnterViewCxtData, initData);
    version = clientVersion();
    label1 = Language::getText("txt_gonggao");
    label2 = Language::getText("txt_kefu");
    label4 = Language::getText("login_txt_djks");
    label5 = Language::getText("role_txt_djhq");
    bgImage = ResMgr::getAssetsPath(ResIconType::Enter_Bg, "bg");
    spineURL = ResMgr::getAssetsPath(ResIconType::Hero_Spine, "loginRoler");
    // The handlers hold the model weakly, so registering them doesn't keep it alive. A shared_ptr
    // must already own the model here; otherwise the weak pointer is empty and no handler ever
    // reaches it.
    std::weak_ptr<BaseWindowContextData> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<EnterViewCxtData>(weak.lock()); };
    addPropertyChange<std::shared_ptr<const ChannelInfo>>(
        std::string(PropertyType::ChannelConfig),
        [self](std::shared_ptr<const ChannelInfo> last, std::shared_ptr<const ChannelInfo> current,
               bool first) {
            if (auto model = self()) model->onChannelInfoChange(std::move(last), std::move(current), first);
        });
    addPropertyChange<std::shared_ptr<const ServerListDto>>(
        std::string(PropertyType::AreaInfoList),
        [self](std::shared_ptr<const ServerListDto> last, std::shared_ptr<const ServerListDto> current,
               bool first) {
            if (auto model = self()) model->onAreaChange(std::move(last), std::move(current), first);
        });
    // With the update already finished, the handler is called directly instead of waiting for the
    // event. Setting endAni lets the arrival of the channel information start the check without a
    // display, and needPlayEnterAni makes the window open on its ready page.
    if (ResUpdate::resUpdateFinish()) {
        onFinishHandler();
        endAni = true;
        needPlayEnterAni = false;
    } else {
        updateFinish_ = ResUpdate::finishEvent().add([self] {
            if (auto model = self()) model->onFinishHandler();
        });
    }
}

void EnterViewCxtData::dispose() {
    SCRIPT_HOOK(EnterViewCxtData, dispose);
    updateFinish_ = {};
    BaseWindowContextData::dispose();
}

void EnterViewCxtData::onChannelInfoChange(std::shared_ptr<const ChannelInfo> last,
                                           std::shared_ptr<const ChannelInfo> current, bool first) {
    SCRIPT_HOOK(EnterViewCxtData, onChannelInfoChange, last, current, first);
    // A null value means there is no channel information yet, so the gate stays closed.
    if (!current) return;
    dataInit = true;
    startCheck();
}

void EnterViewCxtData::onAreaChange(std::shared_ptr<const ServerListDto> last,
                                    std::shared_ptr<const ServerListDto> current, bool first) {
    SCRIPT_HOOK(EnterViewCxtData, onAreaChange, last, current, first);
    if (!current) return;
    // When the default server isn't in the list, the previous status and name stay, and the view
    // is still refreshed.
    if (const ServerInfo* server = current->find(current->defautlServer)) {
        curStatus = static_cast<AreaStatus>(server->status);
        curStatusLabel = ArenInfo::getStatuText(curStatus);
        serverName = server->serverName;
    }
    batchUpdate();
}

void EnterViewCxtData::onFinishHandler() {
    SCRIPT_HOOK(EnterViewCxtData, onFinishHandler);
    // The version is read again because initData read it before the update had finished. inited
    // must be set before batchUpdate, since the view tests it while refreshing.
    version = clientVersion();
    inited = true;
    vell::core::DebugTool::Log("enter screen: ready, version " + version);
    batchUpdate();
}

void EnterViewCxtData::setEndAni() {
    SCRIPT_HOOK(EnterViewCxtData, setEndAni);
    endAni = true;
    startCheck();
}

// If the display comes first, endAni is set, dataInit is not, and the loading screen is shown.
// When the channel information arrives, the second call passes both tests and runs the check.
// Later calls return at the first line.
void EnterViewCxtData::startCheck() {
    SCRIPT_HOOK(EnterViewCxtData, startCheck);
    if (firstCheck()) return;
    UIMgr* ui = UIMgr::getInstance();
    if (!dataInit) {
        if (ui) ui->showLongTimeLoading();
        return;
    }
    if (!endAni) return;
    ChannelMgr* channel = ChannelMgr::getInstance();
    // Without a channel manager nothing counts as forced, and the update starts. A forced version
    // update skips the resource update.
    const bool forced = channel && channel->checkVersionUpdate();
    if (!forced) {
        if (ui) ui->showNetLoading(false, true);
        if (auto* core = vell::core::GameCore::It()) core->startResHotFix();
    }
    // Set for a forced update too, so the check isn't repeated in this run.
    firstCheck() = true;
}
