#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/escort/escort_data.h"
#include "runtime/singleton_slot.h"

class EscortCtrl : public BaseController, public Singleton<EscortCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EscortCtrl]:Attempt to create singleton twice!";

  EscortCtrl() {
    if (Instance == this) data_ = std::make_unique<EscortData>();
  }

 private:
  std::unique_ptr<EscortData> data_;
};
