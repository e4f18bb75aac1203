/*
 * Reads the activity table into records, keeps their state up to date and answers which activities
 * to list or announce. records_ owns the records, while the lists in total_show_activity_cfgs and
 * the remind list point at the same objects, so a change made through one list is seen in the
 * others. State comes in two steps: SetActsTodayOpenState decides the day, then UpdateActOpenInfo,
 * which a timer can repeat, derives the open, over and level flags from it and sorts lists 1 and
 * 2. Beside that, the liveness chests and the mining shop combine table rows with states and
 * counts from server messages.
 */
#include "game/activity/activity_data.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

#include "activity.pb.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/achieve/achieve_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/guide/fun_open.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/safe_sort.h"

namespace {

using json = nlohmann::json;

// The server clock (the start-up configuration's, itself the device's, before the first sync).
std::int64_t NowEpoch() {
  const double t = TimeCtrl::ServerNow();
  // A double outside the range of int64 must not be cast, as the result is undefined, so the time
  // is clamped first; up to 9.0e15 a double still holds whole numbers exactly. Infinity and NaN
  // give 0.
  return std::isfinite(t) ? static_cast<std::int64_t>(std::floor(std::clamp(t, -9.0e15, 9.0e15))) : 0;
}

std::optional<std::vector<int>> IntList(const json& row, const char* key) {
  auto it = row.find(key);
  // A missing key has to stay distinct from an empty list: GetDayState and IsTodayOpen read no
  // list as no restriction, but an empty one as a list without today in it.
  if (it == row.end()) return std::nullopt;
  return ReadIntList(*it);
}

std::vector<AwardRecord> Awards(const json& row, const char* key, std::string_view what) {
  auto it = row.find(key);
  return it == row.end() ? std::vector<AwardRecord>{} : ReadAwardRecords(*it, what);
}

// ((h, m), (h, m)) as four numbers.
std::optional<std::array<int, 4>> ReadValidTime(const json& v) {
  if (!v.is_array() || v.size() != 2) return std::nullopt;
  const auto a = ReadIntPair(v[0]), b = ReadIntPair(v[1]);
  if (!a || !b) return std::nullopt;
  return std::array<int, 4>{a->first, a->second, b->first, b->second};
}

std::optional<ActivityOpenRecord> ReadActivity(const json& v) {
  if (!v.is_object()) return std::nullopt;
  // Only the id is required. Other fields that are missing fall back to 0, false, an empty text or
  // an empty list.
  const std::optional<int> id = FieldInt<int>(v, "id");
  if (!id) return std::nullopt;
  ActivityOpenRecord r;
  r.act_id = *id;
  r.act_name = FieldText(v, "name").value_or("");
  r.icon = FieldInt<int>(v, "icon").value_or(0);
  r.act_acheveid = FieldInt<int>(v, "achieveId").value_or(0);
  r.act_condDesc = FieldText(v, "condDesc").value_or("");
  r.act_timeDesc = FieldText(v, "timeDesc").value_or("");
  r.act_ruleDesc = FieldText(v, "ruleDesc").value_or("");
  r.act_outputDesc = FieldText(v, "outputDesc").value_or("");
  r.act_showAwards = Awards(v, "showAwards", "ActivityGuideCfg showAwards");
  if (auto it = v.find("levelLimit"); it != v.end())
    r.act_levelLimit = ReadIntPair(*it).value_or(std::pair<int, int>{0, 0});
  if (auto it = v.find("openTimes"); it != v.end())
    r.act_openTimes = ReadRows<ActOpenTime>(*it, "ActivityGuideCfg openTimes", ReadActOpenTime);
  r.act_teleId = FieldInt<int>(v, "teleId").value_or(0);
  r.act_rank = FieldInt<int>(v, "rank").value_or(0);
  r.act_sort = FieldInt<int>(v, "sorting").value_or(0);
  r.act_type = FieldInt<int>(v, "ActivityType").value_or(0);
  auto flag = [&v](const char* key) {
    auto it = v.find(key);
    return it != v.end() && ((it->is_boolean() && it->get<bool>()) || ReadInt(*it).value_or(0) > 0);
  };
  r.act_isNotify = flag("isNotify");
  r.is_effect = flag("isEffect");
  r.is_simple_tip = flag("isSimpleTip");
  r.dayTargetNotshow = flag("dayTargetNotshow");
  // One window per open time, in table order. RefreshRecord compares these numbers directly with
  // the result of GetNowShortTime, so both have to use the same unit.
  for (const ActOpenTime& t : r.act_openTimes)
    r.time_info.emplace_back(ActivityData::GetTimesSecond(t.start_h, t.start_m),
                             ActivityData::GetTimesSecond(t.end_h, t.end_m));
  if (!r.act_openTimes.empty()) {
    const ActOpenTime& t = r.act_openTimes.front();
    r.is_all_day = t.start_h == 0 && t.start_m == 0 && t.end_h == 23 && t.end_m == 59;
  }
  return r;
}

std::optional<LivenessAwardTier> ReadTier(const json& v) {
  if (!v.is_object()) return std::nullopt;
  auto cond = v.find("cond");
  const auto range = cond == v.end() ? std::nullopt : ReadIntPair(*cond);
  if (!range) return std::nullopt;
  LivenessAwardTier t;
  t.cond = *range;
  if (auto it = v.find("dailyAwards"); it != v.end() && it->is_array()) {
    // Chest awards name no type: they are items.
    for (const json& a : *it) {
      const auto id = a.is_object() ? FieldInt<int>(a, "id") : std::nullopt;
      if (!id) continue;
      AwardRecord r;
      r.type = FieldInt<int>(a, "type").value_or(0);
      r.id = *id;
      r.count = FieldInt<int>(a, "count").value_or(0);
      r.bind = FieldInt<int>(a, "bind").value_or(0);
      t.dailyAwards.push_back(std::move(r));
    }
  }
  return t;
}

std::optional<LivenessChestCfg> ReadChest(const json& v) {
  if (!v.is_object()) return std::nullopt;
  LivenessChestCfg c;
  c.ActivityNum = FieldInt<int>(v, "ActivityNum").value_or(0);
  if (auto it = v.find("awards"); it != v.end()) c.awards = ReadRows<LivenessAwardTier>(*it, "chest awards", ReadTier);
  if (auto it = v.find("exAwards"); it != v.end())
    c.exAwards = ReadRows<LivenessAwardTier>(*it, "chest exAwards", ReadTier);
  c.showItems = Awards(v, "showItems", "chest showItems");
  c.randomItems = Awards(v, "randomItems", "chest randomItems");
  return c;
}

int OpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// Start and end of the first window that ends after now; 0, 0 when none.
std::pair<int, int> NextWindow(const ActivityOpenRecord& r, int now) {
  // Goes by table order: with windows 36000-39600 and 72000-75600, now 40000 gives the second, and
  // 38000 gives the first although that one is already running.
  for (const auto& [s, e] : r.time_info)
    if (e > now) return {s, e};
  return {0, 0};
}

// Start of the last window with start <= now < end; 0 when none.
int CurrentStart(const ActivityOpenRecord& r, int now) {
  int found = 0;
  for (const auto& [s, e] : r.time_info)
    if (s <= now && now < e) found = s;
  return found;
}

int FirstStart(const ActivityOpenRecord& r) { return r.time_info.empty() ? 0 : r.time_info.front().first; }

const std::vector<ActivityOpenRecord*> kNoRecords;

}  // namespace

