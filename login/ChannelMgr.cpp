/*
 * Connects the game to the SDK adapter: it adds a CavoSDK to its own game object, and the
 * adapter's init callback starts the request for the channel's configuration. A good reply is
 * stored in the adapter, then published as a property and last announced as an event; the version
 * check and the address getters read it back from the adapter. The network, language and screen
 * code reach the adapter through hooks that onCreate sets and onDestroy clears. Login, payment and
 * advert calls are forwarded through sdker(), which makes a new adapter when the old one is gone.
 */
#include "login/ChannelMgr.h"

#include <algorithm>
#include <charconv>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_CHANNELCONFIG.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/PropertyType.h"
#include "core/Run.h"
#include "core/Utf8.h"
#include "engine/runtime/GameObject.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/transport/HttpClient.h"
#include "login/CavoSDK.h"
#include "login/GameLoggerSys.h"
#include "login/GameSDKImp.h"
#include "login/LoginUi.h"
#include "model/Data.h"
#include "model/RedPointSys.h"
#include "model/TalkDataMgr.h"
#include "net/Errors.h"
#include "net/Event.h"
#include "net/HttpNetWork.h"
#include "net/NetServices.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/GameTool.h"

namespace rt = engine::runtime;
using vell::core::DebugTool;
using vell::core::GameConfig;
using vell::core::HttpNetWork;
using vell::core::NetServices;

