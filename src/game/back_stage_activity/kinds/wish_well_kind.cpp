// The wish well.
#include "game/back_stage_activity/kinds/wish_well_kind.h"

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/kind_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using bs_kind::ClampInt;
using bs_kind::WholeSecondsLeft;

}  // namespace

// Stores the counts, turns the countdown into a deadline and adds the new win records. Without a
// config nothing is stored, and the getters go on answering with their defaults.
void BsWishWellKind::SetWishWellData(const BsWishWellData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::WISH_WELL);
  if (!cfg) return;
  BsWishWellState& w = wish_well_;
  w.already_get_cnt = d.already_get_cnt();
  w.rest_wish_cnt = d.rest_wish_cnt();
  // A negative countdown counts as 0, which makes the next wish due at once.
  w.next_wish_at = Status::NowTime + std::max(d.add_cnt_rest_time(), 0);
  // The limits are read from the config once and kept until ClearWishWellData empties the state;
  // save_count stands as the mark for both.
  if (!w.save_count) {
    w.save_count = ClampInt(bs_cfg::Int(&cfg->config, "saveCount", kWishWellSaveCount));
    w.max_count = ClampInt(bs_cfg::Int(&cfg->config, "maxCount", kWishWellMaxCount));
  }
  std::vector<BsDrawWinRec> rows;
  rows.reserve(static_cast<std::size_t>(d.record_list_size()));
  for (const BsDrawWin& r : d.record_list())
    rows.push_back({engine::utf8::Valid(r.player_name()), r.item_id(), r.num()});
  // The list has to exist before it is dereferenced below. From here on it is present even if no
  // wins arrived, which tells an empty list from no data.
  if (!w.records) w.records.emplace();
  PrependCapped(*w.records, rows, *w.save_count);
}

// Computed from the deadline on each call: a deadline of 100 read at 97.4 leaves 2.6 seconds and
// gives 3.
std::optional<int> BsWishWellKind::GetWishWellAddCntRestTime() const {
  if (!wish_well_.next_wish_at) return std::nullopt;
  return ClampInt(static_cast<std::int64_t>(WholeSecondsLeft(*wish_well_.next_wish_at - Status::NowTime)));
}

// Answers true before any data, so an unknown count reads as nothing left to take. With the
// default limit of 10, a count of 9 gives false and 10 gives true.
bool BsWishWellKind::IsGetAllWishCnt() const {
  if (!wish_well_.already_get_cnt) return true;
  return *wish_well_.already_get_cnt >= GetWishWellMaxCount();
}

// The row names the event because SetWishWellData fires none itself.
void RegisterBsWishWellSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsWishWellKind>();
  // A wish's outcome arrives as data: no result handler.
  data.RegisterRow(ID::WISH_WELL, {.set = [&k](const BsActData& a) { k.SetWishWellData(a.wish_well()); },
                                   .remind = [&k](int) { return k.IsWishWellNeedRemind(); },
                                   .clear = [&k](int) { k.ClearWishWellData(); },
                                   .remind_name = RN::BackStageActWishWell,
                                   .event = &E::WISH_WELL_DATA_CHANGE,
                                   .data_kind = BsActData::kWishWell});
}
