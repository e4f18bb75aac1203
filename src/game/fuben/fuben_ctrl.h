#pragma once
#include "game/common/base_controller.h"

class FubenCtrl : public BaseController {
 public:
  FubenCtrl();
  ~FubenCtrl() override;

  static FubenCtrl* Instance;
};