namespace {

// The run's event of the channel information's arrival.
struct ChannelInfoArrived {
    // The list sits in a type of its own because Run::state is asked for its object by type.
    vell::core::CallbackList<> event;
};

// What the network layer asks of the login subsystem, answered by the channel manager.
class ChannelLoginHooks : public vell::core::LoginHooks {
  public:
    std::string channelCode() override {
        ChannelMgr* mgr = ChannelMgr::getInstance();
        return mgr ? mgr->getChannelCode() : "0";
    }
    moraline::ClientInfoMsg clientInfo() override {
        ChannelMgr* mgr = ChannelMgr::getInstance();
        return mgr ? mgr->getClientInfo() : moraline::ClientInfoMsg();
    }
    bool waitingForSdkLogin() override {
        ChannelMgr* mgr = ChannelMgr::getInstance();
        // Asking this goes through sdker(), so the question itself can create the adapter if there
        // is none.
        return mgr && mgr->sdker().waiteLoinging;
    }
    void clearChat() override {
        if (TalkDataMgr* talk = TalkDataMgr::getInstance()) talk->clear();
    }
    void logEvent(const std::string& name) override {
        using L = GameLoggerSys;
        // The AppsFlyer names are tried first, so a name known to both tables is sent to AppsFlyer
        // and not as an ordinary event.
        if (auto af = L::appsflyerOf(name)) {
            L::LogToAppsflyer(*af, nlohmann::json::object());
        } else if (auto ev = L::eventOf(name)) {
            // The four role events go to the SDK's event call without extra user data; the other
            // events are logged with the id "0".
            const bool roleEvent = *ev == L::EvnetType::roleCreate || *ev == L::EvnetType::roleLogin ||
                                   *ev == L::EvnetType::roleLevelUp || *ev == L::EvnetType::roleviplvup;
            if (roleEvent)
                L::LogToSDKEvent(*ev, std::nullopt);
            else
                L::LogEvent(*ev, "0");
        } else {
            DebugTool::LogError("logEvent: no such analytics event: " + name);
        }
    }
    void loginToGameServer(const std::string& openId) override {
        if (ChannelMgr* mgr = ChannelMgr::getInstance()) mgr->LoginToGameServer(openId);
    }
    void sdkLogOut() override {
        if (ChannelMgr* mgr = ChannelMgr::getInstance()) mgr->LogOut();
    }
    void clearGameState() override {
        if (Data* data = Data::getInstance()) data->clear();
    }
    std::int64_t userId() override {
        const Data* data = Data::getInstance();
        return data ? data->userData().userId : LoginHooks::userId();
    }
};

// Reads a whole text as a non-negative decimal number, with spaces allowed at both ends. " 1.5 "
// gives 1.5, while "1.2.3" gives nullopt because from_chars stops at the second point and leaves
// ".3" unread. An empty text, "-1" and "1.5b" are refused as well. from_chars ignores the locale,
// so the point is the decimal sign on every device.
std::optional<double> decimalOf(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

vell::core::CallbackList<>& ChannelMgr::channelInfoArrived() {
    return vell::core::Run::state<ChannelInfoArrived>().event;
}

// Gives the lowest playable and the current version: "1.0,1.5" becomes {1.0, 1.5}. A single "1.2"
// stands for both bounds. "1.0," fails on its empty second half, and "1.0,1.5,2" fails because
// everything after the first comma must be one number. The order of the two bounds is not checked.
std::optional<std::pair<double, double>> parseGameVersion(const std::string& text) {
    const auto comma = text.find(',');
    auto first = decimalOf(std::string_view(text).substr(0, comma));
    if (!first) return std::nullopt;
    if (comma == std::string::npos) return std::pair{*first, *first};
    auto last = decimalOf(std::string_view(text).substr(comma + 1));
    if (!last) return std::nullopt;
    return std::pair{*first, *last};
}

const vell::core::MethodTable& ChannelMgr::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, from the base class's methods plus these two. initEvent
    // refers to SyncAdMsg by its string, so the name here and the name there must stay the same.
    static const vell::core::MethodTable table(BaseNet::baseMethods(),
                                               {method("SyncAdMsg", &ChannelMgr::SyncAdMsg),
                                                method("WatchAdFinishResp", &ChannelMgr::WatchAdFinishResp)});
    return table;
}

void ChannelMgr::onCreate() {
    SCRIPT_HOOK(ChannelMgr, onCreate);
    channelInfoP = ChannelEntry::getProperty(PropertyType::ChannelConfig);
    adInfo = AdEntry::getProperty(PropertyType::AdUserInfo);
    // Until the first SyncAdMsg arrives, readers of adInfo find 0 of 5 watches used rather than no
    // message.
    auto ad = std::make_shared<moraline::SyncAdMsg>();
    ad->set_times(0);
    ad->set_maxtimes(5);
    adInfo->Value(ad);
    BaseNetSingleton<ChannelMgr>::onCreate();
    NetServices::setLogin(std::make_unique<ChannelLoginHooks>());
    // The hook looks the manager up at each call instead of capturing this, so it does nothing
    // when there is no manager.
    vell::core::Language::setEngineLanguage() = [](const std::string& code) {
        if (ChannelMgr* mgr = ChannelMgr::getInstance()) mgr->sdker().setEngineLanguage(code);
    };
    vell::ui::GameTool::hasNotchInScreen() = &GameSDKImp::hasNotchInScreen;
    vell::ui::GameTool::notchTopHeight() = &GameSDKImp::getNotchTopHeight;
    vell::ui::GameTool::notchBottomHeight() = &GameSDKImp::getNotchBottomHeight;
    // Comes last: starting the adapter can lead to requestChannelInfo, which needs channelInfoP,
    // and the hooks should be in place by then.
    createSdker();
}

// Takes back every hook that onCreate installed. A hook added there needs its reset here, or it
// stays set after the manager is gone.
void ChannelMgr::onDestroy() {
    SCRIPT_HOOK(ChannelMgr, onDestroy);
    NetServices::setLogin(nullptr);
    vell::core::Language::setEngineLanguage() = nullptr;
    vell::ui::GameTool::hasNotchInScreen() = nullptr;
    vell::ui::GameTool::notchTopHeight() = nullptr;
    vell::ui::GameTool::notchBottomHeight() = nullptr;
}

void ChannelMgr::initEvent() {
    SCRIPT_HOOK(ChannelMgr, initEvent);
    BaseNet::initEvent();
    vell::core::Event::registerIn("SyncAdMsg", *this, "SyncAdMsg");
}

void ChannelMgr::createSdker() {
    SCRIPT_HOOK(ChannelMgr, createSdker);
    CavoSDK& sdk = gameObject().addComponent<CavoSDK>();
    // Stored before init runs, since the init callback leads to requestChannelInfo and from there
    // to sdker(); with the handle still empty, sdker() would add a second adapter.
    _sdker = rt::Weak<BaseSDK>(&sdk);
    rt::Weak<ChannelMgr> self(this);
    sdk.init([self] {
        if (self) self->requestChannelInfo();
    });
    sdk.channelCode("0");
}

// The handle is weak because the game object holds the component. If the component is gone, a new
// one is created and initialised, which also asks for the channel information again. Callers
// should use the reference at once and not keep it.
BaseSDK& ChannelMgr::sdker() {
    if (!_sdker) createSdker();
    return *_sdker;
}

std::string ChannelMgr::getChannelCode() {
    SCRIPT_HOOK(ChannelMgr, getChannelCode);
    return sdker().channelCode();
}

std::string ChannelMgr::channelInfoUrl() {
    SCRIPT_HOOK(ChannelMgr, channelInfoUrl);
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_CHANNELCONFIG>(
            getChannelCode());
    // A missing table row and a row with an empty url both fall back to the general channel server
    // address.
    if (row && !row->url().empty()) return row->url();
    return GameConfig::channelHttpServerURL();
}

void ChannelMgr::requestChannelInfo() {
    SCRIPT_HOOK(ChannelMgr, requestChannelInfo);
    const std::string url = channelInfoUrl();
    DebugTool::Log("requestChannelInfo " +
                   vell::core::utf8::printable(engine::transport::urlWithoutQuery(url)));
    rt::Weak<ChannelMgr> self(this);
    HttpNetWork::Get(
        url, HttpNetWork::Params{{"channelId", getChannelCode()}, {"version", GameConfig::serverVersion()}},
        [self](const std::string& text) {
            // The reply can come after the manager was destroyed; it is then dropped.
            if (!self) return;
            auto reply = readReqChannelInfo(text);
            // A text that can't be read counts as a failed request and is tried again, unlike a
            // readable reply with a non-zero ret, which ends the request below.
            if (!reply) {
                DebugTool::LogError("requestChannelInfo: the reply is no channel information");
                self->channelRequestFailed();
                return;
            }
            NetServices::ui().closeLongTimeLoading();
            self->retry_.reset();
            // The loading view is closed and the retry state cleared by now, but the configuration
            // stays as it was and no arrival is announced.
            if (reply->ret != 0) {
                DebugTool::LogError("渠道配置信息获取失败===" + std::to_string(reply->ret));
                return;
            }
            // The adapter is filled first, then the property, and the event fires last, so a
            // listener that calls the getters already sees the new values.
            self->channelInfo(reply->data);
            self->channelInfoP->Value(std::make_shared<const ChannelInfo>(reply->data));
            channelInfoArrived()();
        },
        [self](const std::string&) {
            if (self) self->channelRequestFailed();
        });
}

// Shared by the unreadable reply and the failed connection. retry_ is passed on from one failure
// to the next until a readable reply resets it.
void ChannelMgr::channelRequestFailed() {
    SCRIPT_HOOK(ChannelMgr, channelRequestFailed);
    rt::Weak<ChannelMgr> self(this);
    retryAfterFailure(*this, retry_, "requestChannelInfo", [self] {
        if (self) self->requestChannelInfo();
    });
}

// Returns true when the update is compulsory. With "1.0,1.5", client 0.9 gets the compulsory box
// and true, 1.2 gets the optional box and false, and 1.5 gets no box and false. With a single
// version both bounds are equal, so the optional box can't appear.
bool ChannelMgr::checkVersionUpdate() {
    SCRIPT_HOOK(ChannelMgr, checkVersionUpdate);
    BaseSDK& sdk = sdker();
    // In this state no versions are compared; the login view is opened from here, and false tells
    // the caller that no update is forced.
    if (sdk.isAppStoreVerifyStatus()) {
        sdk.showLoginView();
        return false;
    }
    const auto bounds = parseGameVersion(sdk.gameVersion());
    // A version text that can't be read, here or for the client below, is logged and treated as no
    // update, so it doesn't lock players out.
    if (!bounds) {
        DebugTool::LogError("checkVersionUpdate: the channel's gameVersion \"" +
                            vell::core::utf8::printable(sdk.gameVersion()) +
                            "\" has no versions to compare; no update");
        return false;
    }
    const auto version = decimalOf(GameConfig::serverVersion());
    if (!version) {
        DebugTool::LogError("checkVersionUpdate: the client version is no decimal number; no update");
        return false;
    }
    if (*version >= bounds->second) return false;
    // The box is only an offer: false is returned without waiting for the player's answer.
    if (*version >= bounds->first) {
        showGotoDownLoadNewVersion(false);
        return false;
    }
    showGotoDownLoadNewVersion(true);
    return true;
}

void ChannelMgr::showGotoDownLoadNewVersion(bool mustbe) {
    SCRIPT_HOOK(ChannelMgr, showGotoDownLoadNewVersion, mustbe);
    using vell::core::Language;
    rt::Weak<ChannelMgr> self(this);
    // Both boxes share this action. It holds the manager weakly because the player may press the
    // button after the manager is gone.
    auto update = [self] {
        if (self) self->openUpdatePageAndQuit();
    };
    if (mustbe) {
        LoginUi::get().showMessageBox(Language::getText("txt_banbengengxin"), update);
    } else {
        LoginUi::get().showTwoButtonBox(Language::getText("login_txt_sfgx"), Language::getText("btn_quxiao"),
                                        Language::getText("btn_queding"), update);
    }
}

void ChannelMgr::openUpdatePageAndQuit() {
    SCRIPT_HOOK(ChannelMgr, openUpdatePageAndQuit);
    const std::string url = sdker().updateUrl();
    if (isWebAddress(url))
        LoginUi::get().openURL(url);
    else
        DebugTool::LogError("the channel's updateUrl is no http or https address; not opened");
    // Runs whether or not the address was opened. The quit comes one second later, which leaves
    // the request to open the page time to go out first.
    startRoutine(quitLater());
}

rt::Routine ChannelMgr::quitLater() {
    co_await rt::waitSeconds(1);
    LoginUi::get().quitApplication();
}

// The hot-fix address is kept in two places, the adapter and GameConfig, and both are set here. An
// empty address in the reply overwrites the one in GameConfig too.
void ChannelMgr::channelInfo(const ChannelInfo& info) {
    SCRIPT_HOOK(ChannelMgr, channelInfo, info);
    sdker().channelConfig(info);
    GameConfig::hotFixResUrl() = info.hotFixResUrl;
}

bool ChannelMgr::openOuterNotice() {
    SCRIPT_HOOK(ChannelMgr, openOuterNotice);
    return sdker().openOuterNotice();
}

std::string ChannelMgr::outerNoticeUrl() {
    SCRIPT_HOOK(ChannelMgr, outerNoticeUrl);
    return sdker().outerNoticeUrl();
}

std::string ChannelMgr::hotFixResURL() {
    SCRIPT_HOOK(ChannelMgr, hotFixResURL);
    return sdker().hotFixResURL();
}

std::string ChannelMgr::gameServerListURL() {
    SCRIPT_HOOK(ChannelMgr, gameServerListURL);
    return sdker().serverListUrl();
}

// This getter and the setter below share one name and use SCRIPT_HOOK_FORM, where methods with a
// single form use SCRIPT_HOOK.
std::string ChannelMgr::gameServerURL() {
    SCRIPT_HOOK_FORM(ChannelMgr, gameServerURL);
    return sdker().gameServerURL();
}

void ChannelMgr::gameServerURL(const std::string& base) {
    SCRIPT_HOOK_FORM(ChannelMgr, gameServerURL, base);
    sdker().gameServerURL(base);
}

std::string ChannelMgr::gameCreateRolerServerURL() {
    SCRIPT_HOOK(ChannelMgr, gameCreateRolerServerURL);
    return sdker().gameCreateRolerServerURL();
}

// What is handed out as the open id is the adapter's token.
std::string ChannelMgr::getOpenId() {
    SCRIPT_HOOK(ChannelMgr, getOpenId);
    return sdker().getToken();
}

void ChannelMgr::Login() {
    SCRIPT_HOOK(ChannelMgr, Login);
    // Logged before the adapter starts, so the event counts login attempts and not successes.
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_106, "0");
    sdker().Login();
}

