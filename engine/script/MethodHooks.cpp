#include "engine/script/MethodHooks.h"

#include <map>
#include <memory>

#include "engine/script/Binding.h"

namespace engine::script {

namespace {

struct Registry {
    std::map<std::string, HookSlot*, std::less<>> slots;
    std::map<std::string, std::unique_ptr<LuaRef>, std::less<>> replacements;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

HookSlot::HookSlot(const char* name) {
    registry().slots.emplace(name, this);
}

bool MethodHooks::install(std::string_view name, LuaRef fn) {
    auto& r = registry();
    auto slot = r.slots.find(name);
    if (slot == r.slots.end()) {
        runtime::Log::error("no replaceable method " + std::string(name));
        return false;
    }
    if (!fn.isFunction()) {
        runtime::Log::error("the replacement of " + std::string(name) + " is not a function");
        return false;
    }
    auto owned = std::make_unique<LuaRef>(std::move(fn));
    slot->second->target.store(owned.get(), std::memory_order_relaxed);
    r.replacements.insert_or_assign(std::string(name), std::move(owned));
    return true;
}

bool MethodHooks::remove(std::string_view name) {
    auto& r = registry();
    auto it = r.replacements.find(name);
    if (it == r.replacements.end()) return false;
    r.slots.find(name)->second->target.store(nullptr, std::memory_order_relaxed);
    r.replacements.erase(it);
    return true;
}

bool MethodHooks::installed(std::string_view name) {
    return registry().replacements.contains(name);
}

std::vector<std::string> MethodHooks::names() {
    std::vector<std::string> out;
    for (const auto& [name, slot] : registry().slots) out.push_back(name);
    return out;
}

void MethodHooks::removeAllOf(const LuaState& env) {
    auto& r = registry();
    for (auto it = r.replacements.begin(); it != r.replacements.end();) {
        if (it->second->state() == &env || !it->second->alive()) {
            r.slots.find(it->first)->second->target.store(nullptr, std::memory_order_relaxed);
            it = r.replacements.erase(it);
        } else {
            ++it;
        }
    }
}

void MethodHooks::openLibrary(LuaState& env) {
    setFunction(env, "hotfix.replace",
                [](std::string name, LuaRef fn) { return install(name, std::move(fn)); });
    setFunction(env, "hotfix.restore", [](std::string name) { return remove(name); });
    setFunction(env, "hotfix.installed", [](std::string name) { return installed(name); });
    setFunction(env, "hotfix.methods", [] { return names(); });
}

}  // namespace engine::script
