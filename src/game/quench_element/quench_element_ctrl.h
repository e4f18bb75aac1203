#pragma once
#include "game/common/base_controller.h"

class QuenchElementCtrl : public BaseController {
 public:
  QuenchElementCtrl();
  ~QuenchElementCtrl() override;

  static QuenchElementCtrl* Instance;
};
