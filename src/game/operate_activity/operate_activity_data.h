#pragma once
// The operated activities' model: each act's schedule (a local table per act id), whether it is
// open today, the open-day and week-day tab lists, the server's open-act list, each act's raw
// record and the state of every kind. A kind's handler set is a row of member functions
// registered by act id or big type (RegisterSet / RegisterBigTypeSet); the dispatch, red-dot
// and event tables are derived from the rows.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/table.h"
#include "game/common/activity_fetch_states.h"
#include "game/common/activity_kind.h"
#include "game/common/activity_model_core.h"
#include "game/common/activity_operate_types.h"
#include "game/common/common_struct.h"
#include "game/common/view_ptr.h"
#include "game/operate_activity/group_draw_kinds.h"
#include "game/operate_activity/login_award_item.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class Alert;

namespace OPERATE_ACTIVITY_ID {
#define OPERATE_ACT(NAME, tab, number) inline constexpr int NAME = number;
#define OPERATE_TAB(tab, number)
#include "game/common/operate_activity_ids.inc"
#undef OPERATE_ACT
#undef OPERATE_TAB
}  // namespace OPERATE_ACTIVITY_ID

namespace OPERATE_ACT_OPERATE_TYPE = ACT_OPERATE_TYPE;

// Class-level fields of the run: act id -> click counter of the acts whose dot a tab
// selection lowers (0 or 1).
struct OperateActGlobals {
  std::map<int, int> OPERATE_CLICKED_NO_REMIND{{OPERATE_ACTIVITY_ID::DAILY_RECHARGE, 0}};
};
std::map<int, int>& OperateClickedNoRemind();

// A span of week days, 0 = Sunday; a span may wrap over the week's end ({5, 0}: Friday to
// Sunday). DayIndex and DaysLeft count from 1 and wrap the same way.
struct WeekSpan {
  int first = 0;
  int last = 0;
  bool Contains(int today) const;
  int DayIndex(int today) const { return ((today - first) % 7 + 7) % 7 + 1; }
  int DaysLeft(int today) const { return ((last - today) % 7 + 7) % 7 + 1; }
};

// A stored schedule: row 1 of the act's table and the fields the framework reads.
struct OperateActCfg {
  int act_id = 0;
  std::string act_name;
  std::string act_desc;
  std::optional<WeekSpan> week;
  std::optional<std::pair<int, int>> openday;
  bool justShow = false;
  bool del = false;  // the row's `delete`
  TablePtr config;
};

// An entry of a tab list: an act, or the folded standard group.
struct OperateActEntry {
  int act_id = 0;
  std::string act_name;
  friend bool operator==(const OperateActEntry&, const OperateActEntry&) = default;
};

// The raw record of an act's latest data, for readers outside the act's pages (the pre-merge
// sprint, the new-server limited-time gift). A new data replaces the pointer; the patchers
// change it in place.
struct OperateActRawRecord {
  int act_id = 0;
  int cmd_id = 0;
  std::optional<int> opened_day;
  std::optional<int> standard_flag;
  std::vector<int> cellState;  // per tier: 0 not met, 1 can claim, 2 claimed
  std::int64_t curNum = 0;
  int cur_day = 0;
  struct ShopEntry {
    int index = 0;
    int leftNum = 0;
    bool operator==(const ShopEntry&) const = default;
  };
  std::vector<ShopEntry> shopList;
  std::int64_t nowNum = 0;
  std::int64_t initialNum = 0;
  std::vector<int> sprintArr;               // state per target
  std::vector<int> awar_info;               // rest_cnt per gift
  std::vector<std::vector<int>> info_list;  // limited-time gift: per group, per goods
  std::optional<int> fetch_state;           // first-charge payback

  // Back to a fresh record (each message replaces the whole record), the lists keeping their
  // storage: cheaper than assigning a fresh one, which zeroes the whole record first.
  void Reset() {
    act_id = 0;
    cmd_id = 0;
    opened_day.reset();
    standard_flag.reset();
    cellState.clear();
    curNum = 0;
    cur_day = 0;
    shopList.clear();
    nowNum = 0;
    initialNum = 0;
    sprintArr.clear();
    awar_info.clear();
    info_list.clear();
    fetch_state.reset();
  }
  bool operator==(const OperateActRawRecord&) const = default;
};
// A field added to the record is reset in Reset.
static_assert(sizeof(OperateActRawRecord) == 184);

