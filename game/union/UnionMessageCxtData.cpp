/*
 * Turns a position-change notice into two lines of text and decides what follows its dismissal.
 * The constructor stores the close callback and runs initData, which copies the notice and
 * subscribes to the union's data. Each delivery of that data refreshes name and banner, rebuilds
 * both lines and redraws the window. When the window is destroyed, callBack picks the next step by
 * the notice's type.
 */
#include "game/union/UnionMessageCxtData.h"

#include "engine/script/MethodHooks.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionWidgets.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::ui::UBBParser;

std::pair<std::string, std::string> unionNoticeTexts(const moraline::NoticePositionChangeMsg& msg,
                                                     const std::string& unionName) {
    // The server decides how many parameters come along, so an index past the end gives an empty
    // string instead of an out-of-range access.
    const auto param = [&msg](int i) { return i < msg.param_size() ? msg.param(i) : std::string(); };
    switch (static_cast<UnionMsgType>(msg.type())) {
        case UnionMsgType::Join:
            return {"", unionText("union_txt_cgjrlmts", {unionName})};
        case UnionMsgType::Promote:
            return {unionText("union_txt_gxjs", {UnionDataMgr::postName(param(0))}),
                    unionText("union_txt_zwjssm", {})};
        case UnionMsgType::Demise:
            // The name goes into text with UBB markup, so it is escaped first; otherwise tags
            // inside a player's name would act as formatting.
            return {"", unionText("union_txt_lmzrcgts1", {UBBParser::escapePlayerText(param(0))})};
        case UnionMsgType::AutoDemise:
            return {"", unionText("union_txt_lmzrcgts2", {})};
        case UnionMsgType::Dissolved:
            return {unionText("union_txt_lmjscgts", {}), ""};
        default:
            return {"", ""};
    }
}

UnionMessageCxtData::UnionMessageCxtData(const moraline::NoticePositionChangeMsg& notice,
                                         std::function<void()> callback) {
    closeCallBack = std::move(callback);
    initData(notice);
}

void UnionMessageCxtData::initData(const moraline::NoticePositionChangeMsg& notice) {
    SCRIPT_HOOK(UnionMessageCxtData, initData, notice);
    // The copy has to be in place before the subscription below, because onUnionMsgChange builds
    // its texts from msg whenever it runs.
    msg = notice;
    // A type without a case of its own ends in the default branches: two empty lines, and only the
    // close callback on dismissal.
    msgType = static_cast<UnionMsgType>(notice.type());
    addPropertyChange<std::shared_ptr<moraline::SyncUnionDataMsg>>(
        std::string(UnionDataMgr::kUnionInfo),
        [this](const auto&, const auto& current, bool) { onUnionMsgChange(current); });
}

void UnionMessageCxtData::onUnionMsgChange(const std::shared_ptr<moraline::SyncUnionDataMsg>& current) {
    SCRIPT_HOOK(UnionMessageCxtData, onUnionMsgChange, current);
    // Without data the last name and banner stay, yet the lines are still rebuilt; a Join notice
    // then shows its text with an empty name if none has arrived before.
    if (current && current->has_data()) {
        bannerImage = UnionDataMgr::getBannerIcon(current->data().banner());
        unionName = UBBParser::escapePlayerText(current->data().unionname());
    }
    std::tie(descript1, descript2) = unionNoticeTexts(msg, unionName);
    reDrawUI();
}

void UnionMessageCxtData::callBack() {
    SCRIPT_HOOK(UnionMessageCxtData, callBack);
    auto* ui = vell::ui::UIMgr::getInstance();
    switch (msgType) {
        case UnionMsgType::Demise:
        case UnionMsgType::AutoDemise:
            // The next notice waits until the new leader has set a password.
            if (ui) {
                // The callback is handed over and not run here; the return keeps it from also
                // running at the end of this method.
                showUnionSetPassWordView(*ui, closeCallBack);
                return;
            }
            break;
        case UnionMsgType::Dissolved:
            // The home is opened before the callback runs, so anything the callback opens comes
            // after it.
            if (ui) showUnionHome(*ui);
            break;
        default:
            break;
    }
    if (closeCallBack) closeCallBack();
}
