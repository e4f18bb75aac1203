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
#include "game/common/activity_kind.h"
#include "game/common/activity_operate_types.h"
#include "game/common/activity_fetch_states.h"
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

// A kind's handler set as member functions of the model, for the kinds still written there; the
// model turns it into an OperateKindRow. A null member is skipped silently.
struct ActHandlerSet {
  void (OperateActivityData::*init)() = nullptr;
  void (OperateActivityData::*init_with_id)(int) = nullptr;
  void (OperateActivityData::*set)(const OperateActData&) = nullptr;
  void (OperateActivityData::*update)(const OperateActResult&) = nullptr;
  void (OperateActivityData::*clear)() = nullptr;
  void (OperateActivityData::*clear_with_id)(int) = nullptr;
  bool (OperateActivityData::*remind)() = nullptr;
  bool (OperateActivityData::*remind_with_id)(int) = nullptr;
  const EventId<>* event = nullptr;
  std::string_view fires = {};  // the data event the kind's own handlers fire (`event` is fired for them)
  std::string_view remind_name = {};
  std::string_view names = {};  // the kind's name, for logs
};

class OperateActivityData : public Singleton<OperateActivityData, SingletonPolicy::ReplaceFirst> {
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
  void RegisterSet(int act_id, const ActHandlerSet& set) { RegisterRow(act_id, RowOf(set)); }
  void RegisterBigTypeSet(BigTypeKey key, const ActHandlerSet& set) { RegisterBigTypeRow(key, RowOf(set)); }
  const OperateKindRow* GetSet(int act_id) const;
  const OperateKindRow* GetBigTypeSet(BigTypeKey key) const;
  // The kind class K, built with the model.
  template <class K>
  K& Kind() {
    return kinds_.Get<K>();
  }
  template <class K>
  const K& Kind() const {
    return kinds_.Get<K>();
  }
  // Act id -> reminder name and back; act id -> event (0 for all races).
  const std::map<int, std::string_view>& ActIDRemindNameMap() const { return act_remind_name_; }
  // Changes whenever a registration changes that map.
  std::uint64_t RemindNamesVersion() const { return remind_names_version_; }
  std::optional<int> RemindNameActID(std::string_view name) const;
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
  // Asks the server for the act's data.
  void ReqActData(int act_id);
  template <class List>
  static void DelListOverFloodCnt(List& list, int n) {
    for (int i = 0; i < n && !list.empty(); ++i) list.pop_back();
  }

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
  const std::map<int, bool>& GetRemindList() const { return remind_list; }
  bool IsMainuiActivityIconShow() const;
  bool IsWeekendsIconShow() const { return !weekends_acts_list.empty(); }
  void SetFirstChargePaybackData(const OperateActData& d);
  bool IsShowFirstChargePayback() const;
  bool IsShowSpringFestival() const;
  bool IsShowNationalDayActIcon() const { return false; }
  void UpdateSprintChargeCost(const OperateActResult& r);
  void UpdateSprintCharge(const OperateActResult& r);
  void UpdateSprintGiftCharge(const OperateActResult& r);
  void UpdateSprintShopState(const OperateActResult& r);
  void UpDataLimitedTimeGift(const OperateActResult& r);
  Alert* GetAlertWnd();
  Alert* GetAlertWndTwo();

  // ---- Recharge and spend ladders (day-number, accumulated and daily kinds, once charge,
  // repeat and new repeat charge) ----
  static constexpr std::int64_t kDayNumRechargeCntCond = 1980;
  void InitDayNumSpendData(const OperateActData& d);
  void UpdateDayNumSpendData(const OperateActResult& r);
  void ClearDayNumSpendData();
  bool IsDayNumSpendNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetDayNumSpendData() const { return day_num_spend.tiers; }
  std::optional<int> GetSpendDayNum() const { return day_num_spend.days; }
  std::int64_t GetDaySpendNum() const { return day_num_spend.count; }

  void InitDayNumRechargeData(const OperateActData& d);
  void UpdateDayNumRechargeData(const OperateActResult& r);
  void ClearDayNumChargeData();
  bool IsDayNumRechargeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetDayNumRechargeData() const { return day_num_recharge.tiers; }
  std::optional<int> GetRechargeDayNum() const { return day_num_recharge.days; }
  std::int64_t GetDayRechargeNum() const { return day_num_recharge.count; }
  // The amount a day needs to count: the schedule's `Gold`, 1980 before the schedule.
  std::int64_t GetDayNumRechargeCntCond() const;

  void InitRechargeData(const OperateActData& d);
  void UpdateRechargeData(const OperateActResult& r);
  void ClearRechargeData();
  bool IsRechargeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetRechargeData() const { return recharge.tiers; }
  std::int64_t GetRechargeMoney() const { return recharge.count; }

  void InitDailyRechargeData(const OperateActData& d);
  void UpdateDailyRechargeData(const OperateActResult& r);
  void ClearDailyRechargeData();
  bool IsDailyRechargeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetDailyRechargeData() const { return daily_recharge.tiers; }
  std::int64_t GetDailyRechargeMoney() const { return daily_recharge.count; }