class OperateActivityData;

// The operated model's kind row.
using OperateKindRow = ActKindRow<OperateActData, OperateActResult>;

class OperateActivityData : public ActivityModelCore<OperateActivityData>,
                            public Singleton<OperateActivityData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = " OperateActivityData] Attemp to create a singleton twice !";
  static constexpr int MaxActId = 52;
  static constexpr std::string_view kTablePrefix = "activityconfig/TimingActivity/TimeActivity_";
  static constexpr std::string_view kGlobalTable = "activityconfig/TimingActivity/TimingActivityConfig";
  static constexpr std::string_view kStandardGroupName = "达标有礼";

  enum class OperateActBigType { SPORTS_TYPE = 1, SPORTS_RANK = 2, OTHER = 3 };
  // Keys of the big-type rows.
  enum class BigTypeKey { SportsType, SportsRank, SportsTypeActs };

  OperateActivityData();
  ~OperateActivityData();

  // ---- Registration ----
  void RegisterRow(int act_id, OperateKindRow row);
  void RegisterBigTypeRow(BigTypeKey key, OperateKindRow row);
  const OperateKindRow* GetSet(int act_id) const;
  const OperateKindRow* GetBigTypeSet(BigTypeKey key) const;
  // Changes whenever a registration changes the act -> reminder name map.
  std::uint64_t RemindNamesVersion() const { return remind_names_version_; }
  // Act id -> event (0 for all races).
  std::optional<EventId<>> EventOf(int act_id) const;

  // ---- Classification ----
  static OperateActBigType GetOperateActBigType(int act_id);
  static std::optional<int> GetSportsRankType(int act_id);
  static bool IsDailySports(int act_id);
  static bool IsStandardGroupAct(int act_id);
  static bool IsNotDefTimeShowAct(int act_id) { return act_id >= 31 && act_id <= 45; }
  static bool IsStandardSprotsRemindName(std::string_view name);
  static std::string GetChargeOrSpendStr(int act_id);
  static std::optional<int> GetAttrNameIndexByActID(int act_id);
  static std::string GetAttrNameByActID(int act_id);
  static int GetSportsAndRankIconIDByActID(int act_id);
  static bool IsCommonPanelShowAct(int act_id) { return act_id != OPERATE_ACTIVITY_ID::FIRST_CHARGE_PAYBACK; }
  bool IsSpringFestival(int act_id) const;
  static bool IsNationalDayAct(int /*act_id*/) { return false; }

  // ---- Schedules and lists ----
  static std::optional<OperateActCfg> GetConfigByActId(int act_id);
  void SetOperateActCfg(int act_id);
  const OperateActCfg* GetActCfgByActID(int act_id) const;
  // The ids above `above` that hold a schedule record, ascending (acts the server's open list
  // scheduled, outside the fixed range).
  std::vector<int> ScheduledActIdsAbove(int above) const;
  bool IsJustShowAct(int act_id) const;
  bool CheckActIsOpen(int act_id) const;
  // Operated acts have no command ids: 0 for every id, open or not (the back-stage model's
  // namesake answers nothing for a closed act).
  static int GetOneOpenActCmdID(int /*act_id*/) { return 0; }
  void SetWeekendsActsList();
  void SetOpenDayActsList();
  const std::vector<OperateActEntry>& GetWeekendsActsList() const { return weekends_acts_list; }
  const std::map<int, int>& GetWeekendsShowActIdToIdx() const { return weekends_show_actid_to_idx; }
  const std::vector<OperateActEntry>& GetOpenDayActsList() const { return openday_acts_list; }
  const std::map<int, int>& GetOpenDayShowActIdToIdx() const { return openday_show_actid_to_idx; }
  const std::vector<OperateActEntry>& GetOpenDayStandardActsList() const { return openday_standard_acts_list; }
  const std::vector<int>& GetWeekendsActsIdMap() const { return weekends_acts_id_map; }
  const std::vector<int>& GetOpenDayActsIdMap() const { return open_day_acts_id_map; }

  void SetOpenActsList(std::vector<OperateActRef> list);
  const std::vector<OperateActRef>& GetAllOpenActsList() const { return open_acts_list; }
  bool IsInOpenActsList(int act_id) const;
  bool IsShowChargeConsumeGiveAct(int act_id) const;
  std::vector<OperateActRef> GetSpringFestivalActList() const;
  std::vector<OperateActRef> GetNationalDayActList() const { return {}; }

  // ---- Store and dispatch ----
  void SetOperateActData(const OperateActData& act_data);
  void UpdateOperateActData(const OperateActResult& result);
  std::shared_ptr<OperateActRawRecord> GetOperateActData(int act_id) const;
  void AddOpenAct(const OperateActRef& info);
  void DeleteAct(const OperateActRef& info);
  void UpdateActConfig(const OperateActRef& info);
  void ClearActDataByActID(int act_id);
  void FireEventByActId(int act_id);

  // ---- Time texts ----
  // Seconds left of the act's span (never below 0); nothing without a stored schedule.
  std::optional<double> GetActRemainSeconds(int act_id);
  std::string GetActRemainTimeStrByActId(int act_id);
  struct DateSpan {
    std::int64_t start = 0;  // epoch seconds of the first and last day's midnight
    std::int64_t end = 0;
  };
  std::optional<DateSpan> GetActTimeByActId(int act_id) const;
  bool IsOneDayAct(int act_id) const;

  // ---- Red dots and icons ----
  int GetRemindNumByRemindName(std::string_view name) { return RemindNum(name).value_or(0); }
  // Nothing for a name no act reminds by.
  std::optional<int> RemindNum(std::string_view name);
  // The count of the act's reminder `name`.
  int RemindNumOfAct(int act_id, std::string_view name);
  // The same, for a caller that knows whether `name` is one of the races' reminders.
  int RemindNumOfAct(int act_id, bool race_name);
  bool IsMainuiActivityIconShow() const;
  bool IsWeekendsIconShow() const { return !weekends_acts_list.empty(); }
  bool IsShowSpringFestival() const;
  bool IsShowNationalDayActIcon() const { return false; }

  // Seams for tests and the controller: the open-server day, today's week day, seconds since
  // the server's midnight, the server's epoch second and the midnight of today.
  struct Clock {
    std::function<int()> open_server_day;
    std::function<int()> week_day;
    std::function<int()> short_time;
    std::function<double()> server_now;
    std::function<std::int64_t()> today_zero;
  };
  void SetClock(Clock c) { clock_ = std::move(c); }
  // Sends one data request (the controller's sender); tests may watch it.
  std::function<void(int cmd_id, int act_id)> req_act_data;
  // Asks for the act's data through req_act_data.
  void ReqActData(int act_id);
  std::function<void(int cmd_id, int act_id)> req_act_cfg;
  std::function<void(int act_id)> do_remind;
  // Whether the open-day window is open and the tab it shows.
  std::function<std::optional<int>()> open_day_window_tab;

  int OpenServerDay() const;
  int WeekDay() const;
  int ShortTime() const;
  double ServerNow() const;
  std::int64_t TodayZero() const;

  // Fields of the kinds' state (the handler files fill them).

 private:
  void DoRemindByActID(int act_id);
  const OperateKindRow* SetFor(int act_id, BigTypeKey race_key) const;
  void FireEventOf(int act_id, const OperateKindRow* s);
  std::unordered_map<int, OperateKindRow> sets_;
  std::map<BigTypeKey, OperateKindRow> big_sets_;
  std::uint64_t remind_names_version_ = 0;
  using DaySpan = std::pair<std::int64_t, std::int64_t>;
  struct NotOpenDaysCache {
    std::uint64_t generation = 0;
    bool read = false;
    std::optional<DaySpan> days;
  };
  mutable NotOpenDaysCache not_open_days_;
  const std::optional<DaySpan>& NotOpenDays() const;
  Clock clock_;

  std::vector<OperateActRef> open_acts_list;
  // Found on every data message and red dot; nothing walks it in order.
  std::unordered_map<int, OperateActCfg> operate_acts_configs;
  std::vector<int> weekends_acts_id_map;
  std::vector<int> open_day_acts_id_map;
  std::vector<OperateActEntry> weekends_acts_list;
  std::vector<OperateActEntry> openday_acts_list;
  std::map<int, int> weekends_show_actid_to_idx;
  std::map<int, int> openday_show_actid_to_idx;
  std::vector<OperateActEntry> openday_standard_acts_list;
  std::map<int, double> act_end_time_stamp_t;
  std::unordered_map<int, std::shared_ptr<OperateActRawRecord>> operate_dataById;
};
