// Wheels, pools and draws: the rotate panel, the yuanbao wheel and the luck turn, the treasure
// bowl, the treasure drop (with its free-draw timer), the secret-key treasure and the ten-time
// explore give.
#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/server_numbers.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// Keeps the state of seven draw activities and turns server messages into data and events for
// their pages. Usually an init reads the config, a set handler takes the full server state, an
// update handler applies one draw's answer and a remind check derives the dot from both. Apart
// from the ten-time explore give, the set handlers drop data until the config is in place. The two
// score wheels share one implementation with separate states. Positions from config and server
// count from 1 and are checked before they index a vector. RegisterDrawSets ties it all to the
// activity ids.
constexpr int kDropRows = 4;
// Rows times columns gives the 24 cells of a full grid. The log line in SetTreasureDropData spells
// out 4 by 6, so it has to change along with these two.
constexpr int kDropCols = 6;
// Numbers run from 1 to 49 and are stored at number minus 1. The range is also written out in a
// log text.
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
    // An entry that isn't an array still adds an empty row. SetTreasureDropData picks the row by
    // pool index, so skipping the second entry would give pool 2 the prizes of pool 3.
    for (std::size_t k = 1; l && l->is_array() && k <= l->size(); ++k) row.push_back(ItemOf(operact::At(l, k)));
    out.push_back(std::move(row));
  }
  return out;
}

// Newer lines go to the front; the list keeps at most `keep` (a negative count keeps none).
template <class T>
void PushFrontAndTrim(std::vector<T>& list, std::vector<T> incoming, int keep) {
  // Each line goes in front of the one before. With a list of c, incoming a and b and a keep of 2,
  // the list becomes b, a, c, and one line is over.
  for (T& e : incoming) list.insert(list.begin(), std::move(e));
  // The negative count is raised to 0 before the cast, because as an unsigned size it would turn
  // into a huge limit and nothing would be trimmed.
  const std::size_t max = static_cast<std::size_t>(std::max(keep, 0));
  if (list.size() > max) OperateActivityData::DelListOverFloodCnt(list, static_cast<int>(list.size() - max));
}

}  // namespace

// ---- Rotate panel ----

void OperateActivityData::InitRotatePanelAwardCfgInfo() {
  // Both counters are cleared before the config is looked up, so no spins remain on offer if the
  // row is missing.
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
    // An earlier config is dropped too, so the handlers can rely on both divisors being above 0
    // whenever a config is set.
    rotate_panel_award_cfg_info.reset();
    return;
  }
  const nlohmann::json* items = operact::List(row, "ItemList");
  // The order matters: a slot's idx is a position in this list, counted from 1.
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
  // The map sorts the slots by position, whatever order the server sends them in. If a position
  // comes twice, the later entry wins, and positions outside the allowed range are left out.
  std::map<int, RotatePanelData::Slot> by_pos;
  for (const auto& slot : s.item_list())
    if (slot.pos() >= 1 && slot.pos() <= operact::kMaxServerPositions) by_pos[slot.pos()] = {slot.idx(), slot.state()};
  for (const auto& [pos, slot] : by_pos) data.item_list.push_back(slot);
  for (const auto& [entry, show] : s.itemidx_to_showidx()) data.itemidx_to_showidx[entry] = show;
  // Spins earned by money, less those used. With 2500 money, 1000 per spin and 1 used, 2 minus 1
  // leaves 1. The result can fall below 0, so readers test for above 0.
  own_can_rotate_cnt = static_cast<int>(data.my_money / rotate_panel_award_cfg_info->per_cnt_need_gold) - data.use_cnt;
  // Stored before the event fires, so that a listener reading the panel gets the new slots.
  rotate_panel_award_data = std::move(data);
  GlobalEventSystem::Fire(E::ROTATE_PANEL_AWARD_TOTAL_DATA);
}

void OperateActivityData::SetRotatePanelAwardTargetIdx(int entry) {
  // 0 means no target. It is set first, so that an entry without a mapping can't leave the wheel
  // aimed at the previous prize.
  rotate_panel_target_idx = 0;
  if (!rotate_panel_award_data) return;
  auto it = rotate_panel_award_data->itemidx_to_showidx.find(entry);
  if (it != rotate_panel_award_data->itemidx_to_showidx.end()) rotate_panel_target_idx = it->second;
}

