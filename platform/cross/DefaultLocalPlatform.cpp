/*
 * Runs a call from the Java side: the id gives the registry entry, the name goes through the
 * type's aliases, and the method table entry converts the arguments and calls the object. The
 * pointers are set by the function OnProvide returns, which has to run before the first call.
 */
#include "platform/cross/DefaultLocalPlatform.h"

#include "platform/cross/CrossContext.h"
#include "platform/cross/Exceptions.h"

namespace Parral::Cross::Impl {

std::optional<std::string> DefaultLocalPlatform::Invoke(std::int64_t objRef, const std::string& funcName,
                                                        const ArgTexts& argStrings) {
    // Get returns a copy, which keeps the object alive during the call even if its id is released
    // meanwhile.
    RefEntry entry = ReferenceManager->Get(objRef);
    // A generic type without a storage entry (the callable wrappers) has no aliases: its table
    // is searched by the method name itself.
    const ProxyTypeData* data =
        Storage ? Storage->Find(entry.type->definition.value_or(entry.type->id)) : nullptr;
    std::string_view name = funcName;
    if (data && data->MethodAliasDict) {
        // A name without an alias is searched as it came.
        if (auto alias = data->MethodAliasDict->find(funcName); alias != data->MethodAliasDict->end())
            name = alias->second;
    }
    const MethodInvoker* method = nullptr;
    if (entry.methods) {
        if (auto it = entry.methods->methods.find(name); it != entry.methods->methods.end())
            method = &it->second;
    }
    if (!method)
        throw MissingMethodException("Type: " + entry.type->name + ", Method:" + funcName + " expected");
    // Checked after the method lookup, so an unknown method on a null reference is reported as a
    // missing method.
    if (!entry.object)
        throw std::invalid_argument("objRef: " + std::to_string(objRef) +
                                    " names no object (null reference)");
    return (*method)(entry.object.get(), argStrings, *Converter);
}

void DefaultLocalPlatform::UnRef(std::int64_t objRef) {
    ReferenceManager->UnRef(objRef);
}

std::function<void()> DefaultLocalPlatform::OnProvide(CrossContext& context) {
    context.LocalPlatform = this;
    return [this, &context] {
        ReferenceManager = context.ReferenceManager;
        Converter = context.Converter;
        Storage = context.Storage;
    };
}

}  // namespace Parral::Cross::Impl
