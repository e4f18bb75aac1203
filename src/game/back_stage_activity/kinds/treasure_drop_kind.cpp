// The treasure-drop grids.
#include "game/back_stage_activity/kinds/treasure_drop_kind.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/kind_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/saturating.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using Grid = BsTreasureDropState;
using bs_kind::ClampInt;
using bs_kind::WholeSecondsLeft;

// A list given as a list or as a record keyed 1..n, as a list; empty for anything else.
nlohmann::json AsList(const nlohmann::json& v) {
  if (v.is_array()) return v;
  if (std::optional<nlohmann::json> l = GetList1(nlohmann::json{{"l", v}}, "l")) return *l;
  return nlohmann::json::array();
}

// The award lists by row, each row's entries as a list.
nlohmann::json RowsOf(const nlohmann::json& config, std::string_view key) {
  nlohmann::json rows = nlohmann::json::array();
  if (const std::optional<nlohmann::json> l = bs_cfg::List(&config, key))
    for (const nlohmann::json& r : *l) rows.push_back(AsList(r));
  return rows;
}

std::vector<std::int64_t> IntsOf(const nlohmann::json& config, std::string_view key) {
  std::vector<std::int64_t> out;
  if (const std::optional<nlohmann::json> l = bs_cfg::List(&config, key))
    for (std::size_t i = 1; i <= l->size(); ++i)
      if (const std::optional<std::int64_t> v = bs_cfg::IntAt(*l, i)) out.push_back(*v);
  return out;
}

std::optional<ItemDataWrapper> AwardOf(const BsTreasureDropCfg& cfg, int row, const BsTreasureDropCell& c) {
  const nlohmann::json& lists = c.is_special() == 1 ? cfg.special : cfg.normal;
  const nlohmann::json* list = bs_cfg::At(lists, static_cast<std::size_t>(std::max(row, 0)));
  const nlohmann::json* e =
      list && c.awar_id() >= 1 ? bs_cfg::At(*list, static_cast<std::size_t>(c.awar_id())) : nullptr;
  if (!e || !e->is_object()) return std::nullopt;
  ItemDataWrapper item;
  item.item_id = ClampInt(bs_cfg::Int(e, "id"));
  item.num = ClampInt(bs_cfg::Int(e, "count"));
  item.is_bind = ClampInt(bs_cfg::Int(e, "bind"));
  return item;
}

std::string Seconds(double left) { return TimeUtil::FormatSecond2Str(WholeSecondsLeft(left), 1); }

}  // namespace

// ---- Both grids ----

void BsTreasureDropKind::InitTreasureDrop(int act_id, BsTreasureDropState& s) {
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return;
  BsTreasureDropCfg c;
  c.default_count = bs_cfg::Int(&cfg->config, "DefaultCount");
  c.max_count = bs_cfg::Int(&cfg->config, "maxCount");
  c.cost_money = bs_cfg::Int(&cfg->config, "CostMoney");
  c.refresh_cost = bs_cfg::Int(&cfg->config, "RefreshCostMoney");
  c.normal = RowsOf(cfg->config, "itemList");
  c.special = RowsOf(cfg->config, "itemSpeicialList");
  c.pre_time = IntsOf(cfg->config, "PreTime");
  c.pre_activity = IntsOf(cfg->config, "PreActivity");
  s.cfg = std::move(c);
  s.cells_left = Grid::kRows * Grid::kCols;
  s.col_taken = std::vector<int>(Grid::kCols, 0);
  s.grid.clear();
  s.last_taken = 0;
  if (act_id == ID::TREASURE_DROP2) {
    s.counter = 0;
    s.active_val = 0;
    s.owned = s.cfg->default_count;
  }
}

void BsTreasureDropKind::StoreTreasureGrid(BsTreasureDropState& s, const BsTreasureDropData& d) {
  std::vector<std::vector<BsTreasureDropEntry>> grid;
  grid.reserve(static_cast<std::size_t>(d.award_pool_info_size()));
  int row = 0;
  for (const BsTreasureDropRow& r : d.award_pool_info()) {
    ++row;
    std::vector<BsTreasureDropEntry> cells;
    cells.reserve(static_cast<std::size_t>(r.cells_size()));
    for (const BsTreasureDropCell& c : r.cells())
      cells.push_back({c.awar_id(), c.is_special(), c.state(), c.col(), AwardOf(*s.cfg, row, c)});
    grid.push_back(std::move(cells));
  }
  s.grid = std::move(grid);
  RecountTreasureDrop(s);
}

// Counts by the entry's position in its row; positions beyond the six columns count nowhere.
void BsTreasureDropKind::RecountTreasureDrop(BsTreasureDropState& s) {
  std::vector<int> cols(Grid::kCols, 0);
  int left = Grid::kRows * Grid::kCols;
  for (const auto& row : s.grid)
    for (std::size_t c = 0; c < row.size() && c < cols.size(); ++c)
      if (row[c].state == 1) ++cols[c], --left;
  s.col_taken = std::move(cols);
  s.cells_left = left;
}

