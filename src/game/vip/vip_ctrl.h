#pragma once
#include "game/common/base_controller.h"

class VipCtrl : public BaseController {
 public:
  VipCtrl();
  ~VipCtrl() override;

  static VipCtrl* Instance;
};
