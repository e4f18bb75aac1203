// The defend city's boss lines, read from its schedule.
#include "game/operate_activity/kinds/defend_city_kind.h"

#include "game/operate_activity/kinds/boss_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"

// Read from the schedule at each call and not cached, so the caller owns the returned lines.
std::optional<std::vector<DefendCityLine>> OpDefendCityKind::GetDefendCityData() const {
  return opboss::BossLinesOf(model_.GetActCfgByActID(OPERATE_ACTIVITY_ID::DEFEND_CITY), true, "defend city awards");
}

void RegisterDefendCitySets(OperateActivityData& data) {
  data.Kind<OpDefendCityKind>();
  // Carries a name and no handlers, since there is no state to set, update or clear.
  data.RegisterRow(OPERATE_ACTIVITY_ID::DEFEND_CITY, {.names = "defend city"});
}
