/*
 * Turns the activity's schedule into boss lines and a text for the next refresh. Nothing is
 * stored: each call looks at the schedule, the present time or the time left anew.
 */
#include "game/operate_activity/kinds/boss_atk_income_kind.h"

#include <utility>

#include "game/common/language.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/boss_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace ID = OPERATE_ACTIVITY_ID;

namespace {

// A missing text becomes an empty string, so the pieces can be joined without a check.
std::string Entry(int n) {
  return Language::Get("OperateActivity", "BossAtkIncomeRefrTime", n).value_or(std::string());
}

}  // namespace

std::optional<std::vector<DefendCityLine>> OpBossAtkIncomeKind::GetBossAtkIncomeData() const {
  return opboss::BossLinesOf(model_.GetActCfgByActID(ID::BOSS_ATK_INCOME), false, "boss attack awards");
}

std::string OpBossAtkIncomeKind::GetBossAtkIncomeRefreshTime(const nlohmann::json& times) {
  if (!times.is_array()) return {};
  const int now = model_.ShortTime();
  // The first later entry wins, so the times must be listed in rising order: at 3600, the list
  // 1800, 7200 gives 7200. Entries that aren't numbers are skipped.
  for (const nlohmann::json& t : times) {
    if (!t.is_number()) continue;
    const double at = t.get<double>();
    // A refresh at this very second has happened: only a later one is next.
    if (at > now) return Entry(1) + FormatText(Entry(2), TimeUtil::FormatSecond(at, 1));
  }
  const std::optional<double> left = model_.GetActRemainSeconds(ID::BOSS_ATK_INCOME);
  // Today's times have run out. With more than a day left the list's first time is announced under
  // another text; otherwise, or when the time left is unknown, the closing text is used.
  if (left && *left > TimeUtil::CONST_ONE_DAY_SEC) {
    const nlohmann::json* first = operact::At(&times, 1);
    // A first entry that is missing or not a number counts as 0.
    const double at = first && first->is_number() ? first->get<double>() : 0;
    return Entry(1) + FormatText(Entry(3), TimeUtil::FormatSecond(at, 1));
  }
  return Entry(1) + Entry(4);
}

void RegisterBossAtkIncomeSets(OperateActivityData& data) {
  auto& k = data.Kind<OpBossAtkIncomeKind>();
  // Read from its schedule only: nothing comes from the server.
  data.RegisterRow(ID::BOSS_ATK_INCOME,
                   {.clear = [&k](int) { k.ClearBossAtkIncome(); }, .names = "boss attack income"});
}
