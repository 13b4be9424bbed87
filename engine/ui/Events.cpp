/*
 * Holds an event's handlers in a shared list, each under an id the listener does not hand out
 * twice. Removal and calling both find entries by id, so handlers may add, remove or replace
 * entries while a call runs.
 */
#include "engine/ui/Events.h"

#include <algorithm>

namespace engine::ui {

runtime::Subscription EventListener::add(EventHandler handler) {
    const std::uint64_t id = nextId_++;
    entries_->push_back({id, std::move(handler)});
    // The handle may outlive the listener, so it holds the list weakly; once the list is gone,
    // removal does nothing.
    std::weak_ptr<std::vector<Entry>> weak = entries_;
    return runtime::Subscription([weak, id] {
        if (auto entries = weak.lock()) std::erase_if(*entries, [id](const Entry& e) { return e.id == id; });
    });
}

void EventListener::set(EventHandler handler) {
    entries_->clear();
    // The fresh id keeps a handle from an earlier add from removing this handler.
    entries_->push_back({nextId_++, std::move(handler)});
}

void EventListener::clear() {
    entries_->clear();
}

bool EventListener::empty() const {
    return entries_->empty();
}

std::size_t EventListener::size() const {
    return entries_->size();
}

void EventListener::setOwn(EventHandler handler) {
    own_ = std::move(handler);
}

void EventListener::call(EventContext& context) {
    // Keeps the list alive if a handler disposes the object that owns it.
    auto keep = entries_;
    if (own_) {
        // Runs a copy, as the reaction may replace itself or destroy the listener. From here on
        // only `keep` is used, no member.
        auto own = own_;
        own(context);
    }
    if (keep->empty()) return;
    // Ids instead of iterators, which an added handler could invalidate by growing the vector.
    std::vector<std::uint64_t> ids;
    ids.reserve(keep->size());
    for (const auto& e : *keep) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(keep->begin(), keep->end(), [id](const Entry& e) { return e.id == id; });
        if (it == keep->end()) continue;  // removed by an earlier handler
        auto handler = it->handler;       // the handler may replace itself
        handler(context);
    }
}

}  // namespace engine::ui