std::optional<ActOpenTime> ReadActOpenTime(const json& v) {
  if (!v.is_object()) return std::nullopt;
  auto valid = v.find("validTime");
  const auto w = valid == v.end() ? std::nullopt : ReadValidTime(*valid);
  if (!w) return std::nullopt;
  ActOpenTime t;
  t.start_h = (*w)[0];
  t.start_m = (*w)[1];
  t.end_h = (*w)[2];
  t.end_m = (*w)[3];
  t.weeks = IntList(v, "weeks");
  t.openserverdays = IntList(v, "openserverdays");
  t.combineserverdays = IntList(v, "combineserverdays");
  t.notopenserverdays = IntList(v, "notopenserverdays");
  t.notcombineserverdays = IntList(v, "notcombineserverdays");
  return t;
}

ActivityData::ActivityData() {
  Expand();
  LoadLiveness();
}

void ActivityData::Expand() {
  TablePtr table = GetServerTable("ActivityGuideCfg");
  if (!table) return;
  for (const json& group : ReadRows<json>(*table, "ActivityGuideCfg", [](const json& g) -> std::optional<json> {
         if (!g.is_object()) return std::nullopt;
         return g;
       })) {
    auto acts = group.find("activities");
    if (acts == group.end()) continue;
    for (ActivityOpenRecord& r : ReadRows<ActivityOpenRecord>(*acts, "ActivityGuideCfg activity", ReadActivity)) {
      // Each record sits in its own allocation, so the raw pointers put into the lists stay valid
      // while records_ grows. Storing the records by value in the vector would leave those
      // pointers dangling after a reallocation.
      records_.push_back(std::make_unique<ActivityOpenRecord>(std::move(r)));
      ActivityOpenRecord* rec = records_.back().get();
      if (rec->act_type != 0) {
        total_show_activity_cfgs[rec->act_type].push_back(rec);
        if (rec->act_type == 2) activity_remind_cfg_list.push_back(rec);
      }
      // The assignment replaces what list 3 held so far. This record can also sit in the list of
      // its own type, so loops over the lists may visit it twice, and a refresh has to give the
      // same result both times.
      if (rec->act_id == ACTIVITY_DEFINE_CROSS_BOSS_ATTACK) total_show_activity_cfgs[3] = {rec};
    }
  }
}

