#pragma once
// The server-configured (back-stage) activities' controller: the one message pair of every
// back-stage act and the cross-server dragon haul, the open list at every login, the acts' red
// dots, the HUD entry icons of the back-stage windows, the day-change re-requests and the
// group-order invitation tip.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class BackStageActivityView;
class CustomizedGiftOperateView;
class SelectGoldenAntitheticGiftView;
class BackStageWorshipTreeView;
class RechargeRebateView;
class BackStageShoppingCartView;
class BackStageFirstChargePaybackView;
class BackStageSpendscoreExchCheckView;
class BackStageFriendPinDanView;
class QuickBuyRichMan;
class QuickBuyRocketMaterial;
class LaberRewardTips;
struct LaberRewardRow;
class SpringFestivalActView;
class NationalDayActsView;
class BackStageLaberFestivalActView;
class BackStageOldUserBackView;
class BackStageOldUserActiveView;
class RobFireworkRedEnvelopView;
class SendFireworkRedEnvelopView;
class WishExploreView;
class DragonHaulNpcView;
class DrgonHaulRankView;
class Alert;
struct BagItemChange;

class BackStageActivityCtrl : public BaseController,
                              public Singleton<BackStageActivityCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BackStageActivityCtrl] attempt to create singleton twice!";
  // The eight entry icons refreshed together, in order.
  // The HUD icons refreshed after every change of the open list, the wish meteor's last.
  static const std::array<std::string_view, 9> kSetIcons;

  BackStageActivityCtrl();
  ~BackStageActivityCtrl() override;

  // ---- Requests ----
  void ReqAllOpenBackStageActivity();
  void ReqBackStageActCfg(std::optional<int> cmd_id, int act_id);
  void ReqBackStageActData(std::optional<int> cmd_id, int act_id);
  void ReqBackStageActOpr(std::optional<int> cmd_id, int act_id, int award_index = 1,
                          std::optional<int> oper_type = std::nullopt, int oper_time = 1, std::int64_t dindan_id = 0,
                          std::int64_t role_id = 0, int join_type = 0,
                          const std::vector<std::pair<int, int>>& params_t = {});
  void CrossServerDragonHaulEnterReq();
  void CrossServerDragonHaulRankReq();
  void CrossServerDragonHaulFetchReq(int type = 0);

  // ---- Red dots ----
  void RegisterAllRemind();
  std::optional<int> GetRemindNum(std::string_view remind_name);
  void DoRemindByActID(int act_id);
  int GetDragonHaulRemindNum(std::string_view remind_name) const;

  // ---- Login, day change and watched values ----
  void OnRecvMainRoleInfo();
  void FlushMainUiPos();
  void PassDayCheckHandler();
  void RoleDataChangeCallback(int key, std::int64_t new_value, std::int64_t old_value);
  void ItemDataChangeCallback(const BagItemChange& change);
  // The boss-treasure fragment item (whose bag changes re-check the shop's red dot).
  bool IsBosssuipianItem(int item_id) const;

  // ---- Group orders and tips ----
  void CheckInvate(const SCIssueBackStageActivity& msg);
  void OpenConfirmJoinAlert(int oper_type, std::int64_t dindan_id, std::int64_t cost, int gift_type,
                            std::optional<int> join_type = std::nullopt);
  void OpenShowRewardView(const LaberRewardRow& data, double x, double y);

  // Re-lays the HUD row of a window's entry icon (the HUD's by default; tests watch the calls).
  std::function<void(std::string_view view_name)> update_icon;

  BackStageActivityData* GetData() const { return data.get(); }
  BackStageActivityView* GetView() const { return view.get(); }
  const DragonHaulInfo& GetDragonHaulInfo() const { return dragon_haul_info; }
  Alert* GetConfirmJoinAlert() const { return confirm_join_alert.get(); }
  LaberRewardTips* GetRewardTips() const { return labaer_active_reward_tip.get(); }
  SpringFestivalActView* GetSpringView() const { return spring_festival_view.get(); }
  NationalDayActsView* GetNationalView() const { return national_day_view.get(); }
  BackStageLaberFestivalActView* GetLaberView() const { return laber_festival_view.get(); }
  RobFireworkRedEnvelopView* GetFireworkRobView() const { return firework_rob_view.get(); }
  SendFireworkRedEnvelopView* GetFireworkSendView() const { return firework_send_view.get(); }
  WishExploreView* GetWishExploreView() const { return wish_explore_view.get(); }
  BackStageOldUserBackView* GetOldUserBackView() const { return olduser_back_view.get(); }
  BackStageOldUserActiveView* GetOldUserActiveView() const { return olduser_active_view.get(); }
  int GetInvateTime() const { return time; }

 private:
  void RegisterAllProtocols();
  void OnIssueBackStageActivity(const SCIssueBackStageActivity& msg);
  void OnActData(const BsActData& d);
  void OnCrossDragonHaulRankInfo(const SCCrossDragonHaulRankInfo& msg);
  void OnCrossDragonHaulMyAwardInfo(const SCCrossDragonHaulMyAwardInfo& msg);
  void ReqDataIfOpen(int act_id);

  ViewPtr<BackStageActivityView> view;
  std::unique_ptr<BackStageActivityData> data;
  ViewPtr<BackStageShoppingCartView> shopping_cart_view;
  ViewPtr<BackStageFirstChargePaybackView> first_charge_view;
  ViewPtr<BackStageSpendscoreExchCheckView> spendscore_check_view;
  ViewPtr<BackStageFriendPinDanView> friend_pin_dan_view;
  ViewPtr<QuickBuyRichMan> quick_buy_rich_man_view;  // the dice board's purchase
  // The rocket exchange's material.
  ViewPtr<QuickBuyRocketMaterial> quick_buy_rocket_view;
  ViewPtr<CustomizedGiftOperateView> customized_gift_oper_view;
  ViewPtr<SelectGoldenAntitheticGiftView> golden_choice_view;
  ViewPtr<BackStageWorshipTreeView> worship_tree_view;
  ViewPtr<RechargeRebateView> recharge_rebate_view;
  ViewPtr<LaberRewardTips> labaer_active_reward_tip;
  ViewPtr<SpringFestivalActView> spring_festival_view;
  ViewPtr<NationalDayActsView> national_day_view;
  ViewPtr<BackStageLaberFestivalActView> laber_festival_view;
  ViewPtr<RobFireworkRedEnvelopView> firework_rob_view;
  ViewPtr<SendFireworkRedEnvelopView> firework_send_view;
  ViewPtr<WishExploreView> wish_explore_view;
  ViewPtr<DragonHaulNpcView> dragon_haul_npc_view;
  ViewPtr<DrgonHaulRankView> dragon_haul_rank_view;
  ViewPtr<BackStageOldUserBackView> olduser_back_view;
  ViewPtr<BackStageOldUserActiveView> olduser_active_view;
  ViewPtr<Alert> confirm_join_alert;
  DragonHaulInfo dragon_haul_info;
  int time = 0;
  ScopedNotify role_data_change_evt;
  ScopedNotify item_data_change_back;
};
