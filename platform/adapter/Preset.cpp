/*
 * Runs callables by name over argument texts in both directions. The static method table routes an
 * incoming "call" to a local wrapper, while ProxyAction sends the same method name out through the
 * remote platform of its context.
 */
#include "platform/adapter/Preset.h"

#include <map>
#include <mutex>

namespace Orrin::Adapter::Preset {

const Parral::Cross::MethodTable& IEngineAction::CrossMethods() {
    static const Parral::Cross::MethodTable table{
        {{"call",
          [](void* self, const Parral::Cross::ArgTexts& args, Parral::Cross::Impl::DefaultConverter&) {
              // The pointer must have been erased from an IEngineAction pointer, as callableToText
              // does; this cast relies on that exact type.
              return static_cast<IEngineAction*>(self)->call(args);
          }}}};
    return table;
}

const Parral::Cross::CrossType& EngineAction::TypeFor(const std::string& signature) {
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<Parral::Cross::CrossType>> types;
    std::lock_guard guard(lock);
    // Entries are never removed and sit behind their own pointers, so the returned reference stays
    // valid after the lock is released.
    auto& slot = types[signature];
    if (!slot) {
        slot = std::make_unique<Parral::Cross::CrossType>(typeid(EngineAction),
                                                          "Orrin.Adapter.Preset.EngineAction" + signature);
        slot->definition = typeid(EngineActionDefinition);
    }
    return *slot;
}

std::optional<std::string> ProxyAction::call(const Parral::Cross::ArgTexts& args) {
    return context().RemotePlatform->Invoke(nativeRef, "call", args);
}

std::any ProxyAction::GetAction(const Parral::Cross::CrossType& delegateType) {
    auto self = std::static_pointer_cast<ProxyAction>(shared_from_this());
    return delegateType.delegate->fromTextCall(
        *context().Converter, [self](const Parral::Cross::ArgTexts& args) { return self->call(args); });
}

}  // namespace Orrin::Adapter::Preset
