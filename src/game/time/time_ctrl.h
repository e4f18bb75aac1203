#pragma once
#include "game/common/base_controller.h"

class TimeCtrl : public BaseController {
 public:
  TimeCtrl();
  ~TimeCtrl() override;

  static TimeCtrl* Instance;
};
