#pragma once
// Base of every proxy of a Java object: holds the object's reference id and the bridge context,
// and asks for the Java object's release, once, when the proxy is destroyed.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/cross/RefObject.h"

namespace Parral::Cross::Impl {

class CrossContext;

class IRemoteProxy {
  public:
    virtual ~IRemoteProxy() = default;
    virtual void SetCrossContext(const std::shared_ptr<CrossContext>& context) = 0;
};

class BaseNativeProxy : public IRemoteProxy, public std::enable_shared_from_this<BaseNativeProxy> {
  public:
    BaseNativeProxy() = default;
    BaseNativeProxy(const BaseNativeProxy&) = delete;
    BaseNativeProxy& operator=(const BaseNativeProxy&) = delete;
    ~BaseNativeProxy() override;

    void SetCrossContext(const std::shared_ptr<CrossContext>& context) override { _crossContext = context; }
    // Keeps an owner alive as long as this proxy (the preset proxy keeps its bridge).
    void KeepAlive(std::shared_ptr<void> owner) { keepAlive_ = std::move(owner); }

    std::int64_t nativeRef = Api::GlobalDefine::REF_DEFAULT;  // read from "__ref"
    std::string nativeType;                                   // read from "__type"

  protected:
    // The bridge context; throws when the bridge is gone.
    CrossContext& context() const;

  private:
    std::weak_ptr<CrossContext> _crossContext;
    std::shared_ptr<void> keepAlive_;
};

}  // namespace Parral::Cross::Impl
