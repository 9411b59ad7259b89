// Tween playback: 500 value tweens running, and the counter bounce rebuilt every frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/engine/AllocationCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// The caller reads `before` after its warm-up and right before the timed loop, so setup stays out
// of the average: 30 allocations over 10 iterations report 3.
void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
}

void BM_TweensRunning(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  // Each pair of lambdas keeps a reference to one element, so the vector gets its full size up
  // front and must not grow while the tweens run.
  for (float& v : values)
    engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
        .SetLoops(-1, engine::LoopType::Yoyo);
  runtime.RunFrames(10, 1.0f / 60.0f);
  long before = bench::AllocationCount();
  for (auto _ : state) runtime.Frame(1.0f / 60.0f);
  ReportAllocations(state, before);
}
BENCHMARK(BM_TweensRunning)->Arg(500);

void BM_BounceRebuiltEveryFrame(benchmark::State& state) {
  engine::Runtime runtime;
  engine::Transform& icon = runtime.GetScene().CreateObject("icon").transform();
  engine::Tween bounce;
  // The previous sequence is killed first, so two never scale the icon at once. A bounce would
  // last 0.2 + 0.2 + 0.1 = 0.5 s, but the next rebuild comes after one frame of 1/60 s, within its
  // first part.
  auto rebuild = [&] {
    bounce.Kill();
    bounce = engine::Tweens::Sequence()
                 .Append(engine::Tweens::ScaleUniform(icon, 0.7f, 0.2f))
                 .Append(engine::Tweens::ScaleUniform(icon, 1.1f, 0.2f))
                 .Append(engine::Tweens::ScaleUniform(icon, 1.0f, 0.1f));
  };
  // The warm-up repeats the timed loop's own steps, so first-time allocations of rebuilding fall
  // before the count starts.
  for (int i = 0; i < 10; ++i) {
    rebuild();
    runtime.Frame(1.0f / 60.0f);
  }
  long before = bench::AllocationCount();
  for (auto _ : state) {
    rebuild();
    runtime.Frame(1.0f / 60.0f);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_BounceRebuiltEveryFrame);

}  // namespace
