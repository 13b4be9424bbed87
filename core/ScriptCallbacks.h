#pragma once
// Script functions as the client's callbacks, and what scripts subscribe: each add of a function is an
// entry that its removal under the same key ends, which lets the function go; an environment that goes
// takes its entries with it.

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "core/Run.h"
#include "core/Subscription.h"
#include "engine/script/LuaRef.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

// A script's function as a Callback (empty for nil).
template <class... A>
Callback<A...> scriptCallback(const engine::script::LuaRef& fn) {
    if (!fn) return {};
    return Callback<A...>(
        [fn](A... args) { engine::script::detail::callScriptWith(fn, "script callback", args...); });
}

template <class... A>
struct ScriptSubscriptions {
    struct Entry {
        std::string key;
        engine::script::LuaRef fn;
        Callback<A...> callback;
        Subscription subscription;
    };
    std::vector<Entry> entries;
};

// Subscribes fn under key through add(callback), which returns the subscription or nothing.
template <class... A, class Add>
void subscribeScript(std::string key, const engine::script::LuaRef& fn, Add add) {
    auto& entries = Run::state<ScriptSubscriptions<A...>>().entries;
    std::erase_if(entries, [](const auto& entry) { return !entry.fn.alive(); });
    Callback<A...> callback = scriptCallback<A...>(fn);
    Subscription subscription;
    if constexpr (std::is_void_v<decltype(add(callback))>)
        add(callback);
    else
        subscription = add(callback);
    entries.push_back({std::move(key), fn, std::move(callback), std::move(subscription)});
}

// Ends the most recent entry of fn under key through remove(callback); a function that is not
// subscribed there is removed as a callback that matches nothing.
template <class... A, class Remove>
void unsubscribeScript(std::string_view key, const engine::script::LuaRef& fn, Remove remove) {
    auto& entries = Run::state<ScriptSubscriptions<A...>>().entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->key != key || !it->fn.sameAs(fn)) continue;
        auto entry = std::move(*it);
        entries.erase(std::next(it).base());
        remove(entry.callback);
        return;
    }
    remove(Callback<A...>([](A...) {}));
}

}  // namespace vell::core
