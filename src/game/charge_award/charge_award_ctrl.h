#pragma once
#include <memory>

#include "game/charge_award/charge_award_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ChargeAwardCtrl : public BaseController, public Singleton<ChargeAwardCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeAwardCtrl]:Attempt to create singleton twice!";

  ChargeAwardCtrl();
  ~ChargeAwardCtrl() override;

 private:
  std::unique_ptr<ChargeAwardData> data_;
};
