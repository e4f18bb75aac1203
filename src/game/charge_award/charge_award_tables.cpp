/*
 * Reads the recharge award tables into plain records for the charge-award pages. Each reader
 * fetches its table anew and keeps nothing between calls, while DayRangeAwards works on entries
 * its caller passes in. Missing tables and lists of the wrong type give an empty result, and rows
 * that are not objects are skipped.
 */
#include "game/charge_award/charge_award_tables.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "game/common/award_rows.h"

namespace charge_award {
namespace {
using nlohmann::json;

std::vector<AwardRecord> Awards(const json* list, std::string_view what) {
  return list && list->is_array() ? ReadAwardRecords(*list, what) : std::vector<AwardRecord>{};
}
}  // namespace

std::vector<ChargeDayAward> ChargeDayAwards() {
  std::vector<ChargeDayAward> out;
  // The handle must stay alive for the whole loop, since list points into the table it holds.
  const TablePtr t = NamedTables::Get(kDaysTable);
  const json* list = t ? FindMember(t.get(), "chargeDayAwards") : nullptr;
  if (!list || !list->is_array()) return out;
  int pos = 0;
  for (const json& row : *list) {
    // Counted before the skip, so a row without an idx falls back to its place in the table.
    ++pos;
    if (!row.is_object()) continue;
    out.push_back({FieldInt<int>(row, "idx").value_or(pos), FieldInt<int>(row, "chargeDays").value_or(0),
                   Awards(FindMember(&row, "awards"), kDaysTable)});
  }
  return out;
}

// n counts from 1; 0, a negative number or one past the last list gives no awards.
std::vector<AwardRecord> DailyAwards(int n) {
  const TablePtr t = NamedTables::Get(kDaysTable);
  const json* lists = t ? FindMember(t.get(), "dailyAwards") : nullptr;
  if (!lists || !lists->is_array() || n < 1 || static_cast<std::size_t>(n) > lists->size()) return {};
  return Awards(&(*lists)[static_cast<std::size_t>(n - 1)], kDaysTable);
}

// Takes the first row whose upper bound reaches charge_days and never reads the lower bound, so
// rows must ascend. With upper bounds 7 and 30, day 5 takes the first row, day 8 the second, and
// day 31 none. A matching row without a readable chargeLimit also gives no value.
std::optional<std::int64_t> DayChargeLimit(int charge_days) {
  const TablePtr t = NamedTables::Get(kDaysTable);
  const json* rows = t ? FindMember(t.get(), "dayCond") : nullptr;
  if (!rows || !rows->is_array()) return std::nullopt;
  for (const json& row : *rows) {
    const json* cond = FindMember(&row, "cond");
    if (!cond || !cond->is_array() || cond->size() < 2) continue;
    const std::optional<int> last = NumberAs<int>((*cond)[1], "cond");
    if (last && *last >= charge_days) return FieldInt<std::int64_t>(row, "chargeLimit");
  }
  return std::nullopt;
}

std::vector<CumulativeAward> CumulativeAwards() {
  std::vector<CumulativeAward> out;
  const TablePtr t = NamedTables::Get(kTotalTable);
  const json* list = t ? FindMember(t.get(), "totalChargeAwards") : nullptr;
  if (!list || !list->is_array()) return out;
  int pos = 0;
  for (const json& row : *list) {
    ++pos;
    if (!row.is_object()) continue;
    const int idx = FieldInt<int>(row, "idx").value_or(pos);
    // Tiers up to kFirstChargeTiers are left out, so the result can start at a higher idx than 1.
    if (idx <= kFirstChargeTiers) continue;
    out.push_back(
        {idx, FieldInt<std::int64_t>(row, "totalCharge").value_or(0), Awards(FindMember(&row, "awards"), kTotalTable)});
  }
  return out;
}

// Both ends of a range are inclusive, and the last match wins because the loop does not stop: with
// ranges 1 to 7 and 5 to 10, day 6 takes the second.
std::vector<AwardRecord> DayRangeAwards(const nlohmann::json& entries, int open_day, std::string_view what) {
  const json* hit = nullptr;
  if (!entries.is_array()) return {};
  for (const json& e : entries) {
    const json* cond = FindMember(&e, "cond");
    if (!cond || !cond->is_array() || cond->size() < 2) continue;
    const std::optional<int> first = NumberAs<int>((*cond)[0], "cond");
    const std::optional<int> last = NumberAs<int>((*cond)[1], "cond");
    if (first && last && *first <= open_day && open_day <= *last) hit = &e;
  }
  return hit ? Awards(FindMember(hit, "award"), what) : std::vector<AwardRecord>{};
}

}  // namespace charge_award
