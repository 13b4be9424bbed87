#pragma once
// The bridge's platform interfaces: calls towards the Java side, calls on game-side objects, and
// the registry of game-side objects handed to Java.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/cross/CrossType.h"

namespace Parral::Cross::Impl {
class CrossContext;
}

namespace Parral::Cross::Api {

class IPlatform {
  public:
    virtual ~IPlatform() = default;
    virtual std::optional<std::string> Invoke(std::int64_t objRef, const std::string& funcName,
                                              const ArgTexts& argStrings) = 0;
    virtual void UnRef(std::int64_t objRef) = 0;
};

// Executes the Java side's calls on game-side objects.
class ILocalPlatform : public IPlatform {};

// Performs calls on the Java side.
class IRemotePlatform : public IPlatform {
  public:
    virtual void SetLocalPlatform(ILocalPlatform* localPlatform) = 0;
};

// A component of a bridge context: registers itself, then returns the step that wires it to the
// other components once all are registered.
class IAttachCrossContext {
  public:
    virtual ~IAttachCrossContext() = default;
    virtual std::function<void()> OnProvide(Impl::CrossContext& context) = 0;
};

}  // namespace Parral::Cross::Api
