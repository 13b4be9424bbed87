/*
 * Supplies the converter presets and proxy maps of the bridge and opens it. GetServiceManager
 * creates the platform facade from serviceMap, hands it the base proxies and both converter
 * presets, and asks it for the preset manager object. Incoming callables are parsed from a JSON
 * reference and turned into delegates that call back through a proxy. Outgoing delegates are
 * wrapped, entered in the reference manager and sent as the id it returns. Delegates with results
 * have entries in the incoming preset only.
 */
#include "platform/adapter/SDK.h"

#include "platform/adapter/Preset.h"
#include "platform/adapter/ServiceManagerProxy.h"
#include "platform/adapter/Services.h"
#include "platform/base/NativeEx.h"
#include "platform/cross/AndroidRemotePlatformOld.h"

namespace Orrin::Adapter {

using Parral::Cross::CrossType;
using Parral::Cross::Export::ProxyMap;
using Parral::Cross::Impl::CrossContext;
using Parral::Cross::Impl::DefaultConverter;
using Parral::Cross::Impl::RefEntry;

namespace {

// A Java callable read as a delegate of the requested type.
std::any callableFromText(CrossContext& context, const CrossType& type,
                          const std::optional<std::string>& text, bool withResult) {
    nlohmann::json j = nlohmann::json::parse(*text);
    // A JSON null still gives a delegate value of the requested type, built from an empty text
    // call, and no proxy is created.
    if (j.is_null()) return type.delegate->fromTextCall(*context.Converter, nullptr);
    std::shared_ptr<Preset::ProxyAction> proxy =
        withResult ? std::make_shared<Preset::ProxyFunc>() : std::make_shared<Preset::ProxyAction>();
    // The number becomes the target of later calls: {"__ref": 7} makes the delegate invoke "call"
    // on reference 7. A missing key throws before any delegate exists.
    proxy->nativeRef = j.at("__ref").get<std::int64_t>();
    // Must come before GetAction, which already reads the converter from the context; the proxy's
    // later calls need the context for its remote platform. GetAction also needs shared ownership,
    // which make_shared above provides.
    proxy->SetCrossContext(context.shared_from_this());
    return proxy->GetAction(type);
}

// A local delegate wrapped, registered and sent as its reference form.
std::string callableToText(CrossContext& context, const CrossType& registeredAs, const CrossType& type,
                           const std::any& value) {
    // Held as IEngineAction before the cast to void below, because the method table casts the raw
    // pointer back to that type. toTextCall turns the typed delegate into one that takes argument
    // texts.
    std::shared_ptr<Preset::IEngineAction> wrapper =
        std::make_shared<Preset::EngineAction>(type.delegate->toTextCall(*context.Converter, value));
    // The entry takes the address of registeredAs, not a copy, so that type must live as long as
    // the entry. The shared pointer in the entry keeps the wrapper alive after this function
    // returns.
    std::int64_t id = context.ReferenceManager->Ref(RefEntry{
        &registeredAs, std::static_pointer_cast<void>(wrapper), &Preset::IEngineAction::CrossMethods()});
    return Parral::Cross::Bean::RefObject::Engine(id).ToJson();
}

// The pack counts from zero, so N + 1 makes a sequence of four cover ActionDefinition<1> to
// ActionDefinition<4>.
template <std::size_t... N>
void addActionDefinitions(DefaultConverter::FromRemoteDict& out, CrossContext& context,
                          std::index_sequence<N...>) {
    (out.emplace_back(typeid(Parral::Cross::ActionDefinition<N + 1>),
                      [&context](const CrossType& t, const std::optional<std::string>& s) {
                          return callableFromText(context, t, s, false);
                      }),
     ...);
}

template <std::size_t... N>
void addFuncDefinitions(DefaultConverter::FromRemoteDict& out, CrossContext& context,
                        std::index_sequence<N...>) {
    (out.emplace_back(typeid(Parral::Cross::FuncDefinition<N + 1>),
                      [&context](const CrossType& t, const std::optional<std::string>& s) {
                          return callableFromText(context, t, s, true);
                      }),
     ...);
}

template <std::size_t... N>
void addActionWrappers(DefaultConverter::ToRemoteDict& out, CrossContext& context,
                       std::index_sequence<N...>) {
    (out.emplace_back(typeid(Parral::Cross::ActionDefinition<N + 1>),
                      [&context](const CrossType& t, const std::any& v) {
                          // The delegate's own signature selects the wrapper type, so delegates
                          // with different type arguments are registered under different type
                          // names.
                          return callableToText(context, Preset::EngineAction::TypeFor(t.delegate->signature),
                                                t, v);
                      }),
     ...);
}

}  // namespace

// The callable handlers hold the context by reference, so the returned list must not outlive it.
DefaultConverter::FromRemoteDict AheadSetting::fromRemote(CrossContext& context) {
    DefaultConverter::FromRemoteDict out;
    out.emplace_back(typeid(std::function<void()>),
                     [&context](const CrossType& t, const std::optional<std::string>& s) {
                         return callableFromText(context, t, s, false);
                     });
    addActionDefinitions(out, context, std::make_index_sequence<4>{});
    // Five entries here against four for actions: FuncDefinition<1> to FuncDefinition<5>.
    addFuncDefinitions(out, context, std::make_index_sequence<5>{});
    out.emplace_back(typeid(std::exception_ptr), [](const CrossType&, const std::optional<std::string>& s) {
        // The exception is built and stored but not thrown; whoever receives the pointer decides
        // whether to rethrow it.
        return std::any(std::make_exception_ptr(Base::NativeEx::CreateNativeEx(*s)));
    });
    out.emplace_back(typeid(Base::Boxed::CrossBool),
                     [](const CrossType&, const std::optional<std::string>& s) {
                         // Only the exact text "true" gives true; "True" and "1" both give false.
                         return std::any(Base::Boxed::CrossBool(*s == "true"));
                     });
    out.emplace_back(typeid(Base::Boxed::CrossVoid), [](const CrossType&, const std::optional<std::string>&) {
        return std::any(Base::Boxed::CrossVoid{});
    });
    return out;
}

DefaultConverter::ToRemoteDict AheadSetting::toRemote(CrossContext& context) {
    DefaultConverter::ToRemoteDict out;
    // A callable without arguments needs no signature, so it is registered under the plain
    // IEngineAction type instead of one from TypeFor.
    out.emplace_back(typeid(std::function<void()>), [&context](const CrossType& t, const std::any& v) {
        return callableToText(context, Parral::Cross::crossType<std::shared_ptr<Preset::IEngineAction>>(), t,
                              v);
    });
    addActionWrappers(out, context, std::make_index_sequence<4>{});
    return out;
}

const std::vector<ProxyMap>& AheadSetting::baseProxyTypes() {
    namespace Api = Base::Api;
    // The int argument serves only to reach the static alias list, since a class template has to
    // be given some argument first. The entry itself is keyed by the definition type.
    static const std::vector<ProxyMap> maps{
        ProxyMap::Generic<Api::IAwaitableDefinition>("Orrin.Base.Api.IAwaitable", "GenClass_IAwaitable_1",
                                                     Api::IAwaitable<int>::CrossAliases()),
        ProxyMap::Generic<Api::IAwaiterDefinition>("Orrin.Base.Api.IAwaiter", "GenClass_IAwaiter_1",
                                                   Api::IAwaiter<int>::CrossAliases()),
        ProxyMap::Of<Api::IDisposable, Services::Gen::GenClass_IDisposable>(Api::IDisposable::CrossAliases()),
    };
    return maps;
}

const std::vector<ProxyMap>& AheadSetting::serviceMap() {
    // Built once, on the first call, and shared afterwards. The order is services, manager, base
    // proxies: 18 + 1 + 3 gives 22 entries.
    static const std::vector<ProxyMap> maps = [] {
        std::vector<ProxyMap> m;
        forEachService(
            [&m]<class I, class P>() { m.push_back(ProxyMap::Of<I, P>(Parral::Cross::aliasesOf<I>())); });
        m.push_back(ProxyMap::Of<Services::PresetObject::IServiceManager,
                                 Services::PresetObject::ServiceManagerProxy>({}));
        for (const auto& base : baseProxyTypes()) m.push_back(base);
        return m;
    }();
    return maps;
}

std::shared_ptr<Services::PresetObject::IServiceManager> SDK::GetServiceManager() {
    auto facade = Parral::Platform::AndroidRemotePlatformOld::Create(AheadSetting::serviceMap());
    facade->BaseSettings(AheadSetting::baseProxyTypes(), &AheadSetting::fromRemote, &AheadSetting::toRemote);
    auto manager = facade->GetRemotePresetObject<Services::PresetObject::IServiceManager>();
    // The facade is a local here, so the manager has to hold it. The cast goes sideways between
    // two unrelated bases, which works because ServiceManagerProxy derives from both.
    std::dynamic_pointer_cast<Parral::Cross::Impl::BaseNativeProxy>(manager)->KeepAlive(facade);
    return manager;
}

}  // namespace Orrin::Adapter
