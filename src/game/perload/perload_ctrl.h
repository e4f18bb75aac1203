#pragma once
#include "game/common/base_controller.h"

class PerloadCtrl : public BaseController {
 public:
  PerloadCtrl();
  ~PerloadCtrl() override;

  static PerloadCtrl* Instance;
};
