// What a settings write costs the main thread: 10,000 writes of the game's progress keys
// to a store on disk (the data folder's file system, WAL with synchronous=NORMAL), each
// timed on its own, reported as p50, p99 and the worst; and what the full sync at a
// boundary (scene load, level complete, quit, pause) costs after a level's worth of writes.
// GALLOWS_BENCH_DIR picks the folder (default: the system's temporary folder).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWrites = 10000;
constexpr const char* kKeys[] = {"TotalCoin",   "LevelLoot", "CurrentLevel", "CurrentSubLevel",
                                 "unlockLevel", "PTA",       "SoundOff",     "GotoMainMenu"};

class ScratchFolder {
 public:
  ScratchFolder() {
    const char* base = std::getenv("GALLOWS_BENCH_DIR");
    std::string pattern =
        ((base ? fs::path(base) : fs::temp_directory_path()) / "gallows-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

bool open_for_writing(gallows::SettingsStore& store, const ScratchFolder& folder,
                      benchmark::State& state) {
  gallows::log::set_console(false);
  if (store.open(folder.path()) && store.writable()) return true;
  state.SkipWithError("the store cannot be opened for writing");
  return false;
}

double micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

double percentile(std::vector<double>& samples, double p) {
  std::sort(samples.begin(), samples.end());
  const size_t at = std::min(samples.size() - 1, static_cast<size_t>(p * samples.size()));
  return samples[at];
}

void BM_SettingsWrite(benchmark::State& state) {
  ScratchFolder folder;
  gallows::SettingsStore store;
  if (!open_for_writing(store, folder, state)) return;
  std::vector<double> samples;
  samples.reserve(kWrites);
  for (auto _ : state) {
    samples.clear();
    for (int i = 0; i < kWrites; ++i) {
      const Clock::time_point start = Clock::now();
      store.set_int(kKeys[i % std::size(kKeys)], i);
      samples.push_back(micros(Clock::now() - start));
    }
  }
  const double p50 = percentile(samples, 0.50);
  const double p99 = percentile(samples, 0.99);
  const double worst = samples.back();
  state.counters["p50_us"] = p50;
  state.counters["p99_us"] = p99;
  state.counters["max_us"] = worst;
  std::printf("settings write, %d writes: p50 %.1f us, p99 %.1f us, max %.1f us\n", kWrites, p50,
              p99, worst);
}
BENCHMARK(BM_SettingsWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

// A boundary after a level's worth of writes (a few dozen).
void BM_SyncAtBoundary(benchmark::State& state) {
  ScratchFolder folder;
  gallows::SettingsStore store;
  if (!open_for_writing(store, folder, state)) return;
  std::vector<double> samples;
  int value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 40; ++i) store.set_int(kKeys[i % std::size(kKeys)], ++value);
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    store.sync();
    samples.push_back(micros(Clock::now() - start));
  }
  const double p50 = percentile(samples, 0.50);
  state.counters["p50_us"] = p50;
  std::printf("sync at a boundary after 40 writes: p50 %.0f us\n", p50);
}
BENCHMARK(BM_SyncAtBoundary)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
