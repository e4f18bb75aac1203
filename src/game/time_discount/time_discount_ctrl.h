/*
 * Declares the controller that requests the time-discount groups and owns the store they are kept
 * in.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/time_discount/time_discount_data.h"
#include "runtime/singleton_slot.h"

class SCTimeDiscountInfo;

class TimeDiscountCtrl : public BaseController, public Singleton<TimeDiscountCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TimeDiscountCtrl]:Attempt to create singleton twice!";

  TimeDiscountCtrl();
  ~TimeDiscountCtrl() override;

  void SendTimeDiscountInfoReq();

 private:
  void OnTimeDiscountInfo(const SCTimeDiscountInfo& msg);

  /* Filled only by the instance that holds the singleton slot. */
  std::unique_ptr<TimeDiscountData> data_;
};
