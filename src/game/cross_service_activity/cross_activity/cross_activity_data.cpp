/*
 * Reads the guide table once, at construction, into two structures. rows_ keeps the valid rows in
 * table order and answers questions about the present moment, with row state, sort index and
 * featured activity worked out from the clock on each call. total_show_activity_cfgs groups
 * records by activity type and holds today's flags, which change only when SetCrossActivityData
 * runs with is_pass_day raised. GetActOpenStateInfo needs those flags computed first, as they
 * start at 0. The state list sent by the server is separate and uses its own numbers: running is 1
 * there but 10 in the schedule.
 */
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "config/server_tables.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/cross_service_activity/cross_activity/cross_state_ids.h"
#include "game/other/other_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/time_util.h"

using json = nlohmann::json;

namespace {

// Only the id is required. ActivityType stays empty when absent rather than becoming 0, because
// BuildRecords makes no record for an entry without one.
std::optional<CrossActivityEntry> ReadEntry(const json& v) {
  const std::optional<int> id = FieldInt<int>(v, "id");
  if (!id) return std::nullopt;
  CrossActivityEntry e;
  e.id = *id;
  e.name = FieldText(v, "name").value_or("");
  e.teleId = FieldInt<int>(v, "teleId").value_or(0);
  if (auto it = v.find("openTimes"); it != v.end())
    e.openTimes = ReadRows<ActOpenTime>(*it, "CrossActivityGuideCfg openTimes", ReadActOpenTime);
  e.ActivityType = FieldInt<int>(v, "ActivityType");
  return e;
}

std::optional<CrossActivityGuideRow> ReadRow(const json& v) {
  if (!v.is_object()) return std::nullopt;
  auto acts = v.find("activities");
  if (acts == v.end()) return std::nullopt;
  CrossActivityGuideRow r;
  r.activities = ReadRows<CrossActivityEntry>(*acts, "CrossActivityGuideCfg activities", ReadEntry);
  // A row without a usable activity is dropped, which is what lets the schedule functions call
  // activities.front() on the rows kept here without a check.
  if (r.activities.empty()) return std::nullopt;
  if (auto it = v.find("noshow"); it != v.end())
    r.noshow = (it->is_boolean() && it->get<bool>()) || ReadInt(*it).value_or(0) > 0;
  r.timeOrder = FieldInt<int>(v, "timeOrder").value_or(0);
  r.timeOrder2 = FieldInt<int>(v, "timeOrder2");
  r.openDay = FieldInt<int>(v, "openDay");
  if (auto it = v.find("showAwards"); it != v.end())
    r.showAwards = ReadAwardRecords(*it, "CrossActivityGuideCfg showAwards");
  return r;
}

// Without OtherData the day is 0, so a row with an openDay of 1 or more counts as not yet open.
int OpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
int MergeDay() { return OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0; }

}  // namespace

CrossActivityData::CrossActivityData() {
  if (Instance != this) return;
  BuildRecords();
}

CrossActivityData::~CrossActivityData() {
  if (Instance == this) crossPataRankIndex = -1;
}

void CrossActivityData::BuildRecords() {
  TablePtr table = GetServerTable(kTable);
  if (!table) {
    if (engine::logging::FirstTime("CrossActivityGuideCfg-missing")) Log("[CrossActivityData] no ", kTable);
    return;
  }
  // Rows are held by shared pointer so that a CurCrossActivity can keep its row without copying
  // it.
  for (CrossActivityGuideRow& row : ReadRows<CrossActivityGuideRow>(*table, kTable, ReadRow))
    rows_.push_back(std::make_shared<const CrossActivityGuideRow>(std::move(row)));
  for (const auto& row : rows_) {
    // A noshow row gives no records, but it stays in rows_ and can still be the featured activity.
    if (row->noshow) continue;
    for (const CrossActivityEntry& e : row->activities) {
      if (!e.ActivityType) continue;
      CrossActivityRecord r;
      r.act_id = e.id;
      r.act_name = e.name;
      r.act_openTimes = e.openTimes;
      r.act_type = *e.ActivityType;
      for (const ActOpenTime& t : e.openTimes) r.time_info.push_back(OpenEndTimeInSecond(t));
      // Only the first window decides, and it has to be exactly 0:00 to 23:59.
      if (!e.openTimes.empty()) {
        const ActOpenTime& t = e.openTimes.front();
        r.is_all_day = t.start_h == 0 && t.start_m == 0 && t.end_h == 23 && t.end_m == 59;
      }
      total_show_activity_cfgs[r.act_type].push_back(std::move(r));
    }
  }
}

