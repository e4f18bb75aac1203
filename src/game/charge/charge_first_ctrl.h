#pragma once
#include <memory>

#include "game/charge/charge_first_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ChargeFirstCtrl : public BaseController, public Singleton<ChargeFirstCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeFirstCtrl]:Attempt to create singleton twice!";

  ChargeFirstCtrl();
  ~ChargeFirstCtrl() override;

 private:
  std::unique_ptr<ChargeFirstData> data_;
};
