// The score wheel and the luck turn.
#include "game/back_stage_activity/kinds/score_wheel_kind.h"

#include <string>

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/kind_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using bs_kind::ClampInt;

}  // namespace

// The configuration is read into a local value and moved in as a whole at the end, so the wheel is
// never seen half filled. Without a configuration the method leaves the wheel as it was. Score,
// records and place are not touched here, which lets a repeated initialisation keep what the
// server has already sent.
void BsScoreWheelKind::InitScoreWheelCfg(int act_id, BsScoreWheelState& w) {
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return;
  BsWheelCfgInfo info;
  info.per_play_cost = bs_cfg::Int(&cfg->config, "everyPlayCosumeScore");
  info.save_count = ClampInt(bs_cfg::Int(&cfg->config, "saveCount"));
  // Icons keep the order of itemList, and an absent list leaves the bag empty.
  if (const std::optional<nlohmann::json> items = bs_cfg::List(&cfg->config, "itemList"))
    for (const nlohmann::json& e : *items) info.icons_bag.push_back(ClampInt(bs_cfg::Int(&e, "icon")));
  w.cfg = std::move(info);
}

// The configuration has to be there first because its save_count is needed to merge the new rows
// into the records. Before that the whole record is refused, score included, and the false result
// keeps the callers from firing their events.
bool BsScoreWheelKind::SetScoreWheel(BsScoreWheelState& w, const BsScoreWheelData& d) {
  if (!w.cfg) return false;
  w.score = d.cur_yb_score();
  std::vector<BsDrawWinRec> rows;
  rows.reserve(static_cast<std::size_t>(d.record_list_size()));
  for (const BsDrawWin& r : d.record_list())
    rows.push_back({engine::utf8::Valid(r.player_name()), r.item_id(), r.num()});
  // The rows already held are merged with the new ones, not replaced by them.
  PrependCapped(w.records, rows, w.cfg->save_count);
  return true;
}

// Operation types 1 and 3 are turns and carry a place; other types bring only a new score. With 8
// places, a turn answering 9 is logged and leaves both score and place alone, while an answer of
// type 2 stores the score and returns false.
bool BsScoreWheelKind::UpdateScoreWheel(int act_id, BsScoreWheelState& w, const BsScoreWheelResult& r, int places) {
  const bool turn = r.oper_type() == 1 || r.oper_type() == 3;
  // This check stands before the score is written, so that a refused turn changes nothing at all.
  if (turn && (r.awar_idx() < 1 || r.awar_idx() > places)) {
    model_.LogOnce(act_id, "a turn's place outside 1.." + std::to_string(places));
    return false;
  }
  w.score = r.cur_yb_score();
  if (!turn) return false;
  w.place = r.awar_idx();
  return true;
}

// A score that has not arrived counts as 0, and a score equal to the price is enough: with a price
// of 50, 50 reminds and 49 does not.
bool BsScoreWheelKind::IsScoreWheelNeedRemind(const BsScoreWheelState& w) {
  return w.cfg && w.score.value_or(0) >= w.cfg->per_play_cost;
}

void BsScoreWheelKind::SetYBWheelData(const BsScoreWheelData& d) {
  if (SetScoreWheel(yb_wheel_, d)) GlobalEventSystem::Fire(E::YB_WHEEL_RECORD_DATA_CHANGE);
}

void BsScoreWheelKind::UpdateYBWheelData(const BsScoreWheelResult& r) {
  // A true result means that place has just been set, which is what allows the dereference below.
  if (!UpdateScoreWheel(ID::YB_WHEEL, yb_wheel_, r, kYBWheelSectors)) return;
  // The public copy is renewed before the event fires, since GetYBWheelTurnPlace reads this copy
  // and not the place in the wheel's state.
  turn_place = *yb_wheel_.place;
  GlobalEventSystem::Fire(E::YB_WHEEL_TURN_PLACE_CHANGE);
}

void BsScoreWheelKind::SetLuckTurnData(const BsScoreWheelData& d) {
  if (SetScoreWheel(luck_turn_, d)) GlobalEventSystem::Fire(E::LUCK_TURN_WHEEL_RECORD_DATA_CHANGE);
}

// No copy of the place is kept here: GetLuckTurnPlace reads it from the state and gives 1 until a
// turn has set it.
void BsScoreWheelKind::UpdateLuckTurnData(const BsScoreWheelResult& r) {
  if (UpdateScoreWheel(ID::LUCK_TURN, luck_turn_, r, kLuckTurnCells))
    GlobalEventSystem::Fire(E::LUCK_TURN_WHEEL_TURN_PLACE_CHANGE);
}

// The two wheels fire their own events (records, place): no data-changed event.
void RegisterBsScoreWheelSets(BackStageActivityData& data) {
  // The callbacks capture this kind by reference, so it must live as long as the registered rows.
  auto& k = data.Kind<BsScoreWheelKind>();
  data.RegisterRow(ID::YB_WHEEL, {.init = [&k](int) { k.InitYBWheelCfgInfo(); },
                                  .set = [&k](const BsActData& a) { k.SetYBWheelData(a.score_wheel()); },
                                  .update = [&k](const BsActResult& r) { k.UpdateYBWheelData(r.score_wheel()); },
                                  .remind = [&k](int) { return k.IsYBWheelNeedRemind(); },
                                  .clear = [&k](int) { k.ClearYBWheelData(); },
                                  .remind_name = RN::BackStageActYBWheel,
                                  .data_kind = BsActData::kScoreWheel,
                                  .result_kind = BsActResult::kScoreWheel});
  data.RegisterRow(ID::LUCK_TURN, {.init = [&k](int) { k.InitLuckTurnCfgInfo(); },
                                   .set = [&k](const BsActData& a) { k.SetLuckTurnData(a.score_wheel()); },
                                   .update = [&k](const BsActResult& r) { k.UpdateLuckTurnData(r.score_wheel()); },
                                   .remind = [&k](int) { return k.IsLuckTurnNeedRemind(); },
                                   .clear = [&k](int) { k.ClearLuckTurnData(); },
                                   .remind_name = RN::BackStageActLuckTurn,
                                   .data_kind = BsActData::kScoreWheel,
                                   .result_kind = BsActResult::kScoreWheel});
}
