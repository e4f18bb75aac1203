#pragma once
// The clock-driven half of the function-icon bar: the polling checks that keep countdowns and
// state texts under single icons, each a one-shot timer that re-arms itself, with the elements
// they drive (the limited first-charge badge, the dragon-haul icon, the siege bubble and the
// activity-open alert).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim_sprite.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "game/common/client_common_button_dic.h"
#include "game/mainui/componment/mainui_icon.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class MainUiIconbar;
class MainuiMultiLayout;
class MianuiSaBaKeTips;

// Text under an icon in a colour: with its plate, or cleared (empty text, plate hidden).
void ShowIconText(MainUiIcon* icon, const std::string& text, COLOR3B colour);
void ClearIconText(MainUiIcon* icon);
// An icon of the bar that belongs to no icon list (no layout pass moves it): made hidden on the
// botMid layer at a fixed place, and clicked like every icon of the bar.
std::unique_ptr<MainUiIcon> MakeLooseIcon(MainUiIconbar& bar, const std::shared_ptr<FunIconCfg>& cfg,
                                          const std::string& name, engine::Vec2 pos);

// Runs of the three counted checks in this run of the game layer; never reset.
struct IconbarCheckCounters {
  int zhengba = 0;
  int levelup = 0;
  int timelimit_task = 0;
};

// Answers of neighbours the checks read; set by the features that own them, nothing before.
struct IconbarTimedSources {
  // LevelRefineCtrl::GetLeftTime: (1, seconds to midnight), (2, days-left text) or (3).
  struct LevelLeft {
    int kind = 0;
    double seconds = 0;
    std::string text;
  };
  std::function<std::optional<LevelLeft>()> level_left;
  // AchieveData::GetLimitTaskNxtShowTime's days, and IsLimitTaskNowMaxStage.
  std::function<std::optional<int>()> limit_task_days;
  std::function<bool()> limit_task_max_stage;
  // BossData::IsActivityBossKilled, BossCtrl's Act_State_Change and Act_BOSS_COMMING_STATE.
  std::function<bool(int act_id)> activity_boss_killed;
  std::function<std::optional<int>()> boss_state;
  std::function<std::optional<int>()> boss_comming_state;
  // PetData::GetPetPrettyGiftState(group, 1): 2 when the group is done.
  std::function<int(int group)> pet_pretty_gift_state;
};
IconbarTimedSources& TimedSources();

class MainUiIconbarTimed {
 public:
  static constexpr int kFirstChargeEffect = 128;
  static constexpr double kFirstChargeZ = 10009;
  static constexpr int kDragonHaulTele = 433;
  static constexpr int kCountedStop = 20;

  explicit MainUiIconbarTimed(MainUiIconbar* bar);
  ~MainUiIconbarTimed();
  MainUiIconbarTimed(const MainUiIconbarTimed&) = delete;
  MainUiIconbarTimed& operator=(const MainUiIconbarTimed&) = delete;

  // Builds the badge and the dragon-haul icon (hidden).
  void Init(MainuiMultiLayout* root);
  void DeleteMe();

  // The checks' part of the role-data restart: each cancels its pending timer and re-arms.
  void Restart();

  void CheckWangChengZhengBa();
  void SetSbkBaoMingTipsShow();
  void SetWangChengZhengBaTipsPos();
  void CheckLevelUp();
  void CheckTimeLimitTask();
  void CheckDragonHaulActOpen();
  void DoubleKnifeAdvertsTime();
  void GodGiftDoubleTime();
  void LimitGiftBagOpenTime();
  void LimitFirstChargeOpenTime();
  void CheckActivityOpen();
  void OnActivityStart(const std::string& act_name);
  void OnClickLimitFirstChargeIcon();
  // Never called: the activity icon's slide-in, its shake, their stop, and a 1-s cycle counting
  // 0 to 11 that nothing reads.
  void OnPlayShowActivityBtnEff();
  void OnPlayOpenActivityEff();
  void OnStopOpenActivityEff();
  void CheakActivityBtnEff();
  void FlushActivityBtnTime();
  int GetActivityBtnTime() const { return activity_btn_time_; }

  // ---- readable state ----
  MainUiIcon* GetDragonHaulIcon() const { return dragonhaul_icon_.get(); }
  engine::Text* GetLimitFirstChargeTime() const { return limit_first_charge_time_.get(); }
  engine::Node* GetLimitFirstChargeBtn() const { return limit_first_charge_btn_.get(); }
  MianuiSaBaKeTips* GetSbkTips() const { return sbk_tips_.get(); }
  // The delay of each check's pending run (nothing when none is pending).
  std::optional<double> PendingDelay(std::string_view check) const;
  const std::optional<int>& GetOldActId() const { return old_act_id_; }

  double timelimit_task_delay_time = 1;

 private:
  struct Check {
    TimerHandle timer;
    double armed_at = 0;
    double delay = 0;
  };
  void Arm(Check& check, double delay, void (MainUiIconbarTimed::*fn)());
  MainUiIcon* Icon(std::string_view key) const;
  // Seconds left to the end of the open-server day `last` (countdowns of the advert icons).
  static double SecondsToEndOfDay(int last, int open_day);

  MainUiIconbar* bar_;
  Check zhengba_, levelup_, timelimit_, activity_, dragonhaul_, double_knife_, god_gift_, limit_giftbag_,
      limit_first_charge_;
  TimerHandle zhengba_tips_timer_;
  TimerHandle activity_btn_timer_;
  int activity_btn_time_ = 0;
  std::optional<int> old_act_id_;
  std::unique_ptr<MainUiIcon> dragonhaul_icon_;
  engine::RefPtr<engine::Text> limit_first_charge_time_;
  engine::RefPtr<engine::AnimSprite> limit_first_charge_btn_;
  std::unique_ptr<MianuiSaBaKeTips> sbk_tips_;
  std::vector<EventHandle> handles_;
};
