// The open-server model: one day's open-state pass over its 15 tabs and a boss message of 50
// groups, against a raw copy of the same records (a map of 15 tab states compared and stored, and
// 50 kill masks unpacked into a vector sorted by the same keys) in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "openserviceacitivity.pb.h"

namespace {

// Steps a client until its game layer has started, seeds the model's boss groups and one reusable
// message, then times two jobs in turn in each iteration: the model's own calls, and the same kind
// of work by hand on local containers. Both sides get the same day and message. The two running
// totals, in seconds, become per-iteration counters and a ratio.
constexpr std::string_view kProgram = "bench-openserver";

struct RawGroup {
  int index = 0;
  int rank = 0;
  std::vector<int> kills;
};

void BM_OpenStatesAndBossGroups(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  OpenServiceAcitivityData* data = OpenServiceAcitivityData::Instance;
  if (!data || !OtherData::Instance) {
    state.SkipWithError("no open-server model");
    return;
  }
  // 50 groups of four bosses.
  std::vector<OpenServerBossGroup>& groups = data->MutableBossInfo();
  groups.clear();
  for (int g = 1; g <= 50; ++g) {
    OpenServerBossGroup group;
    group.index = g;
    group.boss_info.resize(4);
    groups.push_back(std::move(group));
  }
  SCGetBossMsg msg;
  for (int g = 1; g <= 50; ++g) {
    BossGroupInfo* e = msg.add_boss_group();
    e->set_group_index(g);
    // The raw side unpacks just the low four bits: group 3 has mark 21, binary 10101, so its kills
    // become 1, 0, 1, 0 and the fifth bit is dropped.
    e->set_mark(static_cast<std::uint32_t>(g * 7));
    e->set_get_mark(g % 3);
    // Raw rank 2 needs both marks to be 2, which holds for odd g with g % 3 == 2: 5, 11, 17 and so
    // on to 47, so 8 groups sort behind the other 42.
    e->set_get_extramark(g % 2 ? 2 : 0);
  }
  const auto tabs = OpenServiceAcitivityData::GetTabIndexList();
  double ours = 0, raw = 0;
  int day = 1;
  std::map<int, bool> raw_states;
  std::vector<RawGroup> raw_groups(50);
  for (auto _ : state) {
    // Goes 2 to 9, then 1, and round again. Parity flips on each step but 9 to 1, where the raw
    // pass finds no changes.
    day = day % 9 + 1;
    OtherData::Instance->open_server_day = day;
    double begin = bench::Now();
    data->SetAllActsOpenStateInfo();
    data->SetBossMsg(msg);
    ours += bench::Now() - begin;
    begin = bench::Now();
    std::map<int, bool> changes;
    for (int tab : tabs) {
      const bool vis = (tab + day) % 2 == 0;
      auto it = raw_states.find(tab);
      if (it == raw_states.end() || it->second != vis) changes[tab] = vis;
      raw_states[tab] = vis;
    }
    for (int g = 0; g < 50; ++g) {
      const BossGroupInfo& e = msg.boss_group(g);
      // Slots are refilled in message order, so each sort starts from the same arrangement, not
      // from the last result.
      RawGroup& r = raw_groups[static_cast<std::size_t>(g)];
      r.index = e.group_index();
      r.kills.resize(4);
      for (std::uint32_t p = 0; p < 4; ++p) r.kills[p] = static_cast<int>((e.mark() >> p) & 1u);
      r.rank = e.get_mark() == 2 && e.get_extramark() == 2 ? 2 : 1;
    }
    std::stable_sort(raw_groups.begin(), raw_groups.end(), [](const RawGroup& a, const RawGroup& b) {
      return a.rank != b.rank ? a.rank < b.rank : a.index < b.index;
    });
    raw += bench::Now() - begin;
    benchmark::DoNotOptimize(changes);
    benchmark::DoNotOptimize(raw_groups.data());
  }
  // The library's own time spans both halves of the loop, so each side is reported by its own
  // counter.
  state.counters["ours_ns"] = ours * 1e9 / static_cast<double>(state.iterations());
  state.counters["raw_ns"] = raw * 1e9 / static_cast<double>(state.iterations());
  state.counters["ratio"] = raw > 0 ? ours / raw : 0;
}
BENCHMARK(BM_OpenStatesAndBossGroups)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
