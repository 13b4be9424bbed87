#pragma once
// Base of a window's sub-views (top bar, menus, info panels, list cells with state): binds text
// fields, loaders and callbacks to store keys, shares a view-model with its window, and releases
// every binding, button handler and texture on dispose.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DebugTool.h"
#include "core/Messenger.h"
#include "core/Property.h"
#include "core/Subscription.h"
#include "core/UIEvent.h"
#include "engine/ui/Events.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/ViewType.h"

namespace vell::ui {

class IBasicView {
  public:
    virtual ~IBasicView() = default;
    virtual void dispose() = 0;
    virtual void setData(std::shared_ptr<BaseWindowContextData> data) = 0;
    virtual void onDisplayUI() = 0;
    virtual void OnDisable() = 0;
    virtual void OnEnable() = 0;
};

template <class T>
class BaiscViewController : public IBasicView {
  public:
    T* ui = nullptr;
    bool disposed = false;

    explicit BaiscViewController(T* binding) : ui(binding) {}
    // Ends every binding; a sub-view dropped without dispose releases here too.
    ~BaiscViewController() override { release(); }

    void setData(std::shared_ptr<BaseWindowContextData> data) override {
        if (data) {
            data->onDisplayUI = [this] { onDisplayUI(); };
            data->onBatchUpdate = [this] { onBatchUpdate(); };
        }
        _data = std::move(data);
    }
    void OnDisable() override {
        if (_data) _data->OnDisable();
    }
    void OnEnable() override {
        if (_data) _data->OnEnable();
    }
    void onDisplayUI() override {}
    virtual void onBatchUpdate() {}
    void dispose() override {
        release();
        disposed = true;
    }

    // A text field that shows the key's value.
    template <class V>
    void bindText(engine::ui::TextField& txt, const std::string& keyName) {
        engine::runtime::Weak<engine::ui::TextField> field(&txt);
        bindings_[{&txt, keyName}] = Property<V>::onProperValueChanged(keyName, [field](V, V current, bool) {
            if (auto* f = field.get()) f->setText(toText(current));
        });
    }
    void unBindText(engine::ui::TextField& txt, const std::string& keyName) {
        bindings_.erase({&txt, keyName});
    }
    // A loader that shows the key's value as its URL.
    template <class V>
    void bindImage(engine::ui::Loader& img, const std::string& keyName) {
        engine::runtime::Weak<engine::ui::Loader> loader(&img);
        bindings_[{&img, keyName}] = Property<V>::onProperValueChanged(keyName, [loader](V, V current, bool) {
            if (auto* l = loader.get()) l->setUrl(toText(current));
        });
    }
    void unBindImage(engine::ui::Loader& img, const std::string& keyName) {
        bindings_.erase({&img, keyName});
    }

    // A key bound twice is refused (logged); the first callback stays.
    template <class V>
    bool bindProperty(const std::string& keyName, typename Property<V>::onPropertyChanged callback) {
        if (properties_.contains(keyName)) {
            core::DebugTool::LogError("bindProperty: " + keyName + " is already bound");
            return false;
        }
        properties_.emplace(keyName, Property<V>::onProperValueChanged(keyName, std::move(callback)));
        return true;
    }
    void unBindProperty(const std::string& keyName) { properties_.erase(keyName); }
    bool isBound(const std::string& keyName) const { return properties_.contains(keyName); }

    // A click opens that window through the "ShowWindow" event.
    void bindButton(engine::ui::UiObject& btn, ViewType winType, std::vector<std::any> args = {}) {
        btn.onClick().set([winType, args](engine::ui::EventContext&) {
            core::Messenger<ViewType, std::vector<std::any>>::Broadcast(::toString(::UIEvent::ShowWindow),
                                                                        winType, args);
        });
        buttonList_.emplace_back(&btn);
    }
    void unBindButton(engine::ui::UiObject& btn) {
        btn.onClick().clear();
        std::erase_if(buttonList_, [&btn](const auto& w) { return w.get() == &btn; });
    }

    // The guard of store callbacks: true on the first call, else whether the value changed.
    template <class V>
    static bool Vaild(bool isfirst, const V& last, const V& current) {
        return isfirst || !(last == current);
    }

  protected:
    std::shared_ptr<BaseWindowContextData> _data;

  private:
    template <class V>
    static std::string toText(const V& v) {
        if constexpr (std::is_convertible_v<V, std::string>)
            return std::string(v);
        else
            return std::to_string(v);
    }
    void release() {
        bindings_.clear();
        properties_.clear();
        for (auto& w : buttonList_)
            if (auto* b = w.get()) b->onClick().clear();
        buttonList_.clear();
    }

    std::map<std::pair<engine::ui::UiObject*, std::string>, core::Subscription> bindings_;
    std::map<std::string, core::Subscription> properties_;
    std::vector<engine::runtime::Weak<engine::ui::UiObject>> buttonList_;
};

}  // namespace vell::ui
