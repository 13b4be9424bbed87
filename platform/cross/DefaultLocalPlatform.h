#pragma once
// Executes the Java side's calls on game-side objects: the method is found by name (or by its Java
// alias) in the method table of the type the object was handed out under, and nowhere else.

#include "platform/cross/DefaultConverter.h"
#include "platform/cross/DefaultReferenceManager.h"
#include "platform/cross/Interfaces.h"
#include "platform/cross/ProxyTypeStorage.h"

namespace Parral::Cross::Impl {

class DefaultLocalPlatform : public Api::ILocalPlatform, public Api::IAttachCrossContext {
  public:
    std::optional<std::string> Invoke(std::int64_t objRef, const std::string& funcName,
                                      const ArgTexts& argStrings) override;
    void UnRef(std::int64_t objRef) override;
    std::function<void()> OnProvide(CrossContext& context) override;

    IReferenceManager* ReferenceManager = nullptr;
    DefaultConverter* Converter = nullptr;
    ProxyTypeStorage* Storage = nullptr;
};

}  // namespace Parral::Cross::Impl
