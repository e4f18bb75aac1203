#pragma once
// The turntable's service: its model and the tutorial's waiting-draws condition. The game's
// messages carry no turntable record, so the model is filled through its setter.
#include <memory>

#include "game/common/base_controller.h"
#include "game/turntable/turntable_data.h"
#include "runtime/singleton_slot.h"

class TurntableCtrl : public BaseController, public Singleton<TurntableCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TurntableCtrl]:Attempt to create singleton twice!";
  TurntableCtrl();
  ~TurntableCtrl() override;

 private:
  std::unique_ptr<TurntableData> data_;
};
