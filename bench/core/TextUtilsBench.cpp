// The text utilities run while lists and labels redraw; each is measured beside a bare copy of the
// same input, the least any of them must do to return its result.
#include <benchmark/benchmark.h>

#include <string>

#include "core/StringFormat.h"
#include "core/StringUtils.h"
#include "core/kpUtility.h"

namespace {

using vell::core::kpUtility;
using vell::core::StringFormat;
using vell::core::StringUtils;

const std::string kMoney = "987654321098765";
const std::string kName = "玩家abc中文名字";

void BM_CopyBaseline(benchmark::State& state) {
    for (auto _ : state) {
        std::string copy = kMoney;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyBaseline);

void BM_MoneyFormat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StringFormat::getMoneyFormat(kMoney));
}
BENCHMARK(BM_MoneyFormat);

void BM_DisplayWidth(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StringUtils::getStrLength(kName));
}
BENCHMARK(BM_DisplayWidth);

void BM_WidthCut(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StringFormat::getTextFormat(kName, 4));
}
BENCHMARK(BM_WidthCut);

void BM_CountdownText(benchmark::State& state) {
    int seconds = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(kpUtility::getTimeStringFromSeconds_MinSec(seconds++ % 3600));
}
BENCHMARK(BM_CountdownText);

}  // namespace
