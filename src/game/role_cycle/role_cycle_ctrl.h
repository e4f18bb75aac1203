#pragma once
#include "game/common/base_controller.h"

class RoleCycleCtrl : public BaseController {
 public:
  RoleCycleCtrl();
  ~RoleCycleCtrl() override;

  static RoleCycleCtrl* Instance;
};
