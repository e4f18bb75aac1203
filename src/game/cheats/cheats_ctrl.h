#pragma once
#include "game/common/base_controller.h"

class CheatsCtrl : public BaseController {
 public:
  CheatsCtrl();
  ~CheatsCtrl() override;

  static CheatsCtrl* Instance;
};
