#pragma once
// Subscriptions held under keys, one per key, in the order they were made. A key's slot is taken
// before its subscription is made, so a callback that the making calls at once may remove that key,
// another key or every key, add keys, or let the map's owner go: what it removed stays removed, and
// the subscription made for a removed slot ends as soon as it is handed back.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/Subscription.h"

namespace vell::core {

template <class Key>
class SubscriptionMap {
  public:
    SubscriptionMap() : state_(std::make_shared<State>()) {}
    SubscriptionMap(const SubscriptionMap&) = delete;
    SubscriptionMap& operator=(const SubscriptionMap&) = delete;

    // Subscribes under key with make, unless key holds a subscription already (false then). An error of
    // make reaches the caller and leaves the key free.
    bool add(Key key, const std::function<Subscription()>& make) {
        auto state = state_;  // the owner may go inside make
        if (state->slots.contains(key)) return false;
        const std::uint64_t id = ++state->nextId;
        state->slots.emplace(key, Slot{id, {}});
        state->order.push_back(key);
        Subscription made;
        try {
            made = make();
        } catch (...) {
            state->removeIf(key, id);
            throw;
        }
        auto it = state->slots.find(key);
        if (it != state->slots.end() && it->second.id == id) it->second.subscription = std::move(made);
        return true;
    }

    // Ends the key's subscription; false when it held none.
    bool remove(const Key& key) {
        auto state = state_;
        auto it = state->slots.find(key);
        if (it == state->slots.end()) return false;
        state->removeIf(key, it->second.id);
        return true;
    }

    // Ends every subscription.
    void clear() {
        auto state = state_;
        auto slots = std::move(state->slots);
        state->slots.clear();
        state->order.clear();
        slots.clear();  // ending one may reach back into this map
    }

    bool contains(const Key& key) const { return state_->slots.contains(key); }
    // The keys held, oldest first.
    const std::vector<Key>& keys() const { return state_->order; }

  private:
    struct Slot {
        std::uint64_t id;
        Subscription subscription;
    };
    struct State {
        std::map<Key, Slot> slots;
        std::vector<Key> order;
        std::uint64_t nextId = 0;

        void removeIf(const Key& key, std::uint64_t id) {
            auto it = slots.find(key);
            if (it == slots.end() || it->second.id != id) return;
            Subscription ended = std::move(it->second.subscription);
            slots.erase(it);
            std::erase(order, key);
            ended.reset();  // after the slot is gone: ending it may reach back into this map
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace vell::core
