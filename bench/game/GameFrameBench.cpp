// The game's own workloads: a frame of the busiest island at 1 to 32 times its spawn points, an
// island scene load, a whole ten-minute run with the simulator's scripted players, and the
// fighter's steady loop of fighting and selling.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/sim/Bot.h"
#include "app/sim/Captain.h"
#include "bench/engine/AllocationCounter.h"
#include "bench/game/BusyIsland.h"
#include "bench/game/HoldSeller.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace {

// Frames of the busiest island after the warm-up, with every spawn point out and the ship in a
// fight; reports heap allocations (malloc and operator new) per frame.
void BM_BusyIslandFrame(benchmark::State& state) {
  bench::BusyIsland island(static_cast<int>(state.range(0)));
  island.WarmUp();
  // SEVEN_BENCH_TRACE=N prints where the first N allocations of the timed frames come from.
  if (const char* traces = std::getenv("SEVEN_BENCH_TRACE"))
    bench::TraceAllocations(std::atoi(traces));
  const long before = bench::AllocationCount();
  const long grownBefore = bench::GrowthAllocationCount();
  for (auto _ : state) island.Frame();
  bench::TraceAllocations(0);
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / frames);
  // The loot of each kill stays in the sea (nothing here collects it), so the world grows.
  state.counters["growth allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench::GrowthAllocationCount() - grownBefore) / frames);
  state.counters["enemies"] = island.LiveEnemies();
  // Copies share the island's rings, so the sea gets denser: pairs grow faster than enemies.
  const engine::PhysicsStepStats& step =
      island.Runtime().Service<engine::PhysicsWorld>().LastStepStats();
  state.counters["colliders"] = step.colliders;
  state.counters["pairs"] = step.pairs;
  state.counters["objects"] = static_cast<double>(island.Runtime().GetScene().ObjectCount());
}
BENCHMARK(BM_BusyIslandFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// Loading the busiest island's scene again (unload, build, first activation), as a voyage does.
void BM_IslandSceneLoad(benchmark::State& state) {
  bench::BusyIsland island(1);
  island.WarmUp();
  engine::Runtime& runtime = island.Runtime();
  const long before = bench::AllocationCount();
  for (auto _ : state) {
    if (!runtime.LoadSceneNow(bench::BusyIsland::SceneNumber())) state.SkipWithError("no load");
  }
  state.counters["allocs/load"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
  state.counters["objects"] = static_cast<double>(runtime.GetScene().ObjectCount());
}
BENCHMARK(BM_IslandSceneLoad)->Unit(benchmark::kMillisecond);

// Ten minutes of game time on the busiest island with the simulator's scripted player, as
// `seven_sim --bot` plays it (argument 0: the fighter alone, whose hold fills and whose kills'
// loot then stays in the sea) and as `seven_sim --bot --until-island 7` does (argument 1: the
// whole-game player, who also builds, buys and sells, so the hold empties and the sea is swept);
// the players' own allocations are counted too.
void BM_TenMinuteBotRun(benchmark::State& state) {
  const bool wholeGame = state.range(0) == 1;
  constexpr int kFrames = 10 * 60 * 60;
  // Counted from the end of the first minute (the island loaded, the pools filled) and, apart,
  // over the last five (every kind of event has happened by then).
  constexpr int kSteadyFrom = 60 * 60;
  constexpr int kLateFrom = 5 * 60 * 60;
  // Allocations and, of them, the ones of a growing world, from a frame on.
  struct Window {
    long all = 0;
    long growth = 0;
    void Open() {
      all = bench::AllocationCount();
      growth = bench::GrowthAllocationCount();
    }
    void Report(benchmark::State& state, const std::string& name, int frames) const {
      const double n = frames;
      state.counters[name + " allocs/frame"] =
          static_cast<double>(bench::AllocationCount() - all) / n;
      // Made while the world grew: loot left in the sea by a full hold, more coins in flight
      // at once than ever before, a building's first model. The rest is what a frame costs.
      state.counters[name + " growth allocs/frame"] =
          static_cast<double>(bench::GrowthAllocationCount() - growth) / n;
    }
  };
  // SEVEN_BENCH_TRACE=N prints where the first N allocations after the first minute come from,
  // SEVEN_BENCH_TRACE_LATE=N the first N of the last five minutes.
  const char* traces = std::getenv("SEVEN_BENCH_TRACE");
  const char* lateTraces = std::getenv("SEVEN_BENCH_TRACE_LATE");
  for (auto _ : state) {
    state.PauseTiming();
    bench::BusyIsland island(1);
    int kills = 0;
    {
      app::Bot bot(island.Runtime(), [](const std::string&) {});
      std::unique_ptr<app::Captain> captain;
      if (wholeGame)
        captain =
            std::make_unique<app::Captain>(island.Runtime(), bot, 7, [](const std::string&) {});
      state.ResumeTiming();
      const long before = bench::AllocationCount();
      Window steady;
      Window late;
      for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == kSteadyFrom) {
          steady.Open();
          if (traces) bench::TraceAllocations(std::atoi(traces));
        }
        if (frame == kLateFrom) {
          late.Open();
          if (lateTraces) bench::TraceAllocations(std::atoi(lateTraces));
        }
        island.Advance();
        if (captain)
          captain->AfterFrame();
        else
          bot.AfterFrame();
      }
      bench::TraceAllocations(0);
      state.counters["allocs/frame"] =
          static_cast<double>(bench::AllocationCount() - before) / kFrames;
      steady.Report(state, "steady", kFrames - kSteadyFrom);
      late.Report(state, "last 5 min", kFrames - kLateFrom);
      kills = bot.Kills();
      state.PauseTiming();
    }
    state.counters["kills"] = kills;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TenMinuteBotRun)
    ->ArgName("whole_game")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The fighter's steady loop on the busiest island, its marketplace built: fight until the hold is
// full, sail to the marketplace, sell it all, sail back. Nothing new happens in it after a
// while (no purchase, no mission's new windows) and the loot is collected, so the world stops
// growing: after half an hour to settle, ten more minutes are counted, with the frames that
// allocated at all.
void BM_SteadyLoopFrames(benchmark::State& state) {
  constexpr int kSettleFrames = 30 * 60 * 60;
  constexpr int kCountedFrames = 10 * 60 * 60;
  const char* traces = std::getenv("SEVEN_BENCH_TRACE");
  for (auto _ : state) {
    state.PauseTiming();
    app::PrefOverride market;
    market.key = "Marketplace_building_level";
    market.type = app::PrefOverride::Type::Int;
    market.intValue = 1;
    bench::BusyIsland island(1, {market});
    {
      app::Bot bot(island.Runtime(), [](const std::string&) {});
      bench::HoldSeller seller(island.Runtime(), bot);
      auto play = [&] {
        island.Advance();
        seller.AfterFrame();
        bot.AfterFrame();
      };
      for (int frame = 0; frame < kSettleFrames; ++frame) play();
      const int salesBefore = seller.Sales();
      const int killsBefore = bot.Kills();
      if (traces) bench::TraceAllocations(std::atoi(traces));
      const long before = bench::AllocationCount();
      const long grownBefore = bench::GrowthAllocationCount();
      int allocating = 0;
      int growing = 0;
      state.ResumeTiming();
      for (int frame = 0; frame < kCountedFrames; ++frame) {
        const long all = bench::AllocationCount();
        const long grown = bench::GrowthAllocationCount();
        play();
        allocating += bench::AllocationCount() != all ? 1 : 0;
        growing += bench::GrowthAllocationCount() != grown ? 1 : 0;
      }
      state.PauseTiming();
      bench::TraceAllocations(0);
      state.counters["allocs/frame"] =
          static_cast<double>(bench::AllocationCount() - before) / kCountedFrames;
      state.counters["growth allocs/frame"] =
          static_cast<double>(bench::GrowthAllocationCount() - grownBefore) / kCountedFrames;
      // Frames that allocated, and of them the ones in which the world grew.
      state.counters["allocating frames"] = allocating;
      state.counters["growing frames"] = growing;
      state.counters["kills"] = bot.Kills() - killsBefore;
      state.counters["sales"] = seller.Sales() - salesBefore;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SteadyLoopFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