  void InitConsumeData(const OperateActData& d);
  void UpdateConsumeData(const OperateActResult& r);
  void ClearConsumeData();
  bool IsConsumeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetConsumeData() const { return consume.tiers; }
  std::int64_t GetConsumeMoney() const { return consume.count; }

  void InitDailyConsumeData(const OperateActData& d);
  void UpdateDailyConsumeData(const OperateActResult& r);
  void ClearDailyConsumeData();
  bool IsDailyConsumeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetDailyConsumeData() const { return daily_consume.tiers; }
  std::int64_t GetDailyConsumeMoney() const { return daily_consume.count; }

  void InitTimeLimitOnceCharge();
  void SetTimeLimitOnceChargeData(const OperateActData& d);
  void SetTimeLimitOnceChargeData(const OperateActResult& r);
  void ClearTimeLimitOnceChargeData();
  bool IsTimeLimitOnceChargeNeedRemind();
  const std::optional<std::vector<LadderTier>>& GetTimeLimitOnceData() const { return time_limit_once_charge_data; }

  void SetRepeatChargeBaseData();
  void SetRepeatChargeRestTime(const OperateActData& d);
  void SetRepeatChargeRestTime(const OperateActResult& r);
  void ClearRepeatChargeData();
  bool IsRepeatChargeNeedRemind();
  const std::optional<RepeatChargeBase>& GetRepeatChargeBaseData() const { return repeat_charge_data; }
  int GetRepeatChargeRestCount() const { return repeat_charge_rest_time.value_or(10); }

  void InitNewRepeatChargeData();
  void UpdateNewRepeatChargeData(const OperateActData& d);
  void UpdateNewRepeatChargeData(const OperateActResult& r);
  bool IsNewRepeatChargeNeedRemind();
  NewRepeatCounts GetNewRepeatChargeData() const;
  const std::optional<std::vector<NewRepeatOption>>& GetNewRepeatChargeAwards() const {
    return new_repeat_charge_awards_show;
  }

  // ---- New charge and spend ranks ----
  void InitNewChargeRank() { InitNewRank(OPERATE_ACTIVITY_ID::NEW_CHARGE_RANK, new_charge_rank); }
  void InitNewSpendRank() { InitNewRank(OPERATE_ACTIVITY_ID::NEW_SPEND_RANK, new_spend_rank); }
  void SetNewChargeRankData(const OperateActData& d) { SetNewRank(d, new_charge_rank); }
  void SetNewSpendRankData(const OperateActData& d) { SetNewRank(d, new_spend_rank); }
  const std::optional<NewRankData>& GetNewChargeRankData() const { return new_charge_rank.data; }
  const std::optional<NewRankData>& GetNewSpendRankData() const { return new_spend_rank.data; }
  const NewRankAwards& GetNewChargeRankAwards() const { return new_charge_rank.awards; }
  const NewRankAwards& GetNewSpendRankAwards() const { return new_spend_rank.awards; }
  void ClearNewChargeRankData() { new_charge_rank = {}; }
  void ClearNewSpendRankData() { new_spend_rank = {}; }
  bool IsNewChargeRankNeedRemind() { return NewRankRemind(new_charge_rank); }
  bool IsNewSpendRankNeedRemind() { return NewRankRemind(new_spend_rank); }

  // ---- Ladders ----
  void SetAddupChargeAwardData(const OperateActData& d);
  void UpdateAddupChargeAwardData(const OperateActResult& r);
  const std::optional<AddupChargeAwardState>& GetAddupChargeAwardData() const { return addup_charge_award_data; }
  bool IsAddupChargeAwardNeedRemind();
  void SetDailyChargeData(const OperateActData& d);
  void UpdateDailyChargeData(const OperateActResult& r);
  void ClearDailyChargeData() { daily_charge_data.reset(); }
  const std::optional<DailyChargeState>& GetDailyChargeData() const { return daily_charge_data; }
  bool IsDailyChargeNeedRemind();
  void ResetDailyChargeFirstFlag() { daily_charge_first = false; }
  void InitChargeGiveGiftCfgData() { InitGiveGiftCfg(OPERATE_ACTIVITY_ID::CHARGE_GIVE_GIFT, charge_give); }
  void InitConsumeGiveGiftCfgData() { InitGiveGiftCfg(OPERATE_ACTIVITY_ID::CONSUME_GIVE_GIFT, consume_give); }
  void SetChargeGiveGiftData(const OperateActData& d) { SetGiveGift(d, charge_give); }
  void SetConsumeGiveGiftData(const OperateActData& d) { SetGiveGift(d, consume_give); }
  void UpdateChargeGiveGiftData(const OperateActResult& r) { UpdateGiveGift(r, charge_give); }
  void UpdateConsumeGiveGiftData(const OperateActResult& r) { UpdateGiveGift(r, consume_give); }
  bool IsChargeGiveGiftNeedRemind() { return GiveGiftRemind(charge_give); }
  bool IsConsumeGiveGiftNeedRemind() { return GiveGiftRemind(consume_give); }
  GiveGiftOpenInfo& GetChargeGiveOpenInfo() { return charge_give.open_info; }
  GiveGiftOpenInfo& GetConsumeGiveOpenInfo() { return consume_give.open_info; }
  const GiveGiftState& GetChargeGiveState() const { return charge_give; }
  const GiveGiftState& GetConsumeGiveState() const { return consume_give; }

