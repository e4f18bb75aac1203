#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/level_red_bag/level_red_bag_data.h"
#include "runtime/singleton_slot.h"

class LevelRedBagCtrl : public BaseController, public Singleton<LevelRedBagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LevelRedBagCtrl]:Attempt to create singleton twice!";

  LevelRedBagCtrl();
  ~LevelRedBagCtrl() override;

 private:
  std::unique_ptr<LevelRedBagData> data_;
};
