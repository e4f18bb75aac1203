#pragma once
// The main role's messages after it entered: attribute changes, today's recharge counters, the
// role card's simple properties and the mount request; and the actions waiting for the server.
#include <cstdint>
#include <deque>
#include <vector>
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "game/role/role_data.h"
#include "changejob.pb.h"
#include "game/common/view_ptr.h"
#include "role.pb.h"
#include "runtime/singleton_slot.h"

// Kinds of client actions that wait for the server's answer.
namespace ServerActionType {
inline constexpr int Skill = 1;
}  // namespace ServerActionType

class ChangeJobGiftView;
class DescTip;
class FirstChangeJobView;
class FirstJobChangeTipEffectView;
class JobChangeAchieveView;
class JobChangeSkillPreView;

class RoleCtrl : public BaseController, public Singleton<RoleCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RoleCtrl]:Attempt to create singleton twice!";
  // Waiting actions kept; older ones are forgotten first.
  static constexpr std::size_t kMaxServerActions = 32;

  struct ServerAction {
    int type = 0;
    int id = 0;
  };

  RoleCtrl();
  ~RoleCtrl() override;

  void SendReqSimplePropertyData(int kind);
  // There is no job revert.
  bool IsShowRoleJobBackBtn() const { return false; }
  // op 1 mounts, 2 dismounts; `source` says where the player asked.
  void RideMountOperateReq(int op, int mount_id, int source);
  // One compose of a recipe; with use_role_eq the worn item `role_eq_series` is the main input.
  void SendComposeEquipGem(int compose_type, int compose_index, int item_index, int item_id, int num, int use_gold,
                           int use_role_eq = 0, const ItemSeries& role_eq_series = ItemSeries::Empty());
  // Decomposes bag units of the item: mode 1 one unit, mode 2 every unit.
  void SendRecycleItem(int recycle_type, int item_id, int mode);
  // Recycles the chosen items of one recycle group; a repeated id is sent once.
  void SendItemBatchRecycleReq(int group, const std::vector<int>& item_ids);
  // Puts the bag item on at that hand position (CSTakeOnEquip); an item without a serial sends
  // nothing.
  void TakeOnEquip(const ItemDataWrapper& item, int hand_pos);
  // Records an action sent to the server (a skill cast) until its answer.
  void PushServerAction(int type, int id);
  const std::deque<ServerAction>& GetServerActions() const { return server_actions_; }

  void OnMainRoleAttrChange(const SCMainRoleAttrChange& msg);
  void OnRoleChargeInfo(const SCRoleChargeInfo& msg);
  void OnSimpleProperty(const SCSimpleProperty& msg);

  // The first job change's requests: choose job 1 to 3, ask for the change, enter its dungeon,
  // buy `count` of gift pack p.
  static void ChangeJobSetReq(int job);
  static void ChangeJobReq();
  static void EnterChangeJobFubenReq();
  static void BuyChangeJobShopGiftReq(int p, int count);
  void OnJobChangeData(const SCJobChangeData& msg);
  void OnJobChangeGiftData(const SCJobChangeGiftData& msg);

  FirstChangeJobView* GetFirstChangeJobView() const { return first_change_job_view_.get(); }
  ChangeJobGiftView* GetChangeJobGiftView() const { return change_job_gift_view_.get(); }
  JobChangeSkillPreView* GetSkillPreView() const { return skill_pre_view_.get(); }
  FirstJobChangeTipEffectView* GetTipEffectView() const { return tip_effect_view_.get(); }
  JobChangeAchieveView* GetAchieveView() const { return achieve_view_.get(); }

 private:
  std::unique_ptr<RoleData> role_data_ = std::make_unique<RoleData>();
  std::deque<ServerAction> server_actions_;
  ViewPtr<DescTip> desc_tip_;
  ViewPtr<FirstChangeJobView> first_change_job_view_;
  ViewPtr<ChangeJobGiftView> change_job_gift_view_;
  ViewPtr<JobChangeSkillPreView> skill_pre_view_;
  ViewPtr<FirstJobChangeTipEffectView> tip_effect_view_;
  ViewPtr<JobChangeAchieveView> achieve_view_;
};