int CrossActivityData::GetActivityState(int cross_state_id) const {
  for (const CrossActivityStateEntry& e : activityState)
    if (e.id == cross_state_id) return e.state;
  return 0;
}

// ---- clock ----

std::int64_t CrossActivityData::NowTime() {
  if (TimeCtrl::Instance) {
    const auto [t, synced] = TimeCtrl::Instance->GetServerTime();
    // Converting a double that is not finite or does not fit the integer is undefined behaviour,
    // hence the finite test and the clamp before the cast.
    if (synced && std::isfinite(t)) return static_cast<std::int64_t>(std::floor(std::clamp(t, -9.0e15, 9.0e15)));
  }
  engine::Clock* clock = engine::Clock::Current();
  return clock ? clock->UnixSeconds() : 0;
}

// Takes the seconds elapsed today off `now` to reach midnight, then adds the wanted time. At
// 14:30:15 that is 52215 off, and for 20:00 it is 72000 on, so the result lies 19785 seconds
// ahead.
std::int64_t CrossActivityData::GetTargetTime(int hour, int minute) {
  const std::int64_t now = NowTime();
  const TimeCtrl::ClockTime c = TimeCtrl::ClockOf(now);
  return now - (std::int64_t{c.hour} * 3600 + c.minute * 60 + c.second) + std::int64_t{hour} * 3600 +
         std::int64_t{minute} * 60;
}

int CrossActivityData::GetWeek() { return TimeCtrl::WeekDayOf(NowTime()); }

int CrossActivityData::GetNowShortTime() {
  const TimeCtrl::ClockTime c = TimeCtrl::ClockOf(NowTime());
  return (c.hour * 60 + c.minute) * 60 + c.second;
}

bool CrossActivityData::WeekFlag(const std::optional<std::vector<int>>& weeks, int weekday) {
  if (!weeks) return true;
  // Sunday arrives as 0 and becomes day 7, the last entry of a Monday-first list. A list that is
  // too short counts as not open: with five entries, Saturday (6) gives false.
  const int day = weekday == 0 ? 7 : weekday;
  if (day < 1 || static_cast<std::size_t>(day) > weeks->size()) return false;
  return (*weeks)[static_cast<std::size_t>(day - 1)] == 1;
}

bool CrossActivityData::IsTodayOpen(const std::optional<std::vector<int>>& weeks) { return WeekFlag(weeks, GetWeek()); }

bool CrossActivityData::GetDayState(const std::optional<std::vector<int>>& list, int day, bool negate) {
  // A missing list gives true whatever `negate` says, so a missing exclusion list excludes
  // nothing. Callers asking for inclusion must check that the list exists first, as TodayFlag
  // does.
  if (!list) return true;
  const bool has = std::find(list->begin(), list->end(), day) != list->end();
  return negate ? !has : has;
}

int CrossActivityData::GetTimesSecond(int hour, int minute) { return ActivityData::GetTimesSecond(hour, minute); }

std::pair<int, int> CrossActivityData::OpenEndTimeInSecond(const ActOpenTime& t) {
  return {GetTimesSecond(t.start_h, t.start_m), GetTimesSecond(t.end_h, t.end_m)};
}

