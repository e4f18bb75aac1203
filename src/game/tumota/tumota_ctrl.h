#pragma once
#include "game/common/base_controller.h"

class TumotaCtrl : public BaseController {
 public:
  TumotaCtrl();
  ~TumotaCtrl() override;

  static TumotaCtrl* Instance;
};