void ActivityData::LoadLiveness() {
  TablePtr table = GetServerTable("LivenessActivityCfg");
  if (!table || !table->is_object()) return;
  if (auto it = table->find("dailyActivityAwards"); it != table->end())
    chests_ = ReadRows<LivenessChestCfg>(*it, "LivenessActivityCfg chest", ReadChest);
}

std::optional<CommonTeleCfg> ActivityData::GetCommonTeleCfg(int tele_id) {
  TablePtr table = GetServerTable("CommonTeleportCfg");
  if (table && table->is_array()) {
    for (const auto& row : *table) {
      // A row without an id gives an empty optional, which differs from any number, so it is
      // passed over. The first match wins.
      if (FieldInt<int>(row, "id") != tele_id) continue;
      CommonTeleCfg cfg;
      cfg.id = tele_id;
      cfg.sceneId = FieldInt<int>(row, "sceneId").value_or(0);
      if (auto pos = row.find("telePos"); pos != row.end()) {
        const auto xy = ReadIntPair(*pos);
        cfg.x = xy ? xy->first : 0;
        cfg.y = xy ? xy->second : 0;
      }
      cfg.openNpc = FieldInt<int>(row, "openNpc").value_or(0);
      if (auto win = row.find("openWin"); win != row.end() && win->is_array()) {
        // An entry is either a text or a number and goes to the array for its kind at the same
        // index; entries beyond the size of openWin are ignored.
        for (std::size_t i = 0; i < cfg.openWin.size() && i < win->size(); ++i) {
          const nlohmann::json& v = (*win)[i];
          if (v.is_string()) cfg.openWinText[i] = v.get<std::string>();
          else cfg.openWin[i] = NumberAs<int>(v, "openWin").value_or(0);
        }
      }
      return cfg;
    }
  }
  if (engine::logging::FirstTime("CommonTeleportCfg " + std::to_string(tele_id)))
    Log("[ActivityData] no common teleport ", tele_id);
  return std::nullopt;
}

std::optional<bool> ActivityData::IsSwitchToOtherView(int tele_id) {
  const std::optional<CommonTeleCfg> cfg = GetCommonTeleCfg(tele_id);
  if (!cfg) return std::nullopt;
  return cfg->openWin[0] > 0;
}

