#pragma once
// The operated activities' controller: the one message pair of every operated act (and of the
// pre-merge sprint and the new-server limited-time gift), the schedules at login and at each day
// change, the acts' red dots, the HUD entry icons of the two set windows and the group-order
// invitation tip.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "game/common/remind_manager.h"
#include "game/common/view_ptr.h"
#include "operate_activity.pb.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class OperateActivityData;
class OperateActivityView;
class OperateWeekendsActView;
class OperateAwardPreView;
class OperateActPopupView;
class SpendscoreExchCheckView;
class FriendPinDanView;
class FirstChargePaybackView;
class MyShoppingCartView;
class ActivityQuickBuyView;
class Alert;
struct BagItemChange;

class OperateActivityCtrl : public BaseController, public Singleton<OperateActivityCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OperateActivityCtrl] attempt to create singleton twice!";
  static constexpr double kPassDayRerunDelay = 10;

  OperateActivityCtrl();
  ~OperateActivityCtrl() override;

  // ---- Requests; only a missing argument takes its default ----
  void ReqOperateActCfg(std::optional<int> cmd_id, int act_id);
  void ReqOperateActData(std::optional<int> cmd_id, int act_id);
  void ReqOperateActOpr(std::optional<int> cmd_id, int act_id, std::optional<int> award_index = std::nullopt,
                        std::optional<int> oper_type = std::nullopt, std::optional<int> oper_time = std::nullopt,
                        std::optional<std::int64_t> dindan_id = std::nullopt,
                        std::optional<std::int64_t> role_id = std::nullopt,
                        std::optional<int> join_type = std::nullopt);
  // Nothing calls it: the server sends its list by itself.
  void ReqAllOpenOperateActivity();

  // ---- Red dots ----
  void RegisterAllRemind();
  std::optional<int> GetRemindNum(std::string_view remind_name);
  void DoRemindByActID(int act_id);

  // ---- Login and day change ----
  void OnRecvMainRoleInfo();
  void PassDayCheckHandler();
  void CheckPassDayCheckHandler();
  void CheckDreamDragonOpen();
  void FlushMainUiPos();
  bool IsPassDayRerunPending() const { return check_pass_day_timer.Active(); }
  bool IsDreamDragonPollPending() const { return dream_dragon_open_timer.Active(); }

  void RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old_value);
  void ItemDataChangeCallback(const BagItemChange& change);

  // ---- Group orders and pop-ups ----
  // Shows (time 1) or removes (time 0) the invitation tip; a tap follows the content's link.
  void CheckInvate(const std::string& content);
  // Follows a group-order link only: one that opens the week-day window at the group-order
  // tab. Any other link is refused; false when nothing ran.
  static bool RunInvateLink(std::string_view content);
  void OpenConfirmJoinAlert(int oper_type, std::int64_t dindan_id, std::int64_t price, int gift_type,
                            std::optional<int> join_type = std::nullopt);
  void OpenAwardPreView(std::vector<ItemDataWrapper> awards);
  // The boss-hunter wheel is never made; the call only logs.
  void OpenBossHunterRotateView(int group_entry, int group_index);

  OperateActivityData* GetData() const { return data.get(); }
  OperateActivityView* GetView() const { return view.get(); }
  OperateWeekendsActView* GetWeekendsView() const { return weekends_act_view.get(); }
  OperateAwardPreView* GetAwardPreView() const { return award_pre_view.get(); }
  SpendscoreExchCheckView* GetSpendscoreExchCheckView() const { return spendscore_exch_check_view.get(); }
  Alert* GetConfirmJoinAlert() const { return confirm_join_alert.get(); }
  int GetInvateTime() const { return time; }

 private:
  void OnIssueOperateActivity(const SCIssueOperateActivity& msg);
  void OnActData(const OperateActData& d);
  void RebuildLists();

  struct ActRemind {
    std::optional<std::string_view> name;
    std::uint64_t manager = 0;
    RemindManager::Slot slot;
  };
  std::unordered_map<int, ActRemind> remind_slots_;
  std::uint64_t remind_slots_version_ = 0;

  ViewPtr<OperateActivityView> view;
  ViewPtr<OperateWeekendsActView> weekends_act_view;
  std::unique_ptr<OperateActivityData> data;
  ViewPtr<FriendPinDanView> friend_pindan_view;
  ViewPtr<FirstChargePaybackView> first_charge_payback_view;
  ViewPtr<SpendscoreExchCheckView> spendscore_exch_check_view;
  ViewPtr<MyShoppingCartView> my_shopping_cart_view;
  ViewPtr<ActivityQuickBuyView> quick_buy_two_view;
  ViewPtr<ActivityQuickBuyView> quick_buy_acient_view;
  ViewPtr<OperateAwardPreView> award_pre_view;
  ViewPtr<Alert> confirm_join_alert;
  ScopedNotify role_data_change_evt;
  ScopedNotify item_data_change_back;
  TimerHandle dream_dragon_open_timer;
  TimerHandle check_pass_day_timer;
  int time = 0;
  std::string invate_content;
};
