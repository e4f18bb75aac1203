#pragma once
#include "game/common/base_controller.h"

class InvestPlanCtrl : public BaseController {
 public:
  InvestPlanCtrl();
  ~InvestPlanCtrl() override;

  static InvestPlanCtrl* Instance;
};
