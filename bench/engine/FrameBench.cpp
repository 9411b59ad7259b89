// Frame overhead of the engine: an empty frame, and 1,000 components with an Update each.
// Also counts heap allocations per frame, which should be zero in steady state.

#include <benchmark/benchmark.h>

#include "bench/engine/AllocationCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Update() override { transform().Rotate({0.0f, 1.0f, 0.0f}); }
};

class Idle : public engine::Component {};

void RunFrames(benchmark::State& state, engine::Runtime& runtime) {
  runtime.RunFrames(10, 1.0f / 60.0f);  // warm up: Start calls, list growth
  long before = bench::AllocationCount();
  for (auto _ : state) runtime.Frame(1.0f / 60.0f);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
}

void BM_EmptyFrame(benchmark::State& state) {
  engine::Runtime runtime;
  RunFrames(state, runtime);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithUpdatedComponents(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < state.range(0); ++i)
    runtime.GetScene().CreateObject("spinner").AddComponent<Spinner>();
  RunFrames(state, runtime);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatedComponents)->Arg(1000);

// Components without per-frame hooks must cost nothing per frame.
void BM_FrameWithIdleComponents(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < state.range(0); ++i)
    runtime.GetScene().CreateObject("idle").AddComponent<Idle>();
  RunFrames(state, runtime);
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(1000);

void BM_FindObjectOfType(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < 1000; ++i) runtime.GetScene().CreateObject("idle").AddComponent<Idle>();
  runtime.GetScene().CreateObject("spinner").AddComponent<Spinner>();
  for (auto _ : state) benchmark::DoNotOptimize(runtime.GetScene().FindObjectOfType<Spinner>());
}
BENCHMARK(BM_FindObjectOfType);

}  // namespace
