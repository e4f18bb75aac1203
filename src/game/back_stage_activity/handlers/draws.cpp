// The draw state sets: the score wheel and the luck turn.
#include <string>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Counts from configuration texts stay inside int.
int Clamp(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// ---- Score wheel and luck turn ----

void BackStageActivityData::InitScoreWheelCfg(int act_id, BsScoreWheelState& w) {
  const BsActCfg* cfg = GetActCfgByActID(act_id);
  // Without a record the earlier configuration, if there is one, stays in place.
  if (!cfg) return;
  BsWheelCfgInfo info;
  info.per_play_cost = bs_cfg::Int(&cfg->config, "everyPlayCosumeScore");
  info.save_count = Clamp(bs_cfg::Int(&cfg->config, "saveCount"));
  // One entry is added for each item, with 0 for a missing icon, so an index into icons_bag still
  // matches the item list.
  if (const std::optional<nlohmann::json> items = bs_cfg::List(&cfg->config, "itemList"))
    for (const nlohmann::json& e : *items) info.icons_bag.push_back(Clamp(bs_cfg::Int(&e, "icon")));
  // Assigned once filled. Until this has happened SetScoreWheel refuses data and
  // IsScoreWheelNeedRemind answers false.
  w.cfg = std::move(info);
}

bool BackStageActivityData::SetScoreWheel(BsScoreWheelState& w, const BsScoreWheelData& d) {
  // The cap on records comes from the configuration, so data arriving earlier is dropped. The
  // false result keeps the callers from firing their event.
  if (!w.cfg) return false;
  w.score = d.cur_yb_score();
  std::vector<BsDrawWinRec> rows;
  rows.reserve(static_cast<std::size_t>(d.record_list_size()));
  for (const BsDrawWin& r : d.record_list())
    rows.push_back({engine::utf8::Valid(r.player_name()), r.item_id(), r.num()});
  // The new rows are combined with the records already held, with save_count as the cap, so the
  // message need not carry the whole history.
  PrependCapped(w.records, rows, w.cfg->save_count);
  return true;
}

bool BackStageActivityData::UpdateScoreWheel(int act_id, BsScoreWheelState& w, const BsScoreWheelResult& r,
                                             int places) {
  // Types 1 and 3 are turns and carry a place; any other type just refreshes the score.
  const bool turn = r.oper_type() == 1 || r.oper_type() == 3;
  // A turn with a bad place is dropped whole, before the score is written: with 8 places, awar_idx
  // 9 leaves score and place as they were.
  if (turn && (r.awar_idx() < 1 || r.awar_idx() > places)) {
    LogOnce(act_id, "a turn's place outside 1.." + std::to_string(places));
    return false;
  }
  w.score = r.cur_yb_score();
  // The result tells the caller whether a new place was stored, not whether the message was
  // accepted: a plain score refresh returns false as well.
  if (!turn) return false;
  w.place = r.awar_idx();
  return true;
}

bool BackStageActivityData::IsScoreWheelNeedRemind(const BsScoreWheelState& w) {
  // The reminder starts once the score pays for one play: at a cost of 100, a score of 100 reminds
  // and 99 does not. An unknown score counts as 0.
  return w.cfg && w.score.value_or(0) >= w.cfg->per_play_cost;
}

void BackStageActivityData::SetYBWheelData(const BsScoreWheelData& d) {
  if (SetScoreWheel(yb_wheel_, d)) GlobalEventSystem::Fire(E::YB_WHEEL_RECORD_DATA_CHANGE);
}

void BackStageActivityData::UpdateYBWheelData(const BsScoreWheelResult& r) {
  if (!UpdateScoreWheel(ID::YB_WHEEL, yb_wheel_, r, kYBWheelSectors)) return;
  // UpdateScoreWheel returns true only after setting place, so the optional has a value here. The
  // copy is made before the event fires, so listeners see the new place.
  turn_place = *yb_wheel_.place;
  GlobalEventSystem::Fire(E::YB_WHEEL_TURN_PLACE_CHANGE);
}

void BackStageActivityData::SetLuckTurnData(const BsScoreWheelData& d) {
  if (SetScoreWheel(luck_turn_, d)) GlobalEventSystem::Fire(E::LUCK_TURN_WHEEL_RECORD_DATA_CHANGE);
}

void BackStageActivityData::UpdateLuckTurnData(const BsScoreWheelResult& r) {
  // The place stays in luck_turn_ alone; no separate copy is made as for the other wheel.
  if (UpdateScoreWheel(ID::LUCK_TURN, luck_turn_, r, kLuckTurnCells))
    GlobalEventSystem::Fire(E::LUCK_TURN_WHEEL_TURN_PLACE_CHANGE);
}

// ---- Registration ----

void RegisterBsDrawSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  // The two wheels fire their own events (records, place): no data-changed row.
  {
    BsHandlerSet s;
    // Fills the configuration that set_data depends on, so it has to run before the first data
    // message is handled.
    s.init_cfg = [d] { d->InitYBWheelCfgInfo(); };
    s.set_data = [d](const BsActData& a) { d->SetYBWheelData(a.score_wheel()); };
    s.update = [d](const BsActResult& r) { d->UpdateYBWheelData(r.score_wheel()); };
    s.check = [d] { return d->IsYBWheelNeedRemind(); };
    s.clear = [d] { d->ClearYBWheelData(); };
    s.data_kind = BsActData::kScoreWheel;
    s.result_kind = BsActResult::kScoreWheel;
    data.RegisterActHandlers(ID::YB_WHEEL, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitLuckTurnCfgInfo(); };
    s.set_data = [d](const BsActData& a) { d->SetLuckTurnData(a.score_wheel()); };
    s.update = [d](const BsActResult& r) { d->UpdateLuckTurnData(r.score_wheel()); };
    s.check = [d] { return d->IsLuckTurnNeedRemind(); };
    s.clear = [d] { d->ClearLuckTurnData(); };
    // These are the same message cases as for the other wheel; the act id in the registration
    // keeps the two states apart.
    s.data_kind = BsActData::kScoreWheel;
    s.result_kind = BsActResult::kScoreWheel;
    data.RegisterActHandlers(ID::LUCK_TURN, std::move(s));
  }
}
