#pragma once
#include "game/common/base_controller.h"

class TurntableCtrl : public BaseController {
 public:
  TurntableCtrl();
  ~TurntableCtrl() override;

  static TurntableCtrl* Instance;
};
