#pragma once
// A headless client on the shipped assets for benchmarks, with a data folder of its own that
// the benchmark program's main removes at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "app/app.h"
#include "bench_support.h"
#include "engine/log.h"

inline AppOptions BenchAppOptions(std::string_view program) {
  AppOptions o;
  o.package_root = CLIENT_ASSETS_DIR;
  o.data_path =
      std::filesystem::temp_directory_path() / ("client-" + std::string(program) + "-" + std::to_string(::getpid()));
  return o;
}

// The shared benchmark main (five rounds unless asked otherwise), then the data folder removed.
inline int RunBenchAppMain(int argc, char** argv, std::string_view program) {
  const int code = bench::Main(argc, argv);
  std::error_code ec;
  std::filesystem::remove_all(BenchAppOptions(program).data_path, ec);
  return code;
}
