// The returning players' seven promote acts: one record per act, the measured value and its tiers.
#include "game/back_stage_activity/kinds/old_user_promote_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/old_user_kinds.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

using old_user::Flag;
using old_user::kReturning;
using old_user::StateAt;

}  // namespace

// Builds the act's record afresh from its configured "Items" and the server's states.
// Configuration is checked before the category, so an act without an "Items" list leaves the
// model's is_backplayer untouched. A player of another category gets that category stored, but any
// record already held for the act stays.
void BsOldUserPromoteKind::SetOldUserPromoteAbilityData(std::optional<int> is_back, const BsActData& a) {
  const BsActCfg* cfg = model_.GetActCfgByActID(a.act_id());
  const std::optional<nlohmann::json> items = cfg ? bs_cfg::List(&cfg->config, "Items") : std::nullopt;
  if (!items) return;
  if (!old_user::TakeCategory(model_, is_back, kReturning)) return;
  const BsOldUserPromoteData& d = a.olduser_promote();
  OldUserPromoteRecord rec;
  rec.value = d.count();
  rec.use_item = bs_cfg::OptInt(&cfg->config, "itemId");
  rec.attr_id = bs_cfg::OptInt(&cfg->config, "attrId");
  for (std::size_t i = 1; i <= items->size(); ++i) {
    // Positions count from 1 in the configuration, in idx and in StateAt. Tier 3 takes the third
    // "Items" row and states.Get(2); if the server listed two states, it gets 0.
    const nlohmann::json* row = bs_cfg::At(*items, i);
    OldUserPromoteRow r;
    r.cmd_id = a.cmd_id();
    r.act_id = a.act_id();
    r.idx = static_cast<int>(i);
    r.cond = bs_cfg::Int(row, "needValue");
    r.awards = bs_cfg::Items(row, "awards", "returning promote tier");
    r.state = StateAt(d.state_t(), i);
    rec.awards_info.push_back(std::move(r));
  }
  olduserback_promote_ability_type_data_t[a.act_id()] = std::move(rec);
}

// Changes one tier's state and leaves the measured value as the last payload set it. A result for
// an act with no record is dropped silently, since there are no rows to hold it.
void BsOldUserPromoteKind::UpdateOldUserPromoteAbilityTypeData(int act_id, const BsIdxStateResult& r) {
  auto it = olduserback_promote_ability_type_data_t.find(act_id);
  if (it == olduserback_promote_ability_type_data_t.end()) return;
  std::vector<OldUserPromoteRow>& rows = it->second.awards_info;
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > rows.size()) {
    model_.LogOnce(act_id, "a result for an unknown promote tier");
    return;
  }
  // The range check above makes this subtraction valid: idx 1 is rows[0], and idx 0 never gets
  // here.
  rows[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

// The pointer aims into the map entry. Records added for other acts leave it valid, clearing this
// act ends it, and a new payload for this act replaces the contents behind it.
const BsOldUserPromoteKind::OldUserPromoteRecord* BsOldUserPromoteKind::GetOldUserPromoteAbilityAllDataByActId(
    int act_id) const {
  auto it = olduserback_promote_ability_type_data_t.find(act_id);
  return it == olduserback_promote_ability_type_data_t.end() ? nullptr : &it->second;
}

const std::vector<BsOldUserPromoteKind::OldUserPromoteRow>* BsOldUserPromoteKind::GetOldUserPromoteAbilityDataByActId(
    int act_id) const {
  const OldUserPromoteRecord* rec = GetOldUserPromoteAbilityAllDataByActId(act_id);
  return rec ? &rec->awards_info : nullptr;
}

bool BsOldUserPromoteKind::IsOldUserPromoteAbilityNeedRemindByActId(int act_id) const {
  const std::vector<OldUserPromoteRow>* rows = GetOldUserPromoteAbilityDataByActId(act_id);
  return rows && std::any_of(rows->begin(), rows->end(), [](const OldUserPromoteRow& r) { return r.state == 1; });
}

// One set of handlers serves the whole group, with act_id choosing the record. They hold k by
// reference, so the kind must outlive the registration.
void RegisterBsOldUserPromoteSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsOldUserPromoteKind>();
  data.RegisterGroupRow(BackStageActivityData::BackStageActBigType::OLDUSERBACK_PROMOTE,
                        {.set =
                             [&k](const BsActData& a) {
                               // This row names no data_kind or result_kind, so the handlers test
                               // the case themselves. Reading olduser_promote() from another case
                               // would yield a default message and overwrite the record with
                               // zeros.
                               if (a.kind_case() == BsActData::kOlduserPromote)
                                 k.SetOldUserPromoteAbilityData(Flag(a), a);
                             },
                         .update =
                             [&k](const BsActResult& r) {
                               if (r.kind_case() == BsActResult::kIdxState)
                                 k.UpdateOldUserPromoteAbilityTypeData(r.act_id(), r.idx_state());
                             },
                         .remind = [&k](int act_id) { return k.IsOldUserPromoteAbilityNeedRemindByActId(act_id); },
                         .clear = [&k](int act_id) { k.ClearOldUserPromoteAbilityDataByActID(act_id); }});
}
