/*
 * Runs two wheels through one set of rules: each public step picks a wheel's state and its event,
 * and the shared private step stores the message and returns whether the event is due. The config
 * has to be read before the full data, which is refused without it because the win records need
 * its limit. Results bring a new score and, for some operation types, a new landing place. The
 * reminder compares the score with the price of one play.
 */
#include "game/operate_activity/kinds/score_wheel_kind.h"

#include <utility>

#include "engine/log.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/draw_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/event_system.h"
#include "runtime/saturating.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

void OpScoreWheelKind::InitYBWheelCfgInfo() { InitScoreWheelCfg(ID::YB_WHEEL, yb_wheel); }
void OpScoreWheelKind::InitLuckTurnCfgInfo() { InitScoreWheelCfg(ID::LUCK_TURN_WHEEL, luck_turn); }

void OpScoreWheelKind::InitScoreWheelCfg(int act_id, ScoreWheelState& s) {
  const OperateActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  ScoreWheelCfg c;
  c.per_play_cost = operact::Int(row, "everyPlayCosumeScore");
  c.save_count = SaturatingInt(operact::Int(row, "saveCount"));
  const nlohmann::json* items = operact::List(row, "itemList");
  for (std::size_t i = 1; items && i <= items->size(); ++i) {
    const nlohmann::json* e = operact::At(items, i);
    // An item may be written as a bare number or as an object with an icon, so 5 and {"icon": 7}
    // in one list give 5 and 7.
    c.icons_bag.push_back(static_cast<int>(e->is_number() ? operact::IntAt(items, i) : operact::Int(e, "icon")));
  }
  // Only the config is replaced; the score, records and place of this wheel stay.
  s.cfg = std::move(c);
}

bool OpScoreWheelKind::SetScoreWheel(const OperateActData& d, ScoreWheelState& s) {
  // save_count below comes from the config, so nothing of the message is stored without it, not
  // even the score.
  if (!s.cfg) return false;
  if (d.kind_case() != OperateActData::kScoreWheel) {
    Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than a score wheel");
    return false;
  }
  s.score = d.score_wheel().cur_yb_score();
  // Creates the list even when no records were sent, so readers can tell no wins yet from no data
  // yet.
  if (!s.records) s.records.emplace();
  std::vector<WinRecord> incoming;
  for (const auto& r : d.score_wheel().record_list()) incoming.push_back({r.player_name(), r.item_id(), r.num()});
  // The sent records are joined to the ones already kept and do not replace them, with save_count
  // as the limit.
  opdraw::PushFrontAndTrim(*s.records, std::move(incoming), s.cfg->save_count);
  return true;
}

// Works without a config, unlike SetScoreWheel, since neither the score nor the place depends on
// one.
bool OpScoreWheelKind::UpdateScoreWheel(const OperateActResult& r, ScoreWheelState& s) {
  if (r.kind_case() != OperateActResult::kScoreWheel) {
    Log("[OperateActivityData] act ", r.act_id(), ": result of another kind than a score wheel");
    return false;
  }
  s.score = r.score_wheel().cur_yb_score();
  // The score above is already stored for any operation type. Types other than 1 and 3 keep the
  // old place and return false, so no place event is fired.
  if (r.oper_type() != 1 && r.oper_type() != 3) return false;
  s.place = r.score_wheel().awar_idx();
  return true;
}

bool OpScoreWheelKind::ScoreWheelRemind(const ScoreWheelState& s) {
  // A score equal to the price is enough: 30 at a price of 30 reminds and 29 does not. A score not
  // yet received counts as 0.
  return s.cfg && s.score.value_or(0) >= s.cfg->per_play_cost;
}

void OpScoreWheelKind::SetYBWheelData(const OperateActData& d) {
  // The state is stored before the event goes out, so a listener that reads the records back gets
  // the new ones.
  if (SetScoreWheel(d, yb_wheel)) GlobalEventSystem::Fire(E::YB_WHEEL_RECORD_DATA_CHANGE);
}
void OpScoreWheelKind::UpdateYBWheelData(const OperateActResult& r) {
  if (UpdateScoreWheel(r, yb_wheel)) GlobalEventSystem::Fire(E::YB_WHEEL_TURN_PLACE_CHANGE);
}
void OpScoreWheelKind::SetLuckTurnData(const OperateActData& d) {
  if (SetScoreWheel(d, luck_turn)) GlobalEventSystem::Fire(E::LUCK_TURN_WHEEL_RECORD_DATA_CHANGE);
}
void OpScoreWheelKind::UpdateLuckTurnData(const OperateActResult& r) {
  if (UpdateScoreWheel(r, luck_turn)) GlobalEventSystem::Fire(E::LUCK_TURN_WHEEL_TURN_PLACE_CHANGE);
}
// Both activities share one kind object, and only the methods each row calls keep them apart. A
// new step has to be wired in both rows.
void RegisterScoreWheelSets(OperateActivityData& data) {
  auto& k = data.Kind<OpScoreWheelKind>();
  data.RegisterRow(ID::YB_WHEEL, {.init = [&k](int) { k.InitYBWheelCfgInfo(); },
                                  .set = [&k](const OperateActData& a) { k.SetYBWheelData(a); },
                                  .update = [&k](const OperateActResult& r) { k.UpdateYBWheelData(r); },
                                  .remind = [&k](int) { return k.IsYBWheelNeedRemind(); },
                                  .clear = [&k](int) { k.ClearYBWheelData(); },
                                  .remind_name = RemindName::OpActYBWheel,
                                  .names = "yuanbao wheel"});
  data.RegisterRow(ID::LUCK_TURN_WHEEL, {.init = [&k](int) { k.InitLuckTurnCfgInfo(); },
                                         .set = [&k](const OperateActData& a) { k.SetLuckTurnData(a); },
                                         .update = [&k](const OperateActResult& r) { k.UpdateLuckTurnData(r); },
                                         .remind = [&k](int) { return k.IsLuckTurnNeedRemind(); },
                                         .clear = [&k](int) { k.ClearLuckTurnData(); },
                                         .remind_name = RemindName::OpActLuckTurn,
                                         .names = "luck turn"});
}
