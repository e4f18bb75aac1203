#pragma once
// The VIP service: its model and the tutorial's unfetched-reward condition. The game's
// messages carry no VIP reward state, so the model's states are filled through its setter.
#include <memory>

#include "game/common/base_controller.h"
#include "game/vip/vip_data.h"
#include "runtime/singleton_slot.h"

class VipCtrl : public BaseController, public Singleton<VipCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[VipCtrl]:Attempt to create singleton twice!";
  VipCtrl();
  ~VipCtrl() override;

 private:
  std::unique_ptr<VipData> data_;
};
