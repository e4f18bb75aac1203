#pragma once
#include <memory>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class BackStageActivityCtrl : public BaseController,
                              public Singleton<BackStageActivityCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BackStageActivityCtrl] attempt to create singleton twice!";

  BackStageActivityCtrl();
  ~BackStageActivityCtrl() override;

 private:
  std::unique_ptr<BackStageActivityData> data_;
};
