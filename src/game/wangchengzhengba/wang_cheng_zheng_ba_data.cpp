/*
 * Keeps the next siege's start and end and answers questions about its day, its hours, its post
 * holders and their default looks. Until SetNextSiege has run, there is no open date, and the
 * start and end times fall back to the given day's midnight.
 */
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"

#include <ctime>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/time/time_ctrl.h"

void WangChengZhengBaData::SetNextSiege(std::int64_t start, std::int64_t end) {
  start_ = start;
  end_ = end;
}

std::optional<SiegeOpenDate> WangChengZhengBaData::GetNextOpenTimeDate(bool server_clock) const {
  if (!start_) return std::nullopt;
  const std::int64_t now = server_clock ? TimeCtrl::ServerNowSeconds() : static_cast<std::int64_t>(std::time(nullptr));
  // Days are compared from midnight to midnight, so the hour does not matter. A 23-hour day gives
  // (82800 + 43200) / 86400 = 1, and a siege today or in the past gives 0.
  const std::int64_t zero = TimeCtrl::ZeroTimeOf(*start_);
  const std::int64_t today = TimeCtrl::ZeroTimeOf(now);
  SiegeOpenDate open;
  open.date = {zero, TimeCtrl::WeekDayOf(*start_)};
  // Rounded: a day with a daylight-saving change is not 86400 s long.
  open.days = zero > today ? static_cast<int>((zero - today + 43200) / 86400) : 0;
  return open;
}

std::int64_t WangChengZhengBaData::GetGCStartTime(const SiegeDate& date) const {
  return start_ ? date.zero_time + (*start_ - TimeCtrl::ZeroTimeOf(*start_)) : date.zero_time;
}

std::int64_t WangChengZhengBaData::GetGCEndTime(const SiegeDate& date) const {
  // Measured from the start day's midnight, not the end day's, so a siege that runs past midnight
  // still ends after it starts.
  return start_ ? date.zero_time + (end_ - TimeCtrl::ZeroTimeOf(*start_)) : date.zero_time;
}

std::optional<SiegeManager> WangChengZhengBaData::GetManagerByPos(int pos) const {
  auto it = managers_.find(pos);
  if (it == managers_.end()) return std::nullopt;
  return it->second;
}

std::optional<SiegeDefaultEquip> WangChengZhengBaData::GetDefaultEquipInfo(int pos) {
  if (TablePtr row = NamedTables::FindRow("WangChengDefaultEquip", "pos", pos))
    return SiegeDefaultEquip{FieldInt<int>(*row, "model").value_or(0), FieldInt<int>(*row, "weapon").value_or(0)};
  Log("[WangChengZhengBaData] no default look of post ", pos);
  return std::nullopt;
}
