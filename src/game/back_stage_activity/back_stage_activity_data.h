#pragma once
// The server-configured (back-stage) activities' model: which acts are open (list and map), each
// act's configuration record parsed from its table-literal text, the window sets an act belongs
// to, and the dispatch of every act's data, operation results and closing to the handler set its
// kind registered. Kinds plug in through RegisterActHandlers / RegisterGroupHandlers, called by
// the registration functions of handlers/handler_sets.inc in the constructor; the tables are
// fixed once the constructor returns.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_fetch_states.h"
#include "game/common/activity_kind.h"
#include "game/common/activity_model_core.h"
#include "game/common/activity_operate_types.h"
#include "game/common/common_struct.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class Alert;

namespace BACK_STAGE_OPERATE_TYPE = ACT_OPERATE_TYPE;

// Class-level fields of the run: act id -> click counter of the acts whose dot a tab selection
// may hide (0 or 1).
struct BackStageGlobals {
  std::map<int, int> BACKSTAGE_ACT_CLICKED_NO_REMIND{{BACK_STAGE_ACT_ID::DAILY_RECHARGE, 0}};
};
std::map<int, int>& BackStageClickedNoRemind();

// An open act: the server's ids, and what the act's configuration adds when it arrives.
struct BsOpenAct {
  int act_id = 0;
  int cmd_id = 0;
  std::string act_name;
  std::string act_desc;
  std::optional<double> sort_prio;
  bool show_effec = false;  // present and not false
  bool red_point = false;   // present, whatever its value
};

// An act's configuration record; `config` is the act's own fields as parsed.
struct BsActCfg {
  int act_id = 0;
  std::string act_name;
  std::string act_desc;
  std::int64_t beg_time = 0;
  std::int64_t end_time = 0;
  nlohmann::json config = nlohmann::json::object();
  std::string text;  // as the server sent it: the same text again reads to the same record
};

// A list of a set's open acts and act id -> position (from 1).
struct BsActList {
  std::vector<BsOpenAct> acts;
  std::map<int, int> act_to_idx;
};

// Recharge- and spend-gives-gift progress.
struct BsGiveGiftProgress {
  std::int64_t my_money = 0;
  int opened_day = 1;
  int standard_flag = 0;
};

// The daily recharge's current tier.
struct BsDailyChargeState {
  std::int64_t target_money = 0;
  int cmd_id = 0;
  int act_id = 0;
  std::vector<ItemDataWrapper> awards;
  int maxGrade = 0;
  int state = 0;
  int grade = 0;
};

// The pick-cell draw record, by position (class index, super slot, super award).
struct BsGoldenAntitheticState {
  int cmd_id = 0;
  int act_id = 0;
  int timeNum = 0;
  struct Award {
    int index = 0;
    int state = 0;
  };
  std::map<int, Award> awardArr;
  std::map<int, int> superStateArr;
  std::map<int, Award> superAwardArr;
};

// The back-stage model's kind row.
using BsKindRow = ActKindRow<BsActData, BsActResult>;

