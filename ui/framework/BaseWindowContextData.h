#pragma once
// Base of every view-model: the state a window shows, its requests and their replies (delivered by
// reply class name to the method of that name), its store subscriptions and the redraw links to its
// view. Shared by its window and its pending listeners; once disposed it redraws nothing and its
// reply handlers are no longer called.

#include <google/protobuf/message.h>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Property.h"
#include "core/Subscription.h"
#include "core/SubscriptionMap.h"
#include "engine/runtime/Lifetime.h"
#include "net/EventHandler.h"

namespace vell::ui {

class BaseWindowContextData : public core::EventHandler,
                              public std::enable_shared_from_this<BaseWindowContextData> {
  public:
    struct MethodInfo {
        int32_t msgID = 0;
        std::shared_ptr<const google::protobuf::Message> info;
    };

    explicit BaseWindowContextData(std::any data = {}) : data(std::move(data)) {}
    ~BaseWindowContextData() override;

    std::any data;
    std::function<void()> onDisplayUI;
    std::function<void()> onBatchUpdate;
    std::function<void()> closeCallBack;
    std::function<void(std::string)> closeCallBackString;
    std::vector<MethodInfo> messageList;

    virtual void initBaseData() {}
    // A window's arguments reach its view-model through the view-model's constructor, which hands
    // them to an initData of the same parameters. A class with such an initData brings this one into
    // scope beside it (`using BaseWindowContextData::initData;`), so neither hides the other.
    virtual void initData() {}
    virtual void OnUIEnable() { removeAllProperty(); }
    virtual void OnUIDisEnable() {}
    virtual void dispose();
    virtual void callBack() {
        if (closeCallBack) closeCallBack();
    }

    bool disposed() const { return disposed_; }
    // Expires when this view-model is disposed or freed: binds the routines it starts on a host.
    engine::runtime::LifeToken lifeToken() const {
        return disposed_ ? engine::runtime::LifeToken(std::weak_ptr<void>()) : life_.token();
    }
    void OnEnable() { OnUIEnable(); }
    void OnDisable() {
        removeAllProperty();
        OnUIDisEnable();
    }
    void reDrawUI() {
        if (onDisplayUI) onDisplayUI();
    }
    void batchUpdate() {
        if (onBatchUpdate) onBatchUpdate();
    }

    // Subscribes once per key: a second subscription of a key keeps the first callback. The first call
    // may remove this or another key, subscribe, or dispose this view-model.
    template <class T>
    void addPropertyChange(const std::string& key, typename Property<T>::onPropertyChanged callback) {
        subscriptions_.add(key,
                           [&key, &callback] { return Property<T>::onProperValueChanged(key, callback); });
    }
    bool hasPropertyChange(const std::string& key) const { return subscriptions_.contains(key); }
    void removePropertyChange(const std::string& key);
    void removeAllProperty();
    const std::vector<std::string>& keyList() const { return subscriptions_.keys(); }

    // Sends a request; with needBack the spinner shows and this view-model awaits the reply.
    void sendMsg(int32_t msgID, int64_t playerID, const google::protobuf::Message* param, bool needBack);
    void sendMsg(int32_t msgID, const google::protobuf::Message* param, bool needBack);
    void removeNetListener(int32_t msgID);
    // The reply entry: hides the spinner for the awaited reply, stops listening, shows a non-zero
    // ret, then calls the method named eventName, also after this view-model is disposed.
    void onReqMessage(const std::string& eventName, const core::MessagePtr& result);
    void resend();
    static void LogError(int32_t code);
    static void LogError(int32_t code, std::function<void()> callback);
    int64_t playerID() const;

    // onReqMessage; derived classes add theirs with MethodTable(baseMethods(), {...}).
    static const core::MethodTable& baseMethods();
    const core::MethodTable& eventMethods() const override { return baseMethods(); }

  private:
    core::SubscriptionMap<std::string> subscriptions_;
    bool disposed_ = false;
    engine::runtime::Lifetime life_;
};

// A window's view-model given to ShowWindow replaces (and disposes) the one it held; a model of
// another type leaves it as it was.
template <class Model>
void adoptModel(std::shared_ptr<Model>& held, const std::shared_ptr<BaseWindowContextData>& context) {
    if (auto typed = std::dynamic_pointer_cast<Model>(context)) {
        if (held && held != typed) held->dispose();
        held = std::move(typed);
    }
}

}  // namespace vell::ui