bool BsTreasureDropKind::TreasureCellKnown(int act_id, const BsTreasureDropState& s, int row, int col) {
  const bool ok = row >= 1 && row <= Grid::kRows && col >= 1 && col <= Grid::kCols &&
                  static_cast<std::size_t>(row) <= s.grid.size() &&
                  static_cast<std::size_t>(col) <= s.grid[static_cast<std::size_t>(row - 1)].size();
  if (!ok) model_.LogOnce(act_id, "a result outside the grid ignored");
  return ok;
}

bool BsTreasureDropKind::HasTaken(const BsTreasureDropState& s) {
  return s.col_taken && std::any_of(s.col_taken->begin(), s.col_taken->end(), [](int n) { return n > 0; });
}

void BsTreasureDropKind::ClearTreasureDrop(BsTreasureDropState& s) {
  const std::int64_t active = s.active_val;
  s.timer.Cancel();
  s.cfg.reset();
  s.grid.clear();
  s.col_taken.reset();
  s.cells_left.reset();
  s.last_taken = 0;
  s.rest_use_time.reset();
  s.deadline.reset();
  s.used.reset();
  s.counter.reset();
  s.owned.reset();
  s.active_val = active;
}

// ---- Kind 1 ----

void BsTreasureDropKind::SetTreasureRefill(int add_one_rest_time) {
  BsTreasureDropState& s = treasure_drop_;
  if (add_one_rest_time > 0) {
    s.deadline = Status::NowTime + add_one_rest_time;
    if (!s.timer.Active()) s.timer = GlobalTimerQuest::AddRunQuest([this] { CheckTreasureDropAddOneRestTime(); }, 1);
  } else {
    s.deadline = add_one_rest_time;
    s.timer.Cancel();
  }
}

void BsTreasureDropKind::SetTreasureDropData(const BsTreasureDropData& d) {
  BsTreasureDropState& s = treasure_drop_;
  if (!s.cfg) return;
  s.rest_use_time = d.rest_use_time();
  SetTreasureRefill(d.add_one_rest_time());
  StoreTreasureGrid(s, d);
  GlobalEventSystem::Fire(E::TREASURE_DROP_AWARD_POOL_DATA);
}

void BsTreasureDropKind::UpdateTreasureDropData(const BsTreasureDropResult& r) {
  BsTreasureDropState& s = treasure_drop_;
  if (!s.cfg || !TreasureCellKnown(ID::TREASURE_DROP, s, r.pool_idx(), r.award_pos())) return;
  s.rest_use_time = r.rest_use_time();
  SetTreasureRefill(r.add_one_rest_time());
  s.grid[static_cast<std::size_t>(r.pool_idx() - 1)][static_cast<std::size_t>(r.award_pos() - 1)].state = r.state();
  s.last_taken = (r.pool_idx() - 1) * Grid::kCols + r.award_pos();
  RecountTreasureDrop(s);
  GlobalEventSystem::Fire(E::TREASURE_DROP_CHOUJIANG_BACK, r.pool_idx(), r.award_pos(),
                          (*s.col_taken)[static_cast<std::size_t>(r.award_pos() - 1)]);
}

std::int64_t BsTreasureDropKind::GetTreasureDropRefrCost() const {
  const BsTreasureDropState& s = treasure_drop_;
  if (!s.cfg || !s.cells_left) return 0;
  return SaturatingMul(s.cfg->refresh_cost, *s.cells_left);
}

std::optional<std::string> BsTreasureDropKind::GetTreasureDropAddOneRestTime() const {
  const BsTreasureDropState& s = treasure_drop_;
  if (!s.deadline || *s.deadline <= 0) return std::nullopt;
  return Seconds(*s.deadline - Status::NowTime);
}

void BsTreasureDropKind::CheckTreasureDropAddOneRestTime() {
  const BsTreasureDropState& s = treasure_drop_;
  if (!s.deadline || *s.deadline <= 0 || WholeSecondsLeft(*s.deadline - Status::NowTime) > 0) return;
  const std::optional<int> cmd = model_.GetOneOpenActCmdID(ID::TREASURE_DROP);
  if (cmd && model_.req_act_data) model_.req_act_data(*cmd, ID::TREASURE_DROP);
}

// ---- Kind 2 ----

std::int64_t BsTreasureDropKind::TreasureOwned(const BsTreasureDropCfg& cfg, std::int64_t counter,
                                               std::int64_t active_val) {
  const auto reached = [](const std::vector<std::int64_t>& steps, std::int64_t v) {
    return static_cast<std::int64_t>(std::count_if(steps.begin(), steps.end(), [v](std::int64_t t) { return t <= v; }));
  };
  return SaturatingAdd(SaturatingAdd(cfg.default_count, reached(cfg.pre_time, counter)),
                       reached(cfg.pre_activity, active_val));
}

