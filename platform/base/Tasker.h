/*
 * Builds lazy chains of awaitables and lets code wait for one result. A Tasker holds the awaitable
 * of its last step and a dispatch function; Map, TaskMap and DoOnError wrap the awaitable and hand
 * dispatch on unchanged. Awaiting a chain first passes awaiters back to the Source, which stores
 * the one it gets; dispatch then starts the Source and the value travels forward. AsyncExtension
 * turns an awaitable into a MyTaskAwaiter, which runs callbacks or resumes a coroutine when the
 * result is reported.
 */
#pragma once
// Waiting on promises: the await bridge (also usable with co_await) and the lazy chain Tasker,
// which runs nothing until it is awaited.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Promise.h"

namespace Orrin::Base::Api {

template <class T>
class MyTaskAwaiter {
  public:
    bool IsCompleted = false;
    // T needs a default constructor; the value has no meaning until IsCompleted is true.
    T Result{};

    void ReportResult(T result, std::exception_ptr error) {
        Result = std::move(result);
        _exception = std::move(error);
        // Result, error and flag are all set before the continuations run, because a continuation
        // may call GetResult at once.
        IsCompleted = true;
        for (const auto& c : _continuation) c();
    }
    // Continuations are run by ReportResult alone, so IsCompleted has to be checked before adding
    // one; co_await does this through await_ready.
    void OnCompleted(std::function<void()> continuation) { _continuation.push_back(std::move(continuation)); }
    void UnsafeOnCompleted(std::function<void()> continuation) { OnCompleted(std::move(continuation)); }
    T GetResult() {
        if (_exception) std::rethrow_exception(_exception);
        return Result;
    }

    bool await_ready() const { return IsCompleted; }
    void await_suspend(std::coroutine_handle<> h) {
        // The coroutine resumes inside ReportResult, on the thread that reports, and its frame has
        // to exist until then.
        OnCompleted([h] { h.resume(); });
    }
    T await_resume() { return GetResult(); }

  private:
    std::exception_ptr _exception;
    std::vector<std::function<void()>> _continuation;
};

struct AsyncExtension {
    template <class T>
    static std::shared_ptr<MyTaskAwaiter<T>> GetAwaiter(const std::shared_ptr<IAwaitable<T>>& awaitable) {
        auto task = std::make_shared<MyTaskAwaiter<T>>();
        // The callbacks share ownership of task, so it lasts until the report. If the awaitable
        // reports during this call, the task returned is already completed and co_await does not
        // suspend.
        awaitable->Await(
            Awaiter::Create<T>([task](T v) { task->ReportResult(std::move(v), nullptr); },
                               [task](std::exception_ptr e) { task->ReportResult(T{}, std::move(e)); },
                               [](std::shared_ptr<IDisposable>) {}));
        return task;
    }
};

// The start of a chain: keeps the awaiter handed to it last and starts it with -1.
class Source : public IAwaitable<int> {
  public:
    void Await(std::shared_ptr<IAwaiter<int>> awaiter) override { _base = std::move(awaiter); }
    void Start() {
        // The -1 is only a start signal: the first steps added by Create and Just ignore it.
        if (_base) _base->OnSuccess(-1);
    }

  private:
    std::shared_ptr<IAwaiter<int>> _base;
};

template <class T>
class Tasker {
  public:
    Tasker(std::shared_ptr<IAwaitable<T>> base, std::function<void()> start)
        : _base(std::move(base)), dispatch(std::move(start)) {}

    static Tasker<T> Create(std::shared_ptr<IAwaitable<T>> awaitable) {
        auto source = std::make_shared<Source>();
        Tasker<int> start(source, [source] { source->Start(); });
        // The awaitable is merely returned by this function, so its Await waits for Start.
        return start.template TaskMap<T>([awaitable](int) { return awaitable; });
    }
    static Tasker<T> Just(T value) {
        auto source = std::make_shared<Source>();
        Tasker<int> start(source, [source] { source->Start(); });
        return start.template Map<T>([value](int) { return value; });
    }
    static std::shared_ptr<IAwaitable<T>> Success(T value) {
        return Create(Awaitable::Create<T>(
                          AwaitAction<T>([value](std::shared_ptr<IAwaiter<T>> a) { a->OnSuccess(value); })))
            .ToTask();
    }
    static std::shared_ptr<IAwaitable<T>> Error(std::exception_ptr error) {
        return Create(Awaitable::Create<T>(
                          AwaitAction<T>([error](std::shared_ptr<IAwaiter<T>> a) { a->OnError(error); })))
            .ToTask();
    }

