/*
 * Defines the awaitable and awaiter interfaces, local classes that implement them with
 * std::function actions, and proxies that forward the same calls to Java. Await hands an awaiter
 * to the action, which reports to it at once or later; Awaitable::Create and Awaiter::Create
 * choose the local class by flag. For calls from Java, each interface carries a name, an alias
 * table and a method table that lead from a Java name to the exported C++ method. The Gen proxies
 * go the other way and send the Java names through NativeInvocationHandler.
 */
#pragma once
// Promises of the platform SDK: an awaitable hands its one result, error or cancel handle to an
// awaiter. Java's promises and awaiters are proxies; the game's are local objects that Java calls
// back through the pump.

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Boxed.h"
#include "platform/cross/MethodTable.h"
#include "platform/cross/NativeInvocationHandler.h"

namespace Orrin::Services::Gen {
// Declared ahead because the interfaces name their proxies as CrossProxy, while the proxies derive
// from the interfaces and so can be defined only after them.
template <class T>
class GenClass_IAwaitable_1;
template <class T>
class GenClass_IAwaiter_1;
class GenClass_IDisposable;
}  // namespace Orrin::Services::Gen

namespace Orrin::Base::Api {

using Parral::Cross::AliasDict;
using Parral::Cross::MethodTable;

// Empty tags that do not depend on T: IAwaitable<int> and IAwaitable<bool> share one
// CrossDefinition, while their CrossName differs.
struct IAwaitableDefinition {};
struct IAwaiterDefinition {};

// The promise's own cancel handle.
class IDisposable {
  public:
    static std::string CrossName() { return "Orrin.Base.Api.IDisposable"; }
    // The left names are the ones GenClass_IDisposable sends to Java; the right ones have to match
    // the keys in CrossMethods, so a rename must touch all three places.
    static AliasDict CrossAliases() { return {{"cancel", "Cancel"}, {"isCanceled", "IsCanceled"}}; }
    static const MethodTable& CrossMethods() {
        // A function-local static: built once on first use, with thread-safe initialisation, so
        // the returned reference stays valid for later callers.
        static const MethodTable table{
            {{"Cancel", Parral::Cross::exportMethod<&IDisposable::Cancel>()},
             {"IsCanceled", Parral::Cross::exportMethod<&IDisposable::IsCanceled>()}}};
        return table;
    }
    virtual ~IDisposable() = default;
    virtual void Cancel() = 0;
    virtual bool IsCanceled() = 0;
};

template <class T>
class IAwaiter {
  public:
    using CrossDefinition = IAwaiterDefinition;
    using CrossProxy = Services::Gen::GenClass_IAwaiter_1<T>;
    static std::string CrossName() {
        return "Orrin.Base.Api.IAwaiter<" + Parral::Cross::crossName<T>() + ">";
    }
    static AliasDict CrossAliases() {
        return {{"onSuccess", "OnSuccess"}, {"onError", "OnError"}, {"onSubscribe", "OnSubscribe"}};
    }
    static const MethodTable& CrossMethods() {
        static const MethodTable table{
            {{"OnSuccess", Parral::Cross::exportMethod<&IAwaiter::OnSuccess>()},
             {"OnError", Parral::Cross::exportMethod<&IAwaiter::OnError>()},
             {"OnSubscribe", Parral::Cross::exportMethod<&IAwaiter::OnSubscribe>()}}};
        return table;
    }
    virtual ~IAwaiter() = default;
    // T comes by value so that an implementation can move it on into its action.
    virtual void OnSuccess(T t) = 0;
    virtual void OnError(std::exception_ptr e) = 0;
    virtual void OnSubscribe(std::shared_ptr<IDisposable> disposable) = 0;
};

template <class T>
class IAwaitable {
  public:
    using CrossDefinition = IAwaitableDefinition;
    using CrossProxy = Services::Gen::GenClass_IAwaitable_1<T>;
    static std::string CrossName() {
        return "Orrin.Base.Api.IAwaitable<" + Parral::Cross::crossName<T>() + ">";
    }
    static AliasDict CrossAliases() { return {{"await", "Await"}}; }
    static const MethodTable& CrossMethods() {
        static const MethodTable table{{{"Await", Parral::Cross::exportMethod<&IAwaitable::Await>()}}};
        return table;
    }
    virtual ~IAwaitable() = default;
    // The awaiter is shared, so an implementation may keep it after Await returns and report
    // later.
    virtual void Await(std::shared_ptr<IAwaiter<T>> awaiter) = 0;
};

enum class AwaitableFlags { Base = 0, TryCaught = 1 };
enum class AwaiterFlags { OneChance = 0, Base = 1 };

template <class T>
using AwaitAction = std::function<void(std::shared_ptr<IAwaiter<T>>)>;
template <class T>
using SuccessAction = std::function<void(T)>;
using ErrorAction = std::function<void(std::exception_ptr)>;
using DisposableAction = std::function<void(std::shared_ptr<IDisposable>)>;

template <class T>
class BaseActionAwaitable : public IAwaitable<T> {
  public:
    explicit BaseActionAwaitable(AwaitAction<T> action) : taskAction(std::move(action)) {}
    // An error thrown by the action leaves through Await to its caller, and the awaiter hears
    // nothing of it.
    void Await(std::shared_ptr<IAwaiter<T>> awaiter) override { taskAction(std::move(awaiter)); }
    AwaitAction<T> taskAction;
};

// An error thrown by the action goes to the awaiter's OnError instead of the caller of Await.
template <class T>
class TryCaughtActionAwaitable : public IAwaitable<T> {
  public:
    explicit TryCaughtActionAwaitable(AwaitAction<T> action) : taskAction(std::move(action)) {}
    void Await(std::shared_ptr<IAwaiter<T>> awaiter) override {
        try {
            // Passed as a copy, not moved, because the catch block still needs the awaiter. An
            // error thrown inside the awaiter's own OnSuccess also comes back here when the action
            // reports synchronously, so OnError can follow an OnSuccess that did not finish.
            taskAction(awaiter);
        } catch (...) {
            // Covers only what is thrown before taskAction returns; an action that reports later
            // has to call OnError itself.
            awaiter->OnError(std::current_exception());
        }
    }
    AwaitAction<T> taskAction;
};

struct Awaitable {
    template <class T>
    static std::shared_ptr<IAwaitable<T>> Create(AwaitAction<T> action,
                                                 AwaitableFlags flag = AwaitableFlags::TryCaught) {
        if (flag == AwaitableFlags::Base) return std::make_shared<BaseActionAwaitable<T>>(std::move(action));
        return std::make_shared<TryCaughtActionAwaitable<T>>(std::move(action));
    }
    // An awaitable whose action passes func() to the awaiter's OnSuccess.
    template <class T>
    static std::shared_ptr<IAwaitable<T>> Create(std::function<T()> func,
                                                 AwaitableFlags flag = AwaitableFlags::TryCaught) {
        // The explicit AwaitAction selects the overload above. func runs again for each Await, so
        // two awaits of one awaitable compute two results; with the default flag, an error it
        // throws reaches OnError.
        return Create<T>(AwaitAction<T>([func](std::shared_ptr<IAwaiter<T>> a) { a->OnSuccess(func()); }),
                         flag);
    }
};

// Passes every result, error and cancel handle, as often as they come.
template <class T>
class BaseActionAwaiter : public IAwaiter<T> {
  public:
    BaseActionAwaiter(SuccessAction<T> s, ErrorAction e, DisposableAction d)
        : onSuccess(std::move(s)), onError(std::move(e)), disposable(std::move(d)) {}
    void OnSuccess(T t) override {
        // Calling an empty std::function throws bad_function_call, so a missing action means that
        // the result is dropped.
        if (onSuccess) onSuccess(std::move(t));
    }
    void OnError(std::exception_ptr e) override {
        if (onError) onError(std::move(e));
    }
    void OnSubscribe(std::shared_ptr<IDisposable> d) override {
        if (disposable) disposable(std::move(d));
    }
    SuccessAction<T> onSuccess;
    ErrorAction onError;
    DisposableAction disposable;
};

// Passes the first result or error only; it counts as passed once its action has returned.
template <class T>
class FilteredAwaiter : public IAwaiter<T> {
  public:
    explicit FilteredAwaiter(DisposableAction d) : disposable(std::move(d)) {}
    void OnSuccess(T t) override {
        // With OnSuccess(1), OnSuccess(2) and OnError(e) arriving one after the other, only the 1
        // is passed on.
        if (hadPassed) return;
        OnFilteredSuccess(std::move(t));
        // Set after the action on purpose of order: if the action throws, the flag stays false and
        // the OnError that TryCaughtActionAwaitable then sends still gets through.
        hadPassed = true;
    }
    void OnError(std::exception_ptr e) override {
        if (hadPassed) return;
        OnFilteredError(std::move(e));
        hadPassed = true;
    }
    void OnSubscribe(std::shared_ptr<IDisposable> d) override {
        // Not subject to hadPassed: a cancel handle neither uses up the one chance nor is held
        // back after a result.
        if (disposable) disposable(std::move(d));
    }
    virtual void OnFilteredSuccess(T t) = 0;
    virtual void OnFilteredError(std::exception_ptr e) = 0;

