#pragma once
#include "game/common/base_controller.h"

class DiamondsRecoveryCtrl : public BaseController {
 public:
  DiamondsRecoveryCtrl();
  ~DiamondsRecoveryCtrl() override;

  static DiamondsRecoveryCtrl* Instance;
};
