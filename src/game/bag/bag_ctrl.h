#pragma once
#include "game/bag/bag_use_echo.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class BagCtrl : public BaseController, public Singleton<BagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BagCtrl] Attemp to create a singleton twice !";
  // The console's item-use echo (see bag_use_echo.h).
  static bool& IsShowUseLogic() { return BagUseEcho::Switch(); }
};
