// The treasure-drop grids' state sets (kind 1 in the hub, kind 2 in the spring window) and the
// wish well's.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/saturating.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using Grid = BsTreasureDropState;

int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// A list given as a list or as a record keyed 1..n, as a list; empty for anything else.
nlohmann::json AsList(const nlohmann::json& v) {
  if (v.is_array()) return v;
  // GetList1 looks a list up by key, so the bare value is wrapped in a temporary object under the
  // key "l".
  if (std::optional<nlohmann::json> l = GetList1(nlohmann::json{{"l", v}}, "l")) return *l;
  return nlohmann::json::array();
}

// The award lists by row, each row's entries as a list.
nlohmann::json RowsOf(const nlohmann::json& config, std::string_view key) {
  nlohmann::json rows = nlohmann::json::array();
  // A row that is not a list is still added, as an empty one, so the rows after it keep their
  // numbers; AwardOf looks awards up by row number.
  if (const std::optional<nlohmann::json> l = bs_cfg::List(&config, key))
    for (const nlohmann::json& r : *l) rows.push_back(AsList(r));
  return rows;
}

// Entries that do not read as integers are left out, so positions in the result may differ from
// the config. That does no harm to the thresholds read here, which are searched and counted by
// value.
std::vector<std::int64_t> IntsOf(const nlohmann::json& config, std::string_view key) {
  std::vector<std::int64_t> out;
  if (const std::optional<nlohmann::json> l = bs_cfg::List(&config, key))
    for (std::size_t i = 1; i <= l->size(); ++i)
      if (const std::optional<std::int64_t> v = bs_cfg::IntAt(*l, i)) out.push_back(*v);
  return out;
}

// is_special picks the list set, row the list within it and awar_id the entry, both counted from
// 1. If any lookup fails the result is empty, and StoreTreasureGrid still keeps the cell, just
// without an award.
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

// Whole seconds left, rounded up; the frame clock's sums carry float noise a whole second would
// otherwise round up over.
constexpr double kClockNoise = 1e-3;
// With 4.0005 seconds left the result is 4; without the small deduction ceil would give 5. A
// deadline already past gives 0, not a negative count.
double WholeSecondsLeft(double left) { return std::max(0.0, std::ceil(left - kClockNoise)); }
std::string Seconds(double left) { return TimeUtil::FormatSecond2Str(WholeSecondsLeft(left), 1); }

}  // namespace

// ---- Both grids ----

void BackStageActivityData::InitTreasureDrop(int act_id, BsTreasureDropState& s) {
  const BsActCfg* cfg = GetActCfgByActID(act_id);
  // Shared by both grids. Without a config the state stays as it was, and s.cfg is what the data
  // and result handlers test before they do anything.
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
  // Until a grid arrives all cells count as untaken, so the refresh cost can already be computed
  // from the config.
  s.cells_left = Grid::kRows * Grid::kCols;
  s.col_taken = std::vector<int>(Grid::kCols, 0);
  s.grid.clear();
  s.last_taken = 0;
  // Only the second grid keeps a running counter and an owned total. The used count is not set
  // here, so the uses left read as 0 after a clear until data comes.
  if (act_id == ID::TREASURE_DROP2) {
    s.counter = 0;
    s.active_val = 0;
    s.owned = s.cfg->default_count;
  }
}

void BackStageActivityData::StoreTreasureGrid(BsTreasureDropState& s, const BsTreasureDropData& d) {
  // Callers must have checked s.cfg, which is dereferenced below for the awards. The grid is built
  // aside and then swapped in whole, followed by a recount, so the counts match the new cells.
  std::vector<std::vector<BsTreasureDropEntry>> grid;
  grid.reserve(static_cast<std::size_t>(d.award_pool_info_size()));
  int row = 0;
  for (const BsTreasureDropRow& r : d.award_pool_info()) {
    // Raised before use, because AwardOf counts rows from 1.
    ++row;
    std::vector<BsTreasureDropEntry> cells;
    cells.reserve(static_cast<std::size_t>(r.cells_size()));
    // Awards are looked up once here and stored with the cell; later results change its state and
    // leave the award as it is.
    for (const BsTreasureDropCell& c : r.cells())
      cells.push_back({c.awar_id(), c.is_special(), c.state(), c.col(), AwardOf(*s.cfg, row, c)});
    grid.push_back(std::move(cells));
  }
  s.grid = std::move(grid);
  RecountTreasureDrop(s);
}

