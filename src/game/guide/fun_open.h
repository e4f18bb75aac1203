#pragma once
// The unlock check: whether a window, or one tab of it, is open to the player. ViewManager asks
// it before any window or tab opens and inside CanShowUi; level and circle rises open the tabs
// and HUD icons that became due.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/base_controller.h"
#include "funopen.pb.h"
#include "game/guide/fun_open_key.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

// One show-up row of ClientShowUpWndRemindCfg: the window pops open when the level or circle
// crosses a threshold, at most show_time times per role.
struct ShowUpWndRow {
  std::string key;
  std::string view_name;
  int view_index = 0;
  int cond_type = 0;  // ShowUpRemindCheckCondType
  std::vector<int> levels;
  std::vector<int> circles;
  int show_time = 0;
};

namespace ShowUpRemindCheckCondType {
inline constexpr int Lev = 1;
inline constexpr int Circ = 2;
inline constexpr int Both = 3;
}  // namespace ShowUpRemindCheckCondType

// Icon predicates other features attach to show-up rows, kept beside the immutable table.
struct ShowUpHooks {
  std::map<std::string, std::function<bool()>, std::less<>> check_icon_func;
};

// An announced open timed back-stage activity.
struct BackStageTimerActRecord {
  int act_id = 0;
  std::int64_t end_time = 0;  // server epoch seconds
};

class FunOpen : public BaseController, public Singleton<FunOpen, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FunOpen] Attemp to create a singleton twice !";
  // The wing level from which the wing's equipment tab opens.
  static constexpr std::string_view kSwingEquipTable = "wing/SwingEquipConfig";

  // A refusal's message: a player-facing text, "" to refuse silently, or none at all.
  struct Answer {
    bool ok = true;
    std::optional<std::string> message;
    bool operator==(const Answer&) const = default;
  };

  FunOpen();
  ~FunOpen() override;

  Answer CheckFunOpen(std::string_view view_name, std::optional<int> tab = std::nullopt) const;
  // The window-level entry's circle, level and day tests.
  Answer CheckModalOpen(std::string_view view_name) const;
  // False while the open-server day is below the window entry's openDay2.
  bool CheckModalBtnShow(std::string_view view_name) const;
  // Every row of that name, read afresh from the table; the first refusal answers.
  Answer CheckOpenByName(std::string_view name) const;
  // The last row of that name.
  std::optional<FunOpenCfg> GetFunopenCfg(std::string_view name) const;
  void OnRoleAttrChange(int key, std::int64_t new_value, std::int64_t old_value);

  // Windows whose first-open red dots were asked for in this run.
  const std::set<std::string, std::less<>>& remind_cache() const { return remind_cache_; }
  std::size_t EntryCount() const { return funopen_cfg_.size(); }
  // Indexes the rows by (window, tab); a later row with the same key replaces the earlier.
  // The construction does this with the table's rows.
  void IndexEntries(std::vector<FunOpenCfg> rows);

  // ---- Show-up windows ----
  static constexpr std::string_view kShowUpTable = "ClientShowUpWndRemindCfg";
  static constexpr std::string_view kShowUpCountKey = "show_wnd_remind";
  // Attaches the predicate to the row of that key when the row exists.
  static void RegisterClietShowUpWndIconCheckFunc(std::string_view key, std::function<bool()> fn);
  // True when some threshold t has old_value < t <= new_value.
  static bool CheckShowUpMatchHelper(const std::vector<int>& thresholds, std::int64_t new_value,
                                     std::optional<std::int64_t> old_value = std::nullopt);
  // The rows as the table holds them now, ordered by key; malformed rows are skipped.
  static std::vector<ShowUpWndRow> ReadShowUpRows();
  // Pops open every row's window whose threshold the change of `key` (level or circle) crossed.
  void CheckShowUpWndToRemind(int key, std::int64_t new_value, std::int64_t old_value, bool is_level);
  // The device's pop-up count of the row for the current role.
  static int GetShowUpCount(std::string_view row_key);

  // ---- Timed back-stage activities ----
  void OnRecvMainRoleInfo();
  void CommonAllBackStageActsDataReq();
  void OnCommonBackStageActOpenIss(const SCCommonBackStageActOpenIss& msg);
  void OnCommonBackStageActCloseIss(const SCCommonBackStageActCloseIss& msg);
  const std::map<int, BackStageTimerActRecord>& back_stage_timer_acts_open_t() const {
    return back_stage_timer_acts_open_t_;
  }
  const std::map<int, int>& back_stage_timer_act_close_t() const { return back_stage_timer_act_close_t_; }

 private:
  // Ordered by (window, tab); looked up without building a key string.
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::pair<std::string_view, std::optional<int>>(a.first, a.second) <
             std::pair<std::string_view, std::optional<int>>(b.first, b.second);
    }
  };
  const FunOpenCfg* Find(std::string_view view_name, std::optional<int> tab) const;
  // Entry tests: the channel (when asked), then circle and level, then the open-server day.
  Answer TestEntry(const FunOpenCfg& cfg, bool with_channel) const;
  Answer CheckWindowRules(std::string_view view_name, std::optional<int> tab) const;
  Answer CheckWingEquip() const;
  void ApplyOpened(std::int64_t circle, std::int64_t level);

  std::map<FunOpenKeyPair, FunOpenCfg, KeyLess> funopen_cfg_;
  std::set<std::string, std::less<>> remind_cache_;
  ScopedNotify attr_token_;
  std::map<int, BackStageTimerActRecord> back_stage_timer_acts_open_t_;
  std::map<int, int> back_stage_timer_act_close_t_;
};

// The open-server day the unlock tests use: the home server's on a cross server.
int FunOpenServerDay();