int ActivityData::GetNowShortTime() {
  const TimeCtrl::ClockTime t = TimeCtrl::ClockOf(NowEpoch());
  // Seconds since midnight: 10:30:15 gives (10 * 60 + 30) * 60 + 15 = 37815.
  return (t.hour * 60 + t.minute) * 60 + t.second;
}

bool ActivityData::IsTodayOpen(const std::optional<std::vector<int>>& weeks) {
  if (!weeks) return true;
  const int wday = TimeCtrl::WeekDayOf(NowEpoch());  // 0 Sunday
  // The list holds one flag per weekday, Monday first, so Sunday turns from 0 into 7 and reads
  // index 6. {1, 0, 0, 0, 0, 0, 1} is open on Monday and Sunday; a list too short for today counts
  // as closed.
  const int day = wday == 0 ? 7 : wday;
  const auto idx = static_cast<std::size_t>(day - 1);
  return idx < weeks->size() && (*weeks)[idx] == 1;
}

bool ActivityData::GetDayState(const std::optional<std::vector<int>>& list, int day, bool negate) {
  // Without a list the answer is true whatever negate says. A caller that needs a real hit must
  // check for the list itself, as TodayOpenState does.
  if (!list) return true;
  const bool has = std::find(list->begin(), list->end(), day) != list->end();
  return negate ? !has : has;
}

void ActivityData::SetActivityData(const SCActiveTimesIss& msg) {
  for (const ActiveTimesInfo& info : msg.activity_info()) {
    bool found = false;
    for (const auto& r : records_) {
      if (r->act_id != info.act_id()) continue;
      r->act_max_num = info.act_max_num();
      r->act_remain_num = info.act_sy_num();
      found = true;
    }
    if (!found && engine::logging::FirstTime("activity-times:" + std::to_string(info.act_id())))
      Log("[ActivityData] counts for unknown activity ", info.act_id());
  }
  // The day verdict is renewed when counts arrive while is_pass_day is set, and the flag is
  // cleared so that later messages skip this. The open and over flags follow at the next
  // UpdateActOpenInfo.
  if (is_pass_day) {
    SetActsTodayOpenState();
    is_pass_day = false;
  }
}

int ActivityData::TodayOpenState(const ActivityOpenRecord& r, int open_day, int merge_day) {
  // Each entry overwrites the verdict: the last one decides.
  int today = r.is_open_today;
  for (const ActOpenTime& t : r.act_openTimes) {
    const bool week_ok = IsTodayOpen(t.weeks);
    // The test for the list comes first because GetDayState returns true without one, which would
    // turn a missing list into a hit.
    const bool open_hit = t.openserverdays && GetDayState(t.openserverdays, open_day, false);
    const bool merge_hit = t.combineserverdays && GetDayState(t.combineserverdays, merge_day, false);
    const bool not_open_ok = GetDayState(t.notopenserverdays, open_day, true);
    const bool not_merge_ok = GetDayState(t.notcombineserverdays, merge_day, true);
    // A blocked day beats the other tests. Otherwise one hit is enough: with weeks closed today
    // and openserverdays {3}, the entry is open on day 3.
    if (!not_open_ok || !not_merge_ok) {
      today = 0;
    } else {
      today = (open_hit || merge_hit || week_ok) ? 1 : 0;
    }
  }
  return today;
}

void ActivityData::SetActsTodayOpenState() {
  const int open_day = OpenServerDay();
  const int merge_day = OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0;
  for (auto& [list, records] : total_show_activity_cfgs)
    for (ActivityOpenRecord* r : records) r->is_open_today = TodayOpenState(*r, open_day, merge_day);
}

