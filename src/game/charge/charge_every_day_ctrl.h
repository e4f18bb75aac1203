#pragma once
#include <memory>

#include "game/charge/charge_every_day_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ChargeEveryDayCtrl : public BaseController, public Singleton<ChargeEveryDayCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeEveryDayCtrl]:Attempt to create singleton twice!";

  ChargeEveryDayCtrl();
  ~ChargeEveryDayCtrl() override;

 private:
  std::unique_ptr<ChargeEveryDayData> data_;
};