  void SetAddupConsumeGiftInfo(const OperateActData& d);
  void UpdateAddupConsumeGiftData(const OperateActResult& r);
  bool IsAddupConsumeGiftNeedRemind();
  int GetConsumeState(int tier) const;
  std::int64_t GetConsumeNum() const { return consumeGold; }

  void InitMultiPaybackData();
  void SetMultiPaybackData(const OperateActData& d);
  void UpdateMultiPaybackData(const OperateActResult& r);
  bool IsMultiPaybackNeedRemind();
  const std::vector<MultiPaybackRow>& GetMultiPaybackData() const { return multi_payback_data; }
  int GetMultiPaybackRestAwarCnt() const { return multi_payback_rest_award_cnt; }

  void InitGodWeaponStandardData(const OperateActData& d);
  void UpdateGodWeaponStandardData(const OperateActResult& r);
  bool IsGodWeaponStandardRemind();
  const std::vector<GodWeaponStandardRow>& GetGodWeaponStandardData() const { return god_weapon_standard_data; }

  // ---- Draws ----
  void InitRotatePanelAwardCfgInfo();
  void SetRotatePanelAwardData(const OperateActData& d);
  void UpdateRotatePanelAwardData(const OperateActResult& r);
  bool IsRotatePanelAwardNeedRemind();
  std::vector<RotatePanelSlotShow> GetRotatePanelAwardCfgInfo() const;
  std::int64_t GetRotatePanelRefreNeedMoney() const;
  std::string GetRotatePanelTipTxt() const;
  int GetRotatePanelOwnCnt() const { return own_can_rotate_cnt; }
  int GetRotatePanelTurnTargetIdx() const { return rotate_panel_target_idx; }
  void SetRotatePanelAwardTargetIdx(int entry);
  const std::optional<RotatePanelCfg>& GetRotatePanelCfg() const { return rotate_panel_award_cfg_info; }

  void InitTreasureDropCfgInfo();
  void SetTreasureDropData(const OperateActData& d);
  void UpdateTreasureDropData(const OperateActResult& r);
  bool IsTreasureDropNeedRemind();
  void ClearTreasureDropData();
  void SetTreasureDropPerColNotVisCount();
  void CheckTreasureDropAddOneRestTime();
  const std::optional<TreasureDropCfg>& GetTreasureDropCfg() const { return treasure_drop_cfg; }
  const TreasureDropGrid& GetTreasureDropShowAwardList() const { return treasure_drop_show_award_list; }
  int GetTreasureDropRestUseTime() const { return treasure_drop_rest_use_time; }
  std::int64_t GetTreasureDropCostMoney() const;
  std::int64_t GetTreasureDropRefrPerCost() const;
  std::int64_t GetTreasureDropRefrCost() const;
  const std::array<int, 6>& GetTreasureDropPerColFetchedInfo() const { return treasure_per_col_fetched_cnt; }
  int GetTreasureDropRestItemsCnt() const { return treasure_drop_rest_items_cnt; }
  bool IsTreasureDropHasFetchedAward() const;
  double GetTreasureDropAddOneStamp() const { return treasure_drop_add_one_rest_time; }
  std::optional<std::string> GetTreasureDropAddOneRestTime() const;
  int GetCurDeleteTreasureIndex() const { return cur_delete_treasure_idx; }
  bool IsTreasureDropTimerRunning() const { return check_treasure_drop_timer.Active(); }

  void InitSecretKeyTreasureCfgInfo();
  void SetSecretKeyTreasureData(const OperateActData& d);
  void UpdateSecretKeyTreasureData(const OperateActResult& r);
  void SetSecretKeyTreasureTotalData(const OperateSecretKeyData& d);
  bool IsSecretKeyTreasureNeedRemind();
  bool IsSecretKeyAllNumFetched() const;
  void ClearSecretKeyTreasureData();
  const std::optional<SecretKeyState>& GetSecretKeyState() const { return secret_key; }

  void InitYBWheelCfgInfo() { InitScoreWheelCfg(OPERATE_ACTIVITY_ID::YB_WHEEL, yb_wheel); }
  void SetYBWheelData(const OperateActData& d);
  void UpdateYBWheelData(const OperateActResult& r);
  bool IsYBWheelNeedRemind() { return ScoreWheelRemind(yb_wheel); }
  void ClearYBWheelData() { ClearScoreWheel(yb_wheel); }
  const std::optional<ScoreWheelCfg>& GetYBWheelCfgInfo() const { return yb_wheel.cfg; }
  std::int64_t GetCurOwnYBScore() const { return yb_wheel.score.value_or(0); }
  const std::optional<std::vector<WinRecord>>& GetYBWheelRecordList() const { return yb_wheel.records; }
  int GetYBWheelTurnPlace() const { return yb_wheel.place.value_or(1); }