void OperateActivityData::UpdateRotatePanelAwardData(const OperateActResult& r) {
  // Results need both the config, for the price of a spin, and an earlier full message, for the
  // money and the slot mapping.
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return;
  const int use_cnt = r.kind_case() == OperateActResult::kRotatePanel ? r.rotate_panel().use_cnt() : 0;
  const int pop_flag = r.kind_case() == OperateActResult::kRotatePanel ? r.rotate_panel().pop_flag() : 0;
  const std::int64_t per = rotate_panel_award_cfg_info->per_cnt_need_gold;
  switch (r.oper_type()) {
    case 1:
      // Type 1 starts the spin. Target and count are set before the event, so a listener can read
      // them at once; the slot's own state stays as it is until type 2 comes.
      SetRotatePanelAwardTargetIdx(r.idx());
      own_can_rotate_cnt = static_cast<int>(rotate_panel_award_data->my_money / per) - use_cnt;
      GlobalEventSystem::Fire(E::ROTATE_PANEL_AWARD_BEGIN_ROTATE);
      break;
    case 2:
      SetRotatePanelAwardTargetIdx(r.idx());
      // Type 2 ends the spin. An entry that maps to nothing has target 0, and then neither a slot
      // changes nor an event fires.
      if (rotate_panel_target_idx > 0) {
        // Only the state changes: the slot's idx is read back and written again. Target 3 reads
        // item_list[2]; a target past the end of the list gets idx 0.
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
      // Type 4 can name several prizes. The indexes go to the event as the server sent them, and
      // the current target and the stored slots are left alone.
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
    // An idx outside the bag leaves the item at its default, but the slot is still added, so the
    // result has as many entries as the panel has slots.
    if (slot.idx >= 1 && slot.idx <= static_cast<int>(bag.size())) s.item = bag[static_cast<std::size_t>(slot.idx - 1)];
    s.state = slot.state;
    out.push_back(s);
  }
  return out;
}

std::int64_t OperateActivityData::GetRotatePanelRefreNeedMoney() const {
  if (!rotate_panel_award_cfg_info || !rotate_panel_award_data) return 0;
  const RotatePanelCfg& c = *rotate_panel_award_cfg_info;
  // The whole-number division comes first, so the price rises in steps. With a first cost of 10, 5
  // more per step, a step of 3 and 7 refreshes, 7 / 3 is 2 and the price is 20. Multiplying first
  // would give 21.
  return c.first_refe_cost + rotate_panel_award_data->refr_cnt / c.refe_add_base_cnt * c.refresh_cost_add;
}

std::string OperateActivityData::GetRotatePanelTipTxt() const {
  if (own_can_rotate_cnt > 0)
    return FormatText(Language::Get("OperateActivity", "RotatePanelAward", 1).value_or(""), own_can_rotate_cnt);
  if (!rotate_panel_award_cfg_info) return {};
  // The init refuses a config whose divisor is 0 or less, so the remainder below can't divide by
  // zero.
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
  // Starts as a full grid with no cells known; the next data fills them in and counts again.
  treasure_drop_rest_items_cnt = kDropRows * kDropCols;
  treasure_per_col_fetched_cnt = {};
  treasure_drop_show_award_list.clear();
  cur_delete_treasure_idx = 0;
}

void OperateActivityData::StartTreasureDropStamp(int add_one_rest_time) {
  if (add_one_rest_time > 0) {
    // Kept as a point in time, so the display can work out what is left at any moment. At time
    // 1000 a rest of 300 gives 1300.
    treasure_drop_add_one_rest_time = Status::NowTime + add_one_rest_time;
    // A running timer is kept: its callback reads the stamp afresh, so moving the stamp is enough.
    // The callback holds a plain pointer to this object and so must not outlive it.
    if (!check_treasure_drop_timer.Active())
      check_treasure_drop_timer = GlobalTimerQuest::AddRunQuest([this] { CheckTreasureDropAddOneRestTime(); }, 1);
  } else {
    treasure_drop_add_one_rest_time = 0;
    check_treasure_drop_timer.Cancel();
  }
}

void OperateActivityData::CheckTreasureDropAddOneRestTime() {
  // Asks the server for the new free draw once the stamp is reached. The stamp stays as it is
  // here; it moves or goes to 0 when the answer passes through StartTreasureDropStamp.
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
    // Checked before any resize, because these numbers decide how far the grid grows. A bad cell
    // is logged and skipped, the others still count.
    if (row < 1 || row > kDropRows || col < 1 || col > kDropCols) {
      Log("[OperateActivityData] treasure drop: cell (", row, ", ", col, ") outside the 4 by 6 grid");
      continue;
    }
    // The grid grows only as far as the cells that were sent. A single cell at row 3, column 5
    // makes three rows, the first two empty and the third with five cells, so rows can differ in
    // length.
    if (grid.size() < static_cast<std::size_t>(row)) grid.resize(static_cast<std::size_t>(row));
    auto& cells = grid[static_cast<std::size_t>(row - 1)];
    if (cells.size() < static_cast<std::size_t>(col)) cells.resize(static_cast<std::size_t>(col));
    TreasureDropCell c{cell.awar_id(), cell.is_special(), cell.state(), col, std::nullopt};
    // awar_id is a position within one row's list, so the same id means another prize in the
    // special list than in the normal one.
    const auto& prizes = c.is_special == 1 ? treasure_drop_cfg->special_item_list : treasure_drop_cfg->item_list;
    if (static_cast<std::size_t>(row) <= prizes.size()) {
      const auto& list = prizes[static_cast<std::size_t>(row - 1)];
      // If the id or the row has no prize in the config, the cell stays in the grid without an
      // award.
      if (c.awar_id >= 1 && c.awar_id <= static_cast<int>(list.size())) c.award = list[c.awar_id - 1];
    }
    cells[static_cast<std::size_t>(col - 1)] = c;
  }
  treasure_drop_show_award_list = std::move(grid);
  // The count reads the stored grid, so it has to come after the move above and before the event
  // that tells the page.
  SetTreasureDropPerColNotVisCount();
  GlobalEventSystem::Fire(E::TREASURE_DROP_AWARD_POOL_DATA);
}

