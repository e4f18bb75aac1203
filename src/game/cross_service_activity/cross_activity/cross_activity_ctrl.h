#pragma once
#include "game/common/base_controller.h"

class CrossActivityCtrl : public BaseController {
 public:
  CrossActivityCtrl();
  ~CrossActivityCtrl() override;

  static CrossActivityCtrl* Instance;
};
