#pragma once
// The bag: owns the item model (ItemData) for the life of the controller.
#include <deque>
#include <memory>

#include "game/bag/bag_use_echo.h"
#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class BagCtrl : public BaseController, public Singleton<BagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BagCtrl] Attemp to create a singleton twice !";
  // Fly-to-bag icons waiting to be launched; older ones drop out.
  static constexpr std::size_t kMaxFlyIcons = 12;

  BagCtrl();
  ~BagCtrl() override;

  ItemData& Data() { return *item_data_; }

  // Asks for the fly-to-bag icon of an item the bag just got.
  void PlayAnimationOnGetItem(int item_id);
  const std::deque<int>& GetFlyIcons() const { return fly_icons_; }
  // Whether a day passed since the use limits were counted; kept by the bag protocol.
  bool GetIsPassDay() const { return is_pass_day_; }
  // The console's item-use echo (see bag_use_echo.h).
  static bool& IsShowUseLogic() { return BagUseEcho::Switch(); }

 private:
  std::unique_ptr<ItemData> item_data_;
  std::deque<int> fly_icons_;
  bool is_pass_day_ = false;
};