    // R cannot be deduced from a lambda, so callers name it, as Just does. For Just(5) mapped with
    // x + 1, the Source sends -1, Just makes it 5 and this step passes on 6.
    template <class R>
    Tasker<R> Map(std::function<R(T)> func) const {
        auto base = _base;
        return Tasker<R>(
            Awaitable::Create<R>(AwaitAction<R>([base, func](std::shared_ptr<IAwaiter<R>> a) {
                base->Await(Awaiter::Create<T>([a, func](T v) { a->OnSuccess(func(std::move(v))); },
                                               [a](std::exception_ptr e) { a->OnError(e); }));
            })),
            dispatch);
    }

    template <class R>
    Tasker<R> TaskMap(std::function<std::shared_ptr<IAwaitable<R>>(T)> func) const {
        auto base = _base;
        return Tasker<R>(
            Awaitable::Create<R>(AwaitAction<R>([base, func](std::shared_ptr<IAwaiter<R>> a) {
                // func chooses the next awaitable from the value, and the chain goes on with that
                // awaitable's result; an earlier error skips func.
                base->Await(Awaiter::Create<T>([a, func](T v) { func(std::move(v))->Await(forwardTo<R>(a)); },
                                               [a](std::exception_ptr e) { a->OnError(e); }));
            })),
            dispatch);
    }

    Tasker<T> DoOnError(std::function<std::shared_ptr<IAwaitable<T>>(std::exception_ptr)> func) const {
        auto base = _base;
        return Tasker<T>(Awaitable::Create<T>(AwaitAction<T>([base, func](std::shared_ptr<IAwaiter<T>> a) {
                             base->Await(Awaiter::Create<T>([a](T v) { a->OnSuccess(std::move(v)); },
                                                            [a, func](std::exception_ptr e) {
                                                                std::shared_ptr<IAwaitable<T>> next;
                                                                try {
                                                                    // func may recover: if it returns an awaitable that
                                                                    // yields 0, the chain continues with 0. If it
                                                                    // throws, the new error replaces e.
                                                                    next = func(e);
                                                                } catch (...) {
                                                                    a->OnError(std::current_exception());
                                                                    return;
                                                                }
                                                                next->Await(forwardTo<T>(a));
                                                            }));
                         })),
                         dispatch);
    }

    std::shared_ptr<IAwaitable<T>> ToTask() const {
        auto base = _base;
        auto start = dispatch;
        return Awaitable::Create<T>(AwaitAction<T>([base, start](std::shared_ptr<IAwaiter<T>> a) {
            // Await has to come before start(): a Source started without an awaiter does nothing,
            // and the value would never arrive.
            base->Await(forwardTo<T>(a));
            start();
        }));
    }

    // Starts the chain right away, whereas ToTask waits until its awaitable is awaited.
    void Await(SuccessAction<T> onSuccess, ErrorAction onError) const {
        _base->Await(Awaiter::Create<T>(std::move(onSuccess), std::move(onError)));
        dispatch();
    }

    std::shared_ptr<IAwaitable<T>> _base;
    std::function<void()> dispatch;

  private:
    template <class V>
    static std::shared_ptr<IAwaiter<V>> forwardTo(std::shared_ptr<IAwaiter<V>> a) {
        // Uses the Create that drops cancel handles, so a handle from an inner awaitable does not
        // reach a.
        return Awaiter::Create<V>([a](V v) { a->OnSuccess(std::move(v)); },
                                  [a](std::exception_ptr e) { a->OnError(e); });
    }
};

}  // namespace Orrin::Base::Api
