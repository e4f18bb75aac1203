/*
 * Turns the RideFubenConfig document into typed floor rows and fees, and answers what the windows
 * ask about stars, floors and entries. Missing or unreadable numbers become 0 while parsing, so a
 * faulty row keeps its place and the rows after it keep their numbers. Floors count from 1 for
 * callers and from 0 in the vectors. Entry counts are worked out afresh at each call from
 * BossData's counters and the fee table.
 */
#include "game/common/award_rows.h"
#include "game/common/server_numbers.h"
#include "game/mount_fuben/mount_fuben_data.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/log.h"
#include "game/common/cached_table.h"
#include "game/boss/boss_data.h"
#include "runtime/saturating.h"
#include "config/table.h"

namespace {

using json = nlohmann::json;

int Int(const json* v) { return v ? ReadInt(*v).value_or(0) : 0; }

std::vector<AwardRecord> Awards(const json& list) { return ReadAwardRecords(list, "RideFubenConfig awards"); }

// The count of the first consume record of a list (or of a lone record).
int FirstCount(const json& v) {
  // Goes down through first elements until it meets something other than an array: [[{"count":
  // 5}]] gives 5, an empty array gives 0.
  if (v.is_array()) return v.empty() ? 0 : FirstCount(v[0]);
  return Int(FindSetMember(v, "count"));
}

RideFloorRow ReadFloor(const json& f) {
  RideFloorRow r;
  if (const json* n = FindSetMember(f, "fubenName"); n && n->is_string()) r.fubenName = n->get<std::string>();
  r.showMountFashionId = Int(FindSetMember(f, "showMountFashionId"));
  // The lists by star count sit one level deeper than the sweep lists, inside the first element;
  // further outer elements are not read.
  if (const json* s = FindSetMember(f, "starAwards"); s && s->is_array() && !s->empty() && (*s)[0].is_array())
    for (const json& by_star : (*s)[0]) r.starAwards.push_back(Awards(by_star));
  if (const json* s = FindSetMember(f, "sweepAwards"); s && s->is_array())
    for (const json& list : *s) r.sweepAwards.push_back(Awards(list));
  if (const json* s = FindSetMember(f, "sweepConsumes"); s && s->is_array())
    for (const json& list : *s) r.sweepPrices.push_back(FirstCount(list));
  if (const json* s = FindSetMember(f, "star"); s && s->is_array())
    for (const json& t : *s) r.star.push_back(ReadInt(t).value_or(0));
  if (const json* d = FindSetMember(f, "doubleAwardConsumes")) r.doublePrice = FirstCount(*d);
  return r;
}

}  // namespace

// With stars {3, 1}, floor 2 gives 1 and floor 3 gives 0, so IsFloorOpen opens floor 3 and keeps
// floor 4 shut.
int MountFubenData::GetStar(int floor) const {
  if (floor < 1 || static_cast<std::size_t>(floor) > mount_fuben_data_.size()) return 0;
  return mount_fuben_data_[static_cast<std::size_t>(floor - 1)];
}

const RideFubenTable& MountFubenData::GetMountFubenCfg() {
  return CachedServerTable<RideFubenTable>("RideFubenConfig", "[MountFubenData]", [](const json& doc) {
    RideFubenTable table;
    if (const json* floors = FindSetMember(doc, "fubens"); floors && floors->is_array())
      for (const json& f : *floors) table.fubens.push_back(ReadFloor(f));
    if (const json* fee = FindSetMember(doc, "dailyBuyTimesFee"); fee && fee->is_array())
      for (const json& row : *fee) table.dailyBuyTimesFee.push_back(Int(FindSetMember(row, "count")));
    if (const json* fee = FindSetMember(doc, "teleToBossFee")) table.teleToBossFee = FirstCount(*fee);
    return table;
  });
}

const RideFloorRow* MountFubenData::GetFloor(int floor) {
  const auto& floors = GetMountFubenCfg().fubens;
  if (floor < 1 || static_cast<std::size_t>(floor) > floors.size()) return nullptr;
  return &floors[static_cast<std::size_t>(floor - 1)];
}

// An entry counts as paid when no free one is left and a purchase remains. If it is paid but price
// stays empty, the windows send nothing.
MountEntryCounts MountFubenData::GetEntryCounts() {
  const auto [enter_max, enter_left] =
      BossData::Instance ? BossData::Instance->GetEnterMountFubenNum() : std::pair{0, 0};
  const auto [buy_max, buy_left] = BossData::Instance ? BossData::Instance->GetBuyMountFubenNum() : std::pair{0, 0};
  MountEntryCounts c;
  c.free = CountLeft(enter_left, buy_max);
  c.free_max = CountDiff(enter_max, buy_max);
  c.buy = c.free == 0 && buy_left > 0;
  if (!c.buy) return c;
  // The row of the next purchase, kept inside the table: a counter past it names no row.
  const std::vector<int>& fee = GetMountFubenCfg().dailyBuyTimesFee;
  // With 3 purchases a day and 2 left, this is 3 + 1 - 2 = 2: one is used, so the second row
  // prices the next.
  const std::int64_t row = SaturatingSub(SaturatingAdd(buy_max, 1), buy_left);
  if (fee.empty()) {
    if (engine::logging::FirstTime("[MountFubenData] no dailyBuyTimesFee"))
      ErrorLog("[MountFubenData] RideFubenConfig.dailyBuyTimesFee has no rows: no price");
    return c;
  }
  // With three fee rows, a computed row of 5 takes the third price and a row of 0 the first.
  const std::int64_t at = std::clamp<std::int64_t>(row, 1, static_cast<std::int64_t>(fee.size()));
  c.price = fee[static_cast<std::size_t>(at - 1)];
  return c;
}
