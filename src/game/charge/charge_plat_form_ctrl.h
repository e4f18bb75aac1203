#pragma once
// The recharge shop: the rebate records and the withdrawable count after the main role, and the
// shop window (the store-review window in the store-review build, chosen once here).
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class ChargePlatFormData;
class XuiBaseView;
class SCChargePlatformInfo;
class SCIssuePCanWithdrawIngotNum;

class ChargePlatFormCtrl : public BaseController, public Singleton<ChargePlatFormCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargePlatFormCtrl]:Attempt to create singleton twice!";

  ChargePlatFormCtrl();
  ~ChargePlatFormCtrl() override;

  void OnRecvMainRoleInfo();
  void OnChargeRebate();
  void CanExtractReq();
  void GetIngotYuanbaoReq(int count);

  XuiBaseView* GetView() const { return view_.get(); }

 private:
  void OnChargeRebateInfo(const SCChargePlatformInfo& msg);
  void OnIssuePCanWithdrawIngotNum(const SCIssuePCanWithdrawIngotNum& msg);

  std::unique_ptr<ChargePlatFormData> data_;
  ViewPtr<XuiBaseView> view_;
};
