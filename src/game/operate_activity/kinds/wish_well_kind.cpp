/*
 * Stores the wish counts, the time of the next added wish and a capped list of win records with
 * the newest in front. Each server record replaces the counts and the stamp but adds its wins to
 * the list already held. The two optionals stay empty until the first record and after a clear,
 * which lets readers tell no data from zero.
 */
#include "game/operate_activity/kinds/wish_well_kind.h"

#include <algorithm>
#include <utility>

#include "engine/platform/utf8.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/status.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

void OpWishWellKind::SetWishWellData(const OperateActData& d) {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::WISH_WELL);
  if (!cfg || d.kind_case() != OperateActData::kWishWell) return;
  const OpWishWellData& s = d.wish_well();
  wish_well_already_get_cnt = s.already_get_cnt();
  wish_well_rest_cnt = s.rest_wish_cnt();
  // Kept as a stamp so that reading it does not run the countdown.
  wish_well_add_stamp = Status::NowTime + std::max(0, s.add_cnt_rest_time());
  // The limits are read from the schedule once, on the first record, and kept until a clear lowers
  // the flag. The clamps bring the 64-bit values into a range that fits an int.
  if (!wish_well_caps_set) {
    const nlohmann::json* row = cfg->config.get();
    wish_well_save_cnt = static_cast<int>(std::clamp<std::int64_t>(operact::Int(row, "saveCount", 50), 0, 1000));
    wish_well_max_cnt = static_cast<int>(std::clamp<std::int64_t>(operact::Int(row, "maxCount", 10), 0, 1'000'000));
    wish_well_caps_set = true;
  }
  const int cap = GetWishWellRecordCap();
  if (!wish_well_records) wish_well_records.emplace();
  std::deque<WinRecord>& list = *wish_well_records;
  for (const OperateWinRecord& r : s.record_list()) {
    // At the cap the oldest record's storage takes the newest one.
    WinRecord rec;
    // With a cap of 3 and a list of c, b, a, a new record d drops a and leaves d, c, b.
    if (!list.empty() && static_cast<int>(list.size()) >= cap) {
      rec = std::move(list.back());
      list.pop_back();
    }
    engine::utf8::AssignValid(rec.player_name, r.player_name());
    rec.item_id = r.item_id();
    rec.num = r.num();
    list.push_front(std::move(rec));
  }
  // Covers what the loop does not: it removes at most one record per new one, and an empty list
  // skips the removal, so a cap of 0 would still leave one record behind.
  if (static_cast<int>(wish_well_records->size()) > cap)
    OperateActivityData::DelListOverFloodCnt(*wish_well_records, static_cast<int>(wish_well_records->size()) - cap);
}

void OpWishWellKind::ClearWishWellData() {
  wish_well_records.reset();
  wish_well_add_stamp.reset();
  wish_well_rest_cnt = 0;
  wish_well_already_get_cnt = 0;
  wish_well_save_cnt.reset();
  wish_well_max_cnt = 10;
  // Without this the next record would keep the default limits set above and not read the
  // schedule.
  wish_well_caps_set = false;
}

// Gives nullopt before any data and 0 once the moment has passed. The bound of 2.0e9 lies below
// the largest 32-bit int, so the cast cannot overflow; fractions are cut, so 59.9 reads as 59.
std::optional<int> OpWishWellKind::GetWishWellAddCntRestTime() const {
  if (!wish_well_add_stamp) return std::nullopt;
  const double left = *wish_well_add_stamp - Status::NowTime;
  return left <= 0 ? 0 : static_cast<int>(std::min(left, 2.0e9));
}

// Also true before any data, so a caller sees no further wish to wait for in that case.
bool OpWishWellKind::IsGetAllWishCnt() const {
  return !wish_well_add_stamp || wish_well_already_get_cnt >= wish_well_max_cnt;
}

bool OpWishWellKind::IsWishWellNeedRemind() { return wish_well_add_stamp && wish_well_rest_cnt > 0; }
void RegisterWishWellSets(OperateActivityData& data) {
  auto& k = data.Kind<OpWishWellKind>();
  // A wish's answer carries nothing the page shows: the server's next data brings it.
  data.RegisterRow(ID::WISH_WELL, {.set = [&k](const OperateActData& a) { k.SetWishWellData(a); },
                                   .remind = [&k](int) { return k.IsWishWellNeedRemind(); },
                                   .clear = [&k](int) { k.ClearWishWellData(); },
                                   .remind_name = RemindName::OpActWishWell,
                                   .event = &E::WISH_WELL_DATA_CHANGE,
                                   .names = "wish well"});
}
