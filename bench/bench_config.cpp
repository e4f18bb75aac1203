// Table loader: a cache hit against a cold read of the same table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/config_manager.h"
#include "config/table_file.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "runtime/runtime.h"

namespace {

constexpr const char* kTable = "item/bench";

// A small package root holding one record-form table of a realistic row count.
class BenchRoot {
 public:
  BenchRoot() : dir_(std::filesystem::temp_directory_path() / "bench_config_root"), fs_(dir_) {
    const auto file = dir_ / "scripts/config/server/config" / (std::string(kTable) + ".json");
    std::filesystem::create_directories(file.parent_path());
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 1; i <= 200; ++i) rows.push_back({{"id", i}, {"name", "物品" + std::to_string(i)}, {"price", i * 10}});
    std::ofstream(file) << nlohmann::json::array({{{"rows", rows}}}).dump();
    engine::FileSystem::SetCurrent(&fs_);
    engine::logging::SetConsoleLevel(engine::logging::Level::Error);
  }
  ~BenchRoot() {
    engine::FileSystem::SetCurrent(nullptr);
    TableFiles::Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path dir_;
  engine::FileSystem fs_;
};

void BM_ServerConfigCacheHit(benchmark::State& state) {
  BenchRoot root;
  Runtime rt;
  ConfigManager mgr;
  if (!mgr.GetServerConfig(kTable)) state.SkipWithError("table not readable");
  for (auto _ : state) benchmark::DoNotOptimize(mgr.GetServerConfig(kTable));
}
BENCHMARK(BM_ServerConfigCacheHit);

void BM_ServerConfigColdLoad(benchmark::State& state) {
  BenchRoot root;
  Runtime rt;
  ConfigManager mgr;
  const std::string full = std::string("scripts/config/server/config/") + kTable;
  for (auto _ : state) {
    // What the sweep does to an idle table: the next request reads and parses the file.
    mgr.cfg_list.clear();
    TableFiles::Forget(full);
    benchmark::DoNotOptimize(mgr.GetServerConfig(kTable));
  }
}
BENCHMARK(BM_ServerConfigColdLoad);

}  // namespace

BENCHMARK_MAIN();
