#pragma once
#include "game/common/base_controller.h"

class RoleMountCtrl : public BaseController {
 public:
  RoleMountCtrl();
  ~RoleMountCtrl() override;

  static RoleMountCtrl* Instance;
};