// Counts by the entry's position in its row; positions beyond the six columns count nowhere.
void BackStageActivityData::RecountTreasureDrop(BsTreasureDropState& s) {
  // Counting starts from zero each time instead of adjusting the old totals, so a repeated result
  // for the same cell cannot be counted twice. A row with states 1, 0, 1 adds one to columns 1 and
  // 3 and takes two off the cells left.
  std::vector<int> cols(Grid::kCols, 0);
  int left = Grid::kRows * Grid::kCols;
  for (const auto& row : s.grid)
    for (std::size_t c = 0; c < row.size() && c < cols.size(); ++c)
      if (row[c].state == 1) ++cols[c], --left;
  s.col_taken = std::move(cols);
  s.cells_left = left;
}

bool BackStageActivityData::TreasureCellKnown(int act_id, const BsTreasureDropState& s, int row, int col) {
  // Tests the fixed size of the grid and also the size actually received, since a record may hold
  // fewer rows or shorter ones. The result handlers index s.grid and col_taken straight after
  // this, so it has to pass first.
  const bool ok = row >= 1 && row <= Grid::kRows && col >= 1 && col <= Grid::kCols &&
                  static_cast<std::size_t>(row) <= s.grid.size() &&
                  static_cast<std::size_t>(col) <= s.grid[static_cast<std::size_t>(row - 1)].size();
  if (!ok) LogOnce(act_id, "a result outside the grid ignored");
  return ok;
}

bool BackStageActivityData::HasTaken(const BsTreasureDropState& s) {
  // A grid that was never set up has no column counts and reads as nothing taken.
  return s.col_taken && std::any_of(s.col_taken->begin(), s.col_taken->end(), [](int n) { return n > 0; });
}

