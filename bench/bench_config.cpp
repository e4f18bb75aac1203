// Table reads: a cold read (file, parse, registry) paired with nlohmann-json's parse of the
// same text alone, and a cache hit.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_support.h"
#include "config/config_manager.h"
#include "config/table_file.h"
#include "engine/file_system.h"
#include "runtime/runtime.h"

namespace {

constexpr const char* kTable = "item/bench";

// A small package root holding one record-form table of a realistic row count.
class BenchRoot {
 public:
  BenchRoot() : dir_(std::filesystem::temp_directory_path() / "bench_config_root"), fs_(dir_) {
    file_ = dir_ / "scripts/config/server/config" / (std::string(kTable) + ".json");
    std::filesystem::create_directories(file_.parent_path());
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 1; i <= 200; ++i) rows.push_back({{"id", i}, {"name", "物品" + std::to_string(i)}, {"price", i * 10}});
    std::ofstream(file_) << nlohmann::json::array({{{"rows", rows}}}).dump();
    engine::FileSystem::SetCurrent(&fs_);
  }
  ~BenchRoot() {
    engine::FileSystem::SetCurrent(nullptr);
    TableFiles::Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Text() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path dir_;
  std::filesystem::path file_;
  engine::FileSystem fs_;
};

void BM_ServerConfigCacheHit(benchmark::State& state) {
  BenchRoot root;
  Runtime rt;
  ConfigManager mgr;
  if (!mgr.GetServerConfig(kTable)) state.SkipWithError("table not readable");
  for (auto _ : state) benchmark::DoNotOptimize(mgr.GetServerConfig(kTable));
}
CLIENT_BENCHMARK(BM_ServerConfigCacheHit);

void BM_ServerConfigColdLoad(benchmark::State& state) {
  BenchRoot root;
  Runtime rt;
  ConfigManager mgr;
  const std::string full = std::string("scripts/config/server/config/") + kTable;
  const std::string text = root.Text();
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    benchmark::DoNotOptimize(nlohmann::json::parse(text));
    const double t1 = bench::Now();
    // What the sweep does to an idle table: the next request reads and parses the file.
    mgr.cfg_list.clear();
    TableFiles::Forget(full);
    benchmark::DoNotOptimize(mgr.GetServerConfig(kTable));
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
CLIENT_BENCHMARK(BM_ServerConfigColdLoad)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
