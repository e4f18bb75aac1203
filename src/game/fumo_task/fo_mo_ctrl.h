#pragma once
#include "game/common/base_controller.h"

class FoMoCtrl : public BaseController {
 public:
  FoMoCtrl();
  ~FoMoCtrl() override;

  static FoMoCtrl* Instance;
};
