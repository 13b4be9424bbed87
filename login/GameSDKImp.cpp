/*
 * Offers device operations as stateless static calls. The clipboard and cut-out heights go to the
 * channel's SDK adapter, vibration goes to the engine device, and some queries have fixed answers.
 */
#include "login/GameSDKImp.h"

#include "core/EngineAccess.h"
#include "engine/script/MethodHooks.h"
#include "login/ChannelMgr.h"
#include "ui/framework/GameTool.h"

// Does nothing while there is no ChannelMgr.
void GameSDKImp::CopyToClipboard(const std::string& input) {
    SCRIPT_HOOK_STATIC(GameSDKImp, CopyToClipboard, input);
    if (ChannelMgr* channel = ChannelMgr::getInstance()) channel->sdker().CopyToClipboard(input);
}

void GameSDKImp::Shake() {
    SCRIPT_HOOK_STATIC(GameSDKImp, Shake);
    vell::core::engineDevice().vibrate(engine::runtime::Device::kHandheldPulse);
}

bool GameSDKImp::hasWriteAuthority() {
    SCRIPT_HOOK_STATIC(GameSDKImp, hasWriteAuthority);
    return true;
}

bool GameSDKImp::hasNotchInScreen() {
    SCRIPT_HOOK_STATIC(GameSDKImp, hasNotchInScreen);
    return true;
}

// Returns 0 on a tablet, without asking the adapter, and also when there is no ChannelMgr. Since
// hasNotchInScreen is always true, layout code must rely on this height to learn that no space is
// needed.
int GameSDKImp::getNotchTopHeight() {
    SCRIPT_HOOK_STATIC(GameSDKImp, getNotchTopHeight);
    ChannelMgr* channel = ChannelMgr::getInstance();
    if (checkInIpad() || !channel) return 0;
    return channel->sdker().notchHeight();
}

// Same rules as for the top height.
int GameSDKImp::getNotchBottomHeight() {
    SCRIPT_HOOK_STATIC(GameSDKImp, getNotchBottomHeight);
    ChannelMgr* channel = ChannelMgr::getInstance();
    if (checkInIpad() || !channel) return 0;
    return channel->sdker().notchBottom();
}

bool GameSDKImp::checkInIpad() {
    SCRIPT_HOOK_STATIC(GameSDKImp, checkInIpad);
    return vell::ui::GameTool::checkInIpad(vell::core::engineDevice());
}

bool GameSDKImp::hasInIphone() {
    SCRIPT_HOOK_STATIC(GameSDKImp, hasInIphone);
    return false;
}
