// The teleport condition set at its widest: one entry holding all 29 clauses, evaluated with a
// separator and a prefix as the hunt pages ask. Budget (release): under 20 us per call. Raw: the
// same 29 comparisons over plain integers with the coloured texts appended.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/script_layer.h"
#include "bench_app.h"
#include "bench_support.h"
#include "config/named_tables.h"
#include "game/boss/boss_data.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"

namespace {

// Times one teleport check against a table entry that carries all the condition kinds at once. The
// entry replaces the configured teleport table and the role gets a fixed level, then an untimed
// probe confirms that the expected clauses come back. Each pass builds a comparable coloured text
// from integer comparisons and then makes the same call as the probe.
constexpr std::string_view kProgram = "bench-boss-teleport";

// The condition object has 30 keys but 29 clauses, since "name" only supplies the text for
// achieveId. The two items under "consumes" count as one clause.
constexpr const char* kAllClauses = R"([{"id": 1, "teleCond": {
  "levelRange": [1, 300], "circleLevel": [1, 0], "vip": 1, "eightDiagramSuitLevel": 1, "animaSuitLevel": 1,
  "meritorious": 1, "consumes": [{"type": 0, "id": 1001, "count": 1}, {"type": 0, "id": 1002, "count": 1}],
  "privType": 1, "sbkGuildMember": true, "levelOrVip": [80, 3], "swingEquipId": 2, "dmkjCount": 10,
  "dailyDmkjCount": 1, "dailyRecharge": 6, "dailyRechargeOrBuffId": [6, 7], "dailyRechargeOrMemberType": [6, 1],
  "achieveId": 1, "name": {"achieveId": "首杀"}, "circleRange": [1, 3], "circleOrVip": [1, 2], "swingSuitLevel": 1,
  "secondWeaponStar": 25, "diamondLevelCount": [3, 5], "fantasyEquipTier": 2, "fantasyEquipTierCount": [2, 3],
  "ruinEquipTierCount": [2, 3], "afterOpenServerDay": 2, "afterCombServerDay": 1, "openOrCombServerDay": [3, 1],
  "superVip": 1}}])";

void BM_CheckWorldBossCanGo(benchmark::State& state) {
  App app(BenchAppOptions(kProgram));
  // Steps frames until the script layer has started, at most 1000; the test below catches a start
  // that never finished.
  for (int i = 0; i < 1000 && !app.Layer()->Started(); ++i) app.Step();
  if (!BossData::Instance || !RoleData::Instance) {
    state.SkipWithError("no boss model");
    return;
  }
  NamedTables::Set("CommonTeleportCfg", std::make_shared<const nlohmann::json>(nlohmann::json::parse(kAllClauses)));
  // Level 90 lies inside the levelRange of 1 to 300, which the clause count checked below depends
  // on.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 90);
  const std::optional<TeleportCheck> probe = BossData::Instance->CheckWorldBossCanGo(1, "\n", "· ");
  // The optional is tested first, as an empty result has no clauses to count.
  if (!probe || probe->clauses.size() != 28) {  // the level range hides the circle clause
    state.SkipWithError("not every clause shown");
    return;
  }

  std::array<int, 29> need{}, have{};
  // A clause is met while i <= 29 - i, so clauses 0 to 14 pass and 15 to 28 fail, and the raw loop
  // uses both colours.
  for (int i = 0; i < 29; ++i) need[static_cast<std::size_t>(i)] = i, have[static_cast<std::size_t>(i)] = 29 - i;
  bench::Paired pair(state);
  std::size_t sink = 0;
  for (auto _ : state) {
    const double t0 = bench::Now();
    // Starts empty in each pass, so the raw time includes growing the string.
    std::string raw;
    for (int i = 0; i < 29; ++i) {
      const bool met = need[static_cast<std::size_t>(i)] <= have[static_cast<std::size_t>(i)];
      raw += "· {wordcolor;";
      raw += met ? "00ff00" : "ff0000";
      raw += ";clause " + std::to_string(i) + "}\n";
    }
    sink += raw.size();
    const double t1 = bench::Now();
    const std::optional<TeleportCheck> r = BossData::Instance->CheckWorldBossCanGo(1, "\n", "· ");
    // An empty result adds nothing to the sink instead of being dereferenced.
    sink += r ? r->joined.size() : 0;
    const double t2 = bench::Now();
    benchmark::DoNotOptimize(sink);
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
BENCHMARK(BM_CheckWorldBossCanGo)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
