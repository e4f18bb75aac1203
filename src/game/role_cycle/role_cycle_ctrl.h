#pragma once
// The activity sprite: its one request (activate, or raise a level) and its red dot. The level
// and soul are role attributes the server changes in answer.
#include <cstdint>
#include <string_view>

#include "game/common/base_controller.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class RoleCycleCtrl : public BaseController, public Singleton<RoleCycleCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RoleCycleCtrl]:Attempt to create singleton twice!";

  RoleCycleCtrl();
  ~RoleCycleCtrl() override;

  static void CycleReq();
  // Whether the sprite can be raised now (the sprite tab's red dot).
  bool OnRecvMainRoleInfo() const;

 private:
  ScopedNotify attr_token_;
};
