/*
 * Reads the super-VIP thresholds from config and tests the role against them. CanOpen reads the
 * table again on each call, and a missing table keeps the tab closed.
 */
#include "game/vip/super_vip_cfg.h"

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"

std::optional<SuperVipCfg> SuperVipCfg::Get() {
  TablePtr doc = NamedTables::Get(kTable);
  if (!doc || !doc->is_object()) {
    Log("SuperVipCfg: no table ", kTable);
    return std::nullopt;
  }
  SuperVipCfg cfg;
  if (auto cond = doc->find("nofifyCond"); cond != doc->end() && cond->is_object()) {
    if (auto range = cond->find("openServerDayRange"); range != cond->end()) {
      // Only the lower end of the range is kept. Without a readable range the first day stays 0,
      // which day 0 already meets.
      if (auto days = ReadIntPair(*range)) cfg.first_open_day = days->first;
    }
  }
  cfg.total_real_diamond = FieldInt<std::int64_t>(*doc, "totalRealDiamond").value_or(0);
  return cfg;
}

bool SuperVipCfg::CanOpen() {
  const std::optional<SuperVipCfg> cfg = Get();
  if (!cfg) return false;
  // A missing singleton counts as 0, so the tab then opens only for a threshold of 0 or less.
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const std::int64_t drawn = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT) : 0;
  return day >= cfg->first_open_day && drawn >= cfg->total_real_diamond;
}
