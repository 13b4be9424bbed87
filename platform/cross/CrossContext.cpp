/*
 * Builds, configures and takes down the bridge context that joins a remote platform with its
 * converter, local platform, reference manager and proxy type storage. The factory's create has
 * the context wire these components, adds the preset object and the service map, and only then
 * connects the remote platform to the local one. The context owns the components and shares
 * ownership of the remote platform, so taking it down also has to cut the remote's link back.
 */
#include "platform/cross/CrossContext.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "platform/cross/DefaultLocalPlatform.h"

namespace Parral::Cross::Impl {

using vell::core::DebugTool;

CrossContext::CrossContext(std::shared_ptr<Api::IRemotePlatform> remotePlatform)
    : remote_(std::move(remotePlatform)) {
    RemotePlatform = remote_.get();
}

std::shared_ptr<CrossContext> CrossContext::Create(std::shared_ptr<Api::IRemotePlatform> remotePlatform) {
    // Stands before the move below, which would leave remotePlatform empty for the hook.
    SCRIPT_HOOK_STATIC(CrossContext, Create, remotePlatform);
    std::shared_ptr<CrossContext> context(new CrossContext(std::move(remotePlatform)));
    DebugTool::LogWarning(std::string("Parral.Cross.Impl.CrossContext"));
    context->components_.push_back(std::make_unique<DefaultConverter>());
    context->components_.push_back(std::make_unique<DefaultLocalPlatform>());
    context->components_.push_back(std::make_unique<DefaultReferenceManager>());
    context->components_.push_back(std::make_unique<ProxyTypeStorage>());
    std::vector<std::function<void()>> chain;
    for (const auto& owned : context->components_) {
        auto& component = *owned;
        DebugTool::LogWarning(demangledName(typeid(component)));
        // Wiring has two phases: OnProvide is called on all four components, and the steps they
        // return are run only afterwards. A step can thus use what a later component provided,
        // such as the converter's step using the type storage.
        chain.push_back(component.OnProvide(*context));
    }
    for (const auto& step : chain) step();
    DebugTool::LogWarning("cross context wired: " + std::to_string(chain.size()) + " components");
    return context;
}

CrossContext::~CrossContext() {
    // The registry goes first: its entries may hold proxies whose release needs the other parts.
    RemotePlatform = nullptr;
    // The remote may outlive this context through other owners and holds only a raw pointer to the
    // local platform, so the pointer is cleared before the components are destroyed.
    if (remote_) remote_->SetLocalPlatform(nullptr);
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) it->reset();
}

void CrossContext::BaseSettings(const std::vector<Export::ProxyMap>& proxyTypes,
                                const FromRemoteFactory& fromRemote, const ToRemoteFactory& toRemote) {
    SCRIPT_HOOK(CrossContext, BaseSettings, proxyTypes, fromRemote, toRemote);
    if (Storage)
        for (const auto& map : proxyTypes) Storage->Put(map);
    if (Converter) {
        // A missing factory gives an empty dictionary, and SetTypeConvert is called all the same.
        DefaultConverter::FromRemoteDict from =
            fromRemote ? fromRemote(*this) : DefaultConverter::FromRemoteDict{};
        DefaultConverter::ToRemoteDict to = toRemote ? toRemote(*this) : DefaultConverter::ToRemoteDict{};
        Converter->SetTypeConvert(from, to);
    }
}

}  // namespace Parral::Cross::Impl

namespace Parral::Cross::Export {

std::shared_ptr<DelegateCrossFacade> CrossFacadeFactory::create(
    std::shared_ptr<Api::IRemotePlatform> remotePlatform, std::optional<Impl::RefEntry> presetObject) {
    SCRIPT_HOOK(CrossFacadeFactory, create, remotePlatform, presetObject);
    // Taken before the move, because remotePlatform is empty afterwards and the last step still
    // needs the remote.
    Api::IRemotePlatform* remote = remotePlatform.get();
    std::shared_ptr<Impl::CrossContext> context = Impl::CrossContext::Create(std::move(remotePlatform));
    if (presetObject) context->ReferenceManager->PutPresetObject(std::move(*presetObject));
    for (const auto& map : serviceMap_) context->Storage->Put(map);
    // Comes last, so that a call from Java finds the preset object and the proxy types already in
    // place.
    remote->SetLocalPlatform(context->LocalPlatform);
    return std::make_shared<DelegateCrossFacade>(std::move(context));
}

std::shared_ptr<DelegateCrossFacade> CrossFacadeFactory::Create(
    std::shared_ptr<Api::IRemotePlatform> remotePlatform, Impl::RefEntry presetObject) {
    return create(std::move(remotePlatform), std::move(presetObject));
}

std::shared_ptr<DelegateCrossFacade> CrossFacadeFactory::Create(
    std::shared_ptr<Api::IRemotePlatform> remotePlatform) {
    return create(std::move(remotePlatform), std::nullopt);
}

}  // namespace Parral::Cross::Export
