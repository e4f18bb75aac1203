#pragma once
#include "game/common/base_controller.h"

class DailyCompareCtrl : public BaseController {
 public:
  DailyCompareCtrl();
  ~DailyCompareCtrl() override;

  static DailyCompareCtrl* Instance;
};
