#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/limit_giftbag/limit_gift_bag_data.h"
#include "runtime/singleton_slot.h"

class LimitGiftBagCtrl : public BaseController, public Singleton<LimitGiftBagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LimitGiftBagCtrl]:Attempt to create singleton twice!";

  LimitGiftBagCtrl();
  ~LimitGiftBagCtrl() override;

 private:
  std::unique_ptr<LimitGiftBagData> data_;
};
