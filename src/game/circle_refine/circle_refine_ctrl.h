#pragma once
#include "game/common/base_controller.h"

class CircleRefineCtrl : public BaseController {
 public:
  CircleRefineCtrl();
  ~CircleRefineCtrl() override;

  static CircleRefineCtrl* Instance;
};
