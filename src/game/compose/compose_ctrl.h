#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/compose/compose_data.h"
#include "runtime/singleton_slot.h"

class ComposeCtrl : public BaseController, public Singleton<ComposeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ComposeCtrl]:Attempt to create singleton twice!";
  ComposeCtrl();
  // The equipment growth red dot looks at the bag again.
  static void CheckEqByItem();

 private:
  std::unique_ptr<ComposeData> data_ = std::make_unique<ComposeData>();
};
