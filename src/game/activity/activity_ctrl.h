#pragma once
#include <memory>

#include "game/activity/activity_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ActivityCtrl : public BaseController, public Singleton<ActivityCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ActivityCtrl] attempt to create singleton twice!";

  ActivityCtrl();
  ~ActivityCtrl() override;

  // Guides the role to the activity; the server answers nothing.
  void SendActiveGuidanceReq(int act_id);

 private:
  std::unique_ptr<ActivityData> data_;
};