void BackStageActivityData::ClearTreasureDrop(BsTreasureDropState& s) {
  const std::int64_t active = s.active_val;
  // The timer stops before the state goes, so that no tick runs for a cleared grid. active_val
  // keeps its value through the clear; InitTreasureDrop zeroes it for the second grid.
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

void BackStageActivityData::SetTreasureRefill(int add_one_rest_time) {
  BsTreasureDropState& s = treasure_drop_;
  // The seconds left become a point on the frame clock: 30 received at 100 is stored as 130. A
  // timer already running is kept, because its callback reads the deadline anew on each run.
  if (add_one_rest_time > 0) {
    s.deadline = Status::NowTime + add_one_rest_time;
    if (!s.timer.Active()) s.timer = GlobalTimerQuest::AddRunQuest([this] { CheckTreasureDropAddOneRestTime(); }, 1);
  } else {
    // Zero or a negative value is stored as it came and stands for no countdown; the readers test
    // for it with <= 0.
    s.deadline = add_one_rest_time;
    s.timer.Cancel();
  }
}

void BackStageActivityData::SetTreasureDropData(const BsTreasureDropData& d) {
  BsTreasureDropState& s = treasure_drop_;
  if (!s.cfg) return;
  s.rest_use_time = d.rest_use_time();
  SetTreasureRefill(d.add_one_rest_time());
  StoreTreasureGrid(s, d);
  // Fired last, so listeners find the new deadline, grid and counts in place.
  GlobalEventSystem::Fire(E::TREASURE_DROP_AWARD_POOL_DATA);
}

void BackStageActivityData::UpdateTreasureDropData(const BsTreasureDropResult& r) {
  BsTreasureDropState& s = treasure_drop_;
  // The order matters: TreasureCellKnown must accept the position before the grid is indexed
  // below, and a rejected result leaves the whole state unchanged.
  if (!s.cfg || !TreasureCellKnown(ID::TREASURE_DROP, s, r.pool_idx(), r.award_pos())) return;
  s.rest_use_time = r.rest_use_time();
  SetTreasureRefill(r.add_one_rest_time());
  s.grid[static_cast<std::size_t>(r.pool_idx() - 1)][static_cast<std::size_t>(r.award_pos() - 1)].state = r.state();
  // A running cell number across the rows: with six columns, row 2 and position 3 give 9. Since
  // numbering starts at 1, 0 is free to mean that nothing was taken yet.
  s.last_taken = (r.pool_idx() - 1) * Grid::kCols + r.award_pos();
  // Must come before the event, which carries the new count of the column just drawn from.
  RecountTreasureDrop(s);
  GlobalEventSystem::Fire(E::TREASURE_DROP_CHOUJIANG_BACK, r.pool_idx(), r.award_pos(),
                          (*s.col_taken)[static_cast<std::size_t>(r.award_pos() - 1)]);
}

std::int64_t BackStageActivityData::GetTreasureDropRefrCost() const {
  const BsTreasureDropState& s = treasure_drop_;
  if (!s.cfg || !s.cells_left) return 0;
  // The price is per untaken cell: a refresh cost of 5 with 4 cells left gives 20. The product is
  // held at the integer limit instead of overflowing.
  return SaturatingMul(s.cfg->refresh_cost, *s.cells_left);
}

std::optional<std::string> BackStageActivityData::GetTreasureDropAddOneRestTime() const {
  const BsTreasureDropState& s = treasure_drop_;
  // Empty means that no countdown runs; a countdown that has run out still gives a text, for zero
  // seconds.
  if (!s.deadline || *s.deadline <= 0) return std::nullopt;
  return Seconds(*s.deadline - Status::NowTime);
}

void BackStageActivityData::CheckTreasureDropAddOneRestTime() {
  const BsTreasureDropState& s = treasure_drop_;
  // Uses the same rounding as the displayed text, so the request goes out when the display reaches
  // zero. The deadline is not changed here, so further runs ask again until new data moves it.
  if (!s.deadline || *s.deadline <= 0 || WholeSecondsLeft(*s.deadline - Status::NowTime) > 0) return;
  const std::optional<int> cmd = GetOneOpenActCmdID(ID::TREASURE_DROP);
  if (cmd && req_act_data) req_act_data(*cmd, ID::TREASURE_DROP);
}

// ---- Kind 2 ----

std::int64_t BackStageActivityData::TreasureOwned(const BsTreasureDropCfg& cfg, std::int64_t counter,
                                                  std::int64_t active_val) {
  // Counts the thresholds at or below the value, whatever their order. With a default of 3, time
  // steps 60 and 300, a counter of 120, and an activity step of 50 met exactly, the total is 3 + 1
  // + 1 = 5.
  const auto reached = [](const std::vector<std::int64_t>& steps, std::int64_t v) {
    return static_cast<std::int64_t>(std::count_if(steps.begin(), steps.end(), [v](std::int64_t t) { return t <= v; }));
  };
  return SaturatingAdd(SaturatingAdd(cfg.default_count, reached(cfg.pre_time, counter)),
                       reached(cfg.pre_activity, active_val));
}

void BackStageActivityData::SetTreasureDropDataTwo(const BsTreasureDropData& d) {
  BsTreasureDropState& s = treasure_drop_two_;
  if (!s.cfg) return;
  // The second grid reads the shared message in its own way: rest_use_time is stored as the uses
  // spent, and add_one_rest_time as a counter that rises, not as seconds left.
  s.used = d.rest_use_time();
  s.counter = d.add_one_rest_time();
  s.active_val = d.active_val();
  s.owned = TreasureOwned(*s.cfg, *s.counter, s.active_val);
  // Started by the first data and kept running until the clear, because the counter has to move on
  // between records.
  if (!s.timer.Active()) s.timer = GlobalTimerQuest::AddRunQuest([this] { CheckTreasureDropAddOneRestTimeTwo(); }, 1);
  StoreTreasureGrid(s, d);
  GlobalEventSystem::Fire(E::TREASURE_DROP_AWARD_POOL_DATA2);
}

void BackStageActivityData::UpdateTreasureDropDataTwo(const BsTreasureDropResult& r) {
  BsTreasureDropState& s = treasure_drop_two_;
  if (!s.cfg) return;
  if (r.oper_type() != 1 && r.oper_type() != 2) return;
  if (!TreasureCellKnown(ID::TREASURE_DROP2, s, r.pool_idx(), r.award_pos())) return;
  BsTreasureDropEntry& cell =
      s.grid[static_cast<std::size_t>(r.pool_idx() - 1)][static_cast<std::size_t>(r.award_pos() - 1)];
  // Type 2 writes the cell's state and nothing else: the counters and last_taken stay, and no
  // event fires.
  if (r.oper_type() == 2) {
    cell.state = r.state();
    return;
  }
  s.used = r.rest_use_time();
  s.counter = r.add_one_rest_time();
  s.active_val = r.active_val();
  s.last_taken = (r.pool_idx() - 1) * Grid::kCols + r.award_pos();
  // A draw marks the cell as taken whatever state the result carries, and it does so before the
  // recount so that the cell is included.
  cell.state = 1;
  RecountTreasureDrop(s);
  // Worked out afresh from the received counter, replacing any total the local ticks had built up.
  s.owned = TreasureOwned(*s.cfg, *s.counter, s.active_val);
  GlobalEventSystem::Fire(E::TREASURE_DROP_CHOUJIANG_BACK2, r.pool_idx(), r.award_pos(),
                          (*s.col_taken)[static_cast<std::size_t>(r.award_pos() - 1)]);
}

int BackStageActivityData::GetTreasureDropRestUseTimeTwo() const {
  const BsTreasureDropState& s = treasure_drop_two_;
  // Both figures must be known; otherwise the answer is 0. Five owned and two used leave 3.
  if (!s.owned || !s.used) return 0;
  return ClampInt(SaturatingSub(*s.owned, *s.used));
}

// The counter moves first and is compared after: a record already at a threshold has counted
// it, and must not count it again on the next tick.
void BackStageActivityData::CheckTreasureDropAddOneRestTimeTwo() {
  BsTreasureDropState& s = treasure_drop_two_;
  if (!s.counter || !s.cfg) return;
  if (*s.counter < INT64_MAX) ++*s.counter;
  const auto& steps = s.cfg->pre_time;
  // Testing for equality is enough because the counter rises by one per run and cannot jump over a
  // step. With a step at 60, going from 59 to 60 adds a use, while a record received at 60 moves
  // on to 61 and adds none.
  if (std::find(steps.begin(), steps.end(), *s.counter) == steps.end()) return;
  s.owned = SaturatingAdd(s.owned.value_or(s.cfg->default_count), 1);
  // The event and the reminder follow the new total, so whoever reads the uses left in response
  // sees the added one.
  GlobalEventSystem::Fire(E::TREASURE_DROP_HAD_CNT_ADD2);
  if (do_remind) do_remind(ID::TREASURE_DROP2);
}

std::optional<std::string> BackStageActivityData::GetTreasureDropAddOneRestTimeTwo() const {
  const BsTreasureDropState& s = treasure_drop_two_;
  if (!s.counter || *s.counter <= 0 || !s.cfg) return std::nullopt;
  // Takes the first listed step above the counter, so PreTime has to be in ascending order for
  // this to be the nearest one. At 60 with steps 60 and 300 it shows 240 seconds; past the last
  // step there is nothing to show.
  for (const std::int64_t t : s.cfg->pre_time)
    if (t > *s.counter) return Seconds(static_cast<double>(SaturatingSub(t, *s.counter)));
  return std::nullopt;
}

// ---- Wish well ----

void BackStageActivityData::SetWishWellData(const BsWishWellData& d) {
  // The wish well has no init handler, so its config is read here when data arrives; without one
  // the record is ignored.
  const BsActCfg* cfg = GetActCfgByActID(ID::WISH_WELL);
  if (!cfg) return;
  BsWishWellState& w = wish_well_;
  w.already_get_cnt = d.already_get_cnt();
  w.rest_wish_cnt = d.rest_wish_cnt();
  // A negative wait counts as 0, which makes the next wish due at once.
  w.next_wish_at = Status::NowTime + std::max(d.add_cnt_rest_time(), 0);
  // The limits are read with the first record and then kept, so later records do not look them up
  // again. save_count must be set before the record list below is capped with it.
  if (!w.save_count) {
    w.save_count = ClampInt(bs_cfg::Int(&cfg->config, "saveCount", kWishWellSaveCount));
    w.max_count = ClampInt(bs_cfg::Int(&cfg->config, "maxCount", kWishWellMaxCount));
  }
  std::vector<BsDrawWinRec> rows;
  rows.reserve(static_cast<std::size_t>(d.record_list_size()));
  for (const BsDrawWin& r : d.record_list())
    rows.push_back({engine::utf8::Valid(r.player_name()), r.item_id(), r.num()});
  if (!w.records) w.records.emplace();
  PrependCapped(*w.records, rows, *w.save_count);
}

std::optional<int> BackStageActivityData::GetWishWellAddCntRestTime() const {
  // Empty means that no data has come yet, while 0 means that the wait is over.
  if (!wish_well_.next_wish_at) return std::nullopt;
  return ClampInt(static_cast<std::int64_t>(WholeSecondsLeft(*wish_well_.next_wish_at - Status::NowTime)));
}

bool BackStageActivityData::IsGetAllWishCnt() const {
  // An unknown count answers true, just as a full one does, so callers cannot tell the two cases
  // apart from this result alone.
  if (!wish_well_.already_get_cnt) return true;
  return *wish_well_.already_get_cnt >= GetWishWellMaxCount();
}

// ---- Registration ----

void RegisterBsTreasureDropSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  // The grids fire their own events (the draw events carry the cell): no data-changed row.
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitTreasureDropCfgInfo(); };
    s.set_data = [d](const BsActData& a) { d->SetTreasureDropData(a.treasure_drop()); };
    s.update = [d](const BsActResult& r) { d->UpdateTreasureDropData(r.treasure_drop()); };
    s.check = [d] { return d->IsTreasureDropNeedRemind(); };
    s.clear = [d] { d->ClearTreasureDropData(); };
    s.data_kind = BsActData::kTreasureDrop;
    s.result_kind = BsActResult::kTreasureDrop;
    data.RegisterActHandlers(ID::TREASURE_DROP, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitTreasureDropCfgInfoTwo(); };
    // Both grids use the same payload case for data and results, so only the act id under which a
    // set is registered leads a record to the right state.
    s.set_data = [d](const BsActData& a) { d->SetTreasureDropDataTwo(a.treasure_drop()); };
    s.update = [d](const BsActResult& r) { d->UpdateTreasureDropDataTwo(r.treasure_drop()); };
    s.check = [d] { return d->IsTreasureDropNeedRemindTwo(); };
    s.clear = [d] { d->ClearTreasureDropDataTwo(); };
    s.data_kind = BsActData::kTreasureDrop;
    s.result_kind = BsActResult::kTreasureDrop;
    data.RegisterActHandlers(ID::TREASURE_DROP2, std::move(s));
  }
  {
    // A wish's outcome arrives as data: no result handler.
    BsHandlerSet s;
    // SetWishWellData fires no event itself, so unlike the grids this set names one in its event
    // row.
    s.set_data = [d](const BsActData& a) { d->SetWishWellData(a.wish_well()); };
    s.check = [d] { return d->IsWishWellNeedRemind(); };
    s.clear = [d] { d->ClearWishWellData(); };
    s.event = &E::WISH_WELL_DATA_CHANGE;
    s.data_kind = BsActData::kWishWell;
    data.RegisterActHandlers(ID::WISH_WELL, std::move(s));
  }
}
