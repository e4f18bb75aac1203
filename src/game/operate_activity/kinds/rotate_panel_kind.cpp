/*
 * Runs a panel whose turns are bought with money: the schedule gives prices and items, the server
 * gives slots, money and used turns, and the turns left are worked out here. The config has to be
 * read first, since data is ignored without it and results are ignored without both config and
 * data. Depending on its operation type, a result moves the target, the turns left or a slot's
 * state, and then tells listeners through an event. The display reads join the server's slots with
 * the schedule's items at the time of the call.
 */
#include "game/operate_activity/kinds/rotate_panel_kind.h"

#include <algorithm>
#include <map>

#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/draw_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

void OpRotatePanelKind::InitRotatePanelAwardCfgInfo() {
  // Both are zeroed before the schedule is looked up, so no turns are offered and no target stands
  // until the server speaks again.
  own_can_rotate_cnt = 0;
  rotate_panel_target_idx = 0;
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::ROTATE_PANEL_AWARD);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  RotatePanelCfg c;
  c.first_refe_cost = operact::Int(row, "firstRefreshCost");
  c.refresh_cost_add = operact::Int(row, "refreshCostAdd");
  c.per_cnt_need_gold = operact::Int(row, "everyCountNeedGold");
  c.refe_add_base_cnt = operact::Int(row, "addMoneyCount");
  // Both are divisors: a row without them gives the kind no config, so its data is ignored.
  if (c.per_cnt_need_gold <= 0 || c.refe_add_base_cnt <= 0) {
    if (engine::logging::FirstTime("operact-rotate-panel-divisor"))
      Log("[OperateActivityData] rotate panel: everyCountNeedGold and addMoneyCount must be above 0");
    // An earlier good config is dropped too, so old prices do not outlive a bad row. The other
    // methods check this optional before they divide.
    rotate_panel_award_cfg_info.reset();
    return;
  }
  const nlohmann::json* items = operact::List(row, "ItemList");
  for (std::size_t i = 1; items && i <= items->size(); ++i)
    c.icons_bag.push_back(opdraw::ItemOf(operact::At(items, i)));
  rotate_panel_award_cfg_info = std::move(c);
}

void OpRotatePanelKind::SetRotatePanelAwardData(const OperateActData& d) {
  if (!rotate_panel_award_cfg_info || d.kind_case() != OperateActData::kRotatePanel) return;
  const OperateRotatePanelData& s = d.rotate_panel();
  RotatePanelData data;
  data.my_money = s.my_money();
  data.use_cnt = s.use_cnt();
  data.refr_cnt = s.refr_cnt();
  // The ordered map puts the slots in position order whatever order they were sent in; a repeated
  // position keeps the last one.
  std::map<int, RotatePanelData::Slot> by_pos;
  for (const auto& slot : s.item_list())
    if (slot.pos() >= 1 && slot.pos() <= operact::kMaxServerPositions) by_pos[slot.pos()] = {slot.idx(), slot.state()};
  for (const auto& [pos, slot] : by_pos) data.item_list.push_back(slot);
  for (const auto& [entry, show] : s.itemidx_to_showidx()) data.itemidx_to_showidx[entry] = show;
  // Only whole turns count: 350 money at 100 a turn with 2 used leaves 3 - 2 = 1. This has to run
  // before data is moved away on the next step.
  own_can_rotate_cnt = static_cast<int>(data.my_money / rotate_panel_award_cfg_info->per_cnt_need_gold) - data.use_cnt;
  rotate_panel_award_data = std::move(data);
  // Fired last, so that listeners already read the new slots and turns.
  GlobalEventSystem::Fire(E::ROTATE_PANEL_AWARD_TOTAL_DATA);
}

// Turns the server's item entry into the position shown on the panel. An entry without a mapping,
// or a call before any data, leaves 0, which stands for no target.
void OpRotatePanelKind::SetRotatePanelAwardTargetIdx(int entry) {
  rotate_panel_target_idx = 0;
  if (!rotate_panel_award_data) return;
  auto it = rotate_panel_award_data->itemidx_to_showidx.find(entry);
  if (it != rotate_panel_award_data->itemidx_to_showidx.end()) rotate_panel_target_idx = it->second;
}

