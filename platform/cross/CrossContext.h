#pragma once
// One bridge: its converter, local platform, reference registry and proxy type storage, wired to
// a remote platform; and the facade through which the adapter sets it up and gets the preset object.

#include <functional>
#include <memory>
#include <vector>

#include "platform/cross/DefaultConverter.h"
#include "platform/cross/DefaultReferenceManager.h"
#include "platform/cross/Interfaces.h"
#include "platform/cross/ProxyTypeStorage.h"

namespace Parral::Cross::Impl {

class DefaultLocalPlatform;

using FromRemoteFactory = std::function<DefaultConverter::FromRemoteDict(CrossContext&)>;
using ToRemoteFactory = std::function<DefaultConverter::ToRemoteDict(CrossContext&)>;

class CrossContext : public std::enable_shared_from_this<CrossContext> {
  public:
    // Creates the components in order (converter, local platform, reference manager, storage), lets
    // each register itself, then runs their wiring steps in the same order.
    static std::shared_ptr<CrossContext> Create(std::shared_ptr<Api::IRemotePlatform> remotePlatform);
    ~CrossContext();

    void BaseSettings(const std::vector<Export::ProxyMap>& proxyTypes, const FromRemoteFactory& fromRemote,
                      const ToRemoteFactory& toRemote);

    IReferenceManager* ReferenceManager = nullptr;
    Api::IRemotePlatform* RemotePlatform = nullptr;
    DefaultConverter* Converter = nullptr;
    Api::ILocalPlatform* LocalPlatform = nullptr;
    ProxyTypeStorage* Storage = nullptr;

  private:
    explicit CrossContext(std::shared_ptr<Api::IRemotePlatform> remotePlatform);

    std::shared_ptr<Api::IRemotePlatform> remote_;
    std::vector<std::unique_ptr<Api::IAttachCrossContext>> components_;
};

}  // namespace Parral::Cross::Impl

namespace Parral::Cross::Export {

class DelegateCrossFacade {
  public:
    explicit DelegateCrossFacade(std::shared_ptr<Impl::CrossContext> context)
        : context_(std::move(context)) {}

    void BaseSettings(const std::vector<ProxyMap>& proxyTypes, const Impl::FromRemoteFactory& fromRemote,
                      const Impl::ToRemoteFactory& toRemote) {
        context_->BaseSettings(proxyTypes, fromRemote, toRemote);
    }
    template <CrossInterface I>
    std::shared_ptr<I> GetRemotePresetObject() {
        return context_->Converter->GetRemotePresetObject<I>();
    }
    const std::shared_ptr<Impl::CrossContext>& Context() const { return context_; }

  private:
    std::shared_ptr<Impl::CrossContext> context_;
};

class CrossFacadeFactory {
  public:
    explicit CrossFacadeFactory(std::vector<ProxyMap> serviceMap) : serviceMap_(std::move(serviceMap)) {}

    std::shared_ptr<DelegateCrossFacade> Create(std::shared_ptr<Api::IRemotePlatform> remotePlatform,
                                                Impl::RefEntry presetObject);
    std::shared_ptr<DelegateCrossFacade> Create(std::shared_ptr<Api::IRemotePlatform> remotePlatform);

  private:
    std::shared_ptr<DelegateCrossFacade> create(std::shared_ptr<Api::IRemotePlatform> remotePlatform,
                                                std::optional<Impl::RefEntry> presetObject);
    std::vector<ProxyMap> serviceMap_;
};

}  // namespace Parral::Cross::Export
