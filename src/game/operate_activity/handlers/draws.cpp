// Wheels, pools and draws: the rotate panel, the treasure drop (with its free-draw timer) and
// the secret-key treasure.
#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

constexpr int kDropRows = 4;
constexpr int kDropCols = 6;
constexpr int kSecretNumbers = 49;

GiveGiftItem ItemOf(const nlohmann::json* e) {
  return {static_cast<int>(operact::Int(e, "id")), static_cast<int>(operact::Int(e, "count")),
          static_cast<int>(operact::Int(e, "bind"))};
}

std::vector<std::vector<GiveGiftItem>> Rows(const nlohmann::json* list) {
  std::vector<std::vector<GiveGiftItem>> out;
  for (std::size_t r = 1; list && r <= list->size(); ++r) {
    std::vector<GiveGiftItem> row;
    const nlohmann::json* l = operact::At(list, r);
    for (std::size_t k = 1; l && l->is_array() && k <= l->size(); ++k) row.push_back(ItemOf(operact::At(l, k)));
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace

// ---- Rotate panel ----

void OperateActivityData::InitRotatePanelAwardCfgInfo() {
  own_can_rotate_cnt = 0;
  rotate_panel_target_idx = 0;
  const OperateActCfg* cfg = GetActCfgByActID(ID::ROTATE_PANEL_AWARD);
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
    rotate_panel_award_cfg_info.reset();
    return;
  }
  const nlohmann::json* items = operact::List(row, "ItemList");
  for (std::size_t i = 1; items && i <= items->size(); ++i) c.icons_bag.push_back(ItemOf(operact::At(items, i)));
  rotate_panel_award_cfg_info = std::move(c);
}

void OperateActivityData::SetRotatePanelAwardData(const OperateActData& d) {
  if (!rotate_panel_award_cfg_info || d.kind_case() != OperateActData::kRotatePanel) return;
  const OperateRotatePanelData& s = d.rotate_panel();
  RotatePanelData data;
  data.my_money = s.my_money();
  data.use_cnt = s.use_cnt();
  data.refr_cnt = s.refr_cnt();
  std::map<int, RotatePanelData::Slot> by_pos;
  for (const auto& slot : s.item_list())
    if (slot.pos() >= 1 && slot.pos() <= operact::kMaxServerPositions) by_pos[slot.pos()] = {slot.idx(), slot.state()};
  for (const auto& [pos, slot] : by_pos) data.item_list.push_back(slot);
  for (const auto& [entry, show] : s.itemidx_to_showidx()) data.itemidx_to_showidx[entry] = show;
  own_can_rotate_cnt = static_cast<int>(data.my_money / rotate_panel_award_cfg_info->per_cnt_need_gold) - data.use_cnt;
  rotate_panel_award_data = std::move(data);
  GlobalEventSystem::Fire(E::ROTATE_PANEL_AWARD_TOTAL_DATA);
}

void OperateActivityData::SetRotatePanelAwardTargetIdx(int entry) {
  rotate_panel_target_idx = 0;
  if (!rotate_panel_award_data) return;
  auto it = rotate_panel_award_data->itemidx_to_showidx.find(entry);
  if (it != rotate_panel_award_data->itemidx_to_showidx.end()) rotate_panel_target_idx = it->second;
}

void OperateActivityData::UpdateRotatePanelAwardData(const OperateActResult& r) {
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return;
  const int use_cnt = r.kind_case() == OperateActResult::kRotatePanel ? r.rotate_panel().use_cnt() : 0;
  const int pop_flag = r.kind_case() == OperateActResult::kRotatePanel ? r.rotate_panel().pop_flag() : 0;
  const std::int64_t per = rotate_panel_award_cfg_info->per_cnt_need_gold;
  switch (r.oper_type()) {
    case 1:
      SetRotatePanelAwardTargetIdx(r.idx());
      own_can_rotate_cnt = static_cast<int>(rotate_panel_award_data->my_money / per) - use_cnt;
      GlobalEventSystem::Fire(E::ROTATE_PANEL_AWARD_BEGIN_ROTATE);
      break;
    case 2:
      SetRotatePanelAwardTargetIdx(r.idx());
      if (rotate_panel_target_idx > 0) {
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

bool OperateActivityData::IsRotatePanelAwardNeedRemind() {
  return rotate_panel_award_cfg_info && own_can_rotate_cnt > 0;
}

std::vector<RotatePanelSlotShow> OperateActivityData::GetRotatePanelAwardCfgInfo() const {
  std::vector<RotatePanelSlotShow> out;
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return out;
  for (const auto& slot : rotate_panel_award_data->item_list) {
    const auto& bag = rotate_panel_award_cfg_info->icons_bag;
    RotatePanelSlotShow s;
    if (slot.idx >= 1 && slot.idx <= static_cast<int>(bag.size())) s.item = bag[static_cast<std::size_t>(slot.idx - 1)];
    s.state = slot.state;
    out.push_back(s);
  }
  return out;
}

std::int64_t OperateActivityData::GetRotatePanelRefreNeedMoney() const {
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return 0;
  const RotatePanelCfg& c = *rotate_panel_award_cfg_info;
  return c.first_refe_cost + rotate_panel_award_data->refr_cnt / c.refe_add_base_cnt * c.refresh_cost_add;
}

std::string OperateActivityData::GetRotatePanelTipTxt() const {
  if (own_can_rotate_cnt > 0)
    return FormatText(Language::Get("OperateActivity", "RotatePanelAward", 1).value_or(""), own_can_rotate_cnt);
  if (!rotate_panel_award_cfg_info) return {};
  const std::int64_t per = rotate_panel_award_cfg_info->per_cnt_need_gold;
  const std::int64_t money = rotate_panel_award_data ? rotate_panel_award_data->my_money : 0;
  const std::int64_t rest = money % per;
  return FormatText(Language::Get("OperateActivity", "RotatePanelAward", 2).value_or(""), rest == 0 ? per : rest);
}

// ---- Treasure drop ----

void OperateActivityData::InitTreasureDropCfgInfo() {
  const OperateActCfg* cfg = GetActCfgByActID(ID::TREASURE_DROP);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  TreasureDropCfg c;
  c.default_count = static_cast<int>(operact::Int(row, "DefaultCount"));
  c.cost_money = operact::Int(row, "CostMoney");
  c.max_count = static_cast<int>(operact::Int(row, "maxCount"));
  c.item_list = Rows(operact::List(row, "itemList"));
  c.special_item_list = Rows(operact::List(row, "itemSpeicialList"));
  c.refr_per_cost = operact::Int(row, "RefreshCostMoney");
  treasure_drop_cfg = std::move(c);
  treasure_drop_rest_items_cnt = kDropRows * kDropCols;
  treasure_per_col_fetched_cnt = {};
  treasure_drop_show_award_list.clear();
  cur_delete_treasure_idx = 0;
}

void OperateActivityData::StartTreasureDropStamp(int add_one_rest_time) {
  if (add_one_rest_time > 0) {
    treasure_drop_add_one_rest_time = Status::NowTime + add_one_rest_time;
    if (!check_treasure_drop_timer.Active())
      check_treasure_drop_timer = GlobalTimerQuest::AddRunQuest([this] { CheckTreasureDropAddOneRestTime(); }, 1);
  } else {
    treasure_drop_add_one_rest_time = 0;
    check_treasure_drop_timer.Cancel();
  }
}

void OperateActivityData::CheckTreasureDropAddOneRestTime() {
  if (treasure_drop_add_one_rest_time > 0 && treasure_drop_add_one_rest_time <= Status::NowTime)
    ReqActData(ID::TREASURE_DROP);
}

void OperateActivityData::SetTreasureDropData(const OperateActData& d) {
  if (!treasure_drop_cfg || d.kind_case() != OperateActData::kTreasureDrop) return;
  const OperateTreasureDropData& s = d.treasure_drop();
  treasure_drop_rest_use_time = s.rest_use_time();
  StartTreasureDropStamp(s.add_one_rest_time());
  TreasureDropGrid grid;
  for (const auto& cell : s.award_pool_info()) {
    const int row = cell.pool_idx(), col = cell.award_pos();
    if (row < 1 || row > kDropRows || col < 1 || col > kDropCols) {
      Log("[OperateActivityData] treasure drop: cell (", row, ", ", col, ") outside the 4 by 6 grid");
      continue;
    }
    if (grid.size() < static_cast<std::size_t>(row)) grid.resize(static_cast<std::size_t>(row));
    auto& cells = grid[static_cast<std::size_t>(row - 1)];
    if (cells.size() < static_cast<std::size_t>(col)) cells.resize(static_cast<std::size_t>(col));
    TreasureDropCell c{cell.awar_id(), cell.is_special(), cell.state(), col, std::nullopt};
    const auto& prizes = c.is_special == 1 ? treasure_drop_cfg->special_item_list : treasure_drop_cfg->item_list;
    if (static_cast<std::size_t>(row) <= prizes.size()) {
      const auto& list = prizes[static_cast<std::size_t>(row - 1)];
      if (c.awar_id >= 1 && c.awar_id <= static_cast<int>(list.size())) c.award = list[c.awar_id - 1];
    }
    cells[static_cast<std::size_t>(col - 1)] = c;
  }
  treasure_drop_show_award_list = std::move(grid);
  SetTreasureDropPerColNotVisCount();
  GlobalEventSystem::Fire(E::TREASURE_DROP_AWARD_POOL_DATA);
}

void OperateActivityData::SetTreasureDropPerColNotVisCount() {
  treasure_per_col_fetched_cnt = {};
  treasure_drop_rest_items_cnt = kDropRows * kDropCols;
  const std::size_t rows = std::min<std::size_t>(treasure_drop_show_award_list.size(), kDropRows);
  for (std::size_t r = 0; r < rows; ++r) {
    const auto& cells = treasure_drop_show_award_list[r];
    for (std::size_t c = 0; c < std::min<std::size_t>(cells.size(), kDropCols); ++c) {
      if (cells[c].state != 1) continue;
      ++treasure_per_col_fetched_cnt[c];
      --treasure_drop_rest_items_cnt;
    }
  }
}

void OperateActivityData::UpdateTreasureDropData(const OperateActResult& r) {
  if (!treasure_drop_cfg || r.kind_case() != OperateActResult::kTreasureDrop) return;
  const OperateTreasureDropResult& t = r.treasure_drop();
  treasure_drop_rest_use_time = t.rest_use_time();
  StartTreasureDropStamp(t.add_one_rest_time());
  const int row = t.pool_idx(), col = t.award_pos();
  if (row < 1 || row > static_cast<int>(treasure_drop_show_award_list.size()) || col < 1 ||
      col > static_cast<int>(treasure_drop_show_award_list[row - 1].size()) || col > kDropCols) {
    Log("[OperateActivityData] treasure drop: result cell (", row, ", ", col, ") is not on the grid");
    return;
  }
  treasure_drop_show_award_list[row - 1][col - 1].state = r.state();
  cur_delete_treasure_idx = (row - 1) * kDropCols + col;
  SetTreasureDropPerColNotVisCount();
  GlobalEventSystem::Fire(E::TREASURE_DROP_CHOUJIANG_BACK, row, col, treasure_per_col_fetched_cnt[col - 1]);
}

bool OperateActivityData::IsTreasureDropNeedRemind() { return treasure_drop_rest_use_time > 0; }

void OperateActivityData::ClearTreasureDropData() {
  check_treasure_drop_timer.Cancel();
  treasure_drop_cfg.reset();
  treasure_per_col_fetched_cnt = {};
  treasure_drop_show_award_list.clear();
  cur_delete_treasure_idx = 0;
  treasure_drop_rest_use_time = 0;
  treasure_drop_add_one_rest_time = 0;
}

std::int64_t OperateActivityData::GetTreasureDropCostMoney() const {
  return treasure_drop_cfg ? treasure_drop_cfg->cost_money : 0;
}
std::int64_t OperateActivityData::GetTreasureDropRefrPerCost() const {
  return treasure_drop_cfg ? treasure_drop_cfg->refr_per_cost : 0;
}
std::int64_t OperateActivityData::GetTreasureDropRefrCost() const {
  return treasure_drop_cfg ? treasure_drop_cfg->refr_per_cost * treasure_drop_rest_items_cnt : 0;
}
bool OperateActivityData::IsTreasureDropHasFetchedAward() const {
  return std::any_of(treasure_per_col_fetched_cnt.begin(), treasure_per_col_fetched_cnt.end(),
                     [](int n) { return n > 0; });
}
std::optional<std::string> OperateActivityData::GetTreasureDropAddOneRestTime() const {
  if (treasure_drop_add_one_rest_time <= 0) return std::nullopt;
  return TimeUtil::FormatSecond2Str(std::max(treasure_drop_add_one_rest_time - Status::NowTime, 0.0), 1);
}

// ---- Secret-key treasure ----

void OperateActivityData::InitSecretKeyTreasureCfgInfo() {
  const OperateActCfg* cfg = GetActCfgByActID(ID::SECRET_KEY_TREASURE);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  SecretKeyState s;
  s.first_buy_cost = operact::Int(row, "firstBuyCountCost");
  s.per_buy_add_cost = operact::Int(row, "preCountAddCost");
  s.chose_num_cost = operact::Int(row, "ChoiceNumCostScore");
  const nlohmann::json* events = operact::List(row, "eventList");
  for (std::size_t i = 1; events && i <= events->size(); ++i) {
    const nlohmann::json* e = operact::At(events, i);
    SecretKeyState::Event ev;
    ev.eventType = static_cast<int>(operact::Int(e, "eventType"));
    ev.eventNum = operact::Int(e, "eventNum");
    ev.str = FormatText(Language::Get("OperateActivity", "SecretKeyTreasureEventStr", ev.eventType).value_or(""),
                        ev.eventNum);
    s.events.push_back(std::move(ev));
  }
  if (const nlohmann::json* l = operact::List(row, "lineList")) s.line_award_state.assign(l->size(), 0);
  if (const nlohmann::json* l = operact::List(row, "exLineAwards")) s.line_achieve_state.assign(l->size(), 0);
  secret_key = std::move(s);
}

void OperateActivityData::SetSecretKeyTreasureTotalData(const OperateSecretKeyData& d) {
  if (!secret_key) return;
  SecretKeyState& s = *secret_key;
  s.can_buy = d.can_buy();
  s.active_degree = d.today_active_degree();
  s.cost_money = d.cost_money();
  s.get_cnt = d.get_cnt();
  s.used_cnt = d.used_cnt();
  s.buy_cnt = d.buy_cnt();
  s.score = d.rest_score();
  for (const auto& e : d.line_achieve_info()) operact::SetAt1(s.line_achieve_state, e.awar_pos(), e.state(), "line achieve");
  for (const auto& e : d.line_award_info()) operact::SetAt1(s.line_award_state, e.awar_pos(), e.state(), "line award");
  if (d.has_get_num()) {
    if (d.get_num() >= 1 && d.get_num() <= kSecretNumbers) {
      s.num_pool[static_cast<std::size_t>(d.get_num() - 1)] = 1;
    } else {
      Log("[OperateActivityData] secret key: number ", d.get_num(), " outside 1..49");
    }
  } else {
    for (const auto& [num, v] : d.got_number_info())
      if (num >= 1 && num <= kSecretNumbers) s.num_pool[static_cast<std::size_t>(num - 1)] = 1;
  }
  for (SecretKeyState::Event& ev : s.events) {
    if (ev.eventType == 1 && s.active_degree >= ev.eventNum) ev.state = 1;
    if (ev.eventType == 2 && s.cost_money >= ev.eventNum) ev.state = 1;
  }
}

void OperateActivityData::SetSecretKeyTreasureData(const OperateActData& d) {
  if (d.kind_case() == OperateActData::kSecretKey) SetSecretKeyTreasureTotalData(d.secret_key());
}

void OperateActivityData::UpdateSecretKeyTreasureData(const OperateActResult& r) {
  if (!secret_key || r.kind_case() != OperateActResult::kSecretKey) return;
  if (r.secret_key().has_get_num()) secret_key->cur_num = r.secret_key().get_num();
  SetSecretKeyTreasureTotalData(r.secret_key());
}

bool OperateActivityData::IsSecretKeyAllNumFetched() const {
  return secret_key && std::none_of(secret_key->num_pool.begin(), secret_key->num_pool.end(),
                                    [](int st) { return st == 0; });
}

bool OperateActivityData::IsSecretKeyTreasureNeedRemind() {
  if (!secret_key || !GetActCfgByActID(ID::SECRET_KEY_TREASURE) || IsSecretKeyAllNumFetched()) return false;
  return secret_key->used_cnt < secret_key->get_cnt;
}

void OperateActivityData::ClearSecretKeyTreasureData() {
  if (!secret_key) return;
  // The event list stays; everything else goes.
  SecretKeyState kept;
  kept.events = std::move(secret_key->events);
  secret_key = std::move(kept);
}

void RegisterDrawSets(OperateActivityData& data) {
  using D = OperateActivityData;
  data.RegisterSet(ID::ROTATE_PANEL_AWARD, {.init = &D::InitRotatePanelAwardCfgInfo,
                                            .set = &D::SetRotatePanelAwardData,
                                            .update = &D::UpdateRotatePanelAwardData,
                                            .remind = &D::IsRotatePanelAwardNeedRemind,
                                            .remind_name = RemindName::OpActRotatePanelAward,
                                            .names = "rotate panel award"});
  data.RegisterSet(ID::TREASURE_DROP, {.init = &D::InitTreasureDropCfgInfo,
                                       .set = &D::SetTreasureDropData,
                                       .update = &D::UpdateTreasureDropData,
                                       .clear = &D::ClearTreasureDropData,
                                       .remind = &D::IsTreasureDropNeedRemind,
                                       .remind_name = RemindName::OpActTreasureDrop,
                                       .names = "treasure drop"});
  data.RegisterSet(ID::SECRET_KEY_TREASURE, {.init = &D::InitSecretKeyTreasureCfgInfo,
                                             .set = &D::SetSecretKeyTreasureData,
                                             .update = &D::UpdateSecretKeyTreasureData,
                                             .clear = &D::ClearSecretKeyTreasureData,
                                             .remind = &D::IsSecretKeyTreasureNeedRemind,
                                             .event = E::SECRET_KEY_TREASURE_DATA,
                                             .remind_name = RemindName::OpActSecretKey,
                                             .names = "secret key treasure"});
}
