#pragma once
// The rebirth service: its model and the tutorial's cultivation-time condition. The game's
// messages carry no cultivation record, so the model is filled through its setter.
#include <memory>

#include "game/common/base_controller.h"
#include "game/zhuangsheng/zhuansheng_data.h"
#include "runtime/singleton_slot.h"

class ZhuangShengCtrl : public BaseController, public Singleton<ZhuangShengCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ZhuangShengCtrl]:Attempt to create singleton twice!";
  ZhuangShengCtrl();
  ~ZhuangShengCtrl() override;

 private:
  std::unique_ptr<ZhuanshengData> data_;
};
