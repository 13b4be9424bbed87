/*
 * Carries a request from a manager to the connection and its answer back. An awaited sendMsg shows
 * the mask, records the answer's class name and adds a listener before sending; the answer then
 * reaches onReqMessage, which drops the listener and either shows the error code or calls the
 * method of that name from eventMethods. The recorded name is shared by all requesters, so a
 * second awaited request takes over the mask from the first.
 */
#include "net/BaseNet.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "net/Errors.h"
#include "net/NetServices.h"
#include "net/ProtoBuf.h"
#include "net/SocketMgr.h"

BaseNet::RunState& BaseNet::runState() {
    return vell::core::Run::state<RunState>();
}

using vell::core::DebugTool;
using vell::core::NetServices;
using vell::core::SocketMgr;

std::string BaseNet::toString() const {
    SCRIPT_HOOK(BaseNet, toString);
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; on a
    // non-zero status the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return gameObject().name() + " (" + (status == 0 ? demangled.get() : mangled) + ")";
}

const vell::core::MethodTable& BaseNet::baseMethods() {
    static const vell::core::MethodTable table{vell::core::method("onReqMessage", &BaseNet::onReqMessage)};
    return table;
}

void BaseNet::sendMsg(int32_t msgID, const google::protobuf::Message* param, bool needBack) {
    SCRIPT_HOOK(BaseNet, sendMsg, msgID, param, needBack);
    SocketMgr* socket = SocketMgr::getInstance();
    if (!socket) {
        DebugTool::LogError("BaseNet.sendMsg: no connection manager");
        return;
    }
    const int64_t playerId = NetServices::login().userId();
    if (needBack) {
        NetServices::ui().showNetLoading(false, true);
        const auto* row = socket->getProtocolData(msgID);
        // The mask is already up here, so this exit must take it down.
        if (!row) {
            NetServices::ui().hideNetLoading();
            DebugTool::LogError("BaseNet.sendMsg: no registry row for " + std::to_string(msgID));
            return;
        }
        lastMetodName() = row->className();
        // Added before the send, so the answer cannot arrive without a listener.
        socket->addNetListener(msgID, *this, "onReqMessage");
    }
    try {
        socket->sendMsg(msgID, playerId, param);
    } catch (const std::invalid_argument& e) {
        // No open socket: stop awaiting, take the mask down and say so.
        DebugTool::LogError(std::string("BaseNet.sendMsg: ") + e.what());
        if (needBack) {
            removeNetListener(msgID);
            NetServices::ui().hideNetLoading();
        }
        LogError(Errors::NetError);
    }
}

void BaseNet::removeNetListener(int32_t msgID) {
    SCRIPT_HOOK(BaseNet, removeNetListener, msgID);
    SocketMgr* socket = SocketMgr::getInstance();
    if (!socket) return;
    // Removal goes by class name, so the id is first translated through its registry row; an id
    // without a row removes nothing.
    if (const auto* row = socket->getProtocolData(msgID))
        socket->removeNetListener(row->className(), *this, "onReqMessage");
}

void BaseNet::onReqMessage(const std::string& eventName, const vell::core::MessagePtr& result) {
    SCRIPT_HOOK(BaseNet, onReqMessage, eventName, result);
    // With A and then B awaited, A's answer leaves the mask up and B's takes it down.
    if (lastMetodName() == eventName) NetServices::ui().hideNetLoading();
    // Removed before the handler runs, so a handler that sends the same request again keeps its
    // new listener.
    if (SocketMgr* socket = SocketMgr::getInstance())
        socket->removeNetListener(eventName, *this, "onReqMessage");
    if (!result) return;
    if (const int64_t code = vell::core::replyCode(*result); code != 0) {
        LogError(static_cast<int32_t>(code));
        return;
    }
    const auto* handler = eventMethods().find(eventName);
    // A missing method, or one that does not take exactly one argument, is skipped silently.
    if (handler && handler->paramCount == 1) handler->call(*this, vell::core::EventArgs{result});
}

void BaseNet::LogError(int32_t code) {
    SCRIPT_HOOK_FORM_STATIC(BaseNet, LogError, code);
    auto& ui = NetServices::ui();
    std::string text = ui.serverErrorText(code);
    // A code without a text is shown as its number, so 42 would read "42".
    if (text.empty()) text = std::to_string(code);
    if (ui.serverErrorType(code) != 0) {
        ui.showTipBox(text, {});
    } else {
        ui.showMessageBox(text, {}, false);
    }
}

void BaseNet::LogError(int32_t code, std::function<void()> callback) {
    SCRIPT_HOOK_FORM_STATIC(BaseNet, LogError, code, callback);
    auto& ui = NetServices::ui();
    std::string text = ui.serverErrorText(code);
    // Only one branch runs, so the callback can be moved in both.
    if (ui.serverErrorType(code) != 0) {
        ui.showTipBox(text, std::move(callback));
    } else {
        ui.showMessageBox(text, std::move(callback), false);
    }
}

void BaseNet::LogError2(int32_t code, std::function<void()> callback) {
    SCRIPT_HOOK_STATIC(BaseNet, LogError2, code, callback);
    NetServices::ui().showMessageBox(NetServices::ui().serverErrorText(code), std::move(callback), false);
}
