#pragma once
#include "game/common/base_controller.h"

class CrossBossMijingCtrl : public BaseController {
 public:
  CrossBossMijingCtrl();
  ~CrossBossMijingCtrl() override;

  static CrossBossMijingCtrl* Instance;
};
