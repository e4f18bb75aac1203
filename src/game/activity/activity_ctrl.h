#pragma once
#include "game/common/base_controller.h"

class ActivityCtrl : public BaseController {
 public:
  ActivityCtrl();
  ~ActivityCtrl() override;

  static ActivityCtrl* Instance;
};
