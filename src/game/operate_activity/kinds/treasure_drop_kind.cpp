/*
 * Runs the prize grid: the init step reads the schedule, a record fills the grid, and a result
 * marks one cell and announces it. Records and results are ignored until init has stored the
 * config, and again after a clear. The per-column and remaining counts are derived from the cells
 * and recounted after each change to them. Both messages also restart or stop the timer that asks
 * the model for fresh data once the next free draw is due.
 */
#include "game/operate_activity/kinds/treasure_drop_kind.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/draw_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/event_system.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// The header's array length of 6 and starting count of 24 must agree with these two sizes.
constexpr int kDropRows = 4;
constexpr int kDropCols = 6;

// Keeps one output row per entry of the list, even when the entry is not an array and gives an
// empty row. Dropping it would shift the later rows, which are looked up by pool position.
std::vector<std::vector<GiveGiftItem>> Rows(const nlohmann::json* list) {
  std::vector<std::vector<GiveGiftItem>> out;
  for (std::size_t r = 1; list && r <= list->size(); ++r) {
    std::vector<GiveGiftItem> row;
    const nlohmann::json* l = operact::At(list, r);
    for (std::size_t k = 1; l && l->is_array() && k <= l->size(); ++k) row.push_back(opdraw::ItemOf(operact::At(l, k)));
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace

// Besides the config this resets the grid and its counts to a full, untouched grid. The free draws
// and the timer are left as they are; a record sets them.
void OpTreasureDropKind::InitTreasureDropCfgInfo() {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::TREASURE_DROP);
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

// Turns a wait into a moment on the Status::NowTime clock: at time 1000 a wait of 60 stores 1060.
// A wait of zero or less clears the stamp and cancels the timer.
void OpTreasureDropKind::StartTreasureDropStamp(int add_one_rest_time) {
  if (add_one_rest_time > 0) {
    treasure_drop_add_one_rest_time = Status::NowTime + add_one_rest_time;
    // A running timer is kept, since its callback reads the stamp afresh and so follows the new
    // moment. Without the test each message would start another one.
    if (!check_treasure_drop_timer.Active())
      check_treasure_drop_timer = GlobalTimerQuest::AddRunQuest([this] { CheckTreasureDropAddOneRestTime(); }, 1);
  } else {
    treasure_drop_add_one_rest_time = 0;
    check_treasure_drop_timer.Cancel();
  }
}

// The stamp is not cleared here, so each call after it has passed asks again, until a message
// brings a new wait.
void OpTreasureDropKind::CheckTreasureDropAddOneRestTime() {
  if (treasure_drop_add_one_rest_time > 0 && treasure_drop_add_one_rest_time <= Status::NowTime)
    model_.ReqActData(ID::TREASURE_DROP);
}

void OpTreasureDropKind::SetTreasureDropData(const OperateActData& d) {
  if (!treasure_drop_cfg || d.kind_case() != OperateActData::kTreasureDrop) return;
  const OperateTreasureDropData& s = d.treasure_drop();
  treasure_drop_rest_use_time = s.rest_use_time();
  StartTreasureDropStamp(s.add_one_rest_time());
  TreasureDropGrid grid;
  for (const auto& cell : s.award_pool_info()) {
    const int row = cell.pool_idx(), col = cell.award_pos();
    // Checked before any resize, because a bad position would otherwise set the size or the index
    // of the vectors.
    if (row < 1 || row > kDropRows || col < 1 || col > kDropCols) {
      Log("[OperateActivityData] treasure drop: cell (", row, ", ", col, ") outside the 4 by 6 grid");
      continue;
    }
    // The grid grows only as far as the cells sent, so its rows can differ in length. A lone cell
    // (2, 3) gives an empty row 1 and a row 2 of three cells, the first two with default values.
    if (grid.size() < static_cast<std::size_t>(row)) grid.resize(static_cast<std::size_t>(row));
    auto& cells = grid[static_cast<std::size_t>(row - 1)];
    if (cells.size() < static_cast<std::size_t>(col)) cells.resize(static_cast<std::size_t>(col));
    TreasureDropCell c{cell.awar_id(), cell.is_special(), cell.state(), col, std::nullopt};
    // The pool row selects a prize list and awar_id, counted from 1, a prize in it. If either is
    // out of range the cell is still stored, with no award.
    const auto& prizes = c.is_special == 1 ? treasure_drop_cfg->special_item_list : treasure_drop_cfg->item_list;
    if (static_cast<std::size_t>(row) <= prizes.size()) {
      const auto& list = prizes[static_cast<std::size_t>(row - 1)];
      if (c.awar_id >= 1 && c.awar_id <= static_cast<int>(list.size())) c.award = list[c.awar_id - 1];
    }
    cells[static_cast<std::size_t>(col - 1)] = c;
  }
  treasure_drop_show_award_list = std::move(grid);
  // The recount needs the new grid in place, and listeners of the event below must find grid and
  // counts in step.
  SetTreasureDropPerColNotVisCount();
  GlobalEventSystem::Fire(E::TREASURE_DROP_AWARD_POOL_DATA);
}

// Counts from scratch instead of adjusting, so calling it twice does no harm. With three cells in
// state 1, two of them in column 1, that column counts 2 and 24 - 3 = 21 items remain.
void OpTreasureDropKind::SetTreasureDropPerColNotVisCount() {
  treasure_per_col_fetched_cnt = {};
  treasure_drop_rest_items_cnt = kDropRows * kDropCols;
  const std::size_t rows = std::min<std::size_t>(treasure_drop_show_award_list.size(), kDropRows);
  for (std::size_t r = 0; r < rows; ++r) {
    const auto& cells = treasure_drop_show_award_list[r];
    // The bound keeps c inside the six-entry array whatever the row's length.
    for (std::size_t c = 0; c < std::min<std::size_t>(cells.size(), kDropCols); ++c) {
      if (cells[c].state != 1) continue;
      ++treasure_per_col_fetched_cnt[c];
      --treasure_drop_rest_items_cnt;
    }
  }
}

void OpTreasureDropKind::UpdateTreasureDropData(const OperateActResult& r) {
  if (!treasure_drop_cfg || r.kind_case() != OperateActResult::kTreasureDrop) return;
  const OperateTreasureDropResult& t = r.treasure_drop();
  // The free draws and the timer are taken before the cell is checked, so they stay current even
  // when the position is rejected.
  treasure_drop_rest_use_time = t.rest_use_time();
  StartTreasureDropStamp(t.add_one_rest_time());
  const int row = t.pool_idx(), col = t.award_pos();
  // The row is tested first, because the column test indexes that row. The kDropCols test guards
  // the per-column array read at the end.
  if (row < 1 || row > static_cast<int>(treasure_drop_show_award_list.size()) || col < 1 ||
      col > static_cast<int>(treasure_drop_show_award_list[row - 1].size()) || col > kDropCols) {
    Log("[OperateActivityData] treasure drop: result cell (", row, ", ", col, ") is not on the grid");
    return;
  }
  treasure_drop_show_award_list[row - 1][col - 1].state = r.state();
  // Numbers the cells row by row from 1: row 2, column 3 gives 1 * 6 + 3 = 9. That leaves 0 to
  // mean no cell.
  cur_delete_treasure_idx = (row - 1) * kDropCols + col;
  // Has to run before the event, which sends this column's new count.
  SetTreasureDropPerColNotVisCount();
  GlobalEventSystem::Fire(E::TREASURE_DROP_CHOUJIANG_BACK, row, col, treasure_per_col_fetched_cnt[col - 1]);
}

bool OpTreasureDropKind::IsTreasureDropNeedRemind() { return treasure_drop_rest_use_time > 0; }

void OpTreasureDropKind::ClearTreasureDropData() {
  // The callback uses this kind and the model, so it is stopped before the state it works from
  // goes away.
  check_treasure_drop_timer.Cancel();
  treasure_drop_cfg.reset();
  treasure_per_col_fetched_cnt = {};
  treasure_drop_show_award_list.clear();
  cur_delete_treasure_idx = 0;
  treasure_drop_rest_use_time = 0;
  treasure_drop_add_one_rest_time = 0;
}

std::int64_t OpTreasureDropKind::GetTreasureDropCostMoney() const {
  return treasure_drop_cfg ? treasure_drop_cfg->cost_money : 0;
}
std::int64_t OpTreasureDropKind::GetTreasureDropRefrPerCost() const {
  return treasure_drop_cfg ? treasure_drop_cfg->refr_per_cost : 0;
}
// Priced by the items still on the grid: at 5 per item with 21 left, a refresh costs 105.
std::int64_t OpTreasureDropKind::GetTreasureDropRefrCost() const {
  return treasure_drop_cfg ? treasure_drop_cfg->refr_per_cost * treasure_drop_rest_items_cnt : 0;
}
bool OpTreasureDropKind::IsTreasureDropHasFetchedAward() const {
  return std::any_of(treasure_per_col_fetched_cnt.begin(), treasure_per_col_fetched_cnt.end(),
                     [](int n) { return n > 0; });
}
// Returns nullopt when no free draw is awaited. Once the stamp has passed, the wait is held at 0
// so that no negative time is formatted.
std::optional<std::string> OpTreasureDropKind::GetTreasureDropAddOneRestTime() const {
  if (treasure_drop_add_one_rest_time <= 0) return std::nullopt;
  return TimeUtil::FormatSecond2Str(std::max(treasure_drop_add_one_rest_time - Status::NowTime, 0.0), 1);
}
// No event is given in the row, as the set and update steps fire their own, and at different
// moments.
void RegisterTreasureDropSets(OperateActivityData& data) {
  auto& k = data.Kind<OpTreasureDropKind>();
  data.RegisterRow(ID::TREASURE_DROP, {.init = [&k](int) { k.InitTreasureDropCfgInfo(); },
                                       .set = [&k](const OperateActData& a) { k.SetTreasureDropData(a); },
                                       .update = [&k](const OperateActResult& r) { k.UpdateTreasureDropData(r); },
                                       .remind = [&k](int) { return k.IsTreasureDropNeedRemind(); },
                                       .clear = [&k](int) { k.ClearTreasureDropData(); },
                                       .remind_name = RemindName::OpActTreasureDrop,
                                       .names = "treasure drop"});
}