void ActivityData::RefreshRecord(ActivityOpenRecord& r, int now, int circle, int level, bool finished) {
  r.is_open = r.is_effec = r.is_lev = r.is_over = r.is_finish = 0;
  if (r.is_open_today > 0) {
    // Each window overwrites the result until one is open, so the last one decides if none is. For
    // 10:00-11:00 and 20:00-21:00, at 15:00 the first sets is_over to 1 and the second puts it
    // back to 0; at 22:00 it ends as 1.
    for (const auto& [start, end] : r.time_info) {
      if (start < end) {
        r.is_open = (start <= now && now <= end) ? 1 : 0;
        r.is_over = end < now ? 1 : 0;
      } else {
        // The window runs over midnight: 22:00 to 1:00 is open at 23:00 through the first test and
        // at 0:30 through the second, and it does not count as over. Equal start and end also land
        // here and are open at any time.
        r.is_open = (now >= start || now <= end) ? 1 : 0;
        r.is_over = 0;
      }
      if (r.is_open == 1) {
        r.is_effec = 1;
        break;
      }
    }
    // With a count limit the count alone sets is_over: 3 of 3 is over, 2 of 3 is not, whatever the
    // windows said. An all-day record is then open until its count is used up.
    if (r.act_max_num > 0) {
      r.is_over = r.act_remain_num == r.act_max_num ? 1 : 0;
      if (r.is_all_day) r.is_open = r.is_over == 0 ? 1 : 0;
    }
  }
  r.is_lev = (r.act_levelLimit.first <= circle && r.act_levelLimit.second <= level) ? 1 : 0;
  r.is_finish = finished ? 1 : 0;
}

void ActivityData::UpdateActOpenInfo() {
  if (total_show_activity_cfgs.empty()) return;
  // The attributes are clamped to the range of int before the cast, so that a larger value cannot
  // wrap; without role data level and circle are 0.
  const int level = RoleData::Instance
                        ? static_cast<int>(std::clamp<std::int64_t>(
                              RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL), INT32_MIN, INT32_MAX))
                        : 0;
  const int circle = RoleData::Instance
                         ? static_cast<int>(std::clamp<std::int64_t>(
                               RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE), INT32_MIN, INT32_MAX))
                         : 0;
  const int now = GetNowShortTime();
  for (auto& [list, records] : total_show_activity_cfgs) {
    for (ActivityOpenRecord* r : records) {
      const bool finished = AchieveData::Instance && r->act_acheveid > 0 &&
                            AchieveData::Instance->GetAwardState(r->act_acheveid).finish == 1;
      RefreshRecord(*r, now, circle, level, finished);
    }
  }
  // Sorting comes after the refresh because DisplayBefore reads the flags just set. The vectors
  // are reordered in place, so a position in these lists may not last from one update to the next.
  // The comparison scores pairs and does not promise the strict weak ordering that std::sort
  // demands.
  for (int list : {1, 2}) {
    auto it = total_show_activity_cfgs.find(list);
    if (it == total_show_activity_cfgs.end()) continue;
    SafeSort(it->second,
             [now](const ActivityOpenRecord* a, const ActivityOpenRecord* b) { return DisplayBefore(*a, *b, now); });
  }
}

void ActivityData::StartFlagRefresh() {
  // An active timer is kept, so repeated calls do not start a second one. The callback holds this,
  // so the object must outlive the timer.
  if (flag_timer_.Active()) return;
  flag_timer_ = GlobalTimerQuest::AddRunQuest([this] { UpdateActOpenInfo(); }, 1);
}

