// The rising-cost wheels: the new luck turn and the festival luck turn.
#include "game/back_stage_activity/kinds/rising_wheel_kind.h"

#include <string>

#include "engine/log.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/bag/item_data.h"
#include "game/back_stage_activity/kinds/kind_util.h"
#include "game/common/award_rows.h"
#include "game/common/remind_name.h"
#include "game/common/server_numbers.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/saturating.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using bs_kind::ClampInt;

// The two wheels share the code below, and this id picks the configuration and the log key.
int ActOf(bool festival) { return festival ? ID::FESTIVAL_LUCK_TURN : ID::NEW_LUCK_TURN; }

// floor(money / factor) × rate; a factor of 0 or less makes the term 0 (logged once).
std::int64_t Steps(bool festival, std::int64_t money, std::int64_t factor, std::int64_t rate, std::string_view what) {
  // The log key holds the factor's name and the wheel, so each pairing is reported once on its
  // own.
  if (factor <= 0) {
    if (engine::logging::FirstTime(std::string("rising wheel ") + std::string(what) + (festival ? " festival" : "")))
      Log("[BackStageActivityData] rising-cost wheel: ", what, " of ", factor, " gives no points");
    return 0;
  }
  // C++ division rounds toward zero, so a negative remainder needs one step more: -150 / 100 gives
  // -1 and becomes -2. A money of 250 gives 2 steps, worth 20 points at a rate of 10.
  std::int64_t steps = money / factor;
  if (money % factor != 0 && money < 0) --steps;  // floor
  return SaturatingMul(steps, rate);
}

}  // namespace

// The ordinary wheel's keys are the positions themselves, so a range test does. Festival keys can
// be any number and have to be looked up among the cells.
bool BsRisingWheelKind::RisingWheelKnows(bool festival, const BsNewLuckTurnCfg& cfg, int key) {
  if (!festival) return key >= 1 && key <= cfg.total_cnt;
  return RisingWheelPosOf(cfg, key) != 0;
}

// Gives a position counted from 1, leaving 0 free to mean that no cell holds this idx. The first
// match wins.
int BsRisingWheelKind::RisingWheelPosOf(const BsNewLuckTurnCfg& cfg, int idx) {
  for (std::size_t i = 0; i < cfg.icons_bag.size(); ++i)
    if (cfg.icons_bag[i] && cfg.icons_bag[i]->arr_idx == idx) return static_cast<int>(i) + 1;
  return 0;
}

// Progress is reset before the configuration is looked up, so the old record goes even when there
// is none. The new summary is stored in one move at the end, and SetRisingWheel ignores data until
// a summary exists.
void BsRisingWheelKind::InitRisingWheel(bool festival, BsNewLuckTurnState& w) {
  w.info.reset();
  w.cur_time = 1;
  w.fetched_cnt = 0;
  const BsActCfg* cfg = model_.GetActCfgByActID(ActOf(festival));
  if (!cfg) return;
  const nlohmann::json* c = &cfg->config;
  BsNewLuckTurnCfg info;
  // An entry without a number costs 0 but keeps its place, so the later costs stay with their own
  // turns.
  if (const std::optional<nlohmann::json> costs = bs_cfg::List(c, "costNumList"))
    for (std::size_t i = 1; i <= costs->size(); ++i) info.per_play_cost.push_back(bs_cfg::IntAt(*costs, i).value_or(0));
  if (!festival) {
    info.chargeFactor = bs_cfg::Int(c, "goldRechargeScoreFactor");
    info.chargeRate = bs_cfg::Int(c, "goldRechargeFactorScore");
  }
  info.spendFactor = bs_cfg::Int(c, "goldConsumeScoreFactor");
  info.spendRate = bs_cfg::Int(c, "goldConsumeFactorScore");
  info.icons_bag.resize(kRisingWheelCells);
  if (const std::optional<nlohmann::json> items = bs_cfg::List(c, "itemList")) {
    info.total_cnt = static_cast<int>(std::min<std::size_t>(items->size(), INT32_MAX));
    for (std::size_t i = 0; i < items->size(); ++i) {
      const nlohmann::json& e = (*items)[i];
      // The festival row names its own cell and the ordinary row takes its place in the list. A
      // festival row with showpos 5 and idx 12 goes to icons_bag[4] with arr_idx 12, and the
      // server then calls it 12.
      const std::int64_t pos = festival ? bs_cfg::Int(&e, "showpos") : static_cast<std::int64_t>(i) + 1;
      if (pos < 1 || pos > kRisingWheelCells) {
        model_.LogOnce(ActOf(festival), "an award outside the wheel's eight positions");
        continue;
      }
      BsNewLuckTurnAward a;
      a.arr_idx = festival ? ClampInt(bs_cfg::Int(&e, "idx")) : static_cast<int>(pos);
      // A cell shows one item, so just the first award record is used. Without a readable record
      // the cell still exists and its key is still known.
      if (const std::optional<nlohmann::json> awards = bs_cfg::List(&e, "awards"))
        if (const std::vector<AwardRecord> recs = ReadAwardRecords(*awards, "back-stage wheel award"); !recs.empty())
          a.item = ItemData::AwardToItem(recs.front());
      info.icons_bag[static_cast<std::size_t>(pos - 1)] = std::move(a);
    }
  }
  w.cfg = std::move(info);
}

