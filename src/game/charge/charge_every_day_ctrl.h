#pragma once
// The daily limited charge: asks for the progress record after login, stores each one the
// server pushes, answers the entry's unlock rule and its red dot, and sends the claim.
#include <memory>
#include <string_view>

#include "game/charge/charge_every_day_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SCOpSerLimitDailyChargeDataIss;

class ChargeEveryDayCtrl : public BaseController, public Singleton<ChargeEveryDayCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeEveryDayCtrl]:Attempt to create singleton twice!";

  ChargeEveryDayCtrl();
  ~ChargeEveryDayCtrl() override;

  void OnRecvMainRoleInfo() { SendGetDailyChargeData(); }
  void SendGetDailyChargeData();
  void SendGetDailyChargeGift(int index);
  int GetRemindNum(std::string_view name) const;

 private:
  void OnDailyChargeData(const SCOpSerLimitDailyChargeDataIss& msg);

  std::unique_ptr<ChargeEveryDayData> data_;
};
