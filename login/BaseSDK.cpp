/*
 * Supplies the state and default behaviour that platform adapters build on. Login starts the game
 * login when isLogined is set and otherwise opens the login view; LoginSucess and LoginOut flip
 * that flag. The game login hands _token or an open id to SocketMgr, together with the address
 * derived from the chosen server. Several operations answer their callback inside the call, so
 * callers must cope with a callback that runs before the method returns. The getters at the end
 * read config and fall back to empty or false while it is unset.
 */
#include "login/BaseSDK.h"

#include <charconv>

#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "login/GameLoggerSys.h"
#include "model/Data.h"
#include "net/NetServices.h"
#include "net/SocketMgr.h"

using vell::core::DebugTool;

void BaseSDK::CopyToClipboard(const std::string& input) {
    SCRIPT_HOOK(BaseSDK, CopyToClipboard, input);
    vell::core::engineDevice().setClipboard(input);
}

void BaseSDK::Login() {
    if (isLogined) {
        DebugTool::Log("Base Login=========================================");
        LoginToGameServer();
    } else {
        showLoginView();
    }
}

// Neither logs in nor runs the callback; CavoSDK overrides it with a login through the platform's
// service.
void BaseSDK::Login(const std::string&, SdkCallback) {}

void BaseSDK::showLoginView() {
    SCRIPT_HOOK(BaseSDK, showLoginView);
}

void BaseSDK::showGMView() {
    SCRIPT_HOOK(BaseSDK, showGMView);
}

bool BaseSDK::isNotchScreen() {
    SCRIPT_HOOK(BaseSDK, isNotchScreen);
    return false;
}

// Records the SDK login only; the game login is a separate step through LoginToGameServer.
void BaseSDK::LoginSucess() {
    SCRIPT_HOOK(BaseSDK, LoginSucess);
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_105, "0");
    isLogined = true;
}

void BaseSDK::LoginOut() {
    SCRIPT_HOOK(BaseSDK, LoginOut);
    // Only the flag is cleared; _token, _userName and _userId keep their last values.
    isLogined = false;
}

void BaseSDK::showStaffWindow() {
    SCRIPT_HOOK(BaseSDK, showStaffWindow);
}

void BaseSDK::LogEvent(const std::string& trackName, const std::string& trackId,
                       std::optional<nlohmann::json> userDataEx) {
    SCRIPT_HOOK(BaseSDK, LogEvent, trackName, trackId, userDataEx);
    DebugTool::LogErrorRecord("Cavo LogEvent=====trackName========" + trackName);
    try {
        std::string action = trackName;
        // The cast to unsigned char is needed because std::tolower is undefined for negative char
        // values, which the bytes of non-ASCII text can have. "Login" becomes "login".
        for (char& c : action) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        nlohmann::ordered_json inner{{"action_name", action}, {"msg_tag", "vell_user_action"}};
        if (userDataEx) {
            // The user data goes in as text, a JSON string inside the JSON, not as a nested
            // object.
            inner["data"] = userDataEx->dump();
            const Data* data = Data::getInstance();
            inner["role_id"] = std::to_string(data ? data->userData().userId : 0);
            DebugTool::Log("userDataEx.ToString()==" + userDataEx->dump());
        }
        // The finished record goes to the log and is not sent from here. dump throws on text that
        // is not valid UTF-8; the handler below turns that into a log line, so tracking does not
        // interrupt the caller.
        nlohmann::ordered_json outer{{"isRepeat", 1}, {"data", inner}};
        DebugTool::LogErrorRecord("Cavo LogEvent=====trackName========" + outer.dump());
    } catch (const std::exception& e) {
        DebugTool::LogError(std::string("LogEvent===error") + e.what());
    }
}

void BaseSDK::LogToAppsflyer(const std::string& appsflyerEvnetType, const nlohmann::json& data) {
    SCRIPT_HOOK(BaseSDK, LogToAppsflyer, appsflyerEvnetType, data);
}

void BaseSDK::LogEvent2(const std::string& eventType, const nlohmann::json& data) {
    SCRIPT_HOOK(BaseSDK, LogEvent2, eventType, data);
}

void BaseSDK::Pay(const std::string& order, int recharge) {
    SCRIPT_HOOK(BaseSDK, Pay, order, recharge);
    // The order is kept for later steps that take no order arguments: CavoSDK calls this before
    // payWith, which reads orderNo and rechargeId.
    orderNo = order;
    rechargeId = recharge;
    DebugTool::Log("Pay====orderNo=" + order + ",rechargeId" + std::to_string(recharge));
}

void BaseSDK::CheckConsumeOrder(int recharge, SdkCallback success, SdkCallback faile) {
    SCRIPT_HOOK(BaseSDK, CheckConsumeOrder, recharge, success, faile);
    rechargeId = recharge;
    // The default knows of no leftover orders, so success runs at once and faile is not used.
    if (success) success();
}

void BaseSDK::ConsumeOrder(int recharge, SdkCallback success, SdkCallback faile) {
    SCRIPT_HOOK(BaseSDK, ConsumeOrder, recharge, success, faile);
    if (success) success();
}

void BaseSDK::PayCallBack() {
    SCRIPT_HOOK(BaseSDK, PayCallBack);
    vell::core::NetServices::ui().closeLongTimeLoading();
}

std::string BaseSDK::getToken() {
    SCRIPT_HOOK(BaseSDK, getToken);
    return _token;
}

std::optional<std::string> BaseSDK::userName() {
    SCRIPT_HOOK(BaseSDK, userName);
    return _userName;
}

std::optional<std::string> BaseSDK::userId() {
    SCRIPT_HOOK(BaseSDK, userId);
    return _userId;
}