void OperateActivityData::SetTreasureDropPerColNotVisCount() {
  // Counted anew from the whole grid each time, so handling the same result twice can't count a
  // cell twice.
  treasure_per_col_fetched_cnt = {};
  treasure_drop_rest_items_cnt = kDropRows * kDropCols;
  const std::size_t rows = std::min<std::size_t>(treasure_drop_show_award_list.size(), kDropRows);
  for (std::size_t r = 0; r < rows; ++r) {
    const auto& cells = treasure_drop_show_award_list[r];
    // Both loops are bounded by the grid constants as well as by the real sizes, which keeps c
    // within the per-column counts.
    for (std::size_t c = 0; c < std::min<std::size_t>(cells.size(), kDropCols); ++c) {
      // State 1 marks a fetched cell. Three of them leave 24 - 3 = 21; cells the server never sent
      // count as not fetched.
      if (cells[c].state != 1) continue;
      ++treasure_per_col_fetched_cnt[c];
      --treasure_drop_rest_items_cnt;
    }
  }
}

void OperateActivityData::UpdateTreasureDropData(const OperateActResult& r) {
  if (!treasure_drop_cfg || r.kind_case() != OperateActResult::kTreasureDrop) return;
  const OperateTreasureDropResult& t = r.treasure_drop();
  // Free draws and countdown are taken before the cell is checked, so they are right even when the
  // result names a cell that isn't on the grid.
  treasure_drop_rest_use_time = t.rest_use_time();
  StartTreasureDropStamp(t.add_one_rest_time());
  const int row = t.pool_idx(), col = t.award_pos();
  // Checked against the real row sizes and not only against 4 by 6, since a row is just as long as
  // the last data made it. The row check must come first, as the column check indexes with it.
  if (row < 1 || row > static_cast<int>(treasure_drop_show_award_list.size()) || col < 1 ||
      col > static_cast<int>(treasure_drop_show_award_list[row - 1].size()) || col > kDropCols) {
    Log("[OperateActivityData] treasure drop: result cell (", row, ", ", col, ") is not on the grid");
    return;
  }
  treasure_drop_show_award_list[row - 1][col - 1].state = r.state();
  // Numbers the cells row by row from 1: row 2, column 3 is 1 * 6 + 3 = 9, and the last cell is
  // 24. 0 means none.
  cur_delete_treasure_idx = (row - 1) * kDropCols + col;
  SetTreasureDropPerColNotVisCount();
  // The column's count is read after the recount, so it already includes this cell.
  GlobalEventSystem::Fire(E::TREASURE_DROP_CHOUJIANG_BACK, row, col, treasure_per_col_fetched_cnt[col - 1]);
}

