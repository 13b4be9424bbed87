#pragma once
// A script's handler of named queued events: registered under its event name with the method
// "ExcuteEvent" + the argument count, it forwards the arguments to the script's callback, padded
// with none to six. LuaEventFireIn listens on the in-queue, LuaEventFireOut on the out-queue.

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/script/LuaRef.h"
#include "net/EventHandler.h"

namespace vell::core {

class LuaEventFire : public EventHandler {
  public:
    using LuaEventCallBack =
        std::function<void(const std::any& args1, const std::any& args2, const std::any& args3,
                           const std::any& args4, const std::any& args5, const std::any& args6)>;

    LuaEventCallBack callback;
    std::string eventName;
    int paramNum = 1;
    bool enable = true;

    ~LuaEventFire() override;

    void AddAction(LuaEventCallBack action);
    void ExcuteEvent1(const std::any& args1);
    void ExcuteEvent2(const std::any& args1, const std::any& args2);
    void ExcuteEvent3(const std::any& args1, const std::any& args2, const std::any& args3);
    void ExcuteEvent4(const std::any& args1, const std::any& args2, const std::any& args3,
                      const std::any& args4);
    void ExcuteEvent5(const std::any& args1, const std::any& args2, const std::any& args3,
                      const std::any& args4, const std::any& args5);
    void ExcuteEvent6(const std::any& args1, const std::any& args2, const std::any& args3,
                      const std::any& args4, const std::any& args5, const std::any& args6);
    void removeEvent();

    const MethodTable& eventMethods() const override;

    // Set by the script constructor: keeps the script's object alive while it is registered.
    engine::script::LuaRef scriptOwner;

  protected:
    enum class Queue { In, Out };
    LuaEventFire(Queue queue, std::string_view _eventName, LuaEventCallBack action, int _prameNum);

  private:
    std::string methodName() const { return "ExcuteEvent" + std::to_string(paramNum); }
    void forward(const std::any& a1, const std::any& a2, const std::any& a3, const std::any& a4,
                 const std::any& a5, const std::any& a6);
    void deregister();

    Queue queue_;
};

class LuaEventFireIn : public LuaEventFire {
  public:
    LuaEventFireIn(std::string_view _eventName, int _prameNum) : LuaEventFireIn(_eventName, {}, _prameNum) {}
    LuaEventFireIn(std::string_view _eventName, LuaEventCallBack action, int _prameNum)
        : LuaEventFire(Queue::In, _eventName, std::move(action), _prameNum) {}
    std::string eventHandlerName() const override { return "LuaEventFireIn"; }
};

class LuaEventFireOut : public LuaEventFire {
  public:
    LuaEventFireOut(std::string_view _eventName, int _prameNum)
        : LuaEventFireOut(_eventName, {}, _prameNum) {}
    LuaEventFireOut(std::string_view _eventName, LuaEventCallBack action, int _prameNum)
        : LuaEventFire(Queue::Out, _eventName, std::move(action), _prameNum) {}
    std::string eventHandlerName() const override { return "LuaEventFireOut"; }
};

}  // namespace vell::core
