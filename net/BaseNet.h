#pragma once
// Base of every object that talks to the game server outside the windows: the data managers, the
// account and channel managers. Sends requests, optionally awaits the answer behind the net-loading
// mask, hands the answer to the method named after its class, and shows server error codes.

#include <google/protobuf/message.h>

#include <functional>
#include <string>

#include "core/Run.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "net/EventHandler.h"

class BaseNet : public engine::runtime::Component, public vell::core::EventHandler {
  public:
    // The class name of the answer awaited last, shared by every requester.
    static std::string& lastMetodName() { return runState().lastMetodName; }

    // Registers the manager's push handlers.
    virtual void initEvent() {}
    // Resets the manager at logout.
    virtual void clear() {}
    // "object name (class name)".
    virtual std::string toString() const;

    // Sends a request under msgID; with needBack the mask shows and this object awaits the answer.
    void sendMsg(int32_t msgID, const google::protobuf::Message* param, bool needBack);
    // Stops awaiting the answer of msgID.
    void removeNetListener(int32_t msgID);
    // An awaited answer: hides the mask if it was the one awaited last, stops awaiting, shows a
    // non-zero ret, else calls the method named eventName with the message.
    void onReqMessage(const std::string& eventName, const vell::core::MessagePtr& result);

    // The server error text of the code, as a tip or a message box by its window type.
    static void LogError(int32_t code);
    static void LogError(int32_t code, std::function<void()> callback);
    // The text of the code always in a message box.
    static void LogError2(int32_t code, std::function<void()> callback);

    // onReqMessage; subclasses add theirs with MethodTable(BaseNet::baseMethods(), {...}).
    static const vell::core::MethodTable& baseMethods();
    const vell::core::MethodTable& eventMethods() const override { return baseMethods(); }

  private:
    // What the run keeps of this class.
    struct RunState {
        std::string lastMetodName;
    };
    static RunState& runState();
};

// A BaseNet that stores itself as its class's one instance when it is created.
template <typename T>
class BaseNetSingleton : public BaseNet {
  public:
    static T* getInstance() { return instance().get(); }

  protected:
    void onCreate() override {
        instance() = engine::runtime::Weak<T>(static_cast<T*>(this));
        initEvent();
    }

  private:
    // The run's instance of T.
    static engine::runtime::Weak<T>& instance() { return vell::core::Run::state<engine::runtime::Weak<T>>(); }
};