void BsTreasureDropKind::SetTreasureDropDataTwo(const BsTreasureDropData& d) {
  BsTreasureDropState& s = treasure_drop_two_;
  if (!s.cfg) return;
  s.used = d.rest_use_time();
  s.counter = d.add_one_rest_time();
  s.active_val = d.active_val();
  s.owned = TreasureOwned(*s.cfg, *s.counter, s.active_val);
  if (!s.timer.Active()) s.timer = GlobalTimerQuest::AddRunQuest([this] { CheckTreasureDropAddOneRestTimeTwo(); }, 1);
  StoreTreasureGrid(s, d);
  GlobalEventSystem::Fire(E::TREASURE_DROP_AWARD_POOL_DATA2);
}

void BsTreasureDropKind::UpdateTreasureDropDataTwo(const BsTreasureDropResult& r) {
  BsTreasureDropState& s = treasure_drop_two_;
  if (!s.cfg) return;
  if (r.oper_type() != 1 && r.oper_type() != 2) return;
  if (!TreasureCellKnown(ID::TREASURE_DROP2, s, r.pool_idx(), r.award_pos())) return;
  BsTreasureDropEntry& cell =
      s.grid[static_cast<std::size_t>(r.pool_idx() - 1)][static_cast<std::size_t>(r.award_pos() - 1)];
  if (r.oper_type() == 2) {
    cell.state = r.state();
    return;
  }
  s.used = r.rest_use_time();
  s.counter = r.add_one_rest_time();
  s.active_val = r.active_val();
  s.last_taken = (r.pool_idx() - 1) * Grid::kCols + r.award_pos();
  cell.state = 1;
  RecountTreasureDrop(s);
  s.owned = TreasureOwned(*s.cfg, *s.counter, s.active_val);
  GlobalEventSystem::Fire(E::TREASURE_DROP_CHOUJIANG_BACK2, r.pool_idx(), r.award_pos(),
                          (*s.col_taken)[static_cast<std::size_t>(r.award_pos() - 1)]);
}

int BsTreasureDropKind::GetTreasureDropRestUseTimeTwo() const {
  const BsTreasureDropState& s = treasure_drop_two_;
  if (!s.owned || !s.used) return 0;
  return ClampInt(SaturatingSub(*s.owned, *s.used));
}

// The counter moves first and is compared after: a record already at a threshold has counted
// it, and must not count it again on the next tick.
void BsTreasureDropKind::CheckTreasureDropAddOneRestTimeTwo() {
  BsTreasureDropState& s = treasure_drop_two_;
  if (!s.counter || !s.cfg) return;
  if (*s.counter < INT64_MAX) ++*s.counter;
  const auto& steps = s.cfg->pre_time;
  if (std::find(steps.begin(), steps.end(), *s.counter) == steps.end()) return;
  s.owned = SaturatingAdd(s.owned.value_or(s.cfg->default_count), 1);
  GlobalEventSystem::Fire(E::TREASURE_DROP_HAD_CNT_ADD2);
  if (model_.do_remind) model_.do_remind(ID::TREASURE_DROP2);
}

std::optional<std::string> BsTreasureDropKind::GetTreasureDropAddOneRestTimeTwo() const {
  const BsTreasureDropState& s = treasure_drop_two_;
  if (!s.counter || *s.counter <= 0 || !s.cfg) return std::nullopt;
  for (const std::int64_t t : s.cfg->pre_time)
    if (t > *s.counter) return Seconds(static_cast<double>(SaturatingSub(t, *s.counter)));
  return std::nullopt;
}

void RegisterBsTreasureDropSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsTreasureDropKind>();
  // The grids fire their own events (the draw events carry the cell): no data-changed event.
  data.RegisterRow(ID::TREASURE_DROP,
                   {.init = [&k](int) { k.InitTreasureDropCfgInfo(); },
                    .set = [&k](const BsActData& a) { k.SetTreasureDropData(a.treasure_drop()); },
                    .update = [&k](const BsActResult& r) { k.UpdateTreasureDropData(r.treasure_drop()); },
                    .remind = [&k](int) { return k.IsTreasureDropNeedRemind(); },
                    .clear = [&k](int) { k.ClearTreasureDropData(); },
                    .remind_name = RN::BackStageActTreasureDrop,
                    .data_kind = BsActData::kTreasureDrop,
                    .result_kind = BsActResult::kTreasureDrop});
  data.RegisterRow(ID::TREASURE_DROP2,
                   {.init = [&k](int) { k.InitTreasureDropCfgInfoTwo(); },
                    .set = [&k](const BsActData& a) { k.SetTreasureDropDataTwo(a.treasure_drop()); },
                    .update = [&k](const BsActResult& r) { k.UpdateTreasureDropDataTwo(r.treasure_drop()); },
                    .remind = [&k](int) { return k.IsTreasureDropNeedRemindTwo(); },
                    .clear = [&k](int) { k.ClearTreasureDropDataTwo(); },
                    .remind_name = RN::BackStageActTreasureDrop2,
                    .data_kind = BsActData::kTreasureDrop,
                    .result_kind = BsActResult::kTreasureDrop});
}
