#pragma once
// Named pools of reusable objects, one set of pools per handle type T (std::shared_ptr<X>, or a
// pointer to an engine-owned object). A pool is a stack: the object given back last is handed out
// first. The pool only stores objects; callers reset and prepare them.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/DebugTool.h"

namespace vell::core {

namespace detail {

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename X>
struct IsSharedPtr<std::shared_ptr<X>> : std::true_type {
    using Element = X;
};

}  // namespace detail

// How removePoolObject ends a free object; the default drops it. Specialise for handle types whose
// objects must be destroyed explicitly.
template <typename T>
struct PoolDisposal {
    static void destroy(T&) {}
};

template <typename T>
class ObjectPool {
  public:
    using DelegateCreateObject = std::function<T()>;

    // An object from the pool sign, or a new one from createCallBack. A new name is registered.
    static T createObject(std::string_view sign, const DelegateCreateObject& createCallBack) {
        {
            std::lock_guard lock(state().mutex);
            auto& pools = state().pools;
            auto it = pools.find(sign);
            if (it == pools.end()) {
                pools.emplace(std::string(sign), std::vector<T>{});
            } else if (!it->second.empty()) {
                T item = std::move(it->second.back());
                it->second.pop_back();
                state().free.erase(item);
                return item;
            }
        }
        return createCallBack();
    }

    // The same, a new object being made with the default constructor of the element type.
    static T createObject(std::string_view sign) requires detail::IsSharedPtr<T>::value {
        return createObject(sign,
                            [] { return std::make_shared<typename detail::IsSharedPtr<T>::Element>(); });
    }

    // Gives item back to the pool sign (registering the name). An object that is already free in a pool
    // of this type, or no object at all, is refused with a logged error, so it can't reach two users.
    static void reclaimObject(std::string_view sign, T item) {
        std::lock_guard lock(state().mutex);
        if (!item) {
            DebugTool::LogError("ObjectPool: no object given back to " + std::string(sign));
            return;
        }
        if (state().free.contains(item)) {
            DebugTool::LogError("ObjectPool: object given back twice to " + std::string(sign));
            return;
        }
        auto& pools = state().pools;
        auto it = pools.find(sign);
        if (it == pools.end()) it = pools.emplace(std::string(sign), std::vector<T>{}).first;
        state().free.insert(item);
        it->second.push_back(std::move(item));
    }

    // Empties the pool sign, most recent object first, ending each; the name stays registered.
    static void removePoolObject(std::string_view sign) {
        std::vector<T> items;
        {
            std::lock_guard lock(state().mutex);
            auto it = state().pools.find(sign);
            if (it == state().pools.end()) return;
            items.swap(it->second);
            for (const auto& item : items) state().free.erase(item);
        }
        while (!items.empty()) {
            PoolDisposal<T>::destroy(items.back());
            items.pop_back();
        }
    }

    // A copy of the free objects of sign, the next to be handed out last; empty for an unknown name.
    static std::vector<T> getAllObjects(std::string_view sign) {
        std::lock_guard lock(state().mutex);
        auto it = state().pools.find(sign);
        return it == state().pools.end() ? std::vector<T>{} : it->second;
    }

    static bool isRegistered(std::string_view sign) {
        std::lock_guard lock(state().mutex);
        return state().pools.contains(sign);
    }

  private:
    struct State {
        std::mutex mutex;
        std::map<std::string, std::vector<T>, std::less<>> pools;
        std::set<T> free;  // every object that is free in some pool of this type
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace vell::core
