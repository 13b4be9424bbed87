#pragma once
// How callables cross the border: a local delegate handed to Java becomes a referenced wrapper
// whose method "call" runs it; a Java callable handed to the game becomes a delegate that invokes
// "call" on the Java side.

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "platform/cross/CrossContext.h"

namespace Orrin::Adapter::Preset {

struct EngineActionDefinition {};

class IEngineAction {
  public:
    static std::string CrossName() { return "Orrin.Adapter.Preset.IEngineAction"; }
    static const Parral::Cross::MethodTable& CrossMethods();
    virtual ~IEngineAction() = default;
    virtual std::optional<std::string> call(const Parral::Cross::ArgTexts& args) = 0;
};

// Holds one local delegate, called over argument texts.
class EngineAction : public IEngineAction {
  public:
    explicit EngineAction(Parral::Cross::TextCall action) : action_(std::move(action)) {}
    std::optional<std::string> call(const Parral::Cross::ArgTexts& args) override { return action_(args); }
    // The wrapper type registered for a delegate of the given type arguments.
    static const Parral::Cross::CrossType& TypeFor(const std::string& signature);

  private:
    Parral::Cross::TextCall action_;
};

// A Java callable; its delegate invokes "call" on the Java side.
class ProxyAction : public Parral::Cross::Impl::BaseNativeProxy {
  public:
    std::optional<std::string> call(const Parral::Cross::ArgTexts& args);
    // The delegate of the given delegate type (as std::any), keeping this proxy alive.
    std::any GetAction(const Parral::Cross::CrossType& delegateType);
};

// A Java callable with a result.
class ProxyFunc : public ProxyAction {
  public:
    std::any GetFunc(const Parral::Cross::CrossType& delegateType) { return GetAction(delegateType); }
};

}  // namespace Orrin::Adapter::Preset
