#pragma once
#include "game/common/base_controller.h"

class RuneCtrl : public BaseController {
 public:
  RuneCtrl();
  ~RuneCtrl() override;

  static RuneCtrl* Instance;
};
