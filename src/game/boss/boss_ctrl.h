#pragma once
#include "game/common/base_controller.h"

class BossCtrl : public BaseController {
 public:
  BossCtrl();
  ~BossCtrl() override;

  static BossCtrl* Instance;
};
