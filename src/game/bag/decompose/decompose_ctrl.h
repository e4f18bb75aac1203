#pragma once
#include "game/common/base_controller.h"

class DecomposeCtrl : public BaseController {
 public:
  DecomposeCtrl();
  ~DecomposeCtrl() override;

  static DecomposeCtrl* Instance;
};
