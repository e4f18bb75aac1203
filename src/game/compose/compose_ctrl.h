#pragma once
#include <memory>

#include "compose.pb.h"
#include "game/common/base_controller.h"
#include "game/compose/compose_data.h"
#include "runtime/singleton_slot.h"

class ComposeCtrl : public BaseController, public Singleton<ComposeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ComposeCtrl]:Attempt to create singleton twice!";
  ComposeCtrl();
  // The equipment growth red dot looks at the bag again.
  static void CheckEqByItem();
  // Raises the track by one star (one step at its last star); activates it at step and star 0.
  void SendUpLevelReq(int type, int onekey = 0, int is_use_diamond = 0);
  void OnComposeDataInfoIss(const SCComposeDataInfoIss& msg);

 private:
  std::unique_ptr<ComposeData> data_ = std::make_unique<ComposeData>();
};
