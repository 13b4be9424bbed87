/*
 * Holds the parts of the event bus that do not depend on the listener's argument types: the shared
 * table and the checks around adding, removing and broadcasting. The Messenger templates call the
 * matching check before they cast an entry to their own set type, so the type comparison here is
 * what keeps that cast valid.
 */
#include "core/Messenger.h"

#include <fmt/format.h>

#include "core/Run.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

std::map<std::string, std::shared_ptr<MessengerInternal::ListenerSet>, std::less<>>&
MessengerInternal::eventTable() {
    SCRIPT_HOOK_STATIC(MessengerInternal, eventTable);
    return core::Run::state<std::map<std::string, std::shared_ptr<ListenerSet>, std::less<>>>();
}

void MessengerInternal::OnListenerAdding(std::string_view eventType, std::type_index type,
                                         const std::string& shortName) {
    SCRIPT_HOOK_STATIC(MessengerInternal, OnListenerAdding, eventType, type, shortName);
    auto& table = eventTable();
    auto it = table.find(eventType);
    // An entry without listeners no longer binds the name to a type; AddListener replaces it if
    // the types differ.
    if (it == table.end() || it->second->empty()) return;
    if (it->second->type != type) {
        throw ListenerException(
            fmt::format("Attempting to add listener with inconsistent signature for event type {}. Current "
                        "listeners have "
                        "type {} and listener being added has type {}",
                        eventType, it->second->shortName, shortName));
    }
}

bool MessengerInternal::OnListenerRemoving(std::string_view eventType, std::type_index type) {
    SCRIPT_HOOK_STATIC(MessengerInternal, OnListenerRemoving, eventType, type);
    auto& table = eventTable();
    auto it = table.find(eventType);
    // True also promises the caller that the entry exists and has its type, so RemoveListener uses
    // the find result unchecked.
    return it != table.end() && !it->second->empty() && it->second->type == type;
}

void MessengerInternal::OnListenerRemoved(std::string_view eventType) {
    SCRIPT_HOOK_STATIC(MessengerInternal, OnListenerRemoved, eventType);
    auto& table = eventTable();
    auto it = table.find(eventType);
    // Dropping the empty entry frees the name for another callback type.
    if (it != table.end() && it->second->empty()) table.erase(it);
}

bool MessengerInternal::OnBroadcasting(std::string_view eventType, MessengerMode mode) {
    SCRIPT_HOOK_STATIC(MessengerInternal, OnBroadcasting, eventType, mode);
    // Even in this mode a name without listeners raises nothing: false makes Broadcast return
    // quietly.
    if (mode == MessengerMode::REQUIRE_LISTENER) return eventTable().contains(eventType);
    return true;
}

MessengerInternal::BroadcastException MessengerInternal::CreateBroadcastSignatureException(
    std::string_view eventType) {
    SCRIPT_HOOK_STATIC(MessengerInternal, CreateBroadcastSignatureException, eventType);
    // The exception is only built here; Broadcast throws it.
    return BroadcastException(fmt::format(
        "Broadcasting message {} but listeners have a different signature than the broadcaster.", eventType));
}

}  // namespace vell::core
