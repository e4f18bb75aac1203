/*
 * Turns the schedule's draw steps and the server's act data into the state the bowl's view shows,
 * and hooks those operations into the activity model. Init has to find a schedule before server
 * data is accepted, because the setter returns at once without one. The setter picks the step of
 * the next draw, and both the reminder and the view rely on that pick. Clear drops the schedule as
 * well, so later data is ignored until init has run again.
 */
#include "game/operate_activity/kinds/jv_bao_pen_kind.h"

#include <utility>

#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/server_numbers.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/draw_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/saturating.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

void OpJvBaoPenKind::InitJvBaoPenCfgInfo() {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::JVBAO_PEN);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  JvBaoPenCfg c;
  c.max_cnt = SaturatingInt(operact::Int(row, "maxCount"));
  c.save_count = SaturatingInt(operact::Int(row, "saveCount"));
  const nlohmann::json* steps = operact::List(row, "awrads");
  // Positions passed to At count from 1, so the loop runs from 1 up to and including the size.
  for (std::size_t i = 1; steps && i <= steps->size(); ++i) {
    const nlohmann::json* st = operact::At(steps, i);
    c.awards_info.push_back({operact::Int(st, "needRechargeGoldNum"), operact::Int(st, "costGoldNum"), *st});
  }
  // Until the server reports used draws, the full number counts as left.
  jv_bao_rest_cnt = c.max_cnt;
  jv_bao_pen_cfg = std::move(c);
  // With no current step the reminder stays off until the first server data chooses one.
  jv_bao_cur_award_info.reset();
  jv_bao_charged_money = 0;
  jv_bao_record_list.emplace();
}

void OpJvBaoPenKind::SetJvBaoPenData(const OperateActData& d) {
  if (!jv_bao_pen_cfg) return;
  if (d.kind_case() != OperateActData::kJvbaoPen) {
    Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than the treasure bowl");
    return;
  }
  const OperateJvBaoPenData& s = d.jvbao_pen();
  jv_bao_charged_money = s.charge_money();
  jv_bao_rest_cnt = CountDiff(jv_bao_pen_cfg->max_cnt, s.used_cnt());
  // The next draw is the step after those used; none after the last.
  const std::int64_t next = static_cast<std::int64_t>(s.used_cnt()) + 1;
  const auto& steps = jv_bao_pen_cfg->awards_info;
  // Emptied first, so that a step chosen by earlier data does not linger once the draws are used
  // up.
  jv_bao_cur_award_info.reset();
  // With 2 draws used, next is 3 and steps[2] is taken; with 5 steps and 5 used, next is 6 and the
  // step stays empty.
  if (next >= 1 && next <= static_cast<std::int64_t>(steps.size())) jv_bao_cur_award_info = steps[next - 1];
  if (!jv_bao_record_list) jv_bao_record_list.emplace();
  std::vector<JvBaoRecord> incoming;
  for (const auto& r : s.record_list()) incoming.push_back({r.player_name(), r.cost_money(), r.get_money()});
  // The incoming records join those kept from earlier data instead of replacing them, with the
  // schedule's save_count as the limit.
  opdraw::PushFrontAndTrim(*jv_bao_record_list, std::move(incoming), jv_bao_pen_cfg->save_count);
}

// Both conditions belong to the next step: enough money charged and enough gold held. For a step
// needing 100 charged and costing 50, a role with 100 charged and 49 gold gets no reminder. While
// there is no role data, gold counts as 0.
bool OpJvBaoPenKind::IsJvBaoPenNeedRemind() {
  if (!jv_bao_cur_award_info) return false;
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  return jv_bao_charged_money >= jv_bao_cur_award_info->needRechargeGoldNum &&
         jv_bao_cur_award_info->costGoldNum <= gold;
}

void OpJvBaoPenKind::ClearJvBaoPenData() {
  jv_bao_pen_cfg.reset();
  jv_bao_record_list.reset();
  jv_bao_charged_money = 0;
  // Set to 0 rather than emptied, so the view reports 0 draws after a clear and not its fallback
  // of 10.
  jv_bao_rest_cnt = 0;
  jv_bao_cur_award_info.reset();
}

JvBaoPenView OpJvBaoPenKind::GetJvBaoPenData() const {
  JvBaoPenView v;
  // The fallback shows only while neither an init with a schedule nor a clear has given the count
  // a value.
  v.rest_cnt = jv_bao_rest_cnt.value_or(10);
  v.next = jv_bao_cur_award_info;
  if (jv_bao_record_list) v.records = *jv_bao_record_list;
  v.money = jv_bao_charged_money;
  return v;
}
void RegisterJvBaoPenSets(OperateActivityData& data) {
  // The callbacks below capture k by reference, so the kind must live as long as the registered
  // row.
  auto& k = data.Kind<OpJvBaoPenKind>();
  // A draw is answered by the bowl's full data.
  data.RegisterRow(ID::JVBAO_PEN, {.init = [&k](int) { k.InitJvBaoPenCfgInfo(); },
                                   .set = [&k](const OperateActData& a) { k.SetJvBaoPenData(a); },
                                   .remind = [&k](int) { return k.IsJvBaoPenNeedRemind(); },
                                   .clear = [&k](int) { k.ClearJvBaoPenData(); },
                                   .remind_name = RemindName::OpActJvBaoPen,
                                   .event = &E::JV_BAO_PEN_DATA_CHANGE,
                                   .names = "treasure bowl"});
}
