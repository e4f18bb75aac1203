// The guild's member order over 200 members (posts, online first, then the table's keys), as
// each member list or change sorts it. Budget (release build): 50 µs. Raw: the library's stable
// sort of the same members by post alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_support.h"
#include "game/guild/guild_data.h"

namespace {

constexpr int kMembers = 200;

std::vector<GuildMember> Members() {
  std::vector<GuildMember> list;
  for (int i = 0; i < kMembers; ++i) {
    GuildMember m;
    m.role_id = 30000 + (i * 73) % kMembers;
    m.name = "s1.member" + std::to_string(i);
    m.level = 40 + (i * 17) % 60;
    m.position = 3 + i % 4;
    m.is_online = i % 3 == 0 ? 1 : 0;
    m.login_time = 1'799'000'000 - i * 600;
    m.capacity = 10000 + (i * 911) % 90000;
    list.push_back(std::move(m));
  }
  return list;
}

void BM_SortTwoHundredMembers(benchmark::State& state) {
  const std::vector<GuildMember> shuffled = Members();
  std::vector<GuildMember> ours, raw;
  bench::Paired pair(state);
  for (auto _ : state) {
    raw = shuffled;
    ours = shuffled;
    const double t0 = bench::Now();
    std::stable_sort(raw.begin(), raw.end(),
                     [](const GuildMember& a, const GuildMember& b) { return a.position > b.position; });
    benchmark::DoNotOptimize(raw.data());
    const double t1 = bench::Now();
    GuildData::SortMembers(ours);
    benchmark::DoNotOptimize(ours.data());
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
CLIENT_BENCHMARK(BM_SortTwoHundredMembers)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
