#pragma once
#include "game/common/base_controller.h"

class OpenServerFreeGiveCtrl : public BaseController {
 public:
  OpenServerFreeGiveCtrl();
  ~OpenServerFreeGiveCtrl() override;

  static OpenServerFreeGiveCtrl* Instance;
};