const std::vector<std::pair<int, const char*>>& CrossActivityData::CrossActivityName() {
  static const std::vector<std::pair<int, const char*>> kNames = {
      {CrossStateId::KunShouZhiDou, "ActivityGuildName0202"},
      {CrossStateId::League, "ActivityGuildName0201"},
      {CrossStateId::NationWar, "ActivityGuildName0203"},
      {CrossStateId::EndlessTrain, "ActivityGuildName0204"},
      {CrossStateId::BossMiJing, "ActivityGuildName0205"},
      {CrossStateId::ViolentChallenge, "ActivityGuildName0208"}};
  return kNames;
}

// ---- the schedule ----

void CrossActivityData::SetCrossActivityData() {
  // The flag starts raised, so the first call computes; later calls do nothing until a new day
  // raises it again.
  if (!is_pass_day) return;
  SetActsTodayOpenState();
  is_pass_day = false;
}

int CrossActivityData::TodayFlag(const std::vector<ActOpenTime>& windows, int weekday, int open_day, int merge_day) {
  // A record without windows keeps this 0 and is not open today.
  int flag = 0;
  for (const ActOpenTime& t : windows) {
    // With `negate` true, GetDayState is false exactly when the list names the day, so either list
    // naming it is enough to exclude the window.
    const bool excluded =
        !GetDayState(t.notopenserverdays, open_day, true) || !GetDayState(t.notcombineserverdays, merge_day, true);
    const bool in_open = t.openserverdays && GetDayState(t.openserverdays, open_day, false);
    const bool in_merge = t.combineserverdays && GetDayState(t.combineserverdays, merge_day, false);
    // The day lists add days to the weekdays; only the exclusions take days away.
    flag = excluded ? 0 : (in_open || in_merge || WeekFlag(t.weeks, weekday)) ? 1 : 0;
  }
  return flag;
}

void CrossActivityData::SetActsTodayOpenState() {
  const int open_day = OpenServerDay();
  const int merge_day = MergeDay();
  const int weekday = GetWeek();
  for (auto& [type, records] : total_show_activity_cfgs)
    for (CrossActivityRecord& r : records) r.is_open_today = TodayFlag(r.act_openTimes, weekday, open_day, merge_day);
}

// Looks at the first two windows only, each including its start and excluding its end, and takes
// the weekday from the first window alone. The row must have at least one activity. With
// 12:00-14:00 and 20:00-22:00 on an open day, 11:59 gives 5, 12:00 gives 10, 14:00 gives 6, 20:00
// gives 10 and 22:00 gives 1. The tests run in time order, so each one relies on the earlier ones
// having failed.
std::optional<int> CrossActivityData::GetRowState(const CrossActivityGuideRow& row) {
  if (row.openDay && *row.openDay > OpenServerDay()) return CrossSchedule::kClosed;
  const std::vector<ActOpenTime>& windows = row.activities.front().openTimes;
  if (windows.empty() || !WeekFlag(windows.front().weeks, GetWeek())) return CrossSchedule::kClosed;
  const std::int64_t now = NowTime();
  const ActOpenTime& w1 = windows.front();
  if (now < GetTargetTime(w1.start_h, w1.start_m)) return CrossSchedule::kBefore;
  if (now < GetTargetTime(w1.end_h, w1.end_m)) return CrossSchedule::kRunning;
  if (windows.size() < 2) return CrossSchedule::kOver;
  const ActOpenTime& w2 = windows[1];
  if (now < GetTargetTime(w2.start_h, w2.start_m)) return CrossSchedule::kBetween;
  if (now < GetTargetTime(w2.end_h, w2.end_m)) return CrossSchedule::kRunning;
  return CrossSchedule::kOver;
}

std::optional<int> CrossActivityData::getIsOpenState(int act_id) const {
  for (const auto& row : rows_)
    if (row->activities.front().id == act_id) return GetRowState(*row);
  return std::nullopt;
}

