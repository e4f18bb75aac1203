#pragma once
// The daily activities: the calendar model, the activity window and its pop-ups, the nine
// server messages and seven requests, the red dots, and the one go action of the client.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/activity/activity_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class SCCommonProgressBar;
class SCCommonCloseProgressBar;
class SCActiveTimesIss;
class SCExchangeMiningIss;
class SCExchangeMining;
class SCVitalityAcitivityInfromation;
class SCActivityBtnsStateBack;
class SCOneActivityBtnStateBack;
class SCBossInspireBack;

class ActivityView;
class ActivityOpenRemindView;
class ActivityOpenCommonView;
class ActivityCommonSimpleView;
class TwoActivityOpenTipsView;
class ActivityActiveDegreeRewardTips;
class MinesoldierShopView;
class CaiShenBossView;
class NianShouBossView;
class NewYearRedPackView;
class YearMonsterInspireView;
class MoonItemRainIconView;
class MoonMonsterRainIconView;

struct ActivityBtnStateEntry {
  int activityId = 0;
  int state = 0;  // 1: the event runs
};

class ActivityCtrl : public BaseController, public Singleton<ActivityCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ActivityCtrl] attempt to create singleton twice!";
  static constexpr int kTipsOpenDay = 8;
  static constexpr int kTipsLevel = 300;
  static constexpr int kCrossRunning = 10;
  static constexpr int kRedPackLevel = 200;

  ActivityCtrl();
  ~ActivityCtrl() override;

  void SendActiveTimesReq();
  // (1, 0) asks for the liveness state; (1, n) claims chest n; (2, n) its recharge extra.
  void ActivenessActivityReq(int type, int pos);
  void CheckActivityBtnsState();
  void CheckBossInspireState(int type);
  void ExchangeMiningIssReq();
  void ExchangeMiningReq(int shop_id, int item_pos);
  // Guides the role to the activity; the server answers nothing.
  void SendActiveGuidanceReq(int act_id);

  // Opens the window the teleport entry links, else asks the scene for the teleport.
  static void DoTelActionByTelId(int tele_id);
  // Opens the window the entry's open link names, at the entry's tab or else the link's own,
  // handing the sub-indexes to the windows that take them. Nothing without a record or window.
  void OpenOneActView(const std::optional<CommonTeleCfg>& cfg);
  // Walks to the entry's NPC; false while a guide runs.
  static std::optional<bool> ExeActivityById(int tele_id);
  // The go rule of a daily activity: its linked window, else the guidance request. True when
  // a window was opened.
  bool GoToActivity(const ActivityOpenRecord& record);
  // A notice's join: the go rule; the activity window closes when a window opened, the
  // calendar always.
  void JoinFromNotice(const ActivityOpenRecord& record);

  // The description pop-up of an activity: the simple tip or the common notice.
  void OpenRewardTip(const ActivityOpenRecord& record);
  void OpenTip(const ActivityOpenRecord& record);
  void OpenShowRewardView(int chest, double x, double y);
  void CloseTip();
  void RecvMainInfoCallBack();

  // Whether the HUD may show its single activity alert; opens or closes the two-activity tip.
  bool IsCanShowActivityTips();
  // The ActivityExp check: refreshes the model's flags and gives no count.
  int GetRemindSign(std::string_view name);
  int GetRemindNum(std::string_view name) const;

  // The festival button state at a position of the server's list (from 1); 0 when absent.
  int GetActivityBtnState(int pos) const;
  const std::vector<ActivityBtnStateEntry>& GetActivityBtnStateList() const { return activityBtnStateList; }
  int GetNianShouIsOpen() const { return nianShouIsOpen; }
  int GetCheckTick() const { return check_tick; }

  void OnRecvMainRoleInfo();

  ActivityView* GetView() const { return view_.get(); }
  ActivityOpenCommonView* GetOpenCommonView() const { return open_common_view_.get(); }
  ActivityOpenRemindView* GetOpenRemindView() const { return open_remind_view_.get(); }
  ActivityCommonSimpleView* GetSimpleView() const { return open_common_view_simple_.get(); }
  TwoActivityOpenTipsView* GetTwoActivityTipsView() const { return two_activity_tips_view_.get(); }
  ActivityActiveDegreeRewardTips* GetRewardTip() const { return reward_tip_.get(); }

  void OnCommonProgressBar(const SCCommonProgressBar& msg);
  void OnCommonCloseProgressBar(const SCCommonCloseProgressBar& msg);

  MinesoldierShopView* GetMineSoldierShopView() const { return mine_soldier_shop_view_.get(); }
  CaiShenBossView* GetCaiShenIconView() const { return cai_shen_icon_view.get(); }
  NianShouBossView* GetNianShouIconView() const { return nian_shou_icon_view.get(); }
  NewYearRedPackView* GetRedPackIconView() const { return yan_hua_red_pack_icon_view.get(); }
  YearMonsterInspireView* GetYearMonsterInspireView() const { return year_monster_inspire_view.get(); }
  MoonItemRainIconView* GetMoonItemIconView() const { return moon_item_icon_view.get(); }
  MoonMonsterRainIconView* GetMoonMonsterIconView() const { return moon_monster_icon_view.get(); }

 private:
  void OnActiveTimesIss(const SCActiveTimesIss& msg);
  void OnExchangeMiningIss(const SCExchangeMiningIss& msg);
  void OnExchangeMining(const SCExchangeMining& msg);
  void OnVitalityAcitivityInfromation(const SCVitalityAcitivityInfromation& msg);
  void OnSCActivityBtnsStateBack(const SCActivityBtnsStateBack& msg);
  void OnSCOneActivityBtnStateBack(const SCOneActivityBtnStateBack& msg);
  void OnSCBossInspireBack(const SCBossInspireBack& msg);
  void ApplyBtnState(const ActivityBtnStateEntry& entry);
  void RoleDataChangeCallback(int key, std::int64_t new_value, std::int64_t old_value);
  void FlushView(int tab = 0, std::string_view key = "all");

  std::unique_ptr<ActivityData> data_;
  ViewPtr<ActivityView> view_;
  ViewPtr<ActivityOpenRemindView> open_remind_view_;
  ViewPtr<ActivityOpenCommonView> open_common_view_;
  ViewPtr<ActivityCommonSimpleView> open_common_view_simple_;
  ViewPtr<TwoActivityOpenTipsView> two_activity_tips_view_;
  ViewPtr<ActivityActiveDegreeRewardTips> reward_tip_;
  std::vector<ActivityBtnStateEntry> activityBtnStateList;
  int nianShouIsOpen = 0;
  int check_tick = 0;
  ScopedNotify role_data_change_handler;
  ViewPtr<MinesoldierShopView> mine_soldier_shop_view_;
  ViewPtr<CaiShenBossView> cai_shen_icon_view;
  ViewPtr<NianShouBossView> nian_shou_icon_view;
  ViewPtr<NewYearRedPackView> yan_hua_red_pack_icon_view;
  ViewPtr<YearMonsterInspireView> year_monster_inspire_view;
  ViewPtr<MoonItemRainIconView> moon_item_icon_view;
  ViewPtr<MoonMonsterRainIconView> moon_monster_icon_view;
};
