#pragma once
#include <memory>

#include "game/boss/boss_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class BossCtrl : public BaseController, public Singleton<BossCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BossCtrl]:Attempt to create singleton twice!";

  BossCtrl();
  ~BossCtrl() override;

 private:
  std::unique_ptr<BossData> data_;
};
