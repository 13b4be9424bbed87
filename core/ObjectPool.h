#pragma once
// Named pools of reusable objects, one set of pools per handle type T: std::shared_ptr<X> for plain
// objects, engine::runtime::Weak<X> for engine objects and components (which the engine owns). A pool
// is a stack: the object given back last is handed out first. The pool only stores objects; callers
// reset and prepare them.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace vell::core {

// What the pool needs of a handle type: the object's identity and whether it still exists.
template <typename T>
struct PoolHandle;

template <typename X>
struct PoolHandle<std::shared_ptr<X>> {
    static const void* identity(const std::shared_ptr<X>& item) { return item.get(); }
    static bool alive(const std::shared_ptr<X>& item) { return item != nullptr; }
    static std::shared_ptr<X> make() { return std::make_shared<X>(); }
};

// An engine object given back to a pool may be destroyed by the engine while it waits there; it is
// then never handed out.
template <typename X>
struct PoolHandle<engine::runtime::Weak<X>> {
    static const void* identity(const engine::runtime::Weak<X>& item) { return item.get(); }
    static bool alive(const engine::runtime::Weak<X>& item) { return item.get() != nullptr; }
};

// How removePoolObject ends a free object: an engine object is destroyed, a component takes the
// engine object that carries it along; anything else is dropped. Specialise for other handle types.
template <typename T>
struct PoolDisposal {
    static void destroy(T&) {}
};

template <typename X>
struct PoolDisposal<engine::runtime::Weak<X>> {
    static void destroy(engine::runtime::Weak<X>& item) {
        X* object = item.get();
        if (!object) return;
        if constexpr (std::is_base_of_v<engine::runtime::GameObject, X>) {
            object->destroy();
        } else if constexpr (std::is_base_of_v<engine::runtime::Component, X>) {
            object->gameObject().destroy();
        }
    }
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
            if (it == pools.end()) it = pools.emplace(std::string(sign), std::vector<Entry>{}).first;
            auto& stack = it->second;
            while (!stack.empty()) {
                Entry entry = std::move(stack.back());
                stack.pop_back();
                state().free.erase(entry.identity);
                if (PoolHandle<T>::alive(entry.item)) return std::move(entry.item);
            }
        }
        return createCallBack();
    }

    // The same, a new object being made with the element type's constructor without arguments.
    static T createObject(std::string_view sign) requires requires { PoolHandle<T>::make(); }
    {
        return createObject(sign, [] { return PoolHandle<T>::make(); });
    }

    // Gives item back to the pool sign (registering the name). An object that is already free in a pool
    // of this type, or no object at all, is refused with a logged error, so it can't reach two users.
    static void reclaimObject(std::string_view sign, T item) {
        std::lock_guard lock(state().mutex);
        if (!PoolHandle<T>::alive(item)) {
            DebugTool::LogError("ObjectPool: no object given back to " + std::string(sign));
            return;
        }
        const void* identity = PoolHandle<T>::identity(item);
        if (state().free.contains(identity) && !dropIfGone(identity)) {
            DebugTool::LogError("ObjectPool: object given back twice to " + std::string(sign));
            return;
        }
        auto& pools = state().pools;
        auto it = pools.find(sign);
        if (it == pools.end()) it = pools.emplace(std::string(sign), std::vector<Entry>{}).first;
        state().free.insert(identity);
        it->second.push_back({std::move(item), identity});
    }

    // Empties the pool sign, most recent object first, ending each; the name stays registered.
    static void removePoolObject(std::string_view sign) {
        std::vector<Entry> entries;
        {
            std::lock_guard lock(state().mutex);
            auto it = state().pools.find(sign);
            if (it == state().pools.end()) return;
            entries.swap(it->second);
            for (const auto& entry : entries) state().free.erase(entry.identity);
        }
        while (!entries.empty()) {
            PoolDisposal<T>::destroy(entries.back().item);
            entries.pop_back();
        }
    }

    // A copy of the free objects of sign, the next to be handed out last; empty for an unknown name.
    static std::vector<T> getAllObjects(std::string_view sign) {
        std::lock_guard lock(state().mutex);
        std::vector<T> items;
        auto it = state().pools.find(sign);
        if (it != state().pools.end())
            for (const auto& entry : it->second)
                if (PoolHandle<T>::alive(entry.item)) items.push_back(entry.item);
        return items;
    }

    static bool isRegistered(std::string_view sign) {
        std::lock_guard lock(state().mutex);
        return state().pools.contains(sign);
    }

  private:
    struct Entry {
        T item;
        const void* identity;  // taken when given back; stays valid after the object is gone
    };
    struct State {
        std::mutex mutex;
        std::map<std::string, std::vector<Entry>, std::less<>> pools;
        std::set<const void*> free;  // every object that is free in some pool of this type
    };
    static State& state() { return Run::state<State>(); }

    // A free entry of that identity whose object is gone (its address now reused) is dropped.
    static bool dropIfGone(const void* identity) {
        for (auto& [name, stack] : state().pools) {
            for (auto it = stack.begin(); it != stack.end(); ++it) {
                if (it->identity != identity) continue;
                if (PoolHandle<T>::alive(it->item)) return false;
                stack.erase(it);
                state().free.erase(identity);
                return true;
            }
        }
        return false;
    }
};

}  // namespace vell::core