  void InitLuckTurnCfgInfo() { InitScoreWheelCfg(OPERATE_ACTIVITY_ID::LUCK_TURN_WHEEL, luck_turn); }
  void SetLuckTurnData(const OperateActData& d);
  void UpdateLuckTurnData(const OperateActResult& r);
  bool IsLuckTurnNeedRemind() { return ScoreWheelRemind(luck_turn); }
  void ClearLuckTurnData() { ClearScoreWheel(luck_turn); }
  const std::optional<ScoreWheelCfg>& GetLuckTurnCfgInfo() const { return luck_turn.cfg; }
  std::int64_t GetLuckOwnYBScore() const { return luck_turn.score.value_or(0); }
  const std::optional<std::vector<WinRecord>>& GetLuckTurnRecordList() const { return luck_turn.records; }
  int GetLuckTurnPlace() const { return luck_turn.place.value_or(1); }
  static constexpr int kYBWheelSectors = 8;
  static constexpr int kLuckTurnCells = 12;

  void InitJvBaoPenCfgInfo();
  void SetJvBaoPenData(const OperateActData& d);
  bool IsJvBaoPenNeedRemind();
  void ClearJvBaoPenData();
  JvBaoPenView GetJvBaoPenData() const;

  // The kind has no config step and no red dot: its record is the whole state.
  void SetTenTimeExploreGiveData(const OperateActData& d);
  void UpdateTenTimeExploreGiveData(const OperateActResult& r);
  const TenTimeExploreState& GetTenTimeExploreGiveData() const;
  bool HasTenTimeExploreGiveData() const { return ten_time_explore_data.has_value(); }

  // ---- Shops ----
  void InitHappyShopCartData();
  void SetHappyShopCartData(const OperateActData& d);
  void UpdateHappyShopCart(const OperateActResult& r);
  bool IsHappyShopCartNeedRemind();
  struct CartMoney {
    std::int64_t total = 0;
    std::int64_t discounted = 0;
    double shown_discount = 0;
  };
  CartMoney GetHappyShopCartCostMoneyInfo() const;
  int GetHappyShopCartRestCnt() const;
  int GetHappyShopCartHasCnt() const { return static_cast<int>(happy_shop_cart_data.shop_cart_list.size()); }
  int GetHappyShopCanInputCnt() const;
  const std::vector<int>& GetHappyShopCartListData() const { return happy_shop_cart_data.shop_cart_list; }
  const std::optional<HappyShopCartCfg>& GetHappyShopCartCfg() const { return happy_shop_cart_cfg; }
  // The goods of the schedule's ItemList, and one of them by its index.
  std::vector<HappyShopGood> GetHappyShopCartShopItemList() const;
  std::optional<HappyShopGood> GetHappyShopOneItemCfgByIdx(int idx) const;

  void InitConvertAwardConfig();
  void SetConvertAwardData(const OperateActData& d);
  void UpdateConvertAwardData(const OperateActResult& r);
  void SetConvertAwardCanConvert();
  bool IsConvetAwardNeedRemind();
  void ClearConvertAwardData() { convert_award_data.reset(); }
  const std::optional<std::vector<ConvertAwardRow>>& GetConvertAwardData() const { return convert_award_data; }

  void SetBossTreasureData(const OperateActData& d);
  bool IsBossTreasureNeedRemind();
  const std::vector<BossTreasureRow>& GetBossTreasureItemsData() const { return boss_treasure_items; }
  double GetBossTreasureRefrCD() const;
  std::int64_t GetBossTreasureRefrCost() const;
  int GetBossTreasureShowItemNum() const { return boss_treasure_item_show_num; }
  int GetBossTreasureBosssuipianId() const { return boss_suipian_id; }
  bool IsBosssuipianItem(int item_id) const { return item_id == boss_suipian_id; }

  void SetDiscountPaybackGiftBag(const OperateActData& d);
  int GetDiscountPaybackGiftBagData() const { return discount_payback_gift_bag_data; }

  void InitPrettyGiftBagData(const OperateActData& d);
  void UpdatePrettyGiftBagData(const OperateActResult& r);
  const std::vector<PrettyGiftBag>& GetPrettyGiftBagData() const { return pretty_gift_bag_data; }
  // The bag's first goods still on sale; nothing when all are bought or there is no such bag.
  const PrettyGiftGoods* GetPrettyGiftNowInfo(int bag) const;

