/*
 * Sends a view-model's requests and routes each reply by its class name to the handler registered
 * under that name. A request that wants a reply shows the loading spinner, records the awaited
 * class name and starts listening before it is sent. The reply entry stops the listening, reports
 * an error code and then calls the handler. Disposal ends store subscriptions and redraw links but
 * leaves reply listeners in place.
 */
#include "ui/framework/BaseWindowContextData.h"

#include <algorithm>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "net/BaseNet.h"
#include "net/NetServices.h"
#include "net/ProtoBuf.h"
#include "net/SocketMgr.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

using core::DebugTool;
using core::SocketMgr;

BaseWindowContextData::~BaseWindowContextData() = default;

const core::MethodTable& BaseWindowContextData::baseMethods() {
    static const core::MethodTable table{core::method("onReqMessage", &BaseWindowContextData::onReqMessage)};
    return table;
}

void BaseWindowContextData::dispose() {
    SCRIPT_HOOK(BaseWindowContextData, dispose);
    // Without subscriptions and redraw links, store changes and redraw requests no longer reach
    // the view. Ending the lifetime last expires the tokens that bind routines to this object.
    removeAllProperty();
    onDisplayUI = nullptr;
    onBatchUpdate = nullptr;
    data.reset();
    disposed_ = true;
    life_.end();
}

void BaseWindowContextData::removePropertyChange(const std::string& key) {
    SCRIPT_HOOK(BaseWindowContextData, removePropertyChange, key);
    subscriptions_.remove(key);
}

void BaseWindowContextData::removeAllProperty() {
    SCRIPT_HOOK(BaseWindowContextData, removeAllProperty);
    subscriptions_.clear();
}

int64_t BaseWindowContextData::playerID() const {
    SCRIPT_HOOK(BaseWindowContextData, playerID);
    return core::NetServices::login().userId();
}

void BaseWindowContextData::sendMsg(int32_t msgID, const google::protobuf::Message* param, bool needBack) {
    sendMsg(msgID, playerID(), param, needBack);
}

void BaseWindowContextData::sendMsg(int32_t msgID, int64_t PlayerID, const google::protobuf::Message* param,
                                    bool needBack) {
    DebugTool::Log("sendMsg msgID=========================" + std::to_string(msgID));
    SocketMgr* socket = SocketMgr::getInstance();
    if (!socket) {
        DebugTool::LogError("sendMsg: no connection manager");
        return;
    }
    if (needBack) {
        // The row supplies the reply's class name, so a request that awaits a reply is dropped
        // without one; a request that awaits none skips this check.
        const auto* row = socket->getProtocolData(msgID);
        if (!row) {
            DebugTool::LogError("sendMsg: no registry row for " + std::to_string(msgID));
            return;
        }
        if (UIMgr* ui = UIMgr::getInstance()) ui->showNetLoading(false, true);
        // One name serves all requests, so the latest wins: after sending A then B, A's reply
        // leaves the spinner up and B's hides it.
        BaseNet::lastMetodName() = row->className();
        socket->addNetListener(msgID, *this, "onReqMessage");
    }
    try {
        socket->sendMsg(msgID, PlayerID, param);
    } catch (const std::invalid_argument& e) {
        // A rejected send will bring no reply to end the wait, so the listener and spinner are
        // undone here.
        DebugTool::LogError(std::string("sendMsg: ") + e.what());
        if (needBack) {
            removeNetListener(msgID);
            if (UIMgr* ui = UIMgr::getInstance()) ui->hideNetLoading();
        }
    }
}

void BaseWindowContextData::removeNetListener(int32_t msgID) {
    SCRIPT_HOOK(BaseWindowContextData, removeNetListener, msgID);
    SocketMgr* socket = SocketMgr::getInstance();
    if (!socket) return;
    if (const auto* row = socket->getProtocolData(msgID))
        socket->removeNetListener(row->className(), *this, "onReqMessage");
}

void BaseWindowContextData::onReqMessage(const std::string& eventName, const core::MessagePtr& result) {
    SCRIPT_HOOK(BaseWindowContextData, onReqMessage, eventName, result);
    if (eventName == BaseNet::lastMetodName())
        if (UIMgr* ui = UIMgr::getInstance()) ui->hideNetLoading();
    // Each listening covers one reply; another needs a new send.
    if (SocketMgr* socket = SocketMgr::getInstance())
        socket->removeNetListener(eventName, *this, "onReqMessage");
    if (!result) return;
    // A non-zero code does not end the delivery: the handler still runs and receives the same
    // result.
    if (const int64_t code = core::replyCode(*result); code != 0) LogError(static_cast<int32_t>(code));
    // A disposed view-model still takes its reply: its listener outlives the dispose.
    auto keep = weak_from_this().lock();  // a handler may drop the last owner
    // A reply with no handler of that name, or one that does not take exactly one parameter, is
    // passed over.
    const auto* handler = eventMethods().find(eventName);
    if (handler && handler->paramCount == 1) handler->call(*this, core::EventArgs{result});
}

void BaseWindowContextData::resend() {
    SCRIPT_HOOK(BaseWindowContextData, resend);
    // Taking the list out first means entries added to messageList during the loop wait for the
    // next resend.
    auto list = std::move(messageList);
    messageList.clear();
    for (const auto& entry : list) {
        // The old listener goes first because sendMsg adds it again.
        removeNetListener(entry.msgID);
        sendMsg(entry.msgID, entry.info.get(), true);
    }
}

void BaseWindowContextData::LogError(int32_t code) {
    BaseNet::LogError(code);
}

void BaseWindowContextData::LogError(int32_t code, std::function<void()> callback) {
    BaseNet::LogError(code, std::move(callback));
}

}  // namespace vell::ui
