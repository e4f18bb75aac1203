#pragma once
// The one-yuan and ten-yuan gifts. Only the ten-yuan gift operation is built, for the
// first-charge window that sends it.
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class OneYuanGiftCtrl : public BaseController, public Singleton<OneYuanGiftCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OneYuanGiftCtrl]:Attempt to create singleton twice!";

  // op 1 fetches the ten-yuan reward, 2 tells the first-charge window closed with nothing left.
  void SendTenYuanGiftOpReq(int op);
};