bool OperateActivityData::IsTreasureDropNeedRemind() { return treasure_drop_rest_use_time > 0; }

void OperateActivityData::ClearTreasureDropData() {
  // Stops the countdown along with the rest; otherwise it could still ask for the data of a
  // cleared activity.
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
  // A refresh is charged for each cell not yet fetched: with 21 left and 5 per cell it costs 105,
  // and it gets cheaper as the grid empties.
  return treasure_drop_cfg ? treasure_drop_cfg->refr_per_cost * treasure_drop_rest_items_cnt : 0;
}
// Uses the column counts, so it is right only after SetTreasureDropPerColNotVisCount has seen the
// latest grid.
bool OperateActivityData::IsTreasureDropHasFetchedAward() const {
  return std::any_of(treasure_per_col_fetched_cnt.begin(), treasure_per_col_fetched_cnt.end(),
                     [](int n) { return n > 0; });
}
// Nothing when no countdown is set. One that has run out but is still waiting for the server's
// answer shows zero, not a negative time.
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
    // The text is chosen by event type and filled in with the event's number here, so it is not
    // formatted again when states change.
    ev.str = FormatText(Language::Get("OperateActivity", "SecretKeyTreasureEventStr", ev.eventType).value_or(""),
                        ev.eventNum);
    s.events.push_back(std::move(ev));
  }
  // One state per configured line, all 0 until the server reports them. The server's awar_pos then
  // picks the entry.
  if (const nlohmann::json* l = operact::List(row, "lineList")) s.line_award_state.assign(l->size(), 0);
  if (const nlohmann::json* l = operact::List(row, "exLineAwards")) s.line_achieve_state.assign(l->size(), 0);
  // Replaces the whole state, so collected numbers and scores start from scratch after every init
  // that finds its config.
  secret_key = std::move(s);
}

// Shared by the full data and by a draw's result, as both carry the same message. It doesn't touch
// cur_num, which belongs to the draw alone.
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
  for (const auto& e : d.line_achieve_info())
    operact::SetAt1(s.line_achieve_state, e.awar_pos(), e.state(), "line achieve");
  for (const auto& e : d.line_award_info()) operact::SetAt1(s.line_award_state, e.awar_pos(), e.state(), "line award");
  // A message with a new number marks just that one; otherwise the map of collected numbers is
  // gone through. Marks are only ever added here, so a short message can't undo earlier ones.
  // Number 49 goes to index 48.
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
  // Runs after the totals are copied, because it compares with them. Type 1 goes by today's
  // activity, type 2 by money spent: with a need of 100, an activity of 120 sets the state to 1.
  // Nothing here sets it back.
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
  // Set from a result and not from the full data, so the page can tell the number just drawn from
  // those collected before. A result without a number leaves the last one.
  if (r.secret_key().has_get_num()) secret_key->cur_num = r.secret_key().get_num();
  SetSecretKeyTreasureTotalData(r.secret_key());
}

// False without a state, so an activity that isn't loaded doesn't pass for a completed one.
bool OperateActivityData::IsSecretKeyAllNumFetched() const {
  return secret_key &&
         std::none_of(secret_key->num_pool.begin(), secret_key->num_pool.end(), [](int st) { return st == 0; });
}

