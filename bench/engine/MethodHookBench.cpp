// A replaceable method with nothing installed beside the same method without the hook line: an
// addition (the smallest body, where the test weighs most) and a lookup in a small table by name.
// Each method starts a 64-byte line, so that where the linker puts it does not weigh in the figures.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/script/MethodHooks.h"

namespace {

class Plain {
  public:
    [[gnu::noinline, gnu::aligned(64)]] int add(int value) {
        total_ += value;
        return total_;
    }

  private:
    int total_ = 0;
};

class Hooked {
  public:
    [[gnu::noinline, gnu::aligned(64)]] int add(int value) {
        SCRIPT_HOOK(Hooked, add, value);
        total_ += value;
        return total_;
    }

  private:
    int total_ = 0;
};

class PlainTable {
  public:
    PlainTable() {
        for (int i = 0; i < 16; ++i) rows_.emplace("row" + std::to_string(i), i);
    }
    [[gnu::noinline, gnu::aligned(64)]] int find(std::string_view key) const {
        auto it = rows_.find(key);
        return it == rows_.end() ? -1 : it->second;
    }

  private:
    std::map<std::string, int, std::less<>> rows_;
};

class HookedTable {
  public:
    HookedTable() {
        for (int i = 0; i < 16; ++i) rows_.emplace("row" + std::to_string(i), i);
    }
    [[gnu::noinline, gnu::aligned(64)]] int find(std::string_view key) const {
        SCRIPT_HOOK(HookedTable, find, key);
        auto it = rows_.find(key);
        return it == rows_.end() ? -1 : it->second;
    }

  private:
    std::map<std::string, int, std::less<>> rows_;
};

template <class T>
void callFind(benchmark::State& state) {
    const T table;
    const std::string key = "row11";
    for (auto _ : state) benchmark::DoNotOptimize(table.find(key));
}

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

void BM_LookupWithoutHook(benchmark::State& state) {
    callFind<PlainTable>(state);
}
void BM_LookupWithHookNothingInstalled(benchmark::State& state) {
    callFind<HookedTable>(state);
}

BENCHMARK(BM_MethodWithoutHook);
BENCHMARK(BM_MethodWithHookNothingInstalled);
BENCHMARK(BM_LookupWithoutHook);
BENCHMARK(BM_LookupWithHookNothingInstalled);

}  // namespace
