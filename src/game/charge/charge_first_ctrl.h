#pragma once
// The first charge: its four messages and six requests, the login and diamond-change queries,
// the red dots, the unlock rules of the first-charge, free first-charge and privilege windows,
// and the windows that open by themselves (the first-charge window once, the advert at level
// 80, the pet gift at a lifetime recharge of 9000).
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class ChargeFirstData;
class ChargeFirstView;
class NewChargeFirstView;
class ChargeFirstAdverts;
class SCFirstChargeInformation;
class SCNewFirstChargeInfo;
class SCRewardChargeData;
class SCFirstChargeRewardDataBack;

class ChargeFirstCtrl : public BaseController, public Singleton<ChargeFirstCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeFirstCtrl]:Attempt to create singleton twice!";
  static constexpr int kAdvertLevel = 80;
  static constexpr std::int64_t kPetGiftDiamonds = 9000;

  ChargeFirstCtrl();
  ~ChargeFirstCtrl() override;

  void SendFirstChargeGiftBagInformationReq(int require_info);
  void SendNewFirstChargeReq(int index);
  void SendFirstChargeReq();
  void SendFirstChargeRewardDataReq();
  void SendGetFirstChargeRewardReq(int type, int index);
  void SendRewardFirstChargeReq(int charge_index);

  void OnRecvMainRoleInfo();
  void RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old);
  int GetRemindNum(std::string_view name) const;

  ChargeFirstView* GetView() const { return view_.get(); }
  NewChargeFirstView* GetNewFirstChargeView() const { return new_first_charge_view_.get(); }
  ChargeFirstAdverts* GetAdvertsView() const { return adverts_view_.get(); }
  bool IsShowChargeFirst() const { return isShowChargeFirst; }

 private:
  void OnFirstChargeInformation(const SCFirstChargeInformation& msg);
  void OnNewFirstChargeInfo(const SCNewFirstChargeInfo& msg);
  void OnRewardChargeData(const SCRewardChargeData& msg);
  void OnFirstChargeRewardDataBack(const SCFirstChargeRewardDataBack& msg);
  void FlushView();

  bool isShowChargeFirst = false;
  std::unique_ptr<ChargeFirstData> data_;
  ViewPtr<ChargeFirstView> view_;
  ViewPtr<NewChargeFirstView> new_first_charge_view_;
  ViewPtr<ChargeFirstAdverts> adverts_view_;
  ScopedNotify attr_token_;
};