bool OperateActivityData::IsSecretKeyTreasureNeedRemind() {
  // Once all numbers are collected the dot stays off, even if draws are left over.
  if (!secret_key || !GetActCfgByActID(ID::SECRET_KEY_TREASURE) || IsSecretKeyAllNumFetched()) return false;
  return secret_key->used_cnt < secret_key->get_cnt;
}

void OperateActivityData::ClearSecretKeyTreasureData() {
  if (!secret_key) return;
  // The event list stays; everything else goes.
  SecretKeyState kept;
  // The events must be moved out before the assignment below replaces the object that holds them.
  kept.events = std::move(secret_key->events);
  secret_key = std::move(kept);
}

// ---- Yuanbao wheel and luck turn ----

void OperateActivityData::InitScoreWheelCfg(int act_id, ScoreWheelState& s) {
  const OperateActCfg* cfg = GetActCfgByActID(act_id);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  ScoreWheelCfg c;
  c.per_play_cost = operact::Int(row, "everyPlayCosumeScore");
  c.save_count = SaturatingInt(operact::Int(row, "saveCount"));
  const nlohmann::json* items = operact::List(row, "itemList");
  for (std::size_t i = 1; items && i <= items->size(); ++i) {
    const nlohmann::json* e = operact::At(items, i);
    // An entry may be a bare icon number or an object with an icon field: 101 and {"icon": 102}
    // give 101 and 102.
    c.icons_bag.push_back(static_cast<int>(e->is_number() ? operact::IntAt(items, i) : operact::Int(e, "icon")));
  }
  // Only the config is replaced; score, records and place in the same state are kept.
  s.cfg = std::move(c);
}

void OperateActivityData::SetScoreWheel(const OperateActData& d, ScoreWheelState& s, const WheelEvents& e) {
  // The config is needed for the number of records to keep, so without it the message is dropped
  // as a whole.
  if (!s.cfg) return;
  if (d.kind_case() != OperateActData::kScoreWheel) {
    Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than a score wheel");
    return;
  }
  s.score = d.score_wheel().cur_yb_score();
  if (!s.records) s.records.emplace();
  std::vector<WinRecord> incoming;
  for (const auto& r : d.score_wheel().record_list()) incoming.push_back({r.player_name(), r.item_id(), r.num()});
  // Each message's records are added to those already held, and saveCount limits the total.
  PushFrontAndTrim(*s.records, std::move(incoming), s.cfg->save_count);
  GlobalEventSystem::Fire(e.record);
}

// Doesn't check for a config, since nothing below reads one.
void OperateActivityData::UpdateScoreWheel(const OperateActResult& r, ScoreWheelState& s, const WheelEvents& e) {
  if (r.kind_case() != OperateActResult::kScoreWheel) {
    Log("[OperateActivityData] act ", r.act_id(), ": result of another kind than a score wheel");
    return;
  }
  s.score = r.score_wheel().cur_yb_score();
  // The score is taken from every wheel result, but only types 1 and 3 bring a new place and make
  // the wheel turn. For other types awar_idx is not read.
  if (r.oper_type() != 1 && r.oper_type() != 3) return;
  s.place = r.score_wheel().awar_idx();
  GlobalEventSystem::Fire(e.place);
}

bool OperateActivityData::ScoreWheelRemind(const ScoreWheelState& s) {
  // A score that hasn't arrived counts as 0. With a cost of 100, a score of 100 already lights the
  // dot.
  return s.cfg && s.score.value_or(0) >= s.cfg->per_play_cost;
}

// The two wheels differ just in the state and the pair of events handed on. Set and update must
// name the same state, or a draw would change the other wheel.
void OperateActivityData::SetYBWheelData(const OperateActData& d) {
  SetScoreWheel(d, yb_wheel, {E::YB_WHEEL_RECORD_DATA_CHANGE, E::YB_WHEEL_TURN_PLACE_CHANGE});
}
void OperateActivityData::UpdateYBWheelData(const OperateActResult& r) {
  UpdateScoreWheel(r, yb_wheel, {E::YB_WHEEL_RECORD_DATA_CHANGE, E::YB_WHEEL_TURN_PLACE_CHANGE});
}
void OperateActivityData::SetLuckTurnData(const OperateActData& d) {
  SetScoreWheel(d, luck_turn, {E::LUCK_TURN_WHEEL_RECORD_DATA_CHANGE, E::LUCK_TURN_WHEEL_TURN_PLACE_CHANGE});
}
void OperateActivityData::UpdateLuckTurnData(const OperateActResult& r) {
  UpdateScoreWheel(r, luck_turn, {E::LUCK_TURN_WHEEL_RECORD_DATA_CHANGE, E::LUCK_TURN_WHEEL_TURN_PLACE_CHANGE});
}