bool ActivityData::DisplayBefore(const ActivityOpenRecord& a, const ActivityOpenRecord& b, int now) {
  // Both sides start equal and each difference adds a weight to one of them; the larger sum comes
  // first, and a tie returns false.
  int sa = 100000, sb = 100000;
  auto give = [&](bool to_a, int w) { (to_a ? sa : sb) += w; };
  if (a.is_open_today != b.is_open_today) give(a.is_open_today == 1, 100);
  if (a.is_open != b.is_open) give(a.is_open == 1, 1001);
  if (a.is_over != b.is_over) give(a.is_over == 0, 1002);
  if (a.act_type == 1 && b.act_type == 1) {
    // The level weight exceeds the three above together (2103). With both open today, a record
    // that meets its level but is over gets 10000 and comes before an open one above the player's
    // level, which gets 1001 + 1002.
    if (a.is_lev != b.is_lev) give(a.is_lev == 1, 10000);
    const bool same_today = a.is_open_today == b.is_open_today;
    if (same_today && a.is_over == 0 && b.is_over == 0 && a.is_open == 0 && b.is_open == 0) {
      // Both are still waiting: an earlier start adds 100 and an earlier end 50, so the start
      // outweighs the end.
      const auto wa = NextWindow(a, now), wb = NextWindow(b, now);
      if (wa.first != wb.first) give(wa.first < wb.first, 100);
      if (wa.second != wb.second) give(wa.second < wb.second, 50);
    }
    if (same_today && a.is_over == 0 && b.is_over == 0 && a.is_open == 1 && b.is_open == 1) {
      if (a.act_sort != b.act_sort) give(a.act_sort < b.act_sort, 10000);
      const int ca = CurrentStart(a, now), cb = CurrentStart(b, now);
      if (ca != cb) give(ca > cb, 100);
    }
    if (same_today && a.is_over == 1 && b.is_over == 1) {
      const int fa = FirstStart(a), fb = FirstStart(b);
      if (fa != fb) give(fa < fb, 100);
    }
  }
  if (a.act_type == 2 && b.act_type == 2) {
    if (a.is_finish != b.is_finish) give(a.is_finish == 0, 1002);
    // Takes back the 1001 given to the open record above, so in this type being open does not
    // change the order.
    if (a.is_open != b.is_open) give(a.is_open == 0, 1001);
    // The level limit counts only between equal circle limits; otherwise the lower circle gets the
    // weight, so {1, 80} is favoured over {2, 10}.
    if (a.act_levelLimit.first == b.act_levelLimit.first) {
      if (a.act_levelLimit.second != b.act_levelLimit.second)
        give(a.act_levelLimit.second < b.act_levelLimit.second, 100);
    } else {
      give(a.act_levelLimit.first < b.act_levelLimit.first, 100);
    }
  }
  return sa > sb;
}

const std::vector<ActivityOpenRecord*>& ActivityData::GetTotalShowActCfgs(int list) const {
  auto it = total_show_activity_cfgs.find(list);
  // This is the live vector, which UpdateActOpenInfo sorts again for lists 1 and 2; a caller that
  // needs a lasting order has to copy the entries.
  return it == total_show_activity_cfgs.end() ? kNoRecords : it->second;
}

const ActivityOpenRecord* ActivityData::GetActCfgByTypeAndId(int list, int act_id) const {
  for (const ActivityOpenRecord* r : GetTotalShowActCfgs(list))
    if (r->act_id == act_id) return r;
  if (engine::logging::FirstTime("act-cfg:" + std::to_string(list) + ":" + std::to_string(act_id)))
    Log("[ActivityData] no activity ", act_id, " in list ", list);
  return nullptr;
}

std::optional<ActivityOpenInfo> ActivityData::GetActOpenStateInfo() const {
  if (act_open_state_) return act_open_state_;
  if (activity_remind_cfg_list.empty()) return std::nullopt;
  const int now = GetNowShortTime();
  const ActivityOpenRecord* open = nullptr;
  for (const ActivityOpenRecord* r : activity_remind_cfg_list) {
    if (r->act_id == ACTIVITY_DEFINE_CROSS_TIME_SPACE || r->act_id == ACTIVITY_DEFINE_CROSS_PATA ||
        r->act_id == ACTIVITY_DEFINE_CROSS_ESCORT)
      continue;
    if (r->is_open_today != 1 || r->is_all_day || r->is_over != 0) continue;
    if (r->is_open == 1) {
      // An open record is only remembered, because one about to start further down the list
      // returns at once and takes precedence. Of several open records the last is kept.
      open = r;
      continue;
    }
    for (const auto& [start, end] : r->time_info) {
      const int ahead = start - now;
      if (ahead > 0 && ahead <= kAnnounceAhead) return ActivityOpenInfo{*r, ahead, false};
    }
  }
  if (open) return ActivityOpenInfo{*open, std::nullopt, true};
  return std::nullopt;
}