void ChannelMgr::LoginToGameServer(const std::string& openId) {
    SCRIPT_HOOK(ChannelMgr, LoginToGameServer, openId);
    DebugTool::Log("ChannelMgr.LoginToGameServer");
    sdker().LoginToGameServer(openId);
}

void ChannelMgr::LogOut() {
    SCRIPT_HOOK(ChannelMgr, LogOut);
    sdker().LoginOut();
}

void ChannelMgr::showLoginView() {
    SCRIPT_HOOK(ChannelMgr, showLoginView);
    sdker().showLoginView();
}

void ChannelMgr::showGMView() {
    SCRIPT_HOOK(ChannelMgr, showGMView);
    sdker().showGMView();
}

moraline::ClientInfoMsg ChannelMgr::getClientInfo() {
    SCRIPT_HOOK(ChannelMgr, getClientInfo);
    return sdker().getClientInfo();
}

void ChannelMgr::Pay(const std::string& orderNo, int rechargeId) {
    SCRIPT_HOOK(ChannelMgr, Pay, orderNo, rechargeId);
    // Shown before the adapter is called and not closed in this method; closing it is left to the
    // code that carries the payment on. CheckConsumeOrder does the same, while ConsumeOrder shows
    // no loading.
    NetServices::ui().showLongTimeLoading();
    sdker().Pay(orderNo, rechargeId);
}

