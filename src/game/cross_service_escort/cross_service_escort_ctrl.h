#pragma once
#include "game/common/base_controller.h"

class CrossServiceEscortCtrl : public BaseController {
 public:
  CrossServiceEscortCtrl();
  ~CrossServiceEscortCtrl() override;

  static CrossServiceEscortCtrl* Instance;
};