std::optional<ActivityOpenInfo> ActivityData::GetCrossSerActOpenInfo() const {
  auto it = total_show_activity_cfgs.find(3);
  if (it == total_show_activity_cfgs.end()) return std::nullopt;
  const int now = GetNowShortTime();
  // Unlike in GetActOpenStateInfo, the first record that is open or about to start wins here, in
  // list order.
  for (const ActivityOpenRecord* r : it->second) {
    if (r->is_open_today != 1 || r->is_over != 0) continue;
    if (r->is_open == 1) return ActivityOpenInfo{*r, std::nullopt, true};
    for (const auto& [start, end] : r->time_info) {
      const int ahead = start - now;
      if (ahead > 0 && ahead <= kCrossAnnounceAhead) return ActivityOpenInfo{*r, ahead, false};
    }
  }
  return std::nullopt;
}

int ActivityData::GetDailyLimitedIconRemindNum() const {
  const std::optional<ActivityOpenInfo> info = GetActOpenStateInfo();
  return info && info->record.act_id != ACTIVITY_DEFINE_CROSS_BOSS_ATTACK && info->is_open ? 1 : 0;
}

int ActivityData::GetActiveIconRemindNum() const {
  if (!FunOpen::Instance || !FunOpen::Instance->CheckFunOpen(ViewName::Activity, TabIndex::activity_target).ok)
    return 0;
  const bool charged = RoleData::Instance && RoleData::Instance->charge_gold_today > 0;
  // The extra award counts only if gold was charged today; the plain one needs nothing more.
  for (const VitalityChest& c : daily_data)
    if (c.state_get == 1 || (c.ex_state_get == 1 && charged)) return 1;
  return 0;
}

void ActivityData::SetVitalityAcitivityInfromation(const SCVitalityAcitivityInfromation& msg) {
  daily_cound = msg.activedegree();
  daily_data.clear();
  for (const VitalityChestState& s : msg.complete_info_t()) daily_data.push_back({s.state_get(), s.ex_state_get()});
}

const LivenessChestCfg* ActivityData::GetChestCfg(int chest) const {
  if (chest < 1 || chest > static_cast<int>(chests_.size())) return nullptr;
  return &chests_[static_cast<std::size_t>(chest - 1)];
}

std::pair<std::vector<ActiveDegreeAward>, int> ActivityData::GetActiveDegreeNum(int chest) const {
  const LivenessChestCfg* cfg = GetChestCfg(chest);
  if (!cfg) return {{}, 0};
  const int day = OpenServerDay();
  std::vector<ActiveDegreeAward> out;
  for (const LivenessAwardTier& tier : cfg->awards) {
    // Both ends of the range belong to it. If several tiers match, a later one overwrites by
    // position: 3 awards followed by 2 leave the second tier's two and the first tier's third.
    if (day < tier.cond.first || day > tier.cond.second) continue;
    for (std::size_t i = 0; i < tier.dailyAwards.size(); ++i) {
      const AwardRecord& a = tier.dailyAwards[i];
      if (out.size() <= i) out.resize(i + 1);
      out[i] = {a.id.value_or(0), a.count.value_or(0), a.bind.value_or(0)};
    }
  }
  return {out, cfg->ActivityNum};
}

std::optional<ActivityData::AchieveRow> ActivityData::GetOneAchieveCfgByAchiID(int achieve_id) {
  if (achieve_id <= 0) return std::nullopt;
  const std::optional<AchieveConfig> cfg = AchieveData::GetAchieveConfig(achieve_id);
  if (!cfg) return std::nullopt;
  AchieveRow row;
  if (!cfg->conds.empty()) {
    row.eventId = cfg->conds.front().eventId;
    row.count = cfg->conds.front().count;
  }
  if (!cfg->awards.empty()) row.award_count = cfg->awards.front().count;
  return row;
}

