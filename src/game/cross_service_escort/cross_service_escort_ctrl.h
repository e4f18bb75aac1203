#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_service_escort/cross_service_escort_data.h"
#include "runtime/singleton_slot.h"

class CrossServiceEscortCtrl : public BaseController,
                               public Singleton<CrossServiceEscortCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossServiceEscortCtrl]:Attempt to create singleton twice!";

 private:
  std::unique_ptr<CrossServiceEscortData> data_ = std::make_unique<CrossServiceEscortData>();
};