// Rebuilds the record from a full message, then derives the won count and the turn number from it,
// so both match the server's states again after each message.
void BsRisingWheelKind::SetRisingWheel(bool festival, BsNewLuckTurnState& w, const BsNewLuckTurnData& d) {
  if (!w.cfg) return;
  BsNewLuckTurnRec info;
  info.charge_money = d.info().charge_money();
  info.spend_money = d.info().spend_money();
  info.used_score = d.info().used_score();
  for (const BsPosState& e : d.info().state_t()) {
    // Unknown keys are left out, so they can neither be counted as won nor be read back later.
    if (!RisingWheelKnows(festival, *w.cfg, e.pos())) {
      model_.LogOnce(ActOf(festival), "an award state for an award the wheel lacks");
      continue;
    }
    info.state_t[e.pos()] = e.state();
  }
  // Won awards counted in index order from 1, up to the first missing index.
  int won = 0;
  // The count test comes before the [] access, so the loop never inserts a missing index. States
  // 1, 0, 1 for indexes 1 to 3 give two wins and make the next turn the third.
  for (int i = 1; info.state_t.count(i); ++i) won += info.state_t[i] == 1 ? 1 : 0;
  w.info = std::move(info);
  w.fetched_cnt = won;
  w.cur_time = 1 + won;
  // The pair 0, 0 stands for the whole wheel, where UpdateRisingWheel sends one position and its
  // state.
  GlobalEventSystem::Fire(festival ? E::FESTIVAL_NEW_LUCK_TURN_WHEEL_DATA_CHANGE : E::NEW_LUCK_TURN_WHEEL_DATA_CHANGE,
                          0, 0);
}

void BsRisingWheelKind::UpdateRisingWheel(bool festival, BsNewLuckTurnState& w, const BsNewLuckTurnResult& r) {
  if (!w.info || !w.cfg) return;
  if (!RisingWheelKnows(festival, *w.cfg, r.award_idx())) {
    model_.LogOnce(ActOf(festival), "a result for an award the wheel lacks");
    return;
  }
  // These two operations set the pointer's target and the used score. The award's state and the
  // next cost do not move until a result of another type brings a state.
  if (r.oper_type() == 1 || r.oper_type() == 3) {
    w.place = r.award_idx();
    if (r.has_used_score()) w.info->used_score = r.used_score();
    GlobalEventSystem::Fire(festival ? E::FESTIVAL_NEW_LUCK_TURN_WHEEL_TURN_PLACE_CHANGE
                                     : E::NEW_LUCK_TURN_WHEEL_TURN_PLACE_CHANGE);
    return;
  }
  if (!r.has_state()) return;
  // A key without a state yet is inserted as 0, which counts as not won. The reference keeps the
  // old value for the comparisons below and is overwritten after them.
  int& state = w.info->state_t[r.award_idx()];
  // Only a change from not won to won counts: a repeated answer must not raise the cost again.
  if (r.state() == 1 && state != 1) {
    ++w.fetched_cnt;
    ++w.cur_time;
  } else if (r.state() != 1 && state == 1) {
    // A win taken back undoes one step, and the counters stop at their starting values of 0 and 1.
    w.fetched_cnt = std::max(0, w.fetched_cnt - 1);
    w.cur_time = std::max(1, w.cur_time - 1);
  }
  state = r.state();
  // Listeners get a wheel position, so the festival idx is translated; an ordinary key already is
  // one.
  const int pos = festival ? std::max(1, RisingWheelPosOf(*w.cfg, r.award_idx())) : r.award_idx();
  GlobalEventSystem::Fire(festival ? E::FESTIVAL_NEW_LUCK_TURN_WHEEL_DATA_CHANGE : E::NEW_LUCK_TURN_WHEEL_DATA_CHANGE,
                          pos, r.state());
}

