#pragma once
// Award lists and boss lines of the boss kinds' schedules.
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/award_rows.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"

namespace opboss {

inline std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

// The schedule's `BossList` as lines: description, refresh times, the boss's name (and its icon
// when `with_icon`) and awards; nothing without a schedule.
inline std::optional<std::vector<DefendCityLine>> BossLinesOf(const OperateActCfg* cfg, bool with_icon,
                                                              std::string_view what) {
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
      if (with_icon && m->icon > 0) line.icon = m->icon;
    }
    line.awards = ItemsOf(operact::List(e, "awards"), what);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace opboss
