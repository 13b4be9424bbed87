// A replaceable method with nothing installed beside the same method without the hook line.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/script/MethodHooks.h"

namespace {

class Plain {
  public:
    [[gnu::noinline]] int add(int value) {
        total_ += value;
        return total_;
    }

  private:
    int total_ = 0;
};

class Hooked {
  public:
    [[gnu::noinline]] int add(int value) {
        SCRIPT_HOOK(Hooked, add, value);
        total_ += value;
        return total_;
    }

  private:
    int total_ = 0;
};

template <class T>
void callAdd(benchmark::State& state) {
    T object;
    int value = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(object.add(value));
        benchmark::ClobberMemory();
    }
}

void BM_MethodWithoutHook(benchmark::State& state) {
    callAdd<Plain>(state);
}
void BM_MethodWithHookNothingInstalled(benchmark::State& state) {
    callAdd<Hooked>(state);
}

BENCHMARK(BM_MethodWithoutHook);
BENCHMARK(BM_MethodWithHookNothingInstalled);

}  // namespace
