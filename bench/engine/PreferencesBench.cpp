// Reads are on the hot path (game code reads progress values at every access); flushes happen
// every few seconds and on pause.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"

namespace {

namespace fs = std::filesystem;

// Holds 1,000 keys, an int and a string for each index from 0 to 499. Filling and flushing happen
// before the caller's timed loop, so neither counts in its figures.
std::unique_ptr<engine::Preferences> FilledStore() {
  auto prefs = engine::Preferences::InMemory();
  for (int i = 0; i < 500; ++i) {
    prefs->SetInt("building_level_" + std::to_string(i), i);
    prefs->SetString("timestamp_" + std::to_string(i), "639028656000000000");
  }
  prefs->Flush();
  return prefs;
}

void BM_PreferencesGetIntHit(benchmark::State& state) {
  auto prefs = FilledStore();
  for (auto _ : state) benchmark::DoNotOptimize(prefs->GetInt("building_level_250"));
}
BENCHMARK(BM_PreferencesGetIntHit);

// Index 9999 lies beyond the 500 filled ones, so the lookup finds no key and the fallback -1 comes
// back.
void BM_PreferencesGetIntMiss(benchmark::State& state) {
  auto prefs = FilledStore();
  for (auto _ : state) benchmark::DoNotOptimize(prefs->GetInt("building_level_9999", -1));
}
BENCHMARK(BM_PreferencesGetIntMiss);

void BM_PreferencesGetStringHit(benchmark::State& state) {
  auto prefs = FilledStore();
  for (auto _ : state) benchmark::DoNotOptimize(prefs->GetString("timestamp_250"));
}
BENCHMARK(BM_PreferencesGetStringHit);

void BM_PreferencesGetStringMiss(benchmark::State& state) {
  auto prefs = FilledStore();
  for (auto _ : state) benchmark::DoNotOptimize(prefs->GetString("timestamp_9999", "0"));
}
BENCHMARK(BM_PreferencesGetStringMiss);

void BM_PreferencesSetInt(benchmark::State& state) {
  auto prefs = FilledStore();
  int value = 0;
  // The value rises before each call, so no write repeats the stored one: the first puts 1 over
  // the filled 250, the next puts 2. Nothing is flushed inside the loop.
  for (auto _ : state) prefs->SetInt("building_level_250", ++value);
}
BENCHMARK(BM_PreferencesSetInt);

// Flushing 100 changed keys to a real file, one transaction each time.
void BM_PreferencesFlush100(benchmark::State& state) {
  // mkdtemp overwrites the six X characters in place, so the string must be writable, and it names
  // the real folder only after the call succeeds.
  std::string pattern = (fs::temp_directory_path() / "seven-prefs-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot create a temp folder");
    return;
  }
  const fs::path dir = pattern;
  {
    // The inner scope destroys the store before its folder is removed below.
    auto prefs = engine::Preferences::OpenFile(dir / "preferences.db");
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("key_" + std::to_string(i));
    int value = 0;
    for (auto _ : state) {
      state.PauseTiming();
      // One step per iteration gives all 100 keys a value the previous flush did not write: 1 in
      // the first pass, 2 in the second.
      ++value;
      for (const std::string& key : keys) prefs->SetInt(key, value);
      state.ResumeTiming();
      if (!prefs->Flush()) state.SkipWithError("flush failed");
    }
  }
  // With an error code passed in, a failed removal does not throw out of the benchmark.
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_PreferencesFlush100)->Unit(benchmark::kMicrosecond);

}  // namespace
