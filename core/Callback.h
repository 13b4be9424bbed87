#pragma once
// The general callback types: a callable without result, identified by (target, method) or,
// for a closure, by the closure it was made from. CallbackList is an ordered list of them.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/Subscription.h"

namespace vell::core {

namespace detail {

// What makes two callbacks equal: the target and the method, or the closure's own id.
struct CallbackIdentity {
    const void* target = nullptr;
    std::type_index methodType = typeid(void);
    std::array<std::byte, 2 * sizeof(void*)> method{};
    std::uint64_t closure = 0;

    bool operator==(const CallbackIdentity&) const = default;
};

inline std::uint64_t nextClosureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace detail

template <typename... Args>
class Callback {
  public:
    Callback() = default;

    // A closure: equal only to copies of itself.
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_v<F&, Args...>)
        Callback(F&& f)
        : fn_(std::forward<F>(f)) {
        id_.closure = detail::nextClosureId();
    }

    // A method of a target: equal to every callback made from the same target and method.
    template <typename T, typename M>
    static Callback bind(T* target, M T::*method) {
        Callback cb;
        cb.fn_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        cb.id_.target = target;
        cb.id_.methodType = typeid(method);
        static_assert(sizeof(method) <= sizeof(cb.id_.method));
        std::memcpy(cb.id_.method.data(), &method, sizeof(method));
        return cb;
    }

    void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const Callback& other) const { return id_ == other.id_; }

    // The type's short name: "Callback", or "Callback`" followed by the number of arguments.
    static std::string shortName() {
        if constexpr (sizeof...(Args) == 0) {
            return "Callback";
        } else {
            return "Callback`" + std::to_string(sizeof...(Args));
        }
    }

  private:
    std::function<void(Args...)> fn_;
    detail::CallbackIdentity id_;
};

// An ordered list of callbacks. Adding appends (duplicates allowed); remove takes out the most
// recently added equal callback; calling runs the members present when the call started, in order,
// and an error ends the call. A member whose subscription handle was ended is never called again,
// even later in a call that is running.
template <typename... Args>
class CallbackList {
  public:
    using CallbackType = Callback<Args...>;

    CallbackList() : state_(std::make_shared<State>()) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    // Appends cb; the returned handle ends this one entry.
    [[nodiscard]] Subscription add(CallbackType cb) {
        std::uint64_t id = append(std::move(cb));
        return Subscription([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) state->removeId(id);
        });
    }

    // Appends cb without a handle and returns the entry's id (for owners that build their own handle).
    std::uint64_t append(CallbackType cb) {
        auto entry = std::make_shared<Entry>(Entry{std::move(cb), ++state_->nextId, true});
        state_->entries.push_back(entry);
        return entry->id;
    }

    // Takes out the most recently added entry equal to cb; it still runs in a call already started.
    bool remove(const CallbackType& cb) {
        auto& entries = state_->entries;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if ((*it)->cb == cb) {
                entries.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    // Ends the entry of id: taken out and skipped by a call already started.
    bool removeId(std::uint64_t id) { return state_->removeId(id); }

    void operator()(Args... args) const {
        if (state_->entries.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = state_->entries;
        for (const auto& entry : snapshot) {
            if (entry->live) entry->cb(args...);
        }
    }

    bool empty() const { return state_->entries.empty(); }
    std::size_t size() const { return state_->entries.size(); }

  private:
    struct Entry {
        CallbackType cb;
        std::uint64_t id;
        bool live;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t nextId = 0;

        bool removeId(std::uint64_t id) {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if ((*it)->id == id) {
                    (*it)->live = false;
                    entries.erase(it);
                    return true;
                }
            }
            return false;
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace vell::core
