// The defend city's boss lines, read from its schedule.
#include "game/operate_activity/kinds/defend_city_kind.h"

#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/award_rows.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"

namespace {

std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

}  // namespace

std::optional<std::vector<DefendCityLine>> OpDefendCityKind::GetDefendCityData() const {
  const OperateActCfg* cfg = model_.GetActCfgByActID(OPERATE_ACTIVITY_ID::DEFEND_CITY);
  if (!cfg) return std::nullopt;
  std::vector<DefendCityLine> lines;
  const nlohmann::json* list = operact::List(cfg->config.get(), "BossList");
  for (std::size_t i = 1; list && i <= list->size(); ++i) {
    const nlohmann::json* e = operact::At(list, i);
    DefendCityLine line;
    line.desc = operact::Str(e, "desc");
    if (const nlohmann::json* times = operact::Field(e, "mob_time_list")) line.mob_time_list = *times;
    const int monster = static_cast<int>(operact::Int(operact::At(operact::List(e, "boss"), 1), "monsterId"));
    if (const std::optional<MonsterRecord> m = BossData::GetMosterRecord(monster)) {
      line.name = m->name;
      if (m->icon > 0) line.icon = m->icon;
    }
    line.awards = ItemsOf(operact::List(e, "awards"), "defend city awards");
    lines.push_back(std::move(line));
  }
  return lines;
}

void RegisterDefendCitySets(OperateActivityData& data) {
  data.Kind<OpDefendCityKind>();
  data.RegisterRow(OPERATE_ACTIVITY_ID::DEFEND_CITY, {.names = "defend city"});
}