  // ---- Shops: limited goods (variant 1, 2), spend score, secret shop, discount limit-buy,
  // discount treasure, score exchange ----
  void InitLimitGoodsInfo() { InitLimitGoods(1); }
  void InitLimitGoodsInfoTwo() { InitLimitGoods(2); }
  void SetLimitGoodsRestTime(const OperateActData& d) { SetLimitGoods(1, d); }
  void SetLimitGoodsRestTimeTwo(const OperateActData& d) { SetLimitGoods(2, d); }
  void ClearLimitGoodsData() { limit_goods[0] = {}; }
  void ClearLimitGoodsDataTwo() { limit_goods[1] = {}; }
  bool IsLimitGoodsNeedRemind() { return LimitGoodsRemind(1); }
  bool IsLimitGoodsNeedRemindTwo() { return LimitGoodsRemind(2); }
  const std::optional<std::vector<LimitGoodsOffer>>& GetLimitGoodsInfo() const { return limit_goods[0].rows; }
  const std::optional<std::vector<LimitGoodsOffer>>& GetLimitGoodsInfoTwo() const { return limit_goods[1].rows; }
  int GetLimitGoodsRestCount() const { return limit_goods[0].rest_time.value_or(10); }
  int GetLimitGoodsRestCountTwo() const { return limit_goods[1].rest_time.value_or(10); }

  void InitSpendScoreShopData(const OperateActData& d);
  void UpdateSpendScoreData(const OperateActResult& r);
  void ClearSpendScoreData();
  bool IsSpendScoreNeedRemind();
  const std::optional<std::vector<SpendScoreRow>>& GetSpendScoreShopData() const { return spend_score_shop_data; }
  std::int64_t GetOwnSpendScoreVal() const { return own_spend_score; }
  std::optional<int> GetAcientTempleBossInfo(int boss) const;

  const OperateActCfg* GetSecretShopCfg() const;
  void SetSecretShopData(const OperateActData& d);
  void ClearSecretShopData() {}
  bool IsSecretShopNeedRemind() { return true; }
  const std::optional<std::vector<SecretShopRow>>& GetSecretShopItemsData() const { return secret_shop_items; }
  double GetSecretShopRefrCD() const;
  std::int64_t GetSecretShopRefrCost() const { return secret_shop_refr_cost; }
  int GetSecretShopHandRefrCnt() const { return secret_shop_hand_refr_cnt; }
  // The cooldown the last data gave, in seconds.
  int GetSecretShopLastRefrCd() const { return secret_shop_last_refr_cd; }

  void InitDiscountLimitShopData(const OperateActData& d);
  void UpdateDiscountLimitData(const OperateActResult& r);
  void ClearDiscountLimitData() { discount_limit_shop_data.reset(); }
  bool IsDiscountLimitNeedRemind();
  const std::optional<std::vector<DiscountLimitRow>>& GetDiscountLimitShopData() const {
    return discount_limit_shop_data;
  }

  void InitDiscountTreasureData(const OperateActData& d);
  void UpdateDiscountTreasureData(const OperateActResult& r);
  void ClearDiscountTreasureData() { discount_treasure_data.reset(); }
  bool IsDiscountTreasureNeedRemind();
  const std::optional<std::vector<DiscountTreasureRow>>& GetDiscountTreasureData() const {
    return discount_treasure_data;
  }

  void InitSpendscoreExchage();
  void SetSpendscoreExchageData(const OperateActData& d);
  void ClearSpendscoreExchageData();
  bool IsSpnedscoreExchangeNeedRemind();
  const std::optional<std::vector<SpendscoreExchRow>>& GetSpendscoreExchangeItemData() const {
    return spendscore_exchange_item_data;
  }
  std::optional<std::int64_t> GetOwnExchangeSpendscoreNum() const { return own_exchange_spendscore_num; }
  std::vector<SpendscoreExchLine> GetSpendscoreExchangeAwardsInfo() const;

  // ---- Boss activities: boss attack income, world-cup boss, treasure boss ----
  std::optional<std::vector<DefendCityLine>> GetBossAtkIncomeData() const;
  // The refresh text of one boss line's times of day.
  std::string GetBossAtkIncomeRefreshTime(const nlohmann::json& times);
  void ClearBossAtkIncome() {}
  void SetWorldCupBossData(const OperateActData& d);
  void UpdateWorldCupBossData(const OperateActResult& r);
  bool IsWorldCupBossNeedRemind();
  const std::optional<std::vector<WorldCupBossGoods>>& GetWorldCupBossData() const { return world_cup_boss_items; }
  const std::optional<WorldCupBossPlace>& GetWorldCupBossRefrSceneInfo() const { return world_cup_boss_scene_info; }
  bool IsOpActTreasureBossActive();
  // The group's `Monsters` entry of the boss-hunter schedule (from 1); nothing without it.
  const nlohmann::json* GetBossHunterBossCfg(int group) const;

  // ---- Wish well, pray money trees, carnival ticket ----
  void SetWishWellData(const OperateActData& d);
  void ClearWishWellData();
  bool IsWishWellNeedRemind();
  int GetWishWellRestWishCnt() const { return wish_well_rest_cnt; }
  int GetWishWellAlreadyGetCnt() const { return wish_well_already_get_cnt; }
  const std::optional<std::deque<WinRecord>>& GetWishWellRecordData() const { return wish_well_records; }
  // Whole seconds until the next wish, never below 0; nothing before data.
  std::optional<int> GetWishWellAddCntRestTime() const;
  bool IsGetAllWishCnt() const;
  int GetWishWellRecordCap() const { return wish_well_save_cnt.value_or(50); }
  int GetWishWellWishCap() const { return wish_well_max_cnt; }

