#pragma once
#include "game/common/base_controller.h"

class HallowCtrl : public BaseController {
 public:
  HallowCtrl();
  ~HallowCtrl() override;

  static HallowCtrl* Instance;
};
