#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class WelfareCtrl : public BaseController, public Singleton<WelfareCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WelfareCtrl]:Attempt to create singleton twice!";

  // Claims the offline reward (CSFetchOfflineAwardReq).
  void FetchOfflineAwardReq(int num, int type);
};
