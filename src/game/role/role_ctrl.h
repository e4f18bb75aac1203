#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/role/role_data.h"
#include "runtime/singleton_slot.h"

class RoleCtrl : public BaseController, public Singleton<RoleCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RoleCtrl]:Attempt to create singleton twice!";

 private:
  std::unique_ptr<RoleData> role_data_ = std::make_unique<RoleData>();
};