class BackStageActivityData : public ActivityModelCore<BackStageActivityData>,
                              public Singleton<BackStageActivityData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = " BackStageActivityData] Attemp to create a singleton twice !";
  static constexpr std::string_view kUnparsableText = "错误，请确认是函数！！！";

  enum class BackStageActBigType {
    SPORTS_TYPE = 1,
    SPORTS_RANK = 2,
    OTHER = 3,
    PROMOTE_ABILITY = 4,
    OLDUSERBACK_PROMOTE = 5
  };

  BackStageActivityData();
  // `more` registers after the state-set files, before the tables are fixed (a test's own sets).
  explicit BackStageActivityData(const std::function<void(BackStageActivityData&)>& more);
  ~BackStageActivityData();

  // What the model asks of its controller (set by the controller; unset in a bare model).
  std::function<void(int cmd_id, int act_id)> req_act_cfg;
  std::function<void(int cmd_id, int act_id)> req_act_data;
  std::function<void(int act_id)> do_remind;
  std::function<void()> flush_hub_icon;

  // ---- Registration (constructor only) ----
  // A later row of an act fills what it brings and keeps the rest.
  void RegisterRow(int act_id, BsKindRow row);
  void RegisterGroupRow(BackStageActBigType kind, BsKindRow row);
  const BsKindRow* GetActHandlers(int act_id) const;
  const BsKindRow* GetGroupHandlers(BackStageActBigType kind) const;
  bool TablesFixed() const { return tables_fixed_; }

  // Logs `what` of the act once a run.
  void LogOnce(int act_id, std::string_view what);

  // ---- Open acts ----
  void SetOpenActsList(const SCIssueBackStageActivity& msg);
  void AddOpenAct(const BsOpenActEntry& entry);
  void DeleteAct(const BsOpenActEntry& info);
  void UpdateActConfig(const BsOpenActEntry& info);
  void ClientDelActById(int act_id);
  bool CheckActIsOpen(int act_id) const { return open_acts_rec_map.count(act_id) != 0; }
  // Whether the act is in the open list (it may be there before its configuration).
  bool IsInOpenActsList(int act_id) const;
  std::optional<int> GetOneOpenActCmdID(int act_id) const;
  // Asks for the act's data while it is open, at most once per whole client second per act:
  // the pollers that wait for new data after a countdown all go through it.
  void RequestActDataThrottled(int act_id);
  // True at most once per whole client second for one act's request kind (`ThrottleKind`): the
  // once-a-second askers share it.
  enum class ThrottleKind { Data, Refresh };
  bool TakeSecond(int act_id, ThrottleKind kind);
  // The server's order until a configuration arrives; from then on entries with a sort key
  // first, by key, then act id.
  const std::vector<BsOpenAct>& GetAllOpenActsList() const;

  // ---- Configuration ----
  static std::optional<nlohmann::json> StrToTable(std::string_view text);
  void SetBackStageActCfg(const SCIssueBackStageActivity& msg);
  const BsActCfg* GetActCfgByActID(int act_id) const;
  // (text, seconds) left until the act's end; ("", 0) without a record.
  std::pair<std::string, std::int64_t> GetActRemainTimeStrByActId(int act_id) const;

  // ---- Sets ----
  static bool IsSpringFestival(int act_id);
  static bool IsNationalDayAct(int act_id);
  static bool IsLaberFestivalShowAct(int act_id);
  static bool IsOldUserBackShowAct(int act_id);
  static bool IsOldUserActiveShowAct(int act_id);
  static bool IsFestivalShowAct(int /*act_id*/) { return false; }
  static bool IsCommonPanelShowAct(int act_id);
  // Whether the hub lists the open act (its set, and the give-gift acts while they show).
  bool IsCommonListShowAct(int act_id) const;
  BsActList GetCommonShowActList() const;
  BsActList GetSpringFestivalActList() const;
  BsActList GetNationalDayActList() const;
  BsActList GetLaberFestivalShowActList() const;
  BsActList GetOldUserBackShowActList() const;
  BsActList GetOldUserActiveShowActList() const;
  BsActList GetFestivalShowActList() const { return {}; }
  bool IsShowChargeConsumeGiveAct(int act_id) const;

  // ---- Kinds and dispatch ----
  static BackStageActBigType GetBackStageActBigType(int act_id);
  static std::optional<int> GetSportsRankType(int act_id);
  static std::string GetChargeOrSpendStr(int act_id);
  static bool IsDailySports(int act_id);
  void SetBackStageActData(const BsActData& act_data);
  void UpdateBackStageActData(const BsActResult& result);
  void FireEventByActId(int act_id);
  void ClearActDataByActID(int act_id);
  template <class List>
  static void DelListOverFloodCnt2(List& list, int n) {
    for (int i = 0; i < n && !list.empty(); ++i) list.erase(list.begin());
  }

  // ---- Reminders and icons ----
  int GetRemindNumByRemindName(std::string_view remind_name);
  static bool IsStandardSprotsRemindName(std::string_view remind_name);
  static bool IsPromoteAbilityRemindName(std::string_view remind_name);
  static bool IsOldUserPromoteAbilityRemindName(std::string_view remind_name);
  // The reminder names of the acts the hub lists (its HUD icon's group).
  std::vector<std::string> GetCommonRemindNames() const;
  // The reminder names of a set's acts (a set window's HUD icon group).
  std::vector<std::string> GetSetRemindNames(bool (*in_set)(int)) const;
  bool IsMainuiActivityIconShow() const;
  bool IsShowSpringFestival() const;
  bool IsShowNationalDayActIcon() const;
  bool IsShowFestivalActIcon() const { return false; }
  bool IsShowLaberFestivalActIcon() const;
  bool IsShowOldUserBackActIcon() const;
  bool IsShowOldUserActiveActIcon() const;
  bool IsShowWorshipTreeActIcon() const { return CheckActIsOpen(BACK_STAGE_ACT_ID::WORSHIP_TREE); }
  bool IsShowWishExploreActIcon() const { return CheckActIsOpen(BACK_STAGE_ACT_ID::WISH_METEOR); }

  // Starting values of fields the later state sets own.
  int is_backplayer = 0;

 private:
  void FinishTables();
  void SettleOrder() const;
  static void CopyShownFields(const BsOpenAct& from, BsOpenAct& to);
  BsActList ListOf(bool (*in_set)(int)) const;
  bool AnyOpen(bool (*in_set)(int)) const;
  void FireFirework(int act_id, bool open);
  const BsKindRow* GroupOf(int act_id) const;

  // Configurations reach it lazily (SettleOrder): the fields they give its entries, by act id,
  // and the sort their keys call for.
  mutable std::vector<BsOpenAct> open_acts_list;
  mutable std::map<int, BsOpenAct> shown_due_;
  mutable bool sort_due_ = false;
  std::map<int, BsOpenAct> open_acts_rec_map;
  std::map<int, BsActCfg> operate_acts_configs;
  bool add_act_flag = false;

  std::map<int, BsKindRow> act_sets_;
  // (act id, request kind) -> client second of its last ask
  std::map<std::pair<int, ThrottleKind>, std::int64_t> throttled_second_;
  std::map<BackStageActBigType, BsKindRow> group_sets_;
  bool tables_fixed_ = false;
  std::set<std::pair<int, std::string>> logged_;
};
