// The returning players' level-up boost: the day of the act and the steps of the role's level band.
#include "game/back_stage_activity/kinds/old_user_up_level_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/old_user_kinds.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/saturating.h"
#include "runtime/time_util.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

using old_user::Flag;
using old_user::kReturning;

}  // namespace

// Stores the used counts and works out the act's day once, when the payload arrives; the day
// doesn't advance with the clock until the next payload.
void BsOldUserUpLevelKind::SetOldUserUpLevelData(std::optional<int> is_back, const BsOldUserUpLevelData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::OLDUSERBACK_UPLEVEL);
  if (!cfg) return;
  if (!old_user::TakeCategory(model_, is_back, kReturning)) return;
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  // If the server clock is still before beg_time the span counts as 0, which makes it day 1.
  const double span = std::max(0.0, TimeCtrl::ServerNow() - static_cast<double>(cfg->beg_time));
  const std::int64_t days = TimeUtil::Format2TableDHM(span).day;
  const std::int64_t entries = rewards ? static_cast<std::int64_t>(rewards->size()) : 0;
  OldUserUpLevel u;
  u.free_usedcnt = d.free_usedcnt();
  u.cost_usedcnt = d.cost_usedcnt();
  // Full days elapsed plus one, held within the configured entries. After 2 days and 5 hours it is
  // day 3; with 5 entries and 9 days elapsed it stays at 5. The inner max keeps the upper bound at
  // 1 when there are no entries, since clamp needs its bounds in order.
  u.day = static_cast<int>(
      std::clamp<std::int64_t>(SaturatingAdd(days, std::int64_t{1}), 1, std::max<std::int64_t>(entries, 1)));
  olduser_uplevel_data = u;
}

// Looks the stored day up in the current configuration at each call, counting entries from 1. The
// result points into that configuration, so use it at once rather than keep it.
const nlohmann::json* BsOldUserUpLevelKind::GetOldUserUpLevelCurCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::OLDUSERBACK_UPLEVEL);
  if (!cfg || !olduser_uplevel_data) return nullptr;
  const nlohmann::json* rewards = bs_cfg::Field(&cfg->config, "Rewards");
  return rewards ? bs_cfg::At(*rewards, static_cast<std::size_t>(olduser_uplevel_data->day)) : nullptr;
}

namespace {
// The `level` list of the first band whose cond range holds the level, else of the first band.
const nlohmann::json* StepsFor(const nlohmann::json* entry, std::string_view list_key) {
  const nlohmann::json* bands = bs_cfg::Field(entry, list_key);
  if (!bands || !bands->is_array() || bands->empty()) return nullptr;
  // With no role data the level counts as 0, which leads to the first band unless another one's
  // range covers 0.
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  for (const nlohmann::json& band : *bands) {
    const nlohmann::json* cond = bs_cfg::Field(&band, "cond");
    if (!cond || !cond->is_array()) continue;
    const std::optional<std::int64_t> lo = bs_cfg::IntAt(*cond, 1);
    const std::optional<std::int64_t> hi = bs_cfg::IntAt(*cond, 2);
    // Both ends are inclusive and the earliest match wins: with bands 1-50 and 50-80, level 50
    // takes the first. Bands with an unreadable range are passed over, and level 90 falls through
    // to the first band below.
    if (lo && hi && *lo <= level && level <= *hi) return bs_cfg::Field(&band, "level");
  }
  return bs_cfg::Field(&bands->front(), "level");
}
}  // namespace

const nlohmann::json* BsOldUserUpLevelKind::GetOldUserUpLevelCurCfg1() const {
  return StepsFor(GetOldUserUpLevelCurCfg(), "freeList");
}

const nlohmann::json* BsOldUserUpLevelKind::GetOldUserUpLevelCurCfg2() const {
  return StepsFor(GetOldUserUpLevelCurCfg(), "diamondList");
}

// Compares the used counts with the number of steps in the role's band. With 3 free steps all used
// and 1 of 2 diamond steps used, 1 < 2 raises the reminder. Both lists must be present as arrays,
// otherwise there is no reminder. The band is chosen anew on each call, so a level gain can change
// the answer without new data.
bool BsOldUserUpLevelKind::IsOldUserUpLevelNeedRemind() const {
  if (!olduser_uplevel_data) return false;
  const nlohmann::json* one = GetOldUserUpLevelCurCfg1();
  const nlohmann::json* two = GetOldUserUpLevelCurCfg2();
  if (!one || !two || !one->is_array() || !two->is_array()) return false;
  return olduser_uplevel_data->free_usedcnt < static_cast<std::int64_t>(one->size()) ||
         olduser_uplevel_data->cost_usedcnt < static_cast<std::int64_t>(two->size());
}

// The row has no update handler, so through it the used counts change only with a data payload.
void RegisterBsOldUserUpLevelSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsOldUserUpLevelKind>();
  data.RegisterRow(ID::OLDUSERBACK_UPLEVEL,
                   {.set = [&k](const BsActData& a) { k.SetOldUserUpLevelData(Flag(a), a.olduser_uplevel()); },
                    .remind = [&k](int) { return k.IsOldUserUpLevelNeedRemind(); },
                    .clear = [&k](int) { k.ClearOldUserUpLevelData(); },
                    .remind_name = RN::BackStageOldUserUpLevel,
                    .event = &E::OLDUSERBACK_UPLEVEL_DATA,
                    .data_kind = BsActData::kOlduserUplevel});
}
