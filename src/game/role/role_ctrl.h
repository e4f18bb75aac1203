#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/role/role_data.h"

class RoleCtrl : public BaseController {
 public:
  RoleCtrl();
  ~RoleCtrl() override;

  static RoleCtrl* Instance;

 private:
  std::unique_ptr<RoleData> role_data_ = std::make_unique<RoleData>();
};
