#pragma once
#include "game/common/base_controller.h"

class RoleCtrl : public BaseController {
 public:
  RoleCtrl();
  ~RoleCtrl() override;

  static RoleCtrl* Instance;
};
