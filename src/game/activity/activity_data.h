#pragma once
// The daily activity calendar: one record per activity of `ActivityGuideCfg`, built once and
// owned here; the numbered lists and the remind list hold pointers to them, so a holder sees
// each refresh on the same record. Also the liveness state and the mining exchange counts.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/common/activity_ids.h"
#include "game/common/common_struct.h"
#include "runtime/saturating.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class SCActiveTimesIss;
class SCVitalityAcitivityInfromation;
class SCExchangeMiningIss;
class SCExchangeMining;

struct CommonTeleCfg {
  int id = 0;
  int sceneId = 0;
  int x = 0;
  int y = 0;
  int openNpc = 0;
  // {open-link id, tab, sub-index, second sub-index}; a link id above 0 opens a window.
  std::array<int, 4> openWin{};
  // The elements of openWin written as text (a window's sub-page key such as "longdun").
  std::array<std::string, 4> openWinText{};
};

// One opening-time entry of an activity. Day lists absent mean "not given".
struct ActOpenTime {
  int start_h = 0, start_m = 0, end_h = 0, end_m = 0;
  std::optional<std::vector<int>> weeks;  // seven flags, Monday first
  std::optional<std::vector<int>> openserverdays, combineserverdays;
  std::optional<std::vector<int>> notopenserverdays, notcombineserverdays;
};
// Reads one opening-time entry of a table: nothing when its "validTime" is not two [h, m] pairs.
std::optional<ActOpenTime> ReadActOpenTime(const nlohmann::json& v);

// A daily activity record.
struct ActivityOpenRecord {
  int act_id = 0;
  int icon = 0;  // activity picture number
  std::string act_name{};
  std::string act_timeDesc{};  // rich text of the opening times
  int is_open = 0;             // 1 while one of today's open periods runs

  int act_acheveid = 0;
  std::string act_condDesc{};
  std::string act_ruleDesc{};
  std::string act_outputDesc{};
  std::vector<AwardRecord> act_showAwards{};
  std::pair<int, int> act_levelLimit{0, 0};  // (circle, level)
  bool act_isNotify = false;
  std::vector<ActOpenTime> act_openTimes{};
  int act_teleId = 0;
  int act_rank = 0;
  int act_sort = 0;
  int act_type = 0;  // the numbered list; 0 for none
  bool is_effect = false;
  bool is_simple_tip = false;
  bool dayTargetNotshow = false;

  std::vector<std::pair<int, int>> time_info{};  // (start, end) seconds of the day
  bool is_all_day = false;
  int act_max_num = 0;
  int act_remain_num = 0;
  int is_open_today = 0;
  int is_effec = 0;
  int is_over = 0;
  int is_lev = 0;
  int is_finish = 0;
};

struct ActivityOpenInfo {
  ActivityOpenRecord record;
  std::optional<int> seconds;  // until it starts; absent while it runs
  bool is_open = false;
};

struct VitalityChest {
  int state_get = 0;
  int ex_state_get = 0;
};

struct ActiveDegreeAward {
  int item_id = 0;
  int num = 0;
  int is_bind = 0;
};

// A liveness chest of `LivenessActivityCfg`.
struct LivenessAwardTier {
  std::pair<int, int> cond{0, 0};  // inclusive open-server days
  std::vector<AwardRecord> dailyAwards;
};
struct LivenessChestCfg {
  int ActivityNum = 0;
  std::vector<LivenessAwardTier> awards;
  std::vector<AwardRecord> showItems;
  std::vector<AwardRecord> randomItems;
  std::vector<LivenessAwardTier> exAwards;
};

// A good of the mining shop: what it gives (the first award is the good), its price in the
// shop's mine item and how many a role may exchange.
struct MiningShopItem {
  std::vector<AwardRecord> award;
  int price = 0;
  int limitNum = 0;
};

struct MiningExchangeEntry {
  int had_dui = 0;
  MiningShopItem item_data;
  int shop_id = 0;
};