// Points still to spend, never below 0. Charge 250 at 10 per 100 gives 20, spending 90 at 5 per 50
// gives 5, and with 8 used 17 remain. The saturating sums hold at the limits instead of
// overflowing.
std::int64_t BsRisingWheelKind::RisingWheelPoints(bool festival, const BsNewLuckTurnState& w) const {
  if (!w.cfg || !w.info) return 0;
  const std::int64_t charge =
      festival ? 0 : Steps(festival, w.info->charge_money, w.cfg->chargeFactor, w.cfg->chargeRate, "chargeFactor");
  const std::int64_t spend = Steps(festival, w.info->spend_money, w.cfg->spendFactor, w.cfg->spendRate, "spendFactor");
  return std::max<std::int64_t>(0, SaturatingSub(SaturatingAdd(charge, spend), w.info->used_score));
}

// The turn number picks the cost, and turns past the list pay its last entry: with costs 10, 20,
// 50 the second turn costs 20 and the fifth 50.
std::int64_t BsRisingWheelKind::RisingWheelCost(const BsNewLuckTurnState& w) {
  if (!w.cfg || !w.info || w.cfg->per_play_cost.empty()) return 0;
  const std::size_t n = static_cast<std::size_t>(std::max(1, w.cur_time));
  return n <= w.cfg->per_play_cost.size() ? w.cfg->per_play_cost[n - 1] : w.cfg->per_play_cost.back();
}

int BsRisingWheelKind::RisingWheelRest(const BsNewLuckTurnState& w) {
  return w.cfg ? CountLeft(w.cfg->total_cnt, w.fetched_cnt) : 0;
}

int BsRisingWheelKind::RisingWheelState(const BsNewLuckTurnState& w, int key) {
  if (!w.info) return 0;
  auto it = w.info->state_t.find(key);
  return it == w.info->state_t.end() ? 0 : it->second;
}

// The early return matters: without data both the cost and the points are 0, and 0 <= 0 would
// raise the reminder. Having exactly the cost is enough.
bool BsRisingWheelKind::IsRisingWheelNeedRemind(bool festival, const BsNewLuckTurnState& w) const {
  if (!w.cfg || !w.info || w.fetched_cnt >= w.cfg->total_cnt) return false;
  return RisingWheelCost(w) <= RisingWheelPoints(festival, w);
}

// The record in w.info stays until the next InitRisingWheel. Points, cost and rest read 0
// meanwhile, because they also need w.cfg.
void BsRisingWheelKind::ClearRisingWheel(BsNewLuckTurnState& w) {
  w.cfg.reset();
  w.place.reset();
  w.cur_time = 1;
  w.fetched_cnt = 0;
}

// The stored place is the award's idx, so it is turned into a position at each read, using the
// current summary.
int BsRisingWheelKind::GetFestivalNewLuckTurnPlace() const {
  const BsNewLuckTurnState& w = festival_new_luck_turn_;
  if (!w.place || !w.cfg) return 1;
  const int pos = RisingWheelPosOf(*w.cfg, *w.place);
  return pos == 0 ? 1 : pos;
}

// The rising-cost wheels fire their own events too.
void RegisterBsRisingWheelSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsRisingWheelKind>();
  data.RegisterRow(ID::NEW_LUCK_TURN,
                   {.init = [&k](int) { k.InitNewLuckTurnCfgInfo(); },
                    .set = [&k](const BsActData& a) { k.SetNewLuckTurnData(a.new_luck_turn()); },
                    .update = [&k](const BsActResult& r) { k.UpdateNewLuckTurnData(r.new_luck_turn()); },
                    .remind = [&k](int) { return k.IsNewLuckTurnNeedRemind(); },
                    .clear = [&k](int) { k.ClearNewLuckTurnData(); },
                    .remind_name = RN::BackStageActNewLuckTurn,
                    .fires = E::NEW_LUCK_TURN_WHEEL_DATA_CHANGE.name,
                    .data_kind = BsActData::kNewLuckTurn,
                    .result_kind = BsActResult::kNewLuckTurn});
  // Both rows take the same message kinds, so the act id alone decides which wheel a message
  // reaches.
  data.RegisterRow(ID::FESTIVAL_LUCK_TURN,
                   {.init = [&k](int) { k.InitFestivalNewLuckTurnCfgInfo(); },
                    .set = [&k](const BsActData& a) { k.SetFestivalNewLuckTurnData(a.new_luck_turn()); },
                    .update = [&k](const BsActResult& r) { k.UpdateFestivalNewLuckTurnData(r.new_luck_turn()); },
                    .remind = [&k](int) { return k.IsFestivalNewLuckTurnNeedRemind(); },
                    .clear = [&k](int) { k.ClearFestivalNewLuckTurnData(); },
                    .remind_name = RN::BackStageFestivalLuckTurn,
                    .fires = E::FESTIVAL_NEW_LUCK_TURN_WHEEL_DATA_CHANGE.name,
                    .data_kind = BsActData::kNewLuckTurn,
                    .result_kind = BsActResult::kNewLuckTurn});
}
