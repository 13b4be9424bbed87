#pragma once
// The process-wide observable keyed store: one registry of entries per value type, each entry named
// by a key text. Listeners are told (last, current, isFirst) before a new value is stored.

#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/Callback.h"
#include "core/DebugTool.h"
#include "core/PropertyBinding.h"
#include "core/Run.h"
#include "core/Subscription.h"

template <typename T>
class Property : public std::enable_shared_from_this<Property<T>> {
  public:
    // (last value, current value, first call of a subscription)
    using onPropertyChanged = vell::core::Callback<T, T, bool>;

    // The entry of key, made with the default value when there is none.
    static std::shared_ptr<Property> getProperty(std::string_view key) {
        auto& entries = dict();
        auto it = entries.find(key);
        if (it == entries.end()) {
            it = entries.emplace(std::string(key), std::shared_ptr<Property>(new Property(std::string(key))))
                     .first;
        }
        return it->second;
    }

    static bool ContainsKey(std::string_view key) { return dict().contains(key); }

    // Subscribes callback and calls it at once, alone, with (value, value, true). The handle ends the
    // subscription; an error of the first call reaches the caller and leaves nothing subscribed.
    [[nodiscard]] static vell::core::Subscription onProperValueChanged(std::string_view keyName,
                                                                       onPropertyChanged callback) {
        auto entry = getProperty(keyName);
        auto subscription = entry->onChanged_.add(callback);
        callback(entry->_Value, entry->_Value, true);
        return subscription;
    }

    // Removes the most recently added listener equal to callback (makes the entry when missing).
    static void offProperValueChanged(std::string_view keyName, const onPropertyChanged& callback) {
        getProperty(keyName)->onChanged_.remove(callback);
    }

    // Shows the entry's value in txt and keeps it up to date (one way: `both` is accepted and changes
    // nothing). A field bound already is refused before anything is subscribed.
    static void bindText(engine::ui::TextField& txt, std::string_view keyName, bool both = false) {
        (void)both;
        refuseBound(&txt);
        bind(&txt, keyName, vell::core::binding::textTarget(txt, keyName));
    }
    // Ends the field's binding (whatever key is given).
    static void unBindText(engine::ui::TextField& txt, std::string_view keyName, bool both = false) {
        (void)keyName, (void)both;
        bindings().erase(&txt);
    }

    // Keeps img's resource address equal to the value's text. A loader bound already is refused before
    // anything is subscribed.
    static void bindImage(engine::ui::Loader& img, std::string_view keyName) {
        refuseBound(&img);
        bind(&img, keyName, vell::core::binding::urlTarget(img));
    }
    // Ends the loader's binding (whatever key is given).
    static void unBindImage(engine::ui::Loader& img, std::string_view keyName) {
        (void)keyName;
        bindings().erase(&img);
    }

    // Removes every entry of this value type; the bindings stay.
    static void clear() { dict().clear(); }

    const T& Value() const { return _Value; }

    // Tells the listeners with (stored, value, false), then stores value. A listener's error is logged,
    // skips the later listeners and the value is stored anyway.
    void Value(T value) {
        auto self = this->shared_from_this();  // a listener may drop the entry from the registry
        try {
            onChanged_(_Value, value, false);
        } catch (const std::exception& e) {
            logListenerError(e.what());
        } catch (...) {
            logListenerError("unknown error");
        }
        _Value = std::move(value);
    }

    // Tells the listeners again with (value, value, false); errors reach the caller.
    void freshData() {
        auto self = this->shared_from_this();
        onChanged_(_Value, _Value, false);
    }

    // Frees the key: the next lookup makes a new entry. This entry keeps its listeners and value.
    void dispose() { dict().erase(keyName); }

    const std::string keyName;

  private:
    explicit Property(std::string key) : keyName(std::move(key)) {}

    // The entries and bindings of the run.
    static std::map<std::string, std::shared_ptr<Property>, std::less<>>& dict() {
        return vell::core::Run::state<std::map<std::string, std::shared_ptr<Property>, std::less<>>>();
    }

    // One binding of a UI element: ended with the element's entry in the table.
    struct Binding {
        engine::runtime::Weak<engine::runtime::Object> element;  // empty once the element is destroyed
        vell::core::Subscription subscription;
    };
    // Subscribes the element's writer (written once), then writes the stored value once more.
    static void bind(const void* element, std::string_view keyName, vell::core::binding::Target target) {
        auto write = target.write;
        onPropertyChanged listener([write](const T&, const T& current, bool) {
            if (auto text = vell::core::binding::valueText(current)) write(*text);
        });
        auto subscription = onProperValueChanged(keyName, listener);
        if (auto text = vell::core::binding::valueText(getProperty(keyName)->Value())) write(*text);
        bindings()[element] = Binding{std::move(target.element), std::move(subscription)};
    }
    static std::map<const void*, Binding>& bindings() {
        return vell::core::Run::state<std::map<const void*, Binding>>();
    }
    // An element that still holds a binding can't take another; a destroyed element's binding is dropped.
    static void refuseBound(const void* element) {
        auto& table = bindings();
        auto it = table.find(element);
        if (it == table.end()) return;
        if (!it->second.element) {
            table.erase(it);
            return;
        }
        throw std::invalid_argument("An item with the same key has already been added.");
    }

    void logListenerError(std::string_view what) const {
        vell::core::DebugTool::LogError("Property=" + keyName);
        vell::core::DebugTool::LogError("Property=error=======================");
        vell::core::DebugTool::LogError("StackTrace=" + std::string(what));
    }

    vell::core::CallbackList<T, T, bool> onChanged_;
    T _Value{};
};
