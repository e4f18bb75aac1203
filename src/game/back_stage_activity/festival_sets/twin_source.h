#pragma once
// What the spring pages serving both frameworks read beyond their source: whether the act's
// schedule record is held, and its configuration table.
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/operate_activity/operate_activity_data.h"

namespace twin_source {

// The record's configuration; null without a record (or, operated, without a table).
inline const nlohmann::json* Config(const ActivitySource& src) {
  if (src.IsOperated()) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    const OperateActCfg* cfg = d ? d->GetActCfgByActID(src.act_id) : nullptr;
    return cfg ? cfg->config.get() : nullptr;
  }
  const BackStageActivityData* d = ActivitySource::BackStageData();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(src.act_id) : nullptr;
  return cfg ? &cfg->config : nullptr;
}

inline bool HasRecord(const ActivitySource& src) {
  if (src.IsOperated()) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    return d && d->GetActCfgByActID(src.act_id);
  }
  const BackStageActivityData* d = ActivitySource::BackStageData();
  return d && d->GetActCfgByActID(src.act_id);
}

}  // namespace twin_source