// ---- Treasure bowl ----

void OperateActivityData::InitJvBaoPenCfgInfo() {
  const OperateActCfg* cfg = GetActCfgByActID(ID::JVBAO_PEN);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  JvBaoPenCfg c;
  c.max_cnt = SaturatingInt(operact::Int(row, "maxCount"));
  c.save_count = SaturatingInt(operact::Int(row, "saveCount"));
  const nlohmann::json* steps = operact::List(row, "awrads");
  for (std::size_t i = 1; steps && i <= steps->size(); ++i) {
    const nlohmann::json* st = operact::At(steps, i);
    // The step keeps a copy of its config entry next to the two numbers, so it doesn't depend on
    // the row later.
    c.awards_info.push_back({operact::Int(st, "needRechargeGoldNum"), operact::Int(st, "costGoldNum"), *st});
  }
  // Read before the config is moved away in the next line. Until the server reports used draws,
  // the full number counts as left.
  jv_bao_rest_cnt = c.max_cnt;
  jv_bao_pen_cfg = std::move(c);
  jv_bao_cur_award_info.reset();
  jv_bao_charged_money = 0;
  jv_bao_record_list.emplace();
}

void OperateActivityData::SetJvBaoPenData(const OperateActData& d) {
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
  // Cleared first, so that after the last step no old one remains and the reminder goes off.
  jv_bao_cur_award_info.reset();
  if (next >= 1 && next <= static_cast<std::int64_t>(steps.size())) jv_bao_cur_award_info = steps[next - 1];
  if (!jv_bao_record_list) jv_bao_record_list.emplace();
  std::vector<JvBaoRecord> incoming;
  for (const auto& r : s.record_list()) incoming.push_back({r.player_name(), r.cost_money(), r.get_money()});
  PushFrontAndTrim(*jv_bao_record_list, std::move(incoming), jv_bao_pen_cfg->save_count);
}

bool OperateActivityData::IsJvBaoPenNeedRemind() {
  if (!jv_bao_cur_award_info) return false;
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  // Both conditions must hold: enough recharged to unlock the step and enough gold to pay for it.
  // For a step needing 500 recharged and costing 100, a role with 500 and 99 gets no dot.
  return jv_bao_charged_money >= jv_bao_cur_award_info->needRechargeGoldNum &&
         jv_bao_cur_award_info->costGoldNum <= gold;
}

void OperateActivityData::ClearJvBaoPenData() {
  // Without the config SetJvBaoPenData ignores data, so the bowl stays empty until its next init.
  jv_bao_pen_cfg.reset();
  jv_bao_record_list.reset();
  jv_bao_charged_money = 0;
  jv_bao_rest_cnt = 0;
  jv_bao_cur_award_info.reset();
}

// Everything is copied into the view, so the page can keep it while new data arrives.
JvBaoPenView OperateActivityData::GetJvBaoPenData() const {
  JvBaoPenView v;
  // The 10 applies only while no count is set. ClearJvBaoPenData stores 0, so a cleared bowl shows
  // 0 draws.
  v.rest_cnt = jv_bao_rest_cnt.value_or(10);
  v.next = jv_bao_cur_award_info;
  if (jv_bao_record_list) v.records = *jv_bao_record_list;
  v.money = jv_bao_charged_money;
  return v;
}

// ---- Ten-time explore give ----

