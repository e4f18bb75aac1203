/*
 * Turns the boss lists of two acts into display rows and words the time of the next boss
 * appearance. The two public pairs of methods differ only in the act id they pass on to BossRows
 * and RefreshTimeText. Nothing is cached: rows are rebuilt from the configuration on each call,
 * and the refresh text works on times handed in by the caller, such as a row's mob_time_list. With
 * no state held, the registered clear handler has nothing to drop.
 */
#include "game/back_stage_activity/kinds/boss_income_kind.h"

#include <algorithm>

#include "game/activity/activity_data.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/boss/boss_data.h"
#include "game/common/language.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_cfg::Int;
using bs_cfg::Str;

}  // namespace

std::optional<std::vector<BsBossIncomeRow>> BsBossIncomeKind::GetBossAtkIncomeData() const {
  return BossRows(ID::BOSS_ATK_INCOME);
}

std::optional<std::vector<BsBossIncomeRow>> BsBossIncomeKind::GetDefendCityData() const {
  return BossRows(ID::DEFEND_CITY);
}

// The boss rows of a kind's `BossList`: desc, the times of the day, the first boss's monster name
// and icon (1 without an icon above 0) and the awards.
std::optional<std::vector<BsBossIncomeRow>> BsBossIncomeKind::BossRows(int act_id) const {
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  // Callers can tell a missing configuration (nullopt) from one without a BossList (an empty
  // vector).
  if (!cfg) return std::nullopt;
  std::vector<BsBossIncomeRow> rows;
  const std::optional<nlohmann::json> bosses = bs_cfg::List(&cfg->config, "BossList");
  if (!bosses) return rows;
  for (const nlohmann::json& b : *bosses) {
    BsBossIncomeRow r;
    r.desc = Str(&b, "desc");
    // Entries without an integer are skipped, so the result can be shorter than the configured
    // list. The rest are held within one day in seconds: 90000 becomes 86400 and -5 becomes 0.
    if (const std::optional<nlohmann::json> times = bs_cfg::List(&b, "mob_time_list"))
      for (std::size_t i = 1; i <= times->size(); ++i)
        if (const std::optional<std::int64_t> t = bs_cfg::IntAt(*times, i))
          r.mob_time_list.push_back(static_cast<int>(std::clamp<std::int64_t>(*t, 0, 86400)));
    if (const std::optional<nlohmann::json> mons = bs_cfg::List(&b, "boss"); mons && !mons->empty()) {
      // The id is range-checked before it is narrowed to int. If it is out of range or has no
      // monster row, the name and icon keep their defaults and the boss row is still added.
      const std::int64_t id = Int(&(*mons)[0], "monsterId");
      if (id > 0 && id <= INT32_MAX)
        if (TablePtr m = BossData::GetMosterCfg(static_cast<int>(id))) {
          r.name = Str(m.get(), "name");
          const std::int64_t icon = Int(m.get(), "icon");
          if (icon > 0 && icon <= INT32_MAX) r.icon = static_cast<int>(icon);
        }
    }
    r.awards = bs_cfg::Items(&b, "awards", "boss income awards");
    rows.push_back(std::move(r));
  }
  return rows;
}

std::string BsBossIncomeKind::GetBossAtkIncomeRefreshTime(const std::vector<int>* times) const {
  return RefreshTimeText(ID::BOSS_ATK_INCOME, times);
}

std::string BsBossIncomeKind::GetDefendCityRefreshTime(const std::vector<int>* times) const {
  return RefreshTimeText(ID::DEFEND_CITY, times);
}

// The first time later than now wins, so the times must be ascending and in the same unit as now.
// With 43200 and 72000 at 50000, the text names 72000. A time equal to now counts as gone.
std::string BsBossIncomeKind::RefreshTimeText(int act_id, const std::vector<int>* times) const {
  if (!times) return {};
  auto item = [](int n) { return Language::Get("BackStageActivity", "BossAtkIncomeRefrTime", n).value_or(""); };
  const int now = ActivityData::GetNowShortTime();
  for (int t : *times)
    if (t > now) return item(1) + FormatText(item(2), TimeUtil::FormatSecond2Str(t, 2));
  // Here no time is later than now, so the first one comes round again within 86400 seconds. More
  // than that left means the act still runs at that moment; otherwise the closing text, item 4, is
  // used.
  const std::int64_t left = model_.GetActRemainTimeStrByActId(act_id).second;
  // The list's first time is the next day's first appearance; without one there is none to name.
  if (left > 86400 && !times->empty())
    return item(1) + FormatText(item(3), TimeUtil::FormatSecond2Str(times->front(), 2));
  return item(1) + item(4);
}

void RegisterBsBossIncomeSets(BackStageActivityData& data) {
  auto& boss = data.Kind<BsBossIncomeKind>();
  data.RegisterRow(ID::BOSS_ATK_INCOME, {.clear = [&boss](int) { boss.ClearBossAtkIncome(); }});
}
