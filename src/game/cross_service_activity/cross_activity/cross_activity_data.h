#pragma once
// The cross-server hub's model: the cross activity state list as the server last sent it, the
// daily schedule of CrossActivityGuideCfg (today's flags, the schedule state of a row, its sort
// index, the featured activity and the guide rows), and the last boss temple, temple map and
// tower records.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/activity/activity_data.h"
#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

// Schedule states of a row: running, between its two windows, before its first, over, closed.
namespace CrossSchedule {
inline constexpr int kRunning = 10;
inline constexpr int kBetween = 6;
inline constexpr int kBefore = 5;
inline constexpr int kOver = 1;
inline constexpr int kClosed = 0;
}  // namespace CrossSchedule

struct CrossActivityStateEntry {
  int id = 0;
  int state = 0;
};

// One activity entry of a CrossActivityGuideCfg row.
struct CrossActivityEntry {
  int id = 0;
  std::string name;
  int teleId = 0;
  std::vector<ActOpenTime> openTimes;
  std::optional<int> ActivityType;
};

// A row of CrossActivityGuideCfg.
struct CrossActivityGuideRow {
  std::vector<CrossActivityEntry> activities;
  bool noshow = false;
  int timeOrder = 0;
  std::optional<int> timeOrder2;
  std::optional<int> openDay;
  std::vector<AwardRecord> showAwards;
};

// The schedule record of one activity entry of a shown row.
struct CrossActivityRecord {
  int act_id = 0;
  std::string act_name;
  std::vector<ActOpenTime> act_openTimes;
  int act_type = 0;
  std::vector<std::pair<int, int>> time_info;  // {start, end} seconds of the day per window
  bool is_all_day = false;
  int is_open_today = 0;
};

// The featured cross activity: its row (number and record) and first activity, its schedule
// state and sort index.
struct CurCrossActivity {
  int index = 0;
  std::shared_ptr<const CrossActivityGuideRow> cfg;
  std::string name;
  int id = 0;
  int teleId = 0;
  bool noshow = false;
  std::vector<AwardRecord> showAwards;
  int state = 0;
  int sortIndex = 0;
};

// A row of the HUD cross-server guide: an activity about to start (its record, red) or a
// running cross state (its id and name, green).
struct CrossGuideRow {
  int act_id = 0;
  std::string act_name;
  const CrossActivityRecord* record = nullptr;
  std::string time;
  std::string color;
};

struct BossTempleBossRecord {
  int index = 0;
  int state = 0;  // 1 standing, 2 killed
};
struct BossTempleRecord {
  std::vector<BossTempleBossRecord> bossList;
  int totalHandIn = 0;
};
struct CrossPataFloorRecord {
  int floor = 0;
  int bossState = 0;
  int rank = 0;
};
struct CrossPataNpcRecord {
  std::vector<CrossPataFloorRecord> myDataList;
  int myFloor = 0;
};
struct CrossPataRankRow {
  std::string name;
  std::int64_t hurt = 0;
};
struct CrossPataRankRecord {
  std::vector<CrossPataRankRow> rankList;
  int myRank = 0;
  std::int64_t myHurt = 0;
  int myGetState = 0;
};

class CrossActivityData : public Singleton<CrossActivityData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossActivityData]:Attempt to create singleton twice!";
  static constexpr std::string_view kTable = "CrossActivityGuideCfg";
  static constexpr int kRunning = 1;
  // The land-war and sports guide rows look this far ahead.
  static constexpr int kGuideAheadSeconds = 1800;

  struct BossTempleMapRecord {
    int mapInfo = 0;  // 0, or the index of a team name
    std::int64_t guild_id = 0;
  };

  CrossActivityData();
  ~CrossActivityData();

  // ---- the state list ----
  void SetActivityState(std::vector<CrossActivityStateEntry> list) { activityState = std::move(list); }
  const std::vector<CrossActivityStateEntry>& GetActivityStateList() const { return activityState; }
  // The first entry's state for that id; 0 without one.
  int GetActivityState(int cross_state_id) const;

  // ---- the schedule ----
  // Computes today's flags while `is_pass_day` is raised, then lowers it.
  void SetCrossActivityData();
  void SetActsTodayOpenState();
  // Today's flag of a record's windows: each window decides in turn, so the last one stands.
  static int TodayFlag(const std::vector<ActOpenTime>& windows, int weekday, int open_day, int merge_day);
  // 10, 6, 5, 1 or 0 for the first row whose first activity has the id; nothing for none.
  std::optional<int> getIsOpenState(int act_id) const;
  static std::optional<int> GetRowState(const CrossActivityGuideRow& row);
  // state x 1000 + 240 - timeOrder (timeOrder2 once the first window has ended).
  static int GetSortIndex(const CrossActivityGuideRow& row, int state);
  std::optional<CurCrossActivity> GetCurCrossActivity() const;
  // A featured activity a test stands in for the schedule's; nothing goes back to the schedule.
  void SetCurCrossActivity(std::optional<CurCrossActivity> cur) { cur_stand_in_ = std::move(cur); }
  std::vector<CrossGuideRow> GetActOpenStateInfo() const;

  const std::vector<std::shared_ptr<const CrossActivityGuideRow>>& GetRows() const { return rows_; }
  const std::map<int, std::vector<CrossActivityRecord>>& GetRecords() const { return total_show_activity_cfgs; }

  // ---- clock (the server's, read as local time; the device's before the first sync) ----
  static std::int64_t NowTime();
  static std::int64_t GetTargetTime(int hour, int minute);
  static int GetWeek();
  static int GetNowShortTime();
  // Flag of a weekday (0 Sunday) in a Monday-first list of seven; true without a list.
  static bool WeekFlag(const std::optional<std::vector<int>>& weeks, int weekday);
  static bool IsTodayOpen(const std::optional<std::vector<int>>& weeks);
  static bool GetDayState(const std::optional<std::vector<int>>& list, int day, bool negate);
  static std::pair<int, int> OpenEndTimeInSecond(const ActOpenTime& t);
  static int GetTimesSecond(int hour, int minute);
  // Name keys (ScriptTips) of the running cross states the guide lists, in its order.
  static const std::vector<std::pair<int, const char*>>& CrossActivityName();

  // ---- records of the temple and the tower ----
  void SetCrossServerBossTempleData(BossTempleRecord r) { crossServerBossTempleData = std::move(r); }
  void SetCrossServerBossTempleMapData(std::vector<BossTempleMapRecord> list) { BossTempleMapData = std::move(list); }
  void SetCrossServerPataNpcViewData(CrossPataNpcRecord r) { pataNpcViewData = std::move(r); }

  bool is_pass_day = true;
  std::optional<BossTempleRecord> crossServerBossTempleData;
  // The boss temple map's records of the last answer; nothing before the first.
  std::optional<std::vector<BossTempleMapRecord>> BossTempleMapData;
  std::optional<CrossPataNpcRecord> pataNpcViewData;
  std::optional<CrossPataRankRecord> pataRankData;
  // The tower floor whose ranking is shown; -1 for none.
  int crossPataRankIndex = -1;

 private:
  void BuildRecords();

  std::vector<CrossActivityStateEntry> activityState;
  std::vector<std::shared_ptr<const CrossActivityGuideRow>> rows_;
  std::map<int, std::vector<CrossActivityRecord>> total_show_activity_cfgs;
  std::optional<CurCrossActivity> cur_stand_in_;
};
