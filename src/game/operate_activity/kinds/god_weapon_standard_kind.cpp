/*
 * Turns the schedule's tiers into rows carrying the server's states. Full data rebuilds all rows,
 * a result changes the state of one, and the red dot is lit while a row can be claimed. Rows stand
 * in tier order, so tier n is always at position n - 1, and the update relies on that.
 */
#include "game/operate_activity/kinds/god_weapon_standard_kind.h"

#include <algorithm>

#include "engine/log.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/ladder_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace ST = DAILY_CHARGE_FETCH_ST;

void OpGodWeaponStandardKind::InitGodWeaponStandardData(const OperateActData& d) {
  // This check and the schedule lookup precede the clear, so data of another kind or a missing
  // schedule leaves the earlier rows in place.
  if (!ladder_kind::KindIs(d, OperateActData::kGodWeaponStandard, "the god-weapon standard")) return;
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::GOD_WEAPON_STANDARD);
  if (!cfg) return;
  const nlohmann::json* tiers = operact::List(cfg->config.get(), "Awards");
  const std::vector<int> states = operact::StatesByIdx(d.god_weapon_standard().state_t(), "state_t");
  god_weapon_standard_data.clear();
  for (std::size_t i = 1; tiers && i <= tiers->size(); ++i) {
    const nlohmann::json* t = operact::At(tiers, i);
    GodWeaponStandardRow row;
    row.idx = static_cast<int>(i);
    // A tier beyond the states sent starts at 0: with 5 tiers and 3 states, tiers 4 and 5 get 0.
    row.state = i <= states.size() ? states[i - 1] : 0;
    const nlohmann::json* cond = operact::List(t, "cond");
    for (std::size_t k = 1; cond && k <= cond->size(); ++k) {
      const nlohmann::json* c = operact::At(cond, k);
      row.cond.push_back({static_cast<int>(operact::Int(c, "position")), static_cast<int>(operact::Int(c, "tier"))});
    }
    row.desc = operact::Str(t, "desc");
    row.awards = ladder_kind::ItemsOf(operact::List(t, "awards"), "god-weapon standard awards");
    god_weapon_standard_data.push_back(std::move(row));
  }
}

void OpGodWeaponStandardKind::UpdateGodWeaponStandardData(const OperateActResult& r) {
  // The index comes from the server and is used to address the vector directly, so it must be
  // checked first. Tier 3 writes position 2, and before any full data the list is empty and every
  // tier is refused. The size is cast to int so that a negative index compares as negative.
  if (r.idx() < 1 || r.idx() > static_cast<int>(god_weapon_standard_data.size())) {
    Log("[OperateActivityData] god-weapon standard: tier ", r.idx(), " outside 1..", god_weapon_standard_data.size());
    return;
  }
  god_weapon_standard_data[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

// With no rows the answer is false.
bool OpGodWeaponStandardKind::IsGodWeaponStandardRemind() {
  return std::any_of(god_weapon_standard_data.begin(), god_weapon_standard_data.end(),
                     [](const GodWeaponStandardRow& r) { return r.state == ST::CAN; });
}

void RegisterOpGodWeaponStandardSets(OperateActivityData& data) {
  namespace E = OperateActivityEventType;
  auto& k = data.Kind<OpGodWeaponStandardKind>();
  data.RegisterRow(ID::GOD_WEAPON_STANDARD,
                   {.set = [&k](const OperateActData& a) { k.InitGodWeaponStandardData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateGodWeaponStandardData(r); },
                    .remind = [&k](int) { return k.IsGodWeaponStandardRemind(); },
                    .remind_name = RemindName::OpActGodWeaponStandard,
                    .event = &E::GOD_WEAPON_STANDARD,
                    .names = "god-weapon standard"});
}
