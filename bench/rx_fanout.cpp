// Cost of one ReactiveProperty change reaching many subscribers (a pod state watched by views).
#include "platform/rx/ReactiveProperty.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using platform::rx::Disposable;
using platform::rx::ReactiveProperty;

void BM_ReactivePropertySet(benchmark::State& state) {
    ReactiveProperty<int> property(0);
    int64_t sum = 0;
    std::vector<Disposable> subscriptions;
    for (int64_t i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(property.Subscribe([&sum](int v) { sum += v; }));
    }
    int value = 0;
    for (auto _ : state) {
        property.SetValue(++value);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    for (auto& s : subscriptions) {
        s.Dispose();
    }
}
BENCHMARK(BM_ReactivePropertySet)->Arg(1000);

// The same subscribers behind a Select and a Where each, as views usually map a state first.
void BM_ReactivePropertySetThroughOperators(benchmark::State& state) {
    ReactiveProperty<int> property(0);
    int64_t sum = 0;
    std::vector<Disposable> subscriptions;
    for (int64_t i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(property.AsObservable()
                                    .Select([](int v) { return v * 2; })
                                    .Where([](int v) { return v % 4 == 0; })
                                    .Subscribe([&sum](int v) { sum += v; }));
    }
    int value = 0;
    for (auto _ : state) {
        property.SetValue(++value);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReactivePropertySetThroughOperators)->Arg(1000);

} // namespace