void BaseSDK::LoginToGameServer() {
    SCRIPT_HOOK_FORM(BaseSDK, LoginToGameServer);
    DebugTool::Log("LoginToGameServer: the game login starts with the SDK token");
    // gameServerURL() adds the path, so with the base "host" the login goes to "host/user/login".
    // Without a SocketMgr the call ends here and no login starts.
    if (auto* socket = vell::core::SocketMgr::getInstance()) socket->loginToHttp(gameServerURL(), _token);
}

void BaseSDK::LoginToGameServer(const std::string& openId) {
    SCRIPT_HOOK_FORM(BaseSDK, LoginToGameServer, openId);
    DebugTool::Log("LoginToGameServer: the game login starts");
    if (auto* socket = vell::core::SocketMgr::getInstance()) socket->loginToHttp(gameServerURL(), openId);
}

int BaseSDK::getUserType() {
    SCRIPT_HOOK(BaseSDK, getUserType);
    return 0;
}

std::optional<std::vector<std::string>> BaseSDK::getBindingList(StringListAction action) {
    SCRIPT_HOOK(BaseSDK, getBindingList, action);
    // The answer is an empty list given through the callback; the nullopt below only says that the
    // return value carries no list.
    if (action) action({});
    return std::nullopt;
}

std::vector<std::string> BaseSDK::GetLoginServiceProviders() {
    SCRIPT_HOOK(BaseSDK, GetLoginServiceProviders);
    return {};
}

void BaseSDK::BindingAccount(const std::string& channelName, SdkCallback callback) {
    SCRIPT_HOOK(BaseSDK, BindingAccount, channelName, callback);
}

void BaseSDK::GetAdStatus(SdkCallback success, SdkCallback faile) {
    SCRIPT_HOOK(BaseSDK, GetAdStatus, success, faile);
}

void BaseSDK::showAD(SdkCallback success, SdkCallback faile) {
    SCRIPT_HOOK(BaseSDK, showAD, success, faile);
    if (success) success();
}

moraline::ClientInfoMsg BaseSDK::getClientInfo() {
    SCRIPT_HOOK(BaseSDK, getClientInfo);
    const auto& device = vell::core::engineDevice();
    moraline::ClientInfoMsg info;
    info.set_deviceid(device.uniqueId());
    info.set_deviceos(device.operatingSystem());
    info.set_devicetype(std::string(engine::runtime::toString(device.type())));
    info.set_appkey("");
    return info;
}

std::string BaseSDK::getRecommendedLanguage() {
    SCRIPT_HOOK(BaseSDK, getRecommendedLanguage);
    return "zh-cn";
}

std::vector<std::string> BaseSDK::getPackageLanguageList(StringListAction action) {
    SCRIPT_HOOK(BaseSDK, getPackageLanguageList, action);
    // The list is returned directly and action is not run, so a caller such as CavoSDK may pass
    // null for it.
    return {"zh-cn", "zh-tw"};
}

void BaseSDK::setEngineLanguage(const std::string& lang) {
    SCRIPT_HOOK(BaseSDK, setEngineLanguage, lang);
    DebugTool::Log("setEngineLanguage ==" + lang);
}

int BaseSDK::notchHeight() {
    SCRIPT_HOOK(BaseSDK, notchHeight);
    return 0;
}

int BaseSDK::notchBottom() {
    SCRIPT_HOOK(BaseSDK, notchBottom);
    return 0;
}

void BaseSDK::init(SdkCallback callback) {
    SCRIPT_HOOK(BaseSDK, init, callback);
    // The flag is set first so that the callback already sees isinited as true.
    isinited = true;
    if (callback) callback();
}

bool BaseSDK::openOuterNotice() const {
    SCRIPT_HOOK(BaseSDK, openOuterNotice);
    return config && config->openOuterNotice;
}

std::string BaseSDK::outerNoticeUrl() const {
    SCRIPT_HOOK(BaseSDK, outerNoticeUrl);
    return config ? config->outerNoticeUrl : std::string();
}

std::string BaseSDK::hotFixResURL() const {
    SCRIPT_HOOK(BaseSDK, hotFixResURL);
    return config ? config->hotFixResUrl : std::string();
}

std::string BaseSDK::faceBookUrl() const {
    SCRIPT_HOOK(BaseSDK, faceBookUrl);
    return config ? config->faceBookUrl : std::string();
}

std::string BaseSDK::gameVersion() const {
    SCRIPT_HOOK(BaseSDK, gameVersion);
    return config ? config->gameVersion : std::string();
}

std::string BaseSDK::updateUrl() const {
    SCRIPT_HOOK(BaseSDK, updateUrl);
    return config ? config->updateUrl : std::string();
}

std::string BaseSDK::serverListUrl() const {
    SCRIPT_HOOK(BaseSDK, serverListUrl);
    return config ? config->serverListUrl : std::string();
}

bool BaseSDK::isAppStore() const {
    SCRIPT_HOOK(BaseSDK, isAppStore);
    int code = 0;
    // from_chars stops at the first character that is no digit, so the comparison of end is what
    // rejects a code with a tail: "3" is read as 3 and matches Apple_HK, "3x" is refused, and an
    // empty code is refused through ec.
    auto [end, ec] = std::from_chars(type.data(), type.data() + type.size(), code);
    if (ec != std::errc() || end != type.data() + type.size()) return false;
    return code == static_cast<int>(ChannelType::Apple_CN) || code == static_cast<int>(ChannelType::Apple_HK);
}

bool BaseSDK::isAppStoreVerifyStatus() const {
    SCRIPT_HOOK(BaseSDK, isAppStoreVerifyStatus);
    return isAppStore() && config && config->verifyStatus;
}
