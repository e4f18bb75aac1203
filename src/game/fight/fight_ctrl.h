#pragma once
#include "game/common/base_controller.h"

class FightCtrl : public BaseController {
 public:
  FightCtrl();
  ~FightCtrl() override;

  static FightCtrl* Instance;
};
