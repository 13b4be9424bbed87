#pragma once
// The immediate typed event bus: listeners registered under an event name are called at once, in the
// broadcaster's stack. All buses share one table of event names; a name belongs to the callback type
// of its first listener until its last listener is gone.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "core/Callback.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

enum class MessengerMode { DONT_REQUIRE_LISTENER = 0, REQUIRE_LISTENER = 1 };

class MessengerInternal {
  public:
    class ListenerException : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // The listeners of one event name, all of one callback type.
    struct ListenerSet {
        ListenerSet(std::type_index t, std::string n) : type(t), shortName(std::move(n)) {}
        virtual ~ListenerSet() = default;
        virtual bool empty() const = 0;
        std::type_index type;
        std::string shortName;
    };

    static constexpr MessengerMode DEFAULT_MODE = MessengerMode::REQUIRE_LISTENER;

    static std::map<std::string, std::shared_ptr<ListenerSet>, std::less<>>& eventTable();

    // Raises ListenerException when eventType holds listeners of another callback type.
    static void OnListenerAdding(std::string_view eventType, std::type_index type,
                                 const std::string& shortName);
    static bool OnListenerRemoving(std::string_view eventType, std::type_index type);
    static void OnListenerRemoved(std::string_view eventType);
    static bool OnBroadcasting(std::string_view eventType, MessengerMode mode);
    static BroadcastException CreateBroadcastSignatureException(std::string_view eventType);
};

// Messenger<> is the parameterless bus; Messenger<T>, Messenger<T,U>, Messenger<T,U,V> carry arguments.
// Each declared bus is replaceable under its own hook ("Messenger.Broadcast" for Messenger<>).
template <typename... Args>
class Messenger {
  public:
    using CallbackType = Callback<Args...>;

    // Adds handler under eventType; the returned handle removes this one listener.
    [[nodiscard]] static Subscription AddListener(std::string_view eventType, CallbackType handler) {
        SCRIPT_HOOK_STATIC_OF(Messenger, Messenger, AddListener, eventType, handler);
        MessengerInternal::OnListenerAdding(eventType, typeid(CallbackType), CallbackType::shortName());
        auto& table = MessengerInternal::eventTable();
        auto it = table.find(eventType);
        if (it == table.end()) {
            it = table.emplace(std::string(eventType), std::make_shared<Set>()).first;
        } else if (it->second->type != std::type_index(typeid(CallbackType))) {
            it->second = std::make_shared<Set>();  // an empty entry of another type
        }
        auto set = std::static_pointer_cast<Set>(it->second);
        std::uint64_t id = set->list.append(std::move(handler));
        return Subscription([weak = std::weak_ptr<Set>(set), name = std::string(eventType), id] {
            auto owner = weak.lock();
            if (!owner || !owner->list.removeId(id)) return;
            auto& events = MessengerInternal::eventTable();
            auto found = events.find(name);
            if (found != events.end() && found->second == owner && owner->empty()) events.erase(found);
        });
    }

    // Removes the most recently added listener equal to handler; nothing when there is none.
    static void RemoveListener(std::string_view eventType, const CallbackType& handler) {
        SCRIPT_HOOK_STATIC_OF(Messenger, Messenger, RemoveListener, eventType, handler);
        if (!MessengerInternal::OnListenerRemoving(eventType, typeid(CallbackType))) return;
        auto& table = MessengerInternal::eventTable();
        auto set = std::static_pointer_cast<Set>(table.find(eventType)->second);
        set->list.remove(handler);
        MessengerInternal::OnListenerRemoved(eventType);
    }

    static void Broadcast(std::string_view eventType, Args... args) {
        Broadcast(eventType, std::move(args)..., MessengerInternal::DEFAULT_MODE);
    }

    static void Broadcast(std::string_view eventType, Args... args, MessengerMode mode) {
        SCRIPT_HOOK_STATIC_OF(Messenger, Messenger, Broadcast, eventType, args..., mode);
        if (!MessengerInternal::OnBroadcasting(eventType, mode)) return;
        auto& table = MessengerInternal::eventTable();
        auto it = table.find(eventType);
        if (it == table.end()) return;
        if (it->second->type != std::type_index(typeid(CallbackType))) {
            throw MessengerInternal::CreateBroadcastSignatureException(eventType);
        }
        // Held so that listeners removing the last entry during the call leave the set alive.
        auto set = std::static_pointer_cast<Set>(it->second);
        set->list(args...);
    }

    // Empties the shared table: every listener of every bus is gone.
    static void RemoveAllListeners() requires(sizeof...(Args) == 0) {
        SCRIPT_HOOK_STATIC_OF(Messenger, Messenger, RemoveAllListeners);
        MessengerInternal::eventTable().clear();
    }

  private:
    struct Set : MessengerInternal::ListenerSet {
        Set() : ListenerSet(typeid(CallbackType), CallbackType::shortName()) {}
        bool empty() const override { return list.empty(); }
        CallbackList<Args...> list;
    };
};

}  // namespace vell::core