  enum class PrayMoneyBuyType { OneTime = 1, TenTime = 2 };
  void InitPrayMoneyTreeCfgInfo();
  void SetPrayMoneyTreeData(const OperateActData& d);
  void UpdatePrayMoneyTreeData(const OperateActResult& r);
  bool IsPrayMoneyTreeRemind();
  void ClearPrayMoneyTreeData();
  PrayTreeInfo GetPrayMoneyTreeCfgInfo() const { return pray_tree.value_or(PrayTreeInfo{}); }
  std::pair<std::int64_t, std::int64_t> GetPrayMoneyAllSerData() const { return {pray_all_server_cnt, pray_pool_yb}; }
  std::pair<std::vector<GiveGiftItem>, std::vector<PrayExtraAward>> GetPrayMoneyGetAwardsInfo() const;
  void EmptyGetAwardsInfo();

  void InitPrayMoneyTreeCfgInfoTwo();
  void SetPrayMoneyTreeDataTwo(const OperateActData& d);
  void UpdatePrayMoneyTreeDataTwo(const OperateActResult& r);
  bool IsPrayMoneyTreeRemindTwo();
  void ClearPrayMoneyTreeDataTwo();
  PrayTreeInfo GetPrayMoneyTreeCfgInfoTwo() const { return pray_tree_two.value_or(PrayTreeInfo{}); }
  std::int64_t GetPrayMoneyTreeTwoMyScore() const { return pray_two_score; }
  std::vector<GiveGiftItem> GetPrayMoneyGetAwardsInfoTwo() const;
  void EmptyGetAwardsInfoTwo();

  void InitWeekendCarnivalTicketData() {}
  void SetWeekendCarnivalTicketData(const OperateActData& d);
  void UpdateWeekendCarnivalTicketData(const OperateActResult& r);
  bool IsOpCarnivalTicket();
  const std::optional<CarnivalTicketData>& GetWeekendCarnivalTicketData() const { return carnival_ticket_data; }

  // ---- Group orders, group and super group purchases, lucky buy ----
  void InitPinDanQiangGouCfgData();
  void SetPinDanQiangGouData(const OperateActData& d);
  void UpdatePinDanQiangGouData(const OperateActResult& r);
  void ClearPinDanQiangGouData();
  bool IsPinDanQiangGouNeedRemind();
  const PinDanGift* GetPinDanQiangGouOneGiftCfg(int gift_type) const;
  const std::optional<std::vector<PinDanOrder>>& GetCurPinDanList() const { return cur_din_dan_list; }
  const std::optional<std::vector<PinDanOrder>>& GetMyPinDanList() const { return my_din_dan_list; }

  void SetSuperGroupPurchaseData(const OperateActData& d);
  void ClearSuperGroupPurchaseData();
  bool IsSuperGroupPurchaseNeedRemind();
  int GetSuperGroupChoiceItemNum() const { return choice_item_num.value_or(6); }
  const std::map<int, GroupPurchaseTier>& GetSuperGroupPurchaseStandardData() const {
    return super_group_standard_award_data;
  }
  std::int64_t GetSuperGroupPurchaseAllBuyTime() const { return super_all_server_buy_time; }
  const std::vector<GroupPurchaseItem>& GetSuperGroupPurchaseChosenItems() const { return super_group_chose_items; }

  void SetGroupPurchaseData(const OperateActData& d);
  void ClearGroupPurchaseData();
  bool IsGroupPurchaseNeedRemind();
  const std::map<int, GroupPurchaseTier>& GetGroupPurchaseStandardData() const { return group_standard_award_data; }
  int GetGroupPurchaseRestBuyTime() const { return group_rest_buy_time; }
  std::int64_t GetGroupPurchaseAllBuyTime() const { return all_server_buy_time; }
  GroupPurchaseItem GetGroupPurchaseChosenItem() const { return group_chose_item.value_or(GroupPurchaseItem{}); }
  int GetChosenItemIdx() const { return group_chose_item ? group_chose_item->idx : 0; }

  void InitLuckyBuyCfgInfo();
  void SetLuckyBuyData(const OperateActData& d);
  void ClearLuckyBuyData();
  struct LuckyBuyCnt {
    std::int64_t all = 0;
    std::int64_t mine = 0;
    std::int64_t cost = 0;
  };
  LuckyBuyCnt GetLuckyBuyCnt() const { return {lucky_buy_all_cnt, lucky_buy_my_cnt, lucky_buy_cur_cost}; }
  std::pair<std::optional<ItemDataWrapper>, std::vector<ItemDataWrapper>> GetAwardsData() const {
    return {lucky_buy_cur_group_award, lucky_buy_cur_daily_awards};
  }
  int GetLuckyBuyAwarOpenTime() const { return lucky_buy_cfg ? lucky_buy_cfg->open_award_time : 0; }
  int GetLuckyBuyOpenedDay() const { return lucky_buy_opened_day; }