std::vector<MiningExchangeEntry> ActivityData::GetShopCfg(int shop) const {
  std::vector<MiningExchangeEntry> out;
  TablePtr table = GetServerTable("MineContendConfig");
  if (!table || !table->is_object()) return out;
  auto items = table->find("ExchangeItems");
  const json* groups = items == table->end() ? nullptr : At1(*items, shop);
  if (!groups || !groups->is_array()) return out;
  const int day = OpenServerDay();
  for (const json& group : *groups) {
    if (!group.is_array()) continue;
    // A group offers the first variant whose days hold today; a group without one is left out,
    // and the positions behind it move up.
    for (const json& variant : group) {
      if (!variant.is_object()) continue;
      auto cond = variant.find("cond");
      const auto range = cond == variant.end() ? std::nullopt : ReadIntPair(*cond);
      auto item = variant.find("Item");
      // A variant without a day range or an item is logged and passed over, so the next one in the
      // group still gets its turn.
      if (!range || item == variant.end() || !item->is_object()) {
        Log("[ActivityData] mining variant skipped: ", variant.dump());
        continue;
      }
      if (day < range->first || day > range->second) continue;
      MiningShopItem good;
      if (auto awards = item->find("award"); awards != item->end() && awards->is_array())
        for (const json& a : *awards)
          if (const auto award = ReadAward(a)) good.award.push_back(ToAward(*award));
      if (auto consumes = item->find("consumes"); consumes != item->end() && consumes->is_array() && !consumes->empty())
        if (const auto c = ReadConsume((*consumes)[0])) good.price = c->count;
      good.limitNum = FieldInt<int>(*item, "limitNum").value_or(0);
      out.push_back({0, std::move(good), shop});
      // One entry per group at most. SetExchangeMiningIss matches the server's counts by position,
      // so the order built here matters.
      break;
    }
  }
  return out;
}

std::map<int, std::vector<MiningExchangeEntry>> ActivityData::GetAllData() const {
  std::map<int, std::vector<MiningExchangeEntry>> out;
  const json* titles = Language::GetRaw("Activity", "MiningTabGroup");
  const int shops = titles && titles->is_array() ? static_cast<int>(titles->size()) : 0;
  for (int i = 1; i <= shops; ++i) out[i] = GetShopCfg(i);
  return out;
}

std::vector<MiningExchangeEntry> ActivityData::GetAllShowData(int shop) const {
  auto it = all_data_list.find(shop);
  return it == all_data_list.end() ? std::vector<MiningExchangeEntry>{} : it->second;
}

void ActivityData::SetExchangeMiningIss(const SCExchangeMiningIss& msg) {
  // Rebuilt first, since the offers depend on the server day and may have changed; the counts are
  // then laid over by position. shop_info 0 belongs to shop 1, and items beyond the end of either
  // list are ignored.
  all_data_list = GetAllData();
  for (int i = 0; i < msg.shop_info_size(); ++i) {
    auto shop = all_data_list.find(i + 1);
    if (shop == all_data_list.end()) continue;
    const MiningShopInfo& info = msg.shop_info(i);
    for (int j = 0; j < info.item_list_size() && j < static_cast<int>(shop->second.size()); ++j)
      shop->second[static_cast<std::size_t>(j)].had_dui = info.item_list(j).exchange_count();
  }
}

void ActivityData::SetExchangeMining(const SCExchangeMining& msg) {
  // Stored before the check, so the last result can be read even when its entry is unknown. The
  // entry can be found only once all_data_list has been filled, as SetExchangeMiningIss does.
  sc_shop_id = msg.sc_shop_id();
  sc_item_id = msg.sc_item_id();
  sc_exchange_count = msg.sc_exchange_count();
  auto shop = all_data_list.find(sc_shop_id);
  if (shop == all_data_list.end() || sc_item_id < 1 || sc_item_id > static_cast<int>(shop->second.size())) {
    Log("[ActivityData] mining result for unknown entry ", sc_shop_id, "/", sc_item_id);
    return;
  }
  shop->second[static_cast<std::size_t>(sc_item_id - 1)].had_dui = sc_exchange_count;
}

std::optional<int> ActivityData::GetBtnStatePos(int act_id) {
  TablePtr table = GetServerTable("NoticeActivityBtnState");
  if (!table || !table->is_object()) return std::nullopt;
  // JSON object keys are text, so the id is converted before the lookup.
  auto row = table->find(std::to_string(act_id));
  if (row == table->end() || !row->is_object()) return std::nullopt;
  return FieldInt<int>(*row, "idx");
}