void OperateActivityData::SetTenTimeExploreGiveData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kTenTimeExplore) {
    Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than the ten-time explore give");
    return;
  }
  const OperateTenTimeExploreData& s = d.ten_time_explore();
  // Built aside and moved in whole, so nothing of the former exchange counts or buy states
  // remains. This kind has no config and starts with its first data.
  TenTimeExploreState t;
  t.my_score = s.my_score();
  t.exchange = operact::ByPosition(
      s.exchange(), [](const OperateIdxNum& e) { return e.idx(); }, [](const OperateIdxNum& e) { return e.num(); },
      "exchange");
  t.buyState = operact::StatesByIdx(s.buystate(), "buyState");
  ten_time_explore_data = std::move(t);
}

void OperateActivityData::UpdateTenTimeExploreGiveData(const OperateActResult& r) {
  // A result changes single entries of the lists, so it is of no use before the full data has
  // come.
  if (!ten_time_explore_data) return;
  if (r.kind_case() != OperateActResult::kTenTimeExplore) {
    Log("[OperateActivityData] act ", r.act_id(), ": result of another kind than the ten-time explore give");
    return;
  }
  const OperateTenTimeExploreResult& t = r.ten_time_explore();
  // Type 1 is an exchange and sets the score and that entry's count; type 2 sets one buy state and
  // leaves the score alone. Other types change nothing.
  if (t.type() == 1) {
    ten_time_explore_data->my_score = t.my_score();
    operact::SetAt1(ten_time_explore_data->exchange, r.idx(), t.num(), "ten-time exchange");
  } else if (t.type() == 2) {
    operact::SetAt1(ten_time_explore_data->buyState, r.idx(), r.state(), "ten-time buyState");
  }
}

// Gives a shared empty state before the first data, so callers needn't check. The reference points
// at the stored state, and the next full message overwrites what it refers to; copy it if it must
// last.
const TenTimeExploreState& OperateActivityData::GetTenTimeExploreGiveData() const {
  static const TenTimeExploreState kEmpty;
  return ten_time_explore_data ? *ten_time_explore_data : kEmpty;
}

void RegisterDrawSets(OperateActivityData& data) {
  using D = OperateActivityData;
  // No event is named here because the panel's handlers fire their own, with arguments. The
  // treasure drop and the two wheels do the same; the other three kinds name an event in their set
  // and fire none themselves.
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
                                             .event = &E::SECRET_KEY_TREASURE_DATA,
                                             .remind_name = RemindName::OpActSecretKey,
                                             .names = "secret key treasure"});
  data.RegisterSet(ID::YB_WHEEL, {.init = &D::InitYBWheelCfgInfo,
                                  .set = &D::SetYBWheelData,
                                  .update = &D::UpdateYBWheelData,
                                  .clear = &D::ClearYBWheelData,
                                  .remind = &D::IsYBWheelNeedRemind,
                                  .remind_name = RemindName::OpActYBWheel,
                                  .names = "yuanbao wheel"});
  data.RegisterSet(ID::LUCK_TURN_WHEEL, {.init = &D::InitLuckTurnCfgInfo,
                                         .set = &D::SetLuckTurnData,
                                         .update = &D::UpdateLuckTurnData,
                                         .clear = &D::ClearLuckTurnData,
                                         .remind = &D::IsLuckTurnNeedRemind,
                                         .remind_name = RemindName::OpActLuckTurn,
                                         .names = "luck turn"});
  // A draw is answered by the bowl's full data.
  data.RegisterSet(ID::JVBAO_PEN, {.init = &D::InitJvBaoPenCfgInfo,
                                   .set = &D::SetJvBaoPenData,
                                   .clear = &D::ClearJvBaoPenData,
                                   .remind = &D::IsJvBaoPenNeedRemind,
                                   .event = &E::JV_BAO_PEN_DATA_CHANGE,
                                   .remind_name = RemindName::OpActJvBaoPen,
                                   .names = "treasure bowl"});
  // The reminder is registered but has no check: its dot stays off.
  data.RegisterSet(ID::TEN_TIME_EXPLORE_GIVE, {.set = &D::SetTenTimeExploreGiveData,
                                               .update = &D::UpdateTenTimeExploreGiveData,
                                               .event = &E::TEN_TIME_GIVE_DATA_CHANGE,
                                               .remind_name = RemindName::OpActTenTimeGive,
                                               .names = "ten-time explore give"});
}
