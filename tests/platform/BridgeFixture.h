/*
 * Builds a working bridge whose far side is scripted, so that tests can compare the exact texts
 * that cross it. Calls to Java end in ScriptedRemote, which answers from a queue; calls from Java
 * are played by invoking the local platform it was given. IEcho and EchoProxy add a small
 * interface that goes through the same proxy machinery.
 */
#pragma once
// A bridge context over a scripted remote platform that records every call.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Promise.h"
#include "platform/cross/CrossContext.h"

namespace bridge_test {

struct RemoteCall {
    std::int64_t ref;
    std::string method;
    Parral::Cross::ArgTexts args;
};

class ScriptedRemote : public Parral::Cross::Api::IRemotePlatform {
  public:
    std::optional<std::string> Invoke(std::int64_t ref, const std::string& method,
                                      const Parral::Cross::ArgTexts& args) override {
        // Recorded before a reply is chosen, so a call without a scripted reply counts too and
        // gets a null text.
        calls.push_back({ref, method, args});
        if (replies.empty()) return std::nullopt;
        auto r = replies.front();
        replies.pop_front();
        return r;
    }
    void UnRef(std::int64_t ref) override { releases.push_back(ref); }
    void SetLocalPlatform(Parral::Cross::Api::ILocalPlatform* local) override { this->local = local; }

    std::vector<RemoteCall> calls;
    std::deque<std::optional<std::string>> replies;
    std::vector<std::int64_t> releases;
    // Not owned. It is set once a Bridge is built, and tests call through it to play Java's part.
    Parral::Cross::Api::ILocalPlatform* local = nullptr;
};

// A Java-side interface with a proxy, for tests of proxies and references.
class IEcho {
  public:
    static std::string CrossName() { return "Test.IEcho"; }
    virtual ~IEcho() = default;
    virtual std::string Echo(std::string text) = 0;
};

class EchoProxy : public Parral::Cross::Impl::BaseNativeProxy, public IEcho {
  public:
    std::string Echo(std::string text) override {
        // The text goes out as a JSON literal under nativeRef and the reply is parsed back, so a
        // reply of "pong" with quotes returns pong without them.
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string, std::string>(
            context(), nativeRef, "echo", text);
    }
};

struct Bridge {
    Bridge() {
        auto r = std::make_shared<ScriptedRemote>();
        // Keeps the concrete type for scripting. It owns nothing, so it is valid only while the
        // shared pointer given to the factory is held.
        remote = r.get();
        Parral::Cross::Export::CrossFacadeFactory factory(
            {Parral::Cross::Export::ProxyMap::Of<IEcho, EchoProxy>({})});
        facade = factory.Create(r);
        namespace Api = Orrin::Base::Api;
        using Parral::Cross::Export::ProxyMap;
        // The awaitable and awaiter entries are keyed by generic definition; the int instances
        // just supply the alias tables.
        facade->BaseSettings(
            {ProxyMap::Generic<Api::IAwaitableDefinition>("IAwaitable", "GenClass_IAwaitable_1",
                                                          Api::IAwaitable<int>::CrossAliases()),
             ProxyMap::Generic<Api::IAwaiterDefinition>("IAwaiter", "GenClass_IAwaiter_1",
                                                        Api::IAwaiter<int>::CrossAliases()),
             ProxyMap::Of<Api::IDisposable, Orrin::Services::Gen::GenClass_IDisposable>(
                 Api::IDisposable::CrossAliases())},
            nullptr, nullptr);
    }
    Parral::Cross::Impl::CrossContext& context() { return *facade->Context(); }
    Parral::Cross::Impl::DefaultConverter& converter() { return *context().Converter; }

    ScriptedRemote* remote = nullptr;
    std::shared_ptr<Parral::Cross::Export::DelegateCrossFacade> facade;
};

}  // namespace bridge_test