int CrossActivityData::GetSortIndex(const CrossActivityGuideRow& row, int state) {
  // A smaller timeOrder ranks higher within the same state. A running row with timeOrder 30 gets
  // 10 * 1000 + 210 = 10210; between its windows with timeOrder2 50 it gets 6 * 1000 + 190 = 6190.
  int weight = 240 - row.timeOrder;
  if (row.timeOrder2) {
    const std::vector<ActOpenTime>& windows = row.activities.front().openTimes;
    if (!windows.empty() && GetTargetTime(windows.front().end_h, windows.front().end_m) <= NowTime())
      weight = 240 - *row.timeOrder2;
  }
  return state * 1000 + weight;
}

// Scores each row that has reached its openDay and keeps the highest; the result is empty when
// none has.
std::optional<CurCrossActivity> CrossActivityData::GetCurCrossActivity() const {
  if (cur_stand_in_) return cur_stand_in_;
  std::optional<CurCrossActivity> best;
  const int open_day = OpenServerDay();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const CrossActivityGuideRow& row = *rows_[i];
    if (row.openDay && *row.openDay > open_day) continue;
    const CrossActivityEntry& first = row.activities.front();
    CurCrossActivity c;
    // The row number counts from 1, while rows_ counts from 0.
    c.index = static_cast<int>(i) + 1;
    c.cfg = rows_[i];
    c.id = first.id;
    c.name = first.name;
    c.teleId = first.teleId;
    c.noshow = row.noshow;
    c.showAwards = row.showAwards;
    c.state = GetRowState(row).value_or(CrossSchedule::kClosed);
    c.sortIndex = GetSortIndex(row, c.state);
    // The running gem mine sits below every running row of positive weight, above the rest.
    if (c.id == ACTIVITY_DEFINE_CROSS_BAOSHIMOKU && c.state == CrossSchedule::kRunning) {
      // The same test as in GetSortIndex for the switch to timeOrder2; once it holds, the mine
      // keeps its ordinary index. Otherwise 10000 puts it under a running row at 10210 but over
      // one between windows at 6210.
      const bool second_order =
          row.timeOrder2 && !first.openTimes.empty() &&
          GetTargetTime(first.openTimes.front().end_h, first.openTimes.front().end_m) <= NowTime();
      if (!second_order) c.sortIndex = 10000;
    }
    // The strict comparison leaves a tie with the earlier row.
    if (!best || c.sortIndex > best->sortIndex) best = std::move(c);
  }
  return best;
}

std::vector<CrossGuideRow> CrossActivityData::GetActOpenStateInfo() const {
  std::vector<CrossGuideRow> out;
  auto it = total_show_activity_cfgs.find(2);
  if (it == total_show_activity_cfgs.end()) return out;
  const int now = GetNowShortTime();
  for (const CrossActivityRecord& r : it->second) {
    if (r.act_id == ACTIVITY_DEFINE_CROSS_LIANSAI || r.is_open_today != 1 || r.is_all_day) continue;
    for (const auto& [start, end] : r.time_info) {
      const int ahead = start - now;
      // A window starting in exactly 1800 seconds is listed, and one starting now is not. At 19:40
      // a 20:00 start is 1200 seconds ahead and gets a row; two windows in range give two rows.
      // The row points at the record inside this model, so it must not outlive the model.
      if (ahead > 0 && ahead <= kGuideAheadSeconds)
        out.push_back({r.act_id, r.act_name, &r, TimeUtil::FormatSecond(ahead, 2), "ff0000"});
    }
  }
  for (const auto& [id, key] : CrossActivityName()) {
    // This is the server's running value, 1, not CrossSchedule::kRunning.
    if (GetActivityState(id) != kRunning) continue;
    // These rows come from the state list and have no schedule record, so readers must expect a
    // null `record`.
    out.push_back({id, Language::Get("ScriptTips", key).value_or(""), nullptr,
                   Language::Text("WangChengZhengBa", "JinXingZhong"), "00ff00"});
  }
  return out;
}