    // Shared by results and errors, and not synchronised, so calls to one awaiter must not overlap
    // on different threads.
    bool hadPassed = false;
    DisposableAction disposable;
};

template <class T>
class FilteredActionAwaiter : public FilteredAwaiter<T> {
  public:
    FilteredActionAwaiter(SuccessAction<T> s, ErrorAction e, DisposableAction d)
        : FilteredAwaiter<T>(std::move(d)), onSuccess(std::move(s)), onError(std::move(e)) {}
    void OnFilteredSuccess(T t) override {
        if (onSuccess) onSuccess(std::move(t));
    }
    void OnFilteredError(std::exception_ptr e) override {
        if (onError) onError(std::move(e));
    }
    SuccessAction<T> onSuccess;
    ErrorAction onError;
};

struct Awaiter {
    // Drops the cancel handle.
    static void ListenDisposable(std::shared_ptr<IDisposable>) {}

    template <class T>
    static std::shared_ptr<IAwaiter<T>> Create(SuccessAction<T> onSuccess, ErrorAction onError,
                                               AwaiterFlags flags = AwaiterFlags::OneChance) {
        // The third argument decides the overload: AwaiterFlags cannot become a std::function, and
        // a function pointer cannot become AwaiterFlags.
        return Create<T>(std::move(onSuccess), std::move(onError), &Awaiter::ListenDisposable, flags);
    }
    template <class T>
    static std::shared_ptr<IAwaiter<T>> Create(SuccessAction<T> onSuccess, ErrorAction onError,
                                               DisposableAction disposable,
                                               AwaiterFlags flags = AwaiterFlags::OneChance) {
        // Base is the choice for sources that report repeatedly; with the default OneChance,
        // reports after the first one passed are lost.
        if (flags == AwaiterFlags::Base)
            return std::make_shared<BaseActionAwaiter<T>>(std::move(onSuccess), std::move(onError),
                                                          std::move(disposable));
        return std::make_shared<FilteredActionAwaiter<T>>(std::move(onSuccess), std::move(onError),
                                                          std::move(disposable));
    }
};

}  // namespace Orrin::Base::Api

