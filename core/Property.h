#pragma once
// The process-wide observable keyed store: one registry of entries per value type, each entry named
// by a key text. Listeners are told (last, current, isFirst) before a new value is stored.

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/Callback.h"
#include "core/DebugTool.h"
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

    // Removes every entry of this value type.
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

    static std::map<std::string, std::shared_ptr<Property>, std::less<>>& dict() {
        static std::map<std::string, std::shared_ptr<Property>, std::less<>> entries;
        return entries;
    }

    void logListenerError(std::string_view what) const {
        vell::core::DebugTool::LogError("Property=" + keyName);
        vell::core::DebugTool::LogError("Property=error=======================");
        vell::core::DebugTool::LogError("StackTrace=" + std::string(what));
    }

    vell::core::CallbackList<T, T, bool> onChanged_;
    T _Value{};
};
