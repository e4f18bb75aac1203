#pragma once
#include "game/common/base_controller.h"

class EscortCtrl : public BaseController {
 public:
  EscortCtrl();
  ~EscortCtrl() override;

  static EscortCtrl* Instance;
};
