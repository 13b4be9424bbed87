#pragma once
// Base of a window's sub-views (top bar, menus, info panels, list cells with state): binds text
// fields, loaders and callbacks to store keys, shares a view-model with its window, and releases
// every binding, button handler and texture on dispose.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DebugTool.h"
#include "core/Messenger.h"
#include "core/Property.h"
#include "core/Subscription.h"
#include "core/SubscriptionMap.h"
#include "core/UIEvent.h"
#include "engine/ui/Events.h"
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/ViewType.h"
#include "ui/framework/WindowTextures.h"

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

// The derived constructor calls initData(param), initUI() and initEvent() itself, in that order.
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
    virtual void initData(std::vector<std::any> param) = 0;
    virtual void initUI() = 0;
    virtual void initEvent() = 0;
    void dispose() override {
        release();
        disposed = true;
    }

    // A text field that shows the key's value (Property<V>::bindText, whose `both` changes nothing).
    // A field bound already is refused (logged).
    template <class V>
    bool bindText(engine::ui::TextField& txt, const std::string& keyName, bool both = false) {
        return bindElement(
            txt, keyName, [&] { Property<V>::bindText(txt, keyName, both); },
            [&txt, keyName] { Property<V>::unBindText(txt, keyName); });
    }
    template <class V>
    void unBindText(engine::ui::TextField& txt, const std::string& keyName, bool both = false) {
        bingDict_.erase(&txt);
        Property<V>::unBindText(txt, keyName, both);
    }
    // A loader that shows the key's value as its URL.
    template <class V>
    bool bindImage(engine::ui::Loader& img, const std::string& keyName) {
        return bindElement(
            img, keyName, [&] { Property<V>::bindImage(img, keyName); },
            [&img, keyName] { Property<V>::unBindImage(img, keyName); });
    }
    template <class V>
    void unBindImage(engine::ui::Loader& img, const std::string& keyName) {
        bingDict_.erase(&img);
        Property<V>::unBindImage(img, keyName);
    }
    // The key an element is bound to, or null.
    const std::string* boundKey(const engine::ui::UiObject& element) const {
        auto it = bingDict_.find(&element);
        return it == bingDict_.end() ? nullptr : &it->second.key;
    }

    // A key bound twice is refused (logged); the first callback stays.
    template <class V>
    bool bindProperty(const std::string& keyName, typename Property<V>::onPropertyChanged callback) {
        if (properties_.add(keyName, [&] { return Property<V>::onProperValueChanged(keyName, callback); }))
            return true;
        core::DebugTool::LogError("bindProperty: " + keyName + " is already bound");
        return false;
    }
    void unBindProperty(const std::string& keyName) { properties_.remove(keyName); }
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

    // External textures, one counted reference per widget, given back on dispose.
    void loadImge(engine::ui::Loader& loader, std::string_view url) { NtextureList.load(loader, url); }
    void loadImge(engine::ui::Image& image, std::string_view url) { NtextureList.load(image, url); }
    const WindowTextures::NTextureResInfo* getResInfo(const engine::ui::UiObject* widget) const {
        return NtextureList.find(widget);
    }

    // The guard of store callbacks: true on the first call, else whether the value changed.
    template <class V>
    static bool Vaild(bool isfirst, const V& last, const V& current) {
        return isfirst || !(last == current);
    }

  protected:
    std::shared_ptr<BaseWindowContextData> _data;

  private:
    struct BoundElement {
        std::string key;
        engine::runtime::Weak<engine::ui::UiObject> element;
        std::function<void()> unbind;  // knows the value type of the binding
    };

    template <class Bind>
    bool bindElement(engine::ui::UiObject& element, const std::string& keyName, Bind bind,
                     std::function<void()> unbind) {
        if (bingDict_.contains(&element)) {
            core::DebugTool::LogError("bind: an element is already bound, not to " + keyName);
            return false;
        }
        try {
            bind();
        } catch (const std::invalid_argument&) {
            core::DebugTool::LogError("bind: the element holds another binding, not to " + keyName);
            return false;
        }
        bingDict_.emplace(
            &element,
            BoundElement{keyName, engine::runtime::Weak<engine::ui::UiObject>(&element), std::move(unbind)});
        return true;
    }
    void release() {
        NtextureList.releaseAll();
        auto bound = std::move(bingDict_);
        bingDict_.clear();
        // A destroyed element's binding writes nothing; its address may belong to another element now.
        for (auto& [element, binding] : bound)
            if (binding.element) binding.unbind();
        properties_.clear();
        for (auto& w : buttonList_)
            if (auto* b = w.get()) b->onClick().clear();
        buttonList_.clear();
    }

    std::map<const engine::ui::UiObject*, BoundElement> bingDict_;
    core::SubscriptionMap<std::string> properties_;
    std::vector<engine::runtime::Weak<engine::ui::UiObject>> buttonList_;
    WindowTextures NtextureList;
};

}  // namespace vell::ui
