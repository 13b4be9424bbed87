// One frame of the runtime (1,000 components with a per-frame step, 100 routines waiting a frame each)
// against a bare loop that calls 1,000 functions through std::function, and against that loop followed
// by 100 bare coroutine resumes (the floor of any frame with routines).
#include <benchmark/benchmark.h>

#include <atomic>
#include <coroutine>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

namespace {

std::atomic<std::size_t> g_allocations{0};

}  // namespace

// Counts allocations so that the frame can show it makes none. GCC cannot see that these new and
// delete pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine::runtime;

constexpr int kComponents = 1000;
constexpr int kRoutines = 100;
constexpr int kComponentsPerObject = 10;

struct Work {
    std::uint64_t count = 0;
};

// The per-frame work both loops do: the same small update of a state of its own.
inline void step(Work& w) {
    ++w.count;
    benchmark::DoNotOptimize(w.count);
}

class Ticking : public Component {
  public:
    void onUpdate() override { step(work_); }

  private:
    Work work_;
};

Routine everyFrame(Work& work) {
    for (;;) {
        co_await nextFrame();
        step(work);
    }
}

// 1,000 functions, each stepping a state of its own, called through std::function.
struct BareCalls {
    BareCalls() : works(kComponents) {
        calls.reserve(kComponents);
        for (auto& w : works) calls.emplace_back([w = &w] { step(*w); });
    }
    void run() {
        for (auto& call : calls) call();
    }
    std::vector<Work> works;
    std::vector<std::function<void()>> calls;
};

void BM_BareFunctionLoop(benchmark::State& state) {
    BareCalls bare;
    for (auto _ : state) bare.run();
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_BareFunctionLoop);

// The least a frame with routines can take: the same loop, then 100 coroutines of the routines' shape
// resumed straight from a list, with no scheduler.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareCoroutine bareEveryFrame(Work& work) {
    for (;;) {
        co_await std::suspend_always{};
        step(work);
    }
}

void BM_BareFunctionAndResumeLoop(benchmark::State& state) {
    BareCalls bare;
    std::vector<Work> resumedWork(kRoutines);
    std::vector<std::coroutine_handle<>> coroutines;
    for (auto& w : resumedWork) {
        coroutines.push_back(bareEveryFrame(w).handle);
        coroutines.back().resume();
    }
    for (auto _ : state) {
        bare.run();
        for (auto h : coroutines) h.resume();
    }
    for (auto h : coroutines) h.destroy();
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_BareFunctionAndResumeLoop);

void BM_EngineFrame(benchmark::State& state) {
    const auto previous = Log::setOutput(nullptr);
    {
        Engine engine(EngineServices{std::make_unique<FakeClock>(), nullptr});
        std::vector<Work> routineWork(kRoutines);
        GameObject* object = nullptr;
        for (int i = 0; i < state.range(0); ++i) {
            if (i % kComponentsPerObject == 0) object = &engine.createObject("object");
            object->addComponent<Ticking>();
        }
        auto& host = engine.createObject("host").addComponent<Ticking>();
        for (int i = 0; i < state.range(1); ++i)
            host.startRoutine(everyFrame(routineWork[static_cast<std::size_t>(i)]));
        engine.tick(1.0 / 60);  // starts the components

        const std::size_t allocationsBefore = g_allocations.load();
        for (auto _ : state) engine.tick(1.0 / 60);
        state.counters["allocs/frame"] =
            benchmark::Counter(static_cast<double>(g_allocations.load() - allocationsBefore) /
                               static_cast<double>(state.iterations()));
        state.SetItemsProcessed(state.iterations() * kComponents);
    }
    Log::setOutput(previous);
}
BENCHMARK(BM_EngineFrame)
    ->Args({kComponents, kRoutines})
    ->Args({kComponents, 0})
    ->Args({0, kRoutines})
    ->Args({0, 0});

}  // namespace