namespace Orrin::Services::Gen {

using Parral::Cross::Impl::NativeInvocationHandler;

template <class T>
class GenClass_IAwaitable_1 : public Parral::Cross::Impl::BaseNativeProxy, public Base::Api::IAwaitable<T> {
  public:
    // context() throws once the bridge is gone, so awaiting a proxy that outlived its bridge fails
    // before any Java call is made.
    void Await(std::shared_ptr<Base::Api::IAwaiter<T>> awaiter) override {
        // "await" has to stay equal to the left name in IAwaitable::CrossAliases.
        NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::shared_ptr<Base::Api::IAwaiter<T>>>(
            context(), nativeRef, "await", awaiter);
    }
};

// Stands for a Java awaiter on the C++ side. It does not filter: each report becomes a Java call,
// so a second OnSuccess is sent as well unless the local code in front of it stops it.
template <class T>
class GenClass_IAwaiter_1 : public Parral::Cross::Impl::BaseNativeProxy, public Base::Api::IAwaiter<T> {
  public:
    void OnSuccess(T t) override {
        NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, T>(context(), nativeRef, "onSuccess", t);
    }
    void OnError(std::exception_ptr e) override {
        NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::exception_ptr>(context(), nativeRef,
                                                                                    "onError", e);
    }
    void OnSubscribe(std::shared_ptr<Base::Api::IDisposable> d) override {
        NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::shared_ptr<Base::Api::IDisposable>>(
            context(), nativeRef, "onSubscribe", d);
    }
};

class GenClass_IDisposable : public Parral::Cross::Impl::BaseNativeProxy, public Base::Api::IDisposable {
  public:
    void Cancel() override {
        NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid>(context(), nativeRef, "cancel");
    }
    bool IsCanceled() override {
        // Asks Java on each call; the state is not cached here, so a cancel made on the Java side
        // can be seen.
        return NativeInvocationHandler::Invoke<bool>(context(), nativeRef, "isCanceled");
    }
};

}  // namespace Orrin::Services::Gen
