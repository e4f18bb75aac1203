#pragma once
// What every benchmark program shares: five rounds reported as min, median and mean unless
// the command line asks otherwise, and a clock for pairing our path with the raw library on
// the same input within one iteration, so the ratio holds on a busy machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace bench {

inline double MinOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// Seconds on a monotonic clock.
inline double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sums the two sides of a paired iteration and reports ours as the iteration time; `unit`
// items per side and iteration (messages, nodes, bytes...).
class Paired {
 public:
  explicit Paired(benchmark::State& state, double unit = 1) : state_(state), unit_(unit) {}
  ~Paired() {
    const double n = static_cast<double>(state_.iterations()) * unit_;
    if (n <= 0 || raw_ <= 0) return;
    state_.counters["ours_ns"] = ours_ / n * 1e9;
    state_.counters["raw_ns"] = raw_ / n * 1e9;
    state_.counters["ratio"] = ours_ / raw_;
  }
  void Raw(double seconds) { raw_ += seconds; }
  void Ours(double seconds) {
    ours_ += seconds;
    state_.SetIterationTime(seconds);
  }

 private:
  benchmark::State& state_;
  double unit_;
  double raw_ = 0, ours_ = 0;
};

// Per-unit time of an unpaired benchmark (per node, per subscriber) as a counter.
inline void PerUnit(benchmark::State& state, std::string_view name, double units) {
  state.counters[std::string(name)] = benchmark::Counter(units * static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

inline int Main(int argc, char** argv) {
  engine::logging::SetConsoleLevel(engine::logging::Level::Error);
  std::vector<char*> args(argv, argv + argc);
  bool rounds_given = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with("--benchmark_repetitions")) rounds_given = true;
  }
  std::string rounds = "--benchmark_repetitions=5";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  if (!rounds_given) {
    args.push_back(rounds.data());
    args.push_back(aggregates.data());
  }
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench

// Every benchmark reports the minimum of its rounds beside the median.
#define CLIENT_BENCHMARK(fn) BENCHMARK(fn)->ComputeStatistics("min", bench::MinOf)