void ChannelMgr::ConsumeOrder(int rechargeId, SdkCallback success, SdkCallback faile) {
    SCRIPT_HOOK(ChannelMgr, ConsumeOrder, rechargeId, success, faile);
    // The callbacks are moved into the adapter, so the script hook has to come before this line
    // and nothing after it may use them.
    sdker().ConsumeOrder(rechargeId, std::move(success), std::move(faile));
}

void ChannelMgr::CheckConsumeOrder(int rechargeId, SdkCallback success, SdkCallback faile) {
    SCRIPT_HOOK(ChannelMgr, CheckConsumeOrder, rechargeId, success, faile);
    NetServices::ui().showLongTimeLoading();
    sdker().CheckConsumeOrder(rechargeId, std::move(success), std::move(faile));
}

void ChannelMgr::showAD(SdkCallback success, SdkCallback faile) {
    SCRIPT_HOOK(ChannelMgr, showAD, success, faile);
    sdker().showAD(std::move(success), std::move(faile));
}

void ChannelMgr::WatchAdReq() {
    SCRIPT_HOOK(ChannelMgr, WatchAdReq);
    moraline::WatchAdReq req;
    sendMsg(ProtoColID::S_WATCH_AD, &req, true);
}

void ChannelMgr::WatchAdFinishResp(const moraline::WatchAdFinishResp& resp) {
    SCRIPT_HOOK(ChannelMgr, WatchAdFinishResp, resp);
    // A non-zero ret or a reply without a reward shows nothing. The watch count isn't touched
    // here; it changes through SyncAdMsg.
    if (resp.ret() != 0 || !resp.has_reward()) return;
    LoginUi::get().showRewardsItemView(resp.reward());
}

void ChannelMgr::SyncAdMsg(const moraline::SyncAdMsg& msg) {
    SCRIPT_HOOK(ChannelMgr, SyncAdMsg, msg);
    // Stores a copy, as msg is only a reference to the caller's message. This happens before the
    // badge is updated, so adInfo is current even when there is no RedPointSys.
    adInfo->Value(std::make_shared<const moraline::SyncAdMsg>(msg));
    // The advert badge counts the watches left.
    if (auto* dots = RedPointSys::getInstance())
        dots->updata(RedPointType::PlayAD, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                               std::int64_t{msg.maxtimes()} - msg.times(), 0, INT32_MAX)));
}