  // ---- Add-up paybacks ----
  void SetAddupRechargePaybackData(const OperateActData& d);
  void SetAddupSpendPaybackData(const OperateActData& d);
  bool IsAddupChargePaybackNeedRemind();
  bool IsAddupSpendPaybackNeedRemind();
  std::optional<std::vector<PaybackTier>> GetAddupRechargePaybackCfg() const;
  std::optional<std::vector<PaybackTier>> GetAddupSpendPaybackCfg() const;
  std::int64_t GetAddupRechargePaybackMoney() const { return addup_recharge_money.value_or(0); }
  std::int64_t GetAddupSpendPaybackMoney() const { return addup_spend_money.value_or(0); }
  double GetAddupRechargePaybackCnt() const;
  double GetAddupSpendPaybackCnt() const;
  // The payback an amount earns against tiers listed from the highest threshold down.
  static double PaybackOf(std::optional<std::int64_t> money, const std::optional<std::vector<PaybackTier>>& tiers);
  // The first-charge payback's fetch state as the server sent it.
  std::optional<int> GetFirstChargePaybackState() const { return first_charge_payback_state; }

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
  std::int64_t boss_treasure_refr_cost_first = 10;
  std::int64_t boss_treasure_refr_cost_add = 10;

 private:
  void DoRemindByActID(int act_id);
  void InitGiveGiftCfg(int act_id, GiveGiftState& s);
  void SetGiveGift(const OperateActData& d, GiveGiftState& s);
  void UpdateGiveGift(const OperateActResult& r, GiveGiftState& s);
  static bool GiveGiftRemind(const GiveGiftState& s);
  void StartTreasureDropStamp(int add_one_rest_time);
  struct WheelEvents {
    EventId<> record;
    EventId<> place;
  };
  void InitScoreWheelCfg(int act_id, ScoreWheelState& s);
  void SetScoreWheel(const OperateActData& d, ScoreWheelState& s, const WheelEvents& e);
  void UpdateScoreWheel(const OperateActResult& r, ScoreWheelState& s, const WheelEvents& e);
  static bool ScoreWheelRemind(const ScoreWheelState& s);
  static void ClearScoreWheel(ScoreWheelState& s) { s = ScoreWheelState{}; }
  const OperateKindRow* SetFor(int act_id, BigTypeKey race_key) const;
  void FireEventOf(int act_id, const OperateKindRow* s);
  OperateKindRow RowOf(const ActHandlerSet& set);
  void BuildMoneyLadder(int act_id, std::string_view threshold, const OperateActData& d, MoneyLadderState& s);
  void ApplyOnceChargeStates(const google::protobuf::RepeatedField<int>& states);
  struct NewRankState {
    std::optional<NewRankData> data;
    NewRankAwards awards;
  };
  void InitNewRank(int act_id, NewRankState& s);
  static void SetNewRank(const OperateActData& d, NewRankState& s);
  static bool NewRankRemind(const NewRankState& s) { return s.data && s.data->my_fetch_state == 1; }

  MoneyLadderState day_num_spend;
  MoneyLadderState day_num_recharge;
  MoneyLadderState recharge;
  MoneyLadderState daily_recharge;
  MoneyLadderState consume;
  MoneyLadderState daily_consume;
  std::optional<std::vector<LadderTier>> time_limit_once_charge_data;
  std::optional<RepeatChargeBase> repeat_charge_data;
  std::optional<int> repeat_charge_rest_time;
  std::optional<std::vector<NewRepeatOption>> new_repeat_charge_awards_show;
  std::optional<NewRepeatCounts> new_repeat_charge_data;
  NewRankState new_charge_rank;
  NewRankState new_spend_rank;

  std::unordered_map<int, OperateKindRow> sets_;
  std::map<BigTypeKey, OperateKindRow> big_sets_;
  std::map<int, std::string_view> act_remind_name_;
  std::uint64_t remind_names_version_ = 0;
  std::unordered_map<std::string_view, int> remind_name_act_;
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
  std::map<int, bool> remind_list;
  std::map<int, double> act_end_time_stamp_t;
  std::unordered_map<int, std::shared_ptr<OperateActRawRecord>> operate_dataById;
  ViewPtr<Alert> alert_view;
  ViewPtr<Alert> alert_view2;
  std::optional<int> first_charge_payback_state;

  std::optional<AddupChargeAwardState> addup_charge_award_data;
  std::optional<DailyChargeState> daily_charge_data;
  bool daily_charge_first = false;
  GiveGiftState charge_give;
  GiveGiftState consume_give;
  std::int64_t consumeGold = 0;
  std::vector<int> consumeState;
  std::vector<MultiPaybackRow> multi_payback_data;
  int multi_payback_total_cnt = 3;
  int multi_payback_rest_award_cnt = 3;
  std::vector<GodWeaponStandardRow> god_weapon_standard_data;

  std::optional<RotatePanelCfg> rotate_panel_award_cfg_info;
  std::optional<RotatePanelData> rotate_panel_award_data;
  int own_can_rotate_cnt = 0;
  int rotate_panel_target_idx = 0;