void OpRotatePanelKind::UpdateRotatePanelAwardData(const OperateActResult& r) {
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return;
  const int use_cnt = r.kind_case() == OperateActResult::kRotatePanel ? r.rotate_panel().use_cnt() : 0;
  const int pop_flag = r.kind_case() == OperateActResult::kRotatePanel ? r.rotate_panel().pop_flag() : 0;
  const std::int64_t per = rotate_panel_award_cfg_info->per_cnt_need_gold;
  switch (r.oper_type()) {
    // The start of a turn: the target and the turns left change, while the slot's state is left to
    // operation type 2. The money is the amount stored with the last full data and only the used
    // count is new, so 350 money at 100 a turn with 3 used leaves none.
    case 1:
      SetRotatePanelAwardTargetIdx(r.idx());
      own_can_rotate_cnt = static_cast<int>(rotate_panel_award_data->my_money / per) - use_cnt;
      GlobalEventSystem::Fire(E::ROTATE_PANEL_AWARD_BEGIN_ROTATE);
      break;
    case 2:
      SetRotatePanelAwardTargetIdx(r.idx());
      // With no shown position for the entry there is no slot to write, and no event is fired.
      if (rotate_panel_target_idx > 0) {
        // Only the state is new; the slot keeps its item index. A position beyond the list has no
        // item yet and gets index 0, which GetRotatePanelAwardCfgInfo shows as a default item.
        operact::SetAt1(rotate_panel_award_data->item_list, rotate_panel_target_idx,
                        RotatePanelData::Slot{rotate_panel_award_data->item_list.size() >=
                                                      static_cast<std::size_t>(rotate_panel_target_idx)
                                                  ? rotate_panel_award_data->item_list[rotate_panel_target_idx - 1].idx
                                                  : 0,
                                              r.state()},
                        "rotate panel slot");
        GlobalEventSystem::Fire(E::ROTATE_PANEL_RESULT_BACK, pop_flag, std::vector<int>{rotate_panel_target_idx},
                                r.state());
      }
      break;
    case 4: {
      // Several prizes are answered at once: their indexes go to the event as sent, without the
      // lookup used for a single turn, and the target stays as it was.
      own_can_rotate_cnt = static_cast<int>(rotate_panel_award_data->my_money / per) - use_cnt;
      std::vector<int> all;
      if (r.kind_case() == OperateActResult::kRotatePanel)
        all.assign(r.rotate_panel().awar_idx_t().begin(), r.rotate_panel().awar_idx_t().end());
      GlobalEventSystem::Fire(E::ROTATE_PANEL_RESULT_BACK, pop_flag, all, r.state());
      break;
    }
    default:
      break;
  }
}

// The config is tested as well, because a turn count means nothing without its price.
bool OpRotatePanelKind::IsRotatePanelAwardNeedRemind() { return rotate_panel_award_cfg_info && own_can_rotate_cnt > 0; }

std::vector<RotatePanelSlotShow> OpRotatePanelKind::GetRotatePanelAwardCfgInfo() const {
  std::vector<RotatePanelSlotShow> out;
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return out;
  for (const auto& slot : rotate_panel_award_data->item_list) {
    const auto& bag = rotate_panel_award_cfg_info->icons_bag;
    RotatePanelSlotShow s;
    // Item indexes count from 1. One outside the bag leaves the default item, but the slot is
    // still added, so the output lines up with item_list.
    if (slot.idx >= 1 && slot.idx <= static_cast<int>(bag.size())) s.item = bag[static_cast<std::size_t>(slot.idx - 1)];
    s.state = slot.state;
    out.push_back(s);
  }
  return out;
}

std::int64_t OpRotatePanelKind::GetRotatePanelRefreNeedMoney() const {
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return 0;
  const RotatePanelCfg& c = *rotate_panel_award_cfg_info;
  // The price rises in steps, and the whole division has to come before the multiplication. With a
  // first cost of 10, 5 more per step and a step of 3, 7 refreshes give 10 + 7 / 3 * 5 = 20;
  // multiplying first would give 21.
  return c.first_refe_cost + rotate_panel_award_data->refr_cnt / c.refe_add_base_cnt * c.refresh_cost_add;
}

// Turns in hand come first and need no config for their text; only the text about missing money
// needs the price, and without it the result is empty.
std::string OpRotatePanelKind::GetRotatePanelTipTxt() const {
  if (own_can_rotate_cnt > 0)
    return FormatText(Language::Get("OperateActivity", "RotatePanelAward", 1).value_or(""), own_can_rotate_cnt);
  if (!rotate_panel_award_cfg_info) return {};
  const std::int64_t per = rotate_panel_award_cfg_info->per_cnt_need_gold;
  // The floor at 0 keeps the remainder from going negative: at 100 a turn, -30 would otherwise ask
  // for 130. With 350 the text asks for 50.
  const std::int64_t money = rotate_panel_award_data ? std::max<std::int64_t>(0, rotate_panel_award_data->my_money) : 0;
  // The text asks for the money still missing for the next turn, a whole turn's worth on a step.
  return FormatText(Language::Get("OperateActivity", "RotatePanelAward", 2).value_or(""), per - money % per);
}
// The row names no event, since the set and update steps fire their own.
void RegisterRotatePanelSets(OperateActivityData& data) {
  auto& k = data.Kind<OpRotatePanelKind>();
  data.RegisterRow(ID::ROTATE_PANEL_AWARD,
                   {.init = [&k](int) { k.InitRotatePanelAwardCfgInfo(); },
                    .set = [&k](const OperateActData& a) { k.SetRotatePanelAwardData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateRotatePanelAwardData(r); },
                    .remind = [&k](int) { return k.IsRotatePanelAwardNeedRemind(); },
                    .remind_name = RemindName::OpActRotatePanelAward,
                    .names = "rotate panel award"});
}
