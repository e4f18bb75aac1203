#pragma once
// Quench elements, as far as the worn equipment asks: the HUD tip that a replaced item lost
// its quench level.
#include "game/common/alert.h"
#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class QuenchElementCtrl : public BaseController, public Singleton<QuenchElementCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[QuenchElementCtrl]:Attempt to create singleton twice!";

  // Raises the tip afresh for the item; a tap opens the alert naming it and withdraws the tip.
  void OnShowTips(const ItemDataWrapper& item);
  Alert* GetAlert() { return alert_.get(); }

 private:
  ViewPtr<Alert> alert_;
};