  std::optional<TreasureDropCfg> treasure_drop_cfg;
  TreasureDropGrid treasure_drop_show_award_list;
  std::array<int, 6> treasure_per_col_fetched_cnt{};
  int treasure_drop_rest_items_cnt = 24;
  int treasure_drop_rest_use_time = 0;
  double treasure_drop_add_one_rest_time = 0;
  int cur_delete_treasure_idx = 0;
  TimerHandle check_treasure_drop_timer;

  std::optional<SecretKeyState> secret_key;

  ScoreWheelState yb_wheel;
  ScoreWheelState luck_turn;

  std::optional<JvBaoPenCfg> jv_bao_pen_cfg;
  std::int64_t jv_bao_charged_money = 0;
  std::optional<int> jv_bao_rest_cnt;
  std::optional<JvBaoStep> jv_bao_cur_award_info;
  std::optional<std::vector<JvBaoRecord>> jv_bao_record_list;

  std::optional<TenTimeExploreState> ten_time_explore_data;

  std::optional<HappyShopCartCfg> happy_shop_cart_cfg;
  HappyShopCartData happy_shop_cart_data;

  std::optional<std::vector<ConvertAwardRow>> convert_award_data;

  std::optional<double> boss_treasure_refr_cd;
  int boss_treasure_hand_refr_cnt = 0;
  std::vector<BossTreasureRow> boss_treasure_items;
  int boss_treasure_item_show_num = 4;
  int boss_suipian_id = 1981;

  int discount_payback_gift_bag_data = 0;
  std::vector<PrettyGiftBag> pretty_gift_bag_data;

  // Shops.
  struct LimitGoodsState {
    std::optional<std::vector<LimitGoodsOffer>> rows;
    std::optional<int> rest_time;
  };
  std::array<LimitGoodsState, 2> limit_goods;
  void InitLimitGoods(int variant);
  void SetLimitGoods(int variant, const OperateActData& d);
  bool LimitGoodsRemind(int variant) const;
  std::optional<std::vector<SpendScoreRow>> spend_score_shop_data;
  std::int64_t own_spend_score = 0;
  std::vector<int> acient_temple_boss_info;
  std::optional<double> secret_shop_refr_cd;
  int secret_shop_hand_refr_cnt = 0;
  int secret_shop_last_refr_cd = 0;
  std::int64_t secret_shop_refr_cost = 0;
  std::optional<std::vector<SecretShopRow>> secret_shop_items;
  std::optional<std::vector<DiscountLimitRow>> discount_limit_shop_data;
  std::optional<std::vector<DiscountTreasureRow>> discount_treasure_data;
  std::optional<std::vector<SpendscoreExchRow>> spendscore_exchange_item_data;
  std::vector<SpendscoreExchTier> spendscore_exchange_awards_info;
  std::optional<std::int64_t> own_exchange_spendscore_num;

  // Boss activities, draws, group orders and purchases, paybacks.
  std::optional<WorldCupBossPlace> world_cup_boss_scene_info;
  std::optional<std::vector<WorldCupBossGoods>> world_cup_boss_items;
  // Newest first; a deque, since every record goes in at the front.
  std::optional<std::deque<WinRecord>> wish_well_records;
  int wish_well_rest_cnt = 0;
  int wish_well_already_get_cnt = 0;
  std::optional<double> wish_well_add_stamp;  // client clock of the next wish
  std::optional<int> wish_well_save_cnt;
  int wish_well_max_cnt = 10;
  bool wish_well_caps_set = false;
  std::optional<PrayTreeInfo> pray_tree;
  std::int64_t pray_all_server_cnt = 0;
  std::int64_t pray_pool_yb = 0;
  std::optional<PrayTreeInfo> pray_tree_two;
  std::int64_t pray_two_score = 0;
  std::optional<CarnivalTicketData> carnival_ticket_data;
  std::optional<std::vector<PinDanGift>> pindan_cfg;
  std::optional<std::vector<PinDanOrder>> cur_din_dan_list;
  std::optional<std::vector<PinDanOrder>> my_din_dan_list;
  std::vector<GroupPurchaseItem> super_group_chose_items;
  std::map<int, GroupPurchaseTier> super_group_standard_award_data;
  std::int64_t super_all_server_buy_time = 0;
  std::optional<int> choice_item_num;
  std::optional<GroupPurchaseItem> group_chose_item;
  std::map<int, GroupPurchaseTier> group_standard_award_data;
  int group_rest_buy_time = 0;
  std::int64_t all_server_buy_time = 0;
  std::optional<LuckyBuyCfg> lucky_buy_cfg;
  int lucky_buy_opened_day = 1;
  std::int64_t lucky_buy_all_cnt = 0;
  std::int64_t lucky_buy_my_cnt = 0;
  std::optional<ItemDataWrapper> lucky_buy_cur_group_award;
  std::vector<ItemDataWrapper> lucky_buy_cur_daily_awards;
  std::int64_t lucky_buy_cur_cost = 0;
  std::optional<std::int64_t> addup_recharge_money;
  std::optional<std::int64_t> addup_spend_money;

  // Last: the kinds go before the state they may read in their destructors.
  ActKindStore<OperateActivityData> kinds_{*this};
};