class ActivityData : public Singleton<ActivityData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ActivityData]:Attempt to create singleton twice!";
  static constexpr int kAnnounceAhead = 180;
  static constexpr int kCrossAnnounceAhead = 300;

  ActivityData();

  // The row of `CommonTeleportCfg` for that id; nothing (logged once) without one.
  static std::optional<CommonTeleCfg> GetCommonTeleCfg(int tele_id);
  // Whether the teleport entry links a window; nothing (read as false) for an id without an
  // entry.
  static std::optional<bool> IsSwitchToOtherView(int tele_id);

  // Seconds since midnight on the server clock (the device clock without a time service).
  static int GetNowShortTime();
  // Whether today's week day (1 Monday … 7 Sunday) has flag 1; true without flags.
  static bool IsTodayOpen(const std::optional<std::vector<int>>& weeks);
  static bool GetDayState(const std::optional<std::vector<int>>& list, int day, bool negate);
  static int GetTimesSecond(int hour, int minute) {
    return SaturatingInt(SaturatingAdd(SaturatingMul(hour, 3600), SaturatingMul(minute, 60)));
  }

  void SetActivityData(const SCActiveTimesIss& msg);
  void SetIsPassDay(bool flag) { is_pass_day = flag; }
  bool GetIsPassDay() const { return is_pass_day; }
  void SetActsTodayOpenState();
  // Whether the record opens today (1) by its opening-time entries; an entry-less record keeps
  // what it had.
  static int TodayOpenState(const ActivityOpenRecord& r, int open_day, int merge_day);
  void UpdateActOpenInfo();
  // Runs UpdateActOpenInfo once a second from now on, so the flags the HUD reads each second
  // follow the clock; a second call changes nothing.
  void StartFlagRefresh();
  bool IsFlagRefreshRunning() const { return flag_timer_.Active(); }

  const std::vector<ActivityOpenRecord*>& GetTotalShowActCfgs(int list) const;
  const std::vector<ActivityOpenRecord*>& GetRemindCfgList() const { return activity_remind_cfg_list; }
  // The first record of list `list` (1 daily, 2 remind, 3 cross-server) with that id; nothing
  // for an absent list or an unknown id.
  const ActivityOpenRecord* GetActCfgByTypeAndId(int list, int act_id) const;

  // The reminded daily activity about to open (within 180 s) or open now.
  std::optional<ActivityOpenInfo> GetActOpenStateInfo() const;
  // A test or a neighbour may hand in the answer; nothing gives the calendar's own again.
  void SetActOpenStateInfo(std::optional<ActivityOpenInfo> info) { act_open_state_ = std::move(info); }
  // The cross-server list's activity open now or starting within 300 s.
  std::optional<ActivityOpenInfo> GetCrossSerActOpenInfo() const;
  int GetDailyLimitedIconRemindNum() const;
  int GetActiveIconRemindNum() const;

  void SetVitalityAcitivityInfromation(const SCVitalityAcitivityInfromation& msg);
  int GetDailyCound() const { return daily_cound; }
  const std::vector<VitalityChest>& GetDailyData() const { return daily_data; }
  // Chest n's awards by position for today's open-server day, and its points.
  std::pair<std::vector<ActiveDegreeAward>, int> GetActiveDegreeNum(int chest) const;
  // Chest n of `LivenessActivityCfg`; nothing for an unknown chest.
  const LivenessChestCfg* GetChestCfg(int chest) const;
  int GetChestCount() const { return static_cast<int>(chests_.size()); }

  struct AchieveRow {
    int eventId = 0;
    int count = 0;        // the target
    int award_count = 0;  // the liveness it gives
  };
  // The first row of that achievement's configuration; nothing without one.
  static std::optional<AchieveRow> GetOneAchieveCfgByAchiID(int achieve_id);

  std::vector<MiningExchangeEntry> GetShopCfg(int shop) const;
  std::map<int, std::vector<MiningExchangeEntry>> GetAllData() const;
  std::vector<MiningExchangeEntry> GetAllShowData(int shop) const;
  void SetExchangeMiningIss(const SCExchangeMiningIss& msg);
  void SetExchangeMining(const SCExchangeMining& msg);

  // The position (from 1) of the activity's festival button state in the server's list, from
  // `NoticeActivityBtnState`; nothing for an id without a row.
  static std::optional<int> GetBtnStatePos(int act_id);
  static constexpr int kMaxBtnStatePos = 64;

  // The order of lists 1 and 2: whether a comes before b (not necessarily a strict weak order).
  static bool DisplayBefore(const ActivityOpenRecord& a, const ActivityOpenRecord& b, int now);
  // Flags of one record at `now` (seconds of the day), for the role's circle and level.
  static void RefreshRecord(ActivityOpenRecord& r, int now, int circle, int level, bool finished);

 private:
  void Expand();
  void LoadLiveness();

  std::vector<std::unique_ptr<ActivityOpenRecord>> records_;
  std::map<int, std::vector<ActivityOpenRecord*>> total_show_activity_cfgs;
  std::vector<ActivityOpenRecord*> activity_remind_cfg_list;
  bool is_pass_day = true;
  int daily_cound = 0;
  std::vector<VitalityChest> daily_data;
  std::vector<LivenessChestCfg> chests_;
  std::map<int, std::vector<MiningExchangeEntry>> all_data_list;
  int sc_shop_id = 0, sc_item_id = 0, sc_exchange_count = 0;
  std::optional<ActivityOpenInfo> act_open_state_;
  TimerHandle flag_timer_;
};
