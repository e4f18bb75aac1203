#pragma once
// The server's teleport offer to an event's scene (one confirmation dialog, reused), and the
// timed free award's state, asked for on every arrival of the main role.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/misc_module/misc_data.h"
#include "runtime/singleton_slot.h"

class Alert;
class SCCommonDeliveryInfoBack;
class SCTimeFreeAwardInfoBack;

class MiscCtrl : public BaseController, public Singleton<MiscCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MiscCtrl] attempt to create singleton twice!";
  static constexpr int kAwardStateReq = 0;
  static constexpr int kAwardClaimReq = 1;

  MiscCtrl();
  ~MiscCtrl() override;

  void GetTimeFreeAwardReq(int type);
  void OnRecvMainRoleInfo();
  void OnCommonDeliveryInfoBack(const SCCommonDeliveryInfoBack& msg);
  void OnTimeFreeAwardInfoBack(const SCTimeFreeAwardInfoBack& msg);

  Alert* GetDeliveryAlert() const { return alert_.get(); }

 private:
  std::unique_ptr<MiscData> data_;
  ViewPtr<Alert> alert_;
};
